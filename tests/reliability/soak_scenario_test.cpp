// A long random session through the driver: keys, speed keys and resets, without a crash or a growing memory.
#include "support/driver_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

// The resident memory of a process, in kilobytes, from its status file.
long resident_kilobytes(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

TEST(Soak, RandomKeysSpeedKeysAndResetsForALongSession) {
    DriverProcess game(fresh_folder("soak"), {"--seed", "77"});
    std::mt19937 dice(77);
    const char* keys[] = {"up", "down", "left", "right", "decide", "cancel"};
    const char* window_keys[] = {"f1", "f2", "f3", "f4", "f5", "f12"};
    // Memory rises and falls with the scene's pictures; what must not rise is the peak from one stretch to the next.
    long early_peak = -1, late_peak = -1;
    const int rounds = 3000;
    for (int round = 0; round < rounds; ++round) {
        int roll = int(dice() % 100);
        if (roll < 3) {
            game.send(std::string("press ") + window_keys[dice() % 6]);
        } else if (roll < 75) {
            std::string hold = "hold";
            for (int k = int(dice() % 3); k > 0; --k) hold += std::string(" ") + keys[dice() % 6];
            game.send(hold);
        }
        if (round == 20) game.send("flag 500"), game.send("flag 501"), game.send("flag 502");
        ASSERT_EQ(game.send("run " + std::to_string(1 + dice() % 12)).rfind("ok", 0), 0u) << "round " << round;
        if (round % 10 == 0 && round >= rounds / 6) {
            long now = resident_kilobytes(game.pid());
            long& peak = round < rounds / 2 ? early_peak : late_peak;
            peak = std::max(peak, now);
        }
    }
    EXPECT_EQ(game.send("quit"), "ok");
    EXPECT_EQ(game.wait(), 0);
    ASSERT_GT(early_peak, 0);
#if !defined(__SANITIZE_ADDRESS__)
    // Under the address sanitizer freed memory is held back on purpose; there its leak check guards instead.
    EXPECT_LT(late_peak - early_peak, 4 * 1024) << "the peak grew from " << early_peak << " kB to " << late_peak << " kB";
#endif
}

}  // namespace
