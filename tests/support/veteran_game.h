// A game far on in the story, for scenario tests that are about a place rather than a fight.
#pragma once

#include "support/driver_process.h"

#include <filesystem>
#include <initializer_list>

// From the title: the members join, the flags are set, and the party is made of level-fifty veterans,
// through a save in `folder` (the game's own) that is loaded at once; the party then walks where the save was made.
void veteran_game(DriverProcess& game, const std::filesystem::path& folder, std::initializer_list<int> flags,
                  std::initializer_list<int> members);
