// Walks the party through the driver: finds a path over the map's walkable tiles and holds the keys.
#pragma once

#include "support/driver_process.h"

#include <functional>
#include <set>
#include <utility>

// Runs frames until the field is back to walking (messages advanced with decide), at most `frames`.
bool settle(DriverProcess& game, int frames = 600);

// A new game past the title and the opening scenes, walking at (14, 20) of the home town.
void start_walking(DriverProcess& game);

// What crossing a shown touch object (a door, a sign, a guard) adds to a path's cost.
constexpr int visible_touch_cost = 1000;

struct WalkRules {
    int walk_limit = 30;
    // Touch objects stop a path; with this they are stepped on when there is no way round them.
    bool cross_touch_objects = false;
    // Tiles never stepped on, whatever they hold.
    std::set<std::pair<int, int>> walls;
    // Walks broken off by a battle or a scene before walk_to gives up.
    int attempts = 30;
    // Sees a battle or a scene met on the way through to walking again; false when it cannot.
    std::function<bool(DriverProcess&)> see_through = [](DriverProcess& game) { return settle(game, 20000); };
};

// Walks the leader to (x, y) on the current map, stepping around every touch object but the goal
// (people are walked over with the keys held, which does not stop to talk) and leaving the keys up
// on arrival, so an object there is examined. A battle or scene on the way is seen through.
// False when no path exists.
bool walk_to(DriverProcess& game, int x, int y, const WalkRules& rules = {});

// The cost of the path walk_to would take: a tile each, much more for each touch object crossed; -1 when there is none.
int path_cost(DriverProcess& game, int x, int y, const WalkRules& rules = {});
