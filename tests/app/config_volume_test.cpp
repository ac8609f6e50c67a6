// MusicVolume and SoundVolume from rozal.ini: out of range the nearest end, not a number the default.
#include "app/config.h"

#include "support/in_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(ConfigVolume, ReadsZeroToAHundredAndMendsTheRest) {
    struct Case {
        const char* value;  // nullptr: no such key
        int32_t volume;
    };
    const Case cases[] = {
        {nullptr, 100}, {"0", 0},       {"35", 35},   {" 70 ", 70}, {"+40", 40}, {"100", 100},
        {"101", 100},   {"100000", 100}, {"-1", 0},   {"-400", 0},  {"", 100},   {"loud", 100},
        {"-x", 100},    {"half", 100},   {"40%", 40},
        // Past 32 bits, where a wrapping read would find 0 or 1.
        {"4294967296", 100}, {"4294967297", 100}, {"-4294967296", 0}, {"000000000000000000050", 50},
    };
    InFolder folder("config_volume");
    for (const Case& c : cases) {
        std::ofstream file("rozal.ini");
        file << "[Game]\nBai=2\n";
        if (c.value != nullptr) file << "MusicVolume=" << c.value << "\nSoundVolume=" << c.value << "\n";
        file.close();
        EXPECT_EQ(read_config_volume("MusicVolume"), c.volume) << (c.value ? c.value : "missing");
        EXPECT_EQ(read_config_volume("SoundVolume"), c.volume) << (c.value ? c.value : "missing");
    }
}

}  // namespace
