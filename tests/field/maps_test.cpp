// The twenty maps as content: headers, grids within their built areas and code sets, object lists on
// reachable ground, and every arrival tile walkable.
#include "field/map_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace {

// What one map is expected to hold, written down apart from the map data so that an accidental
// edit there shows up. The fill and codes are legend codes, not characters; the area's bounds are
// inclusive; by_sea holds indexes into the map's object list.
struct MapFacts {
    int objects;
    uint8_t fill;
    int first_column, last_column, first_row, last_row;  // the built area
    std::set<int> codes;
    std::vector<std::pair<int, int>> arrivals;  // where warps put the party
    std::set<int> by_sea;                       // objects reached only with 神の浮き輪
};

// Object counts, fills, built areas and code sets by map, and the arrival tiles the story's warps use.
const MapFacts facts[map_count] = {
    {42, 30, 0, 63, 0, 63, {0, 1, 2, 3, 5, 6, 7, 9, 10, 13, 14, 17, 23, 30, 31, 40, 41, 42, 43, 44, 50, 60}, {{28, 28}}, {18}},
    {24, 0, 3, 24, 2, 23, {0, 1, 2, 3, 4, 8, 13, 30, 40, 41, 43, 47}, {{13, 22}, {14, 13}, {14, 16}, {21, 7}, {19, 7}, {23, 7}, {20, 7}, {22, 7}}},
    {17, 0, 2, 13, 1, 30, {0, 6, 7, 13, 30, 42, 43, 48}, {{7, 29}, {5, 3}}},
    {15, 0, 2, 19, 2, 19, {0, 1, 2, 3, 4, 7, 12, 13, 42, 43, 45, 47}, {{9, 18}, {3, 3}}},
    {30, 0, 2, 22, 2, 44, {0, 2, 4, 6, 7, 8, 9, 12, 13, 30, 41, 42, 43, 44, 45, 46, 49}, {{11, 42}, {6, 17}}},
    {15, 0, 2, 14, 2, 22, {0, 1, 3, 4, 40, 41}, {{8, 21}, {11, 17}, {8, 9}, {8, 8}}},
    {18, 0, 0, 31, 0, 31, {0, 3, 4, 7, 8, 11, 12, 13, 40, 41, 42, 45, 47, 48}, {{10, 29}, {17, 8}}},
    {6, 40, 4, 29, 5, 23, {0, 40, 41}, {{13, 23}}},
    {5, 43, 1, 30, 2, 24, {2, 42, 43, 44}, {{13, 18}}},
    {7, 40, 0, 27, 4, 29, {0, 40, 42}, {{13, 14}}},
    {11, 45, 2, 31, 0, 31, {3, 45, 46}, {{13, 24}, {29, 10}}},
    {27, 42, 2, 29, 2, 24, {1, 42, 44}, {{18, 13}}},
    {15, 47, 0, 29, 0, 63, {2, 47, 49, 50}, {{14, 59}}},
    {17, 0, 2, 20, 2, 49, {0, 10, 12, 13, 45, 48, 49}, {{11, 16}, {7, 48}, {11, 8}}},
    {4, 0, 2, 20, 2, 10, {0, 6, 12, 45, 48}, {{19, 6}, {3, 6}}},
    {4, 0, 2, 14, 2, 8, {0, 6, 12, 45, 48}, {{13, 5}, {3, 5}}},
    {9, 0, 2, 16, 2, 31, {0, 6, 12, 45, 48}, {{15, 5}, {3, 8}}},
    {13, 0, 0, 29, 2, 24, {0, 12, 14, 30, 45, 48}, {{7, 23}, {7, 3}}},
    {8, 50, 9, 26, 4, 26, {17, 50}, {{25, 15}}},
    {11, 50, 1, 28, 6, 30, {15, 16, 50}, {{4, 14}}},
};

// Builds the full grid straight from the source rows, row by row, without load_map, so these tests
// touch no global game state.
std::vector<uint8_t> grid_of(const MapSource& source) {
    std::vector<uint8_t> grid(map_size * map_size);
    for (int y = 0; y < map_size; ++y)
        for (int x = 0; x < map_size; ++x) {
            const char* row = source.rows != nullptr ? (*source.rows)[y] : nullptr;
            // The null test must come before strlen. Columns at or past the end of a row take the
            // fill: a row of 10 characters leaves columns 10 to 63 to it, and a null row is all
            // fill. The fill is a character too and goes through the same legend.
            bool ended = row == nullptr || std::strlen(row) <= size_t(x);
            grid[y * map_size + x] = legend_code(*source.legend, ended ? source.fill : row[x]);
        }
    return grid;
}

bool inside(const MapHeader& header, int x, int y) {
    // The bounds are strict, so the limits themselves lie outside: with min_x 2 and max_x 25,
    // columns 3 to 24 are inside. An open map has no outside.
    return header.map_kind == OpenMap || (header.min_x < x && x < header.max_x && header.min_y < y && y < header.max_y);
}

// Every tile the party can walk to from the arrivals, without key items.
std::set<std::pair<int, int>> reachable(const MapSource& source, const std::vector<uint8_t>& grid,
                                        const std::vector<std::pair<int, int>>& arrivals, int walk_limit) {
    // A breadth-first flood fill. Tiles are queued unchecked and judged when taken out, so an
    // arrival on a blocked tile adds nothing.
    std::set<std::pair<int, int>> seen;
    std::queue<std::pair<int, int>> open;
    for (auto arrival : arrivals) open.push(arrival);
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop();
        // Adding map_size first keeps the remainder from going negative: column -1 becomes 63, and
        // column 64 becomes 0.
        x = (x + map_size) % map_size;
        y = (y + map_size) % map_size;
        // A tile can be queued by several neighbours; the seen test lets it spread just once,
        // which also ends the loop. walk_limit is exclusive: with 30, code 29 is entered and code
        // 30 is not.
        if (seen.count({x, y}) || !inside(source.header, x, y) || grid[y * map_size + x] >= walk_limit) continue;
        seen.insert({x, y});
        // Diagonal moves look at the target tile alone, matching the walking rule that ignores the
        // two tiles beside the diagonal.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) open.push({x + dx, y + dy});
    }
    return seen;
}

// The parameter is the map number, which indexes both map_loader_set.sources and facts.
class Maps : public ::testing::TestWithParam<int> {};

TEST_P(Maps, RowsAreLegendCharactersWithinTheGridAndTheBuiltAreaAndCodeSet) {
    int map = GetParam();
    const MapSource& source = *map_loader_set.sources[map];
    const MapFacts& f = facts[map];
    // This has to be an assertion, because the loop below dereferences rows.
    ASSERT_NE(source.rows, nullptr) << "map " << map << " has no grid";
    for (int y = 0; y < map_size; ++y) {
        const char* row = (*source.rows)[y];
        if (row == nullptr) continue;
        // grid_of reads no further than map_size columns, so anything beyond would be dropped
        // silently; a row that is too long fails here instead.
        ASSERT_LE(std::strlen(row), size_t(map_size)) << "map " << map << " row " << y;
        for (int x = 0; row[x] != '\0'; ++x) {
            char c = row[x];
            bool known = false;
            // The character is looked up in the legend entries directly, so the check does not
            // depend on what legend_code returns for an unknown one.
            for (int k = 0; k < source.legend->count; ++k) known = known || source.legend->entries[k].character == c;
            EXPECT_TRUE(known) << "map " << map << " (" << x << ", " << y << ") '" << c << "'";
        }
    }
    std::vector<uint8_t> grid = grid_of(source);
    EXPECT_EQ(legend_code(*source.legend, source.fill), f.fill) << "map " << map;
    std::set<int> used;
    for (int y = 0; y < map_size; ++y)
        for (int x = 0; x < map_size; ++x) {
            uint8_t code = grid[y * map_size + x];
            // Both ends count as built: map 1 spans columns 3 to 24 and rows 2 to 23, and
            // everything around it must be the fill code.
            bool built = x >= f.first_column && x <= f.last_column && y >= f.first_row && y <= f.last_row;
            if (!built) {
                EXPECT_EQ(code, f.fill) << "map " << map << " outside its built area at (" << x << ", " << y << ")";
            }
            used.insert(code);
        }
    // The comparison runs one way: a code used on the map must be listed, while a listed code need
    // not appear.
    for (int code : used) EXPECT_TRUE(f.codes.count(code)) << "map " << map << " uses code " << code;
}

TEST_P(Maps, ObjectsStandOnGroundThePartyReachesAndArrivalsAreWalkable) {
    int map = GetParam();
    const MapSource& source = *map_loader_set.sources[map];
    const MapFacts& f = facts[map];
    EXPECT_EQ(source.object_count, f.objects) << "map " << map;
    std::vector<uint8_t> grid = grid_of(source);
    for (auto [x, y] : f.arrivals) EXPECT_LT(grid[y * map_size + x], 30) << "map " << map << " arrival (" << x << ", " << y << ")";
    // Below 30 is walkable with no key item. The second fill raises the limit to 40, which adds
    // the water codes 30 to 39 that flag 61 opens.
    std::set<std::pair<int, int>> on_foot = reachable(source, grid, f.arrivals, 30);
    std::set<std::pair<int, int>> afloat = reachable(source, grid, f.arrivals, 40);
    for (int i = 0; i < source.object_count; ++i) {
        const ObjectDescription& object = source.objects[i];
        // Automatic objects fire wherever they stand, so their position needs no path to it.
        if (object.trigger == Automatic) continue;
        const std::set<std::pair<int, int>>& ground = f.by_sea.count(i) ? afloat : on_foot;
        // Even an object reached by sea must itself stand on ground below 30; it is the way there
        // that crosses water.
        EXPECT_LT(grid[object.y * map_size + object.x], 30) << "map " << map << " object " << i;
        EXPECT_TRUE(ground.count({object.x, object.y})) << "map " << map << " object " << i << " at (" << object.x << ", "
                                                        << object.y << ") cannot be reached";
    }
}

// A walker moves when its wait counts up to exactly its period; a start at or above the period
// would count through the whole 16-bit range first and keep it still for half an hour.
TEST_P(Maps, WalkersStartWaitingBelowTheirPeriod) {
    int map = GetParam();
    const MapSource& source = *map_loader_set.sources[map];
    for (int i = 0; i < source.object_count; ++i) {
        const ObjectDescription& object = source.objects[i];
        if (object.movement != RandomWalk) continue;
        EXPECT_GE(object.wait, 0) << "map " << map << " object " << i;
        // With a period of 60, starts from 0 to 59 pass and 60 fails.
        EXPECT_LT(object.wait, object.wait_period) << "map " << map << " object " << i;
    }
}

// Range leaves out its end, so the last instance is map_count - 1.
INSTANTIATE_TEST_SUITE_P(EveryMap, Maps, ::testing::Range(0, map_count));

// The world map's first 17 objects must be the entrances of maps 1 to 17 in that order: map 5 is
// checked against object 4. Inserting an object among them shifts every later pair.
TEST(WorldMapEntrances, StandWhereEachMapSendsThePartyBack) {
    const MapSource& world = *map_loader_set.sources[0];
    for (int map = 1; map <= 17; ++map) {
        const MapHeader& header = map_loader_set.sources[map]->header;
        const ObjectDescription& entrance = world.objects[map - 1];
        EXPECT_EQ(entrance.trigger, Touch) << "map " << map;
        EXPECT_EQ(entrance.x, header.exit_x) << "map " << map;
        EXPECT_EQ(entrance.y, header.exit_y) << "map " << map;
    }
    // Map 19 is entered from map 4, not from the world map, so its exit is compared with map 4's
    // instead of with a world object.
    const MapHeader& secret = map_loader_set.sources[19]->header;
    EXPECT_EQ(secret.exit_x, map_loader_set.sources[4]->header.exit_x);  // behind the king's throne
    EXPECT_EQ(secret.exit_y, map_loader_set.sources[4]->header.exit_y);
}

}  // namespace
