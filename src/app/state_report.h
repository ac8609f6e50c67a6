// The driver's view of the game: one JSON line of everything a test or bot may look at.
#pragma once

#include <string>

std::string state_report();
