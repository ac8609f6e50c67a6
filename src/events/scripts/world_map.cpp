// Map 0, the world map: the entrances of every town, cave and fortress.
#include "events/scripts/scripts.h"

#include "data/saved_state.h"
#include "events/script_kit.h"

namespace {

struct Arrival {
    int16_t map, x, y;
};

// Entrances 0..16 lead to maps 1..17; entrance 18 is map 13's second door.
constexpr Arrival arrivals[17] = {
    {1, 13, 22}, {2, 7, 29}, {3, 9, 18}, {4, 11, 42}, {5, 8, 21},   {6, 10, 29}, {7, 13, 23},  {8, 13, 18}, {9, 13, 14},
    {10, 0, 0},  {11, 18, 13}, {12, 14, 59}, {13, 11, 16}, {14, 0, 0}, {15, 0, 0},  {16, 0, 0},   {17, 0, 0},
};
constexpr Arrival second_castle_door = {13, 7, 48};

// Some maps have a door on each side: which one the party uses depends on where it came from.
struct TwoSidedArrival {
    int16_t map;
    bool by_rows;  // compare rows (arriving upwards) rather than columns (arriving leftwards)
    Arrival coming_that_way, otherwise;
};

constexpr TwoSidedArrival two_sided[] = {
    {10, true, {10, 13, 24}, {10, 29, 10}},
    {14, false, {14, 19, 6}, {14, 3, 6}},
    {15, false, {15, 13, 5}, {15, 3, 5}},
    {16, false, {16, 15, 5}, {16, 3, 8}},
    {17, true, {17, 7, 23}, {17, 7, 3}},
};

Arrival arrival_for(int16_t case_number) {
    if (case_number == 18) return second_castle_door;
    Arrival fixed = arrivals[case_number];
    for (const TwoSidedArrival& doors : two_sided) {
        if (doors.map != fixed.map) continue;
        // The party stands on the entrance; the tile it came from says which way it was going.
        int16_t here_x = world_state.trail_x[0], here_y = world_state.trail_y[0];
        bool that_way = doors.by_rows ? world_state.previous_y > here_y : world_state.previous_x > here_x;
        return that_way ? doors.coming_that_way : doors.otherwise;
    }
    return fixed;
}

bool is_entrance(int16_t case_number) { return (case_number >= 0 && case_number <= 16) || case_number == 18; }

}  // namespace

int world_map_events(int16_t case_number, EventCommand& command) {
    if (case_number < 0) {
        end_script(command);
        return 0;
    }
    if (is_entrance(case_number)) {
        Arrival to = arrival_for(case_number);
        warp_to(command, case_number, to.map, to.x, to.y);
        world_state.check_pending = 1;
    }
    return 0;
}
