// Doorways ask for no check on arrival: no encounter step is counted there, and a scene waiting on
// the new map plays at the first step.
#include "support/walker.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// One step in direction `key` (eight frames and the landing), then `then_frames` more.
void take_step(DriverProcess& game, const std::string& key, int then_frames) {
    game.send("hold " + key);
    game.send("run 9");
    game.send("hold");
    game.send("run " + std::to_string(then_frames));
}

// A game past the opening scenes, standing at (x, y) of map `map`, then one step in direction `key`.
void step_in(DriverProcess& game, int map, int x, int y, const char* key) {
    start_walking(game);
    game.send("warp " + std::to_string(map) + " " + std::to_string(x) + " " + std::to_string(y));
    game.send("run 2");
    take_step(game, key, 40);
}

TEST(Arrival, AWorldMapEntranceCountsNoStepOnArrival) {
    DriverProcess game(fresh_folder("arrival_cave"));
    step_in(game, 0, 26, 24, "down");  // onto the entrance of the first cave
    json state = game.state();
    ASSERT_EQ(state["map"], 7);
    EXPECT_EQ(state["field_mode"], "Walk");
    EXPECT_EQ(state["encounter"]["step_count"], 0);
}

TEST(Arrival, TheSecretDungeonsWarningWaitsForTheFirstStep) {
    DriverProcess game(fresh_folder("arrival_secret"));
    step_in(game, 4, 12, 4, "up");  // onto the secret way behind the throne
    json state = game.state();
    ASSERT_EQ(state["map"], 19);
    EXPECT_EQ(state["field_mode"], "Walk");
    EXPECT_EQ(state["event"]["active"], 0);
    take_step(game, "down", 10);
    state = game.state();
    EXPECT_EQ(state["event"]["active"], 1);
    EXPECT_EQ(state["event"]["next_case"], 9);
}

}  // namespace
