// Walks the party through the driver: finds a path over the map's walkable tiles and holds the keys.
#pragma once

#include "support/driver_process.h"

// Walks the leader to (x, y) on the current map, stepping around every touch object but the goal
// (people are walked over with the keys held, which does not stop to talk) and leaving the keys up
// on arrival, so an object there is examined. A battle or scene on the way is seen through.
// False when no path exists.
bool walk_to(DriverProcess& game, int x, int y, int walk_limit = 30);

// Runs frames until the field is back to walking (messages advanced with decide), at most `frames`.
bool settle(DriverProcess& game, int frames = 600);
