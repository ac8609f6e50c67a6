// The command line: the options the program knows, their help, and reading them.
#pragma once

#include <cstdint>
#include <cstdio>

struct Options {
    bool headless = false;
    bool seeded = false;
    uint32_t seed = 0;
    const char* record_path = nullptr;
    bool fullscreen = false;
    bool help = false;
    bool version = false;
};

// Reads the arguments after the program's name. An option it does not know, or one whose value is
// missing or not a number, is named on errors in one line and otherwise ignored.
Options read_options(int argc, char** argv, FILE* errors);
// The options, the keys and the settings of rozal.ini.
void print_help(FILE* out);
void print_version(FILE* out);
