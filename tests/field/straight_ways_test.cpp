// Every way the story needs can be walked with the four arrow keys alone: on every map, whatever the party
// can reach with diagonal steps it can reach without them, as far as the things it walks to are concerned
// (exits, people, doors, chests, shops, inns, save points), with or without 神の浮き輪.
#include "data/saved_state.h"
#include "events/event_command.h"
#include "field/field_scene.h"
#include "field/map_table.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <vector>

namespace {

using Labels = std::array<int, map_size * map_size>;
constexpr int unlabelled = -1;

int at(int x, int y) { return wrap_coordinate(y) * map_size + wrap_coordinate(x); }

bool outside(int x, int y) {
    return map_header.map_kind == BoundedMap &&
           !(map_header.min_x < x && x < map_header.max_x && map_header.min_y < y && y < map_header.max_y);
}

// Tiles joined by the steps allowed; a tile past a bounded map's edge is reached (the party walks off
// there) but leads nowhere. On an open map every step wraps.
Labels regions(int limit, bool diagonal) {
    Labels label;
    label.fill(unlabelled);
    int count = 0;
    for (int start = 0; start < map_size * map_size; ++start) {
        int sx = start % map_size, sy = start / map_size;
        if (label[start] != unlabelled || tile_at(sx, sy) >= limit || outside(sx, sy)) continue;
        std::vector<int> open = {start};
        label[start] = count;
        while (!open.empty()) {
            int here = open.back();
            open.pop_back();
            int x = here % map_size, y = here / map_size;
            if (outside(x, y)) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0)) continue;
                    int nx = x + dx, ny = y + dy;
                    if (map_header.map_kind == BoundedMap && (nx < 0 || ny < 0 || nx >= map_size || ny >= map_size)) continue;
                    int next = at(nx, ny);
                    if (label[next] != unlabelled || tile_at(nx, ny) >= limit) continue;
                    label[next] = count;
                    open.push_back(next);
                }
        }
        ++count;
    }
    return label;
}

// What the party walks to: every object it examines or touches that stands where it can walk.
std::vector<int> goals(int limit) {
    std::vector<int> found;
    for (const MapObject& object : object_table.objects)
        if ((object.trigger == Examine || object.trigger == Touch) && tile_at(object.x, object.y) < limit)
            found.push_back(at(object.x, object.y));
    return found;
}

// Within each land that diagonal steps join, every goal lies in one land of straight steps, and that land
// reaches the map's edge if the diagonal one does.
std::string split_lands(int limit) {
    Labels any = regions(limit, true), straight = regions(limit, false);
    std::vector<std::set<int>> goal_lands(map_size * map_size), edge_lands(map_size * map_size);
    for (int goal : goals(limit)) goal_lands[any[goal]].insert(straight[goal]);
    for (int tile = 0; tile < map_size * map_size; ++tile)
        if (any[tile] != unlabelled && outside(tile % map_size, tile / map_size)) edge_lands[any[tile]].insert(straight[tile]);
    std::ostringstream found;
    for (int land = 0; land < map_size * map_size; ++land) {
        const std::set<int>& lands = goal_lands[land];
        bool edge_cut = !lands.empty() && !edge_lands[land].empty() &&
                        std::none_of(edge_lands[land].begin(), edge_lands[land].end(), [&](int l) { return lands.count(l); });
        if (lands.size() <= 1 && !edge_cut) continue;
        found << " goals";
        for (int goal : goals(limit))
            if (any[goal] == land) found << " (" << goal % map_size << ", " << goal / map_size << ")";
        found << (edge_cut ? " cut off from the edge;" : " parted by a diagonal step;");
    }
    return found.str();
}

TEST(StraightWays, EveryGoalReachedWithDiagonalStepsIsReachedWithoutThem) {
    for (int map = 0; map < map_count; ++map) {
        event_flags = EventFlags{};
        clear_command();
        world_state = WorldState{};
        world_state.map_number = int16_t(map);
        load_map();
        for (int limit : {30, 40}) EXPECT_EQ(split_lands(limit), "") << "map " << map << ", tiles below " << limit;
    }
}

}  // namespace
