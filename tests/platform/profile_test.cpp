// INI values: where a byte-order mark or a very long line could hide or invent a key, and text cut to fit.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Text as Notepad saves it as "Unicode": UTF-16 after its byte-order mark.
std::string utf16(const std::string& ascii, bool big_endian) {
    std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) bytes += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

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
        {utf16("[Game]\r\nBai=3\r\n", false), 3},
        {utf16("[Game]\r\nBai=3\r\n", true), 3},
    };
    std::filesystem::path path = std::filesystem::current_path() / "profile_test.ini";
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary) << c.file;
        EXPECT_EQ(read_profile_int("Game", "Bai", 2, path.string().c_str()), c.expected) << c.file.substr(0, 40);
    }
}

TEST(ProfileString, GivesTheTrimmedTextCutToFitOrTheDefault) {
    std::filesystem::path path = std::filesystem::current_path() / "profile_string.ini";
    std::ofstream(path, std::ios::binary) << "[Game]\r\nMusicVolume =  loud music \r\nEmpty=\r\n";
    char text[6];
    // Trimming comes before cutting: "loud music" is cut to five characters and a terminator, so
    // the blank after "loud" stays. The names match without regard to case.
    EXPECT_EQ(read_profile_string("game", "musicvolume", "x", text, sizeof text, path.string().c_str()), 5u);
    EXPECT_STREQ(text, "loud ");
    // A key that is present but empty gives an empty text, not the default.
    EXPECT_EQ(read_profile_string("Game", "Empty", "x", text, sizeof text, path.string().c_str()), 0u);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(read_profile_string("Game", "SoundVolume", "none", text, sizeof text, path.string().c_str()), 4u);
    EXPECT_STREQ(text, "none");
    EXPECT_EQ(read_profile_string("Game", "MusicVolume", "none", text, sizeof text, "missing.ini"), 4u);
}

}  // namespace
