// The story as the player walks it: one goal after another, each done when its flag is set, in one of the
// orders the world allows.
#pragma once

#include "playthrough/player.h"

#include <string>
#include <vector>

struct Goal {
    const char8_t* what;  // UTF-8, as the driver and the log speak
    int map, object;  // the object to step onto; -1: arriving on the map is enough
    int flag;         // set once the goal is reached; 0: a goal that leaves no flag
    int level;        // a fight: the training player reaches this level first; 0: none
};

// From the opening to the save before the last fight, in the order named (see `order_names`);
// empty for a name that is no order.
std::vector<Goal> journey(const std::string& order);
// The orders there are, the story's own first, as "story, ...".
std::string order_names();
// ゴッド, and the epilogues on the way down from him.
extern const Goal last_fight[];
extern const int last_fight_length;

void reach(Player& player, const Goal& goal);
