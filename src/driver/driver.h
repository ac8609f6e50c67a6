// The headless driver: commands on standard input, one answer line each on standard output.
#pragma once

#include <cstdio>
#include <string>

// The most frames one `run` takes, some fifty minutes of play at the normal speed; a longer wait is several runs.
constexpr long max_run_frames = 100000;

// The answer to one command line; empty for a line that gets none (blank, or a comment). "quit" sets quit.
std::string answer_command_line(const std::string& line, bool& quit);
// Reads commands until "quit" or the end of input. Returns the program's exit code.
int run_driver(FILE* in, FILE* out);
