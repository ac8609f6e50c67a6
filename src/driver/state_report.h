// The driver's view of the game: one JSON line of everything a test or bot may look at.
#pragma once

#include <string>

std::string state_report();

// The current map: its header, its 4096 tile codes row by row and every enabled object.
std::string map_report();
