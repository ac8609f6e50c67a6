// What the fuzz targets share: the game started once without a window, and an input put where the game
// reads its files. Each target runs in a scratch folder of its own (scripts/fuzz.sh makes it), which the
// game takes for its current directory.
#pragma once

#include <cstddef>
#include <cstdint>

// Starts the headless game as `rozal --headless` does, the first time only; it then waits at the title.
void start_game_once();
// Writes the input as a whole file, replacing the one before.
void write_input(const char* path, const uint8_t* data, size_t size);
