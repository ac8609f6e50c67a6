// The game as a player starts it: the first state, the window's size, the window keys, the driver's answers.
#include "support/driver_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using nlohmann::json;

// Width and height from a PNG file's header.
std::pair<int, int> png_size(const std::filesystem::path& path) {
    // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type,
    // so the width is at byte 16 and the height at 20. The zeroed header makes a missing file read
    // as 0 by 0, which fails the comparison.
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores the high byte first: 640 is the bytes 0, 0, 2, 128, and 2 << 8 | 128 = 640.
    auto big_endian = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {big_endian(16), big_endian(20)};
}

TEST(Startup, NewGameWaitsAtTheTitle) {
    std::filesystem::path folder = fresh_folder("startup");
    DriverProcess game(folder);
    EXPECT_EQ(game.send("run 1"), "ok 1");
    json state = game.state();
    EXPECT_EQ(state["scene"], "Title");
    EXPECT_EQ(state["map"], 1);
    EXPECT_EQ(state["gold"], 20);
    EXPECT_EQ(state["party"], json::parse("[0,-1,-1,-1,-1,-1,-1,-1]"));
    for (const json& entry : state["trail"]) EXPECT_EQ(entry, json::parse("[14,20,0,0]"));
    const json& hero = state["roster"][0];
    EXPECT_EQ(hero["name"], utf8(u8"ナフタリス"));
    EXPECT_EQ(hero["level"], 0);
    EXPECT_EQ(hero["hp"], 15);
    EXPECT_EQ(hero["max_hp"], 15);
    EXPECT_EQ(game.send("shot t.png"), "ok");
    EXPECT_EQ(png_size(folder / "t.png"), std::make_pair(640, 480));
    EXPECT_EQ(game.send("quit"), "ok");
    EXPECT_EQ(game.wait(), 0);
}

TEST(Startup, ScaleFromTheConfigurationFile) {
    struct Case {
        const char* file;  // nullptr: no configuration file
        int width, height;
    };
    // A factor of 1 is 320 by 240. Without a usable value the factor is 2; 7 comes down to 4,
    // while 0 and -3 give the default rather than 1. Section and key names ignore case, and a key
    // in another section does not count.
    const Case cases[] = {
        {nullptr, 640, 480},
        {"[Game]\nBai=1\n", 320, 240},
        {"[Game]\nBai=3\n", 960, 720},
        {"[game]\r\nbai = 4\r\n", 1280, 960},
        {"[Game]\nBai=0\n", 640, 480},
        {"[Game]\nBai=7\n", 1280, 960},
        {"[Game]\nBai=-3\n", 640, 480},
        {"[Game]\nBai=big\n", 640, 480},
        {"[Other]\nBai=1\n", 640, 480},
    };
    int index = 0;
    for (const Case& c : cases) {
        std::filesystem::path folder = fresh_folder("scale" + std::to_string(index++));
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game starts.
        if (c.file != nullptr) std::ofstream(folder / "rozal.ini") << c.file;
        DriverProcess game(folder);
        game.send("run 1");
        json state = game.state();
        EXPECT_EQ(state["client"], json::array({c.width, c.height})) << (c.file ? c.file : "no file");
        game.send("shot s.png");
        EXPECT_EQ(png_size(folder / "s.png"), std::make_pair(c.width, c.height)) << (c.file ? c.file : "no file");
    }
}

#ifdef _WIN32
// Windows' current folder stops short of 260 characters; in Japanese, as UTF-8, those are more bytes
// than the configuration path's 500.
const std::u8string long_folder_piece = u8"ろざりえんのセーブデータ";
// A piece is 12 characters but 36 bytes. With separators, at most 15 pieces are needed to reach
// 520 bytes, and they add only 195 characters.
constexpr size_t long_folder_bytes = 520;
#else
// Split into names of 60 bytes, as common file systems allow no single name over 255.
const std::u8string long_folder_piece(60, u8'd');
constexpr size_t long_folder_bytes = 1200;
#endif

TEST(Startup, ADirectoryLongerThanThePathBuffersStillStarts) {
    std::filesystem::path folder = fresh_folder("long");
    while (folder.u8string().size() < long_folder_bytes) folder /= long_folder_piece;
    std::filesystem::create_directories(folder);
    // A factor of 1 would give 320 by 240, so the 640 by 480 below shows that this file was not
    // used.
    std::ofstream(folder / "rozal.ini") << "[Game]\nBai=1\n";
    DriverProcess game(folder);
    EXPECT_EQ(game.send("run 5"), "ok 5");
    // The configuration path cannot be built, so the defaults hold.
    EXPECT_EQ(game.state()["client"], json::array({640, 480}));
    EXPECT_EQ(game.send("quit"), "ok");
    EXPECT_EQ(game.wait(), 0);
}

TEST(Startup, SpeedKeysSetAllThreeValues) {
    DriverProcess game(fresh_folder("speed"));
    auto speed = [&] { return game.state()["speed"]; };
    game.send("press f1");
    game.send("run 1");
    EXPECT_EQ(speed(), json::parse(R"({"frame_interval":16,"idle_sleep":0,"draw_divisor":2})"));
    game.send("press f12");
    game.send("run 1");
    EXPECT_EQ(speed(), json::parse(R"({"frame_interval":16,"idle_sleep":0,"draw_divisor":1})"));
    game.send("press f5");
    game.send("press f3");
    game.send("run 1");
    EXPECT_EQ(speed(), json::parse(R"({"frame_interval":30,"idle_sleep":1,"draw_divisor":1})"));
}

TEST(Startup, SeveralResetsBeforeAFrameResetOnce) {
    DriverProcess game(fresh_folder("reset"));
    game.send("run 1");
    game.send("gold 500");
    game.send("press f12");
    game.send("press f12");
    game.send("press f12");
    game.send("run 1");
    EXPECT_EQ(game.state()["gold"], 20);
    // With no reset left over, the new 500 lasts through three more frames; a second reset would
    // bring back 20.
    game.send("gold 500");
    game.send("run 3");
    EXPECT_EQ(game.state()["gold"], 500);
}

TEST(Startup, EscapeQuitsAtOnce) {
    DriverProcess game(fresh_folder("escape"));
    game.send("run 1");
    game.send("press esc");
    // The number after ok is the total of frames run so far, so 1 means that none of these ten
    // ran.
    EXPECT_EQ(game.send("run 10"), "ok 1");
    EXPECT_EQ(game.state()["window"], false);
    EXPECT_EQ(game.send("quit"), "ok");
    EXPECT_EQ(game.wait(), 0);
}

TEST(Driver, TestSetupsAndBadCommands) {
    DriverProcess game(fresh_folder("driver"));
    // Three lines go out, but the comment and the blank line get no answer, so the one reply
    // belongs to seed 7.
    EXPECT_EQ(game.send("# a comment gets no answer\n\nseed 7"), "ok");
    EXPECT_EQ(game.send("join 1"), "ok");
    EXPECT_EQ(game.send("flag 71"), "ok");
    EXPECT_EQ(game.send("warp 0 30 31"), "ok");
    json state = game.state();
    EXPECT_EQ(state["party"][1], 1);
    EXPECT_EQ(state["roster"][1]["name"], utf8(u8"メレナ"));
    // Flag 11 comes from join 1, and 71 from the flag command.
    EXPECT_EQ(state["flags"], json::parse("[11,71]"));
    EXPECT_EQ(state["map"], 0);
    EXPECT_EQ(state["trail"][7], json::parse("[30,31,0,0]"));
    for (const char* bad : {"jump", "run -1", "run many", "flag 1024", "join 4", "warp 20 0 0", "warp 1 64 0",
                            "hold sideways", "press q"})
        EXPECT_EQ(game.send(bad).rfind("error", 0), 0u) << bad;
}

TEST(Driver, EveryLineGetsOneAnswerWhateverBytesItHolds) {
    using namespace std::string_literals;
    const std::string replacement = "\xEF\xBF\xBD";  // U+FFFD
    // The s suffix keeps the bytes after a zero byte, where a plain literal would end the string.
    // An octal escape takes at most three digits, so the gold line holds 5, a zero byte and 9, and
    // must not pass as the number 5. FF, E3 and 81 form no whole character and become one U+FFFD
    // each. The last run answers 3, from 1 + 2 frames, as the refused lines ran none.
    const std::pair<std::string, std::string> lines[] = {
        {"run 1", "ok 1"},
        {"ru\0n 1"s, "error unknown command ru" + replacement + "n"},
        {"\0"s, "error unknown command " + replacement},
        {"\x1A", "error unknown command " + replacement},  // the end of a text file to Windows' C library
        {"gold 5\0009"s, "error gold takes a number"},
        {"jump\xFF\xE3\x81", "error unknown command jump" + replacement + replacement + replacement},
        {utf8(u8"跳ぶ"), "error unknown command " + utf8(u8"跳ぶ")},
        {"run 100001", "error run takes 0..100000 frames"},
        {"run 99999999999999999999", "error run takes 0..100000 frames"},
        {"run 2", "ok 3"},
        {"quit", "ok"},
    };
    std::filesystem::path folder = fresh_folder("driver_bytes");
    {
        // Binary mode keeps newlines and odd bytes as written, and the block closes the stream
        // before the game reads the file.
        std::ofstream input(folder / "in.txt", std::ios::binary);
        for (const auto& [line, answer] : lines) input << line << '\n';
    }
#ifdef _WIN32
    std::string command = "cd /d \"" + folder.string() + "\" && \"" ROZAL_EXECUTABLE "\" --headless --seed 1 < in.txt > out.txt";
#else
    std::string command = "cd '" + folder.string() + "' && " ROZAL_EXECUTABLE " --headless --seed 1 < in.txt > out.txt";
#endif
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream output(folder / "out.txt", std::ios::binary);
    std::string answer;
    // Answers are paired with lines by position, so a line that got none, or two, puts the later
    // pairs out of step.
    for (const auto& [line, expected] : lines) {
        ASSERT_TRUE(std::getline(output, answer)) << "no answer to " << line;
        EXPECT_EQ(answer, expected) << line;
    }
    EXPECT_FALSE(std::getline(output, answer)) << "an answer too many: " << answer;
}

#ifndef _WIN32  // a Windows desktop always has its display
// Without a display the window cannot be seen: the game says so and fails instead of running unseen.
TEST(Startup, WithoutADisplayTheWindowSaysSoAndFails) {
    std::filesystem::path folder = fresh_folder("no_display");
    // Without these variables there is no display to find and no video driver chosen through
    // SDL_VIDEODRIVER. If the game ran on regardless, timeout would end it after 20 seconds with
    // status 124, not 1.
    std::string command = "cd '" + folder.string() +
                          "' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 20 "
                          ROZAL_EXECUTABLE " 2> err.txt";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream errors(folder / "err.txt");
    // The extra parentheses make this a string built from two iterators; without them it would
    // declare a function.
    std::string text((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("rozal: no display to open the window on"), std::string::npos) << text;
}
#endif

}  // namespace
