// INI integers: where a byte-order mark or a very long line could hide or invent a key.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(ProfileInt, ReadsWhatTheFileSaysWhateverItsLinesLookLike) {
    const std::string long_padding(1500, ' ');
    const std::string long_comment = "; " + std::string(1021, '-');  // 1,023 bytes: the next ones would start a new read
    struct Case {
        std::string file;
        int32_t expected;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF[Game]\r\nBai=3\r\n", 3},
        {"\xEF\xBB\xBF[Game]\nBai=3\n", 3},
        {"[Game]\n" + long_comment + "Bai=3\n", 2},
        {"[Game]\n" + long_comment + "[Other]\nBai=4\n", 4},
        {"[Game]\nBai=" + long_padding + "4\n", 4},
    };
    std::filesystem::path path = std::filesystem::current_path() / "profile_test.ini";
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary) << c.file;
        EXPECT_EQ(read_profile_int("Game", "Bai", 2, path.string().c_str()), c.expected) << c.file.substr(0, 40);
    }
}

}  // namespace
