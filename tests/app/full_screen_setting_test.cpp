// FullScreen in rozal.ini: only 1 starts in full screen; a word or a number out of range is the default.
#include "app/config.h"

#include "support/in_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(FullScreenSetting, OnlyOneTurnsItOn) {
    struct Case {
        const char* file;  // nullptr: no configuration file
        bool full_screen;
    };
    const Case cases[] = {
        {nullptr, false},
        {"[Game]\nBai=2\n", false},
        {"[Game]\nFullScreen=1\n", true},
        {"[game]\r\nfullscreen = 1 ; with a comment\r\n", true},
        {"[Game]\nFullScreen=0\n", false},
        {"[Game]\nFullScreen=2\n", false},
        {"[Game]\nFullScreen=-1\n", false},
        {"[Game]\nFullScreen=4294967297\n", false},  // not taken round to 1
        {"[Game]\nFullScreen=yes\n", false},
        {"[Game]\nFullScreen=\n", false},
        {"[Other]\nFullScreen=1\n", false},
    };
    InFolder folder("full_screen_setting");
    for (const Case& c : cases) {
        std::filesystem::remove("rozal.ini");
        if (c.file != nullptr) std::ofstream("rozal.ini") << c.file;
        EXPECT_EQ(read_full_screen(), c.full_screen) << (c.file ? c.file : "no file");
    }
}

}  // namespace
