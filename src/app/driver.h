// The headless driver: commands on standard input, one answer line each on standard output.
#pragma once

#include <cstdio>

// Reads commands until "quit" or the end of input. Returns the program's exit code.
int run_driver(FILE* in, FILE* out);
