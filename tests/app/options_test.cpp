// The command line: known options set their fields, anything else is named once on errors and skipped.
#include "app/options.h"
#include "support/driver_process.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Checks the command line in three ways. read calls read_options directly and collects its error
// lines in memory beside the options, for fields and messages. run_program starts the built
// program through a shell and captures its output and exit status, for options that print and end.
// The last test starts a driven game, to see that a rejected option does not keep frames from
// running.
struct Reading {
    Options options;
    std::string errors;
};

// Reads the arguments after the program's name; the options point into them, so they outlive the reading.
Reading read(std::vector<std::string>& arguments) {
    // Stands in argv[0] and dies with this call; the arguments belong to the caller and stay
    // valid.
    std::string program = "rozal";
    std::vector<char*> argv = {program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    char* text = nullptr;
    size_t size = 0;
    FILE* errors = open_memstream(&text, &size);
    Reading reading{read_options(int(argv.size()), argv.data(), errors), ""};
    // The buffer and its size are sure to be current only after a flush or close, so the close
    // comes before the copy. The buffer comes from malloc and has to be freed here.
    std::fclose(errors);
    reading.errors.assign(text, size);
    std::free(text);
    return reading;
}

// What the program writes to standard output, and its exit status.
std::pair<std::string, int> run_program(const std::string& arguments) {
    // Standard error joins the captured output, so a stray message shows up there too, and the
    // empty input keeps the program from waiting on a terminal.
    FILE* pipe = popen((std::string(ROZAL_EXECUTABLE) + " " + arguments + " 2>&1 < /dev/null").c_str(), "r");
    std::string out;
    char chunk[4096];
    while (size_t got = std::fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, got);
    int status = pclose(pipe);
    // A program ended by a signal has no exit status; -1 cannot match a real one, which is 0 to
    // 255.
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(Options, KnownOptionsSetTheirFields) {
    std::vector<std::string> arguments = {"--headless", "--seed", "7", "--record", "session.txt", "--fullscreen"};
    Reading reading = read(arguments);
    EXPECT_TRUE(reading.options.headless);
    EXPECT_TRUE(reading.options.seeded);
    EXPECT_EQ(reading.options.seed, 7u);
    EXPECT_STREQ(reading.options.record_path, "session.txt");
    EXPECT_TRUE(reading.options.fullscreen);
    EXPECT_FALSE(reading.options.help || reading.options.version);
    EXPECT_EQ(reading.errors, "");
}

TEST(Options, WhatIsNotAnOptionIsNamedOnceAndIgnored) {
    struct Case {
        std::vector<std::string> arguments;
        std::string named;  // what the one error line must name
    };
    // --headless stands before or after the bad word and must be set either way, so reading has to
    // go on past it. 4294967296 is 2 to the 32nd, one more than 32 bits hold. An option whose
    // value is missing is itself named.
    Case cases[] = {
        {{"--bogus", "--headless"}, "--bogus"},
        {{"-h", "--headless"}, "-h"},
        {{"--headless", "save.txt"}, "save.txt"},
        {{"--headless", "--seed", "x1"}, "x1"},
        {{"--headless", "--seed", "-3"}, "-3"},
        {{"--headless", "--seed", "4294967296"}, "4294967296"},
        {{"--headless", "--seed"}, "--seed"},
        {{"--headless", "--record"}, "--record"},
    };
    for (Case& c : cases) {
        Reading reading = read(c.arguments);
        SCOPED_TRACE(c.named);
        EXPECT_TRUE(reading.options.headless);
        EXPECT_FALSE(reading.options.seeded);
        EXPECT_EQ(reading.options.record_path, nullptr);
        EXPECT_NE(reading.errors.find(c.named), std::string::npos) << reading.errors;
        // A bad value is reported together with its option: --seed x1 gives one line, not two.
        EXPECT_EQ(std::count(reading.errors.begin(), reading.errors.end(), '\n'), 1) << reading.errors;
    }
}

TEST(Options, HelpAndVersionPrintAndExitWithoutStartingTheGame) {
    auto [help, help_status] = run_program("--help");
    EXPECT_EQ(help_status, 0);
    for (const char* named : {"--headless", "--seed N", "--record FILE", "--fullscreen", "--version", "F11",
                              "south button", "MusicVolume", "SoundVolume", "FullScreen", "KetteiKey"})
        EXPECT_NE(help.find(named), std::string::npos) << named;
    auto [version, version_status] = run_program("--version");
    EXPECT_EQ(version_status, 0);
    // rfind from position 0 matches at the very start or not at all.
    EXPECT_EQ(version.rfind("rozal ", 0), 0u) << version;
    EXPECT_EQ(std::count(version.begin(), version.end(), '\n'), 1) << version;
}

TEST(Options, AnUnknownOptionDoesNotStopTheGame) {
    DriverProcess game(fresh_folder("unknown_option"), {"--bogus", "--seed", "1"});
    EXPECT_EQ(game.send("run 1"), "ok 1");
    EXPECT_EQ(game.send("quit"), "ok");
    EXPECT_EQ(game.wait(), 0);
}

}  // namespace
