// Walks the party through the driver: finds a path over the map's walkable tiles and holds the keys.
#pragma once

#include "support/driver_process.h"

// Walks the leader to (x, y) on the current map, stepping around every object but the goal and
// leaving the keys up on arrival (so an object there is examined). False when no path exists.
bool walk_to(DriverProcess& game, int x, int y, int walk_limit = 30);

// Runs frames until the field is back to walking (messages advanced with decide), at most `frames`.
bool settle(DriverProcess& game, int frames = 600);
