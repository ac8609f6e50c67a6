// Every map can be left: from its arrival tile the party walks to each exit and comes out on the world map
// at (or beside) the map's entrance.
#include "support/veteran_game.h"
#include "support/walker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct Point {
    int x, y;
};

struct Visit {
    int map;
    std::vector<Point> arrivals;  // where warps into the map put the party
    int out_map;
    std::vector<Point> ways_back;  // the map's entrances on the map it is left for
};

const Visit visits[] = {
    {2, {{7, 29}}, 0, {{36, 32}}},   {3, {{9, 18}}, 0, {{17, 29}}},   {4, {{11, 42}}, 0, {{48, 23}}},
    {5, {{8, 21}}, 0, {{48, 3}}},    {6, {{10, 29}}, 0, {{27, 49}}},  {7, {{13, 23}}, 0, {{26, 25}}},
    {8, {{13, 18}}, 0, {{35, 20}}},  {9, {{13, 14}}, 0, {{10, 25}}},  {10, {{13, 24}, {29, 10}}, 0, {{46, 5}}},
    {11, {{18, 13}}, 0, {{44, 28}}}, {12, {{14, 59}}, 0, {{24, 43}}}, {13, {{11, 16}, {7, 48}}, 0, {{6, 34}, {52, 56}}},
    {14, {{19, 6}, {3, 6}}, 0, {{32, 36}}}, {15, {{13, 5}, {3, 5}}, 0, {{23, 36}}}, {16, {{15, 5}, {3, 8}}, 0, {{31, 12}}},
    {17, {{7, 23}, {7, 3}}, 0, {{47, 26}}}, {19, {{4, 14}}, 4, {{12, 3}}},
};

std::string visit_name(const ::testing::TestParamInfo<Visit>& info) { return "map" + std::to_string(info.param.map); }


class Exits : public ::testing::TestWithParam<Visit> {};

TEST_P(Exits, EveryExitLeadsOutBesideTheEntrance) {
    const Visit visit = GetParam();
    std::filesystem::path folder = fresh_folder("exits_" + std::to_string(visit.map));
    DriverProcess game(folder);
    // Far enough on that every way out is open and no scene stands in it; veterans, for the battles on the way.
    veteran_game(game, folder, {500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 517, 51}, {});
    ASSERT_TRUE(settle(game));
    game.send("warp " + std::to_string(visit.map) + " " + std::to_string(visit.arrivals[0].x) + " " +
              std::to_string(visit.arrivals[0].y));
    game.send("run 2");
    ASSERT_TRUE(settle(game));
    json map = json::parse(game.send("map"));
    int exits = 0;
    for (const json& object : map["objects"]) {
        if (object["trigger"] != 3 || object["sprite"] != 25) continue;  // the exit signs
        ++exits;
        SCOPED_TRACE("exit at (" + std::to_string(int(object["x"])) + ", " + std::to_string(int(object["y"])) + ")");
        bool walked = false;
        for (const Point& arrival : visit.arrivals) {
            game.send("warp " + std::to_string(visit.map) + " " + std::to_string(arrival.x) + " " + std::to_string(arrival.y));
            game.send("run 2");
            ASSERT_TRUE(settle(game));
            if ((walked = walk_to(game, object["x"], object["y"]))) break;
        }
        ASSERT_TRUE(walked) << "no arrival reaches it";
        game.send("run 30");
        ASSERT_TRUE(settle(game));
        json state = game.state();
        EXPECT_EQ(state["map"], visit.out_map);
        bool beside = false;
        for (const Point& back : visit.ways_back)
            beside = beside || (std::abs(int(state["trail"][0][0]) - back.x) <= 1 && std::abs(int(state["trail"][0][1]) - back.y) <= 1);
        EXPECT_TRUE(beside) << "came out at " << state["trail"][0];
    }
    EXPECT_GT(exits, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMap, Exits, ::testing::ValuesIn(visits), visit_name);

}  // namespace
