// A recording replays in the driver: a long stretch without a key change is written as runs it accepts.
#include "app/main_loop.h"
#include "app/random.h"
#include "driver/recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(Recorder, AnHourWithoutAKeyIsWrittenAsRunsTheDriverTakes) {
    // Named in Japanese, as a player's folder may be, whatever the system's code page.
    std::filesystem::path file_name = std::filesystem::current_path() / u8"放置の記録.txt";
    std::u8string name = file_name.u8string();
    std::string path(name.begin(), name.end());
    std::filesystem::remove(file_name);
    seed_random(5);
    ASSERT_TRUE(start_recording(path.c_str()));
    frames_run += 250001;
    stop_recording();
    std::vector<std::string> lines;
    std::ifstream file(file_name);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"seed 5", "run 100000", "run 100000", "run 50001", "quit"}));
}

}  // namespace
