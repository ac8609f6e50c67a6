// The command line: the options the program knows, their help, and reading them.
#include "app/options.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Drives both parsing and the option list of the help from one table, so a new entry is recognised
// and listed at once. read_options looks up each argument, takes the following one as its value
// when the entry names a value, and lets the entry's apply function store the result in Options.
// Problems are reported on the errors stream and reading carries on with the next argument.
struct OptionEntry {
    const char* name;
    const char* value_name;  // nullptr for an option that takes no value
    const char* help;
    bool (*apply)(Options& options, const char* value);  // false when the value is no good
};

bool read_seed(Options& options, const char* value) {
    char* end = nullptr;
    // 64 bits to read with on every host (long is 32 on Windows), so a seed past 32 bits is refused alike.
    unsigned long long seed = std::strtoull(value, &end, 10);
    // strtoull itself accepts leading spaces and a sign, so the first character is checked
    // separately, which also refuses an empty value. "42x" stops at the x and is refused,
    // 4294967295 is the largest seed taken, and a number too long for 64 bits comes back as the
    // maximum and fails the range test.
    if (*value < '0' || *value > '9' || *end != '\0' || seed > UINT32_MAX) return false;
    options.seeded = true;
    options.seed = uint32_t(seed);
    return true;
}

// The flag lambdas return the true they have just assigned, which doubles as success.
const OptionEntry option_table[] = {
    {"--headless", nullptr, "play through driver commands on standard input, without a window", [](Options& o, const char*) { return o.headless = true; }},
    {"--seed", "N", "seed the random generator with N instead of the clock", read_seed},
    {"--record", "FILE", "write the session in the window as driver commands", [](Options& o, const char* v) { o.record_path = v; return true; }},
    {"--fullscreen", nullptr, "start in full screen", [](Options& o, const char*) { return o.fullscreen = true; }},
    {"--help", nullptr, "print this help and exit", [](Options& o, const char*) { return o.help = true; }},
    {"--version", nullptr, "print the version and exit", [](Options& o, const char*) { return o.version = true; }},
};

// The defaults in parentheses are typed out by hand and have to follow the constants in config.h.
const char* const help_after_options =
    "\n"
    "Keys and gamepad:\n"
    "  arrow keys, d-pad, left stick   walk, move the cursor\n"
    "  Z, south button (A)             decide\n"
    "  X, east button (B), start       cancel, open the field menu\n"
    "  F1 to F5                        speed (F3 is normal)\n"
    "  F11, Alt+Enter                  full screen on and off\n"
    "  F12                             back to the title\n"
    "  Escape                          quit at once\n"
    "\n"
    "Settings, in rozal.ini of the current directory, section [Game]:\n"
    "  Bai=1..4            magnification of the 320 x 240 screen (2)\n"
    "  KetteiKey=CODE      decide key, a Windows virtual-key code (90, Z)\n"
    "  CancelKey=CODE      cancel key (88, X)\n"
    "  FullScreen=0|1      start in full screen (0)\n"
    "  MusicVolume=0..100  loudness of the music (100)\n"
    "  SoundVolume=0..100  loudness of the sound effects (100)\n"
    "Saves (SAVE000001 ...) and the Sound and SE folders are those of the current directory too.\n";

const OptionEntry* find_option(const char* name) {
    for (const OptionEntry& entry : option_table)
        if (std::strcmp(entry.name, name) == 0) return &entry;
    return nullptr;
}

}  // namespace

Options read_options(int argc, char** argv, FILE* errors) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const OptionEntry* entry = find_option(argv[i]);
        if (entry == nullptr) {
            std::fprintf(errors, "rozal: unknown option %s, ignored (rozal --help lists them)\n", argv[i]);
            continue;
        }
        const char* value = nullptr;
        if (entry->value_name != nullptr) {
            if (i + 1 == argc) {
                std::fprintf(errors, "rozal: %s needs %s, ignored\n", entry->name, entry->value_name);
                continue;
            }
            // The next argument is taken whatever it looks like, so in "--seed --headless" the
            // second word is a refused seed and does not turn on headless mode.
            value = argv[++i];
        }
        // Only read_seed can refuse, and its entry takes a value, so the message can speak of a
        // number and print value.
        if (!entry->apply(options, value))
            std::fprintf(errors, "rozal: %s %s is not a number, ignored\n", entry->name, value);
    }
    return options;
}

void print_help(FILE* out) {
    std::fprintf(out, "Usage: rozal [OPTION]...\nA small Japanese role-playing game, in a window.\n\nOptions:\n");
    for (const OptionEntry& entry : option_table) {
        // The longest entry, "--record FILE", is 13 characters, so it fits both this buffer and
        // the 15-character column below.
        char left[32];
        std::snprintf(left, sizeof left, "%s%s%s", entry.name, entry.value_name ? " " : "",
                      entry.value_name ? entry.value_name : "");
        std::fprintf(out, "  %-15s %s\n", left, entry.help);
    }
    std::fputs(help_after_options, out);
}

void print_version(FILE* out) { std::fprintf(out, "rozal %s\n", ROZAL_VERSION); }
