// The headless driver: commands on standard input, one answer line each on standard output.
#pragma once

#include <cstdio>

// The most frames one `run` takes, some fifty minutes of play at the normal speed; a longer wait is several runs.
constexpr long max_run_frames = 100000;

// Reads commands until "quit" or the end of input. Returns the program's exit code.
int run_driver(FILE* in, FILE* out);
