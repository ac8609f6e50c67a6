// The frame of every picture generator: `make_NAME FOLDER` draws its sheets and writes them into FOLDER.
#pragma once

#include "art/canvas.h"

#include <string>

// Checks the arguments, starts the headless platform (the canvas and the game's font need it), calls
// draw_sheets with the output folder and stops the platform. Returns the generator's exit status.
int run_generator(int argc, char** argv, void (*draw_sheets)(const std::string& folder));

// Draws a sheet of the screen's size (or the size given) on a white canvas and saves it as save_sheet does.
void make_sheet(const std::string& folder, const std::string& name, void (*draw)(Canvas&), bool with_mask,
                int width = 320, int height = 240);
