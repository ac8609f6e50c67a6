// The decide and cancel keys from rozal.ini: a code that names no key gives the default key.
#include "app/input.h"
#include "app/main_loop.h"

#include "support/in_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(ConfigKeys, ACodeThatNamesNoKeyFallsBackToTheDefault) {
    struct Case {
        const char* file;
        int32_t decide, cancel;
    };
    const Case cases[] = {
        {"[Game]\nKetteiKey=0\nCancelKey=255\n", 90, 88},
        {"[Game]\nKetteiKey=256\nCancelKey=-1\n", 90, 88},
        {"[Game]\nKetteiKey=100000\nCancelKey=1\n", 90, 88},  // 1 is the left mouse button
        {"[Game]\nKetteiKey=186\nCancelKey=32\n", 186, 32},
        {"[Game]\nKetteiKey=13\nCancelKey=16\n", 13, 16},
        {"[Game]\nKetteiKey=88\nCancelKey=88\n", 88, 88},
    };
    InFolder folder("config_keys");
    for (const Case& c : cases) {
        std::ofstream("rozal.ini") << c.file;
        game_init();
        EXPECT_EQ(input_state.key_code[KeyDecide], c.decide) << c.file;
        EXPECT_EQ(input_state.key_code[KeyCancel], c.cancel) << c.file;
        game_shutdown();
    }
}

}  // namespace
