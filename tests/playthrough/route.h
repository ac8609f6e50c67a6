// The story as the player walks it: one goal after another, each done when its flag is set.
#pragma once

#include "playthrough/player.h"

struct Goal {
    const char8_t* what;  // UTF-8, as the driver and the log speak
    int map, object;  // the object to step onto; -1: arriving on the map is enough
    int flag;         // set once the goal is reached; 0: a goal that leaves no flag
    int level;        // a fight: the training player reaches this level first; 0: none
};

// From the opening to the save before the last fight.
extern const Goal journey[];
extern const int journey_length;
// ゴッド, and the epilogues on the way down from him.
extern const Goal last_fight[];
extern const int last_fight_length;

void reach(Player& player, const Goal& goal);
