// The story's chains played through the driver: each chain set up by its flags, walked onto, and
// followed by the flags, joins, items, warps and battles it must cause.
#include "support/veteran_game.h"
#include "support/walker.h"

#include <gtest/gtest.h>


namespace {

using nlohmann::json;

bool has_flag(const json& state, int flag) {
    for (const json& f : state["flags"])
        if (f == flag) return true;
    return false;
}

// Where object `index` of the current map stands.
std::pair<int, int> object_at(DriverProcess& game, int index) {
    json map = json::parse(game.send("map"));
    for (const json& object : map["objects"])
        if (object["index"] == index) return {int(object["x"]), int(object["y"])};
    return {0, 0};
}

// Presses decide through messages, answers questions with yes and fights battles until the party walks again.
void play_through(DriverProcess& game, int taps = 3000) {
    for (int i = 0; i < taps; ++i) {
        json state = game.state();
        if (state["scene"] == "Field" && state["field_mode"] == "Walk") return;
        game.send("hold decide");
        game.send("run 1");
        game.send("hold");
        game.send("run 1");
    }
    json state = game.state();
    FAIL() << "the story never let go: " << state["scene"] << " " << state["field_mode"] << " " << state["event"] << " "
           << state["battle"]["state"] << " " << state["battle"]["party"] << " " << state["battle"]["enemies"];
}

void visit(DriverProcess& game, int map, int x, int y) {
    game.send("warp " + std::to_string(map) + " " + std::to_string(x) + " " + std::to_string(y));
    game.send("run 2");
    play_through(game);
}

TEST(Story, TheOpeningPlaysItsThreeScenesFromANewGame) {
    DriverProcess game(fresh_folder("story_opening"));
    game.send("run 2");
    game.send("hold decide");
    game.send("run 1");
    game.send("hold");
    game.send("run 42");
    play_through(game);
    json state = game.state();
    for (int flag : {500, 501, 502}) EXPECT_TRUE(has_flag(state, flag)) << flag;
    EXPECT_EQ(state["map"], 1);
    EXPECT_EQ(state["trail"][0], json::parse("[14,16,0,0]"));
}

TEST(Story, TheGateCavesGuardianGivesTheDoorAndTheGatesOpen) {
    std::filesystem::path folder = fresh_folder("story_gate");
    DriverProcess game(folder);
    veteran_game(game, folder, {500, 501, 502, 534, 535}, {});  // the remarks on the way already made
    visit(game, 7, 13, 23);
    ASSERT_TRUE(walk_to(game, 19, 7));
    play_through(game);
    EXPECT_TRUE(has_flag(game.state(), 51));
    visit(game, 2, 7, 29);
    ASSERT_TRUE(walk_to(game, 5, 3));
    game.send("run 40");  // the warp, and no key after it: a check there would take the twin gate back
    json state = game.state();
    EXPECT_TRUE(has_flag(state, 518));
    EXPECT_EQ(state["map"], 1);
    EXPECT_EQ(state["trail"][0], json::parse("[21,7,0,0]"));
}

TEST(Story, MelenaJoinsAndThePoisonSpiderOpensThePassage) {
    std::filesystem::path folder = fresh_folder("story_melena");
    DriverProcess game(folder);
    veteran_game(game, folder, {500, 501, 502}, {});
    visit(game, 2, 7, 29);
    ASSERT_TRUE(walk_to(game, 4, 9));
    play_through(game);
    json state = game.state();
    EXPECT_TRUE(has_flag(state, 503));
    EXPECT_TRUE(has_flag(state, 11));
    EXPECT_EQ(state["party"][1], 1);
    visit(game, 1, 14, 17);
    ASSERT_TRUE(walk_to(game, 14, 15));
    play_through(game);
    state = game.state();
    EXPECT_TRUE(has_flag(state, 508));
    EXPECT_TRUE(has_flag(state, 517));
}

TEST(Story, SlayersQuestPaysATigerBallAndTheVolcanosHeartFreesTheSword) {
    std::filesystem::path folder = fresh_folder("story_slayer");
    DriverProcess game(folder);
    veteran_game(game, folder, {500, 501, 502, 503, 11, 543, 544, 545}, {1});
    visit(game, 3, 9, 18);
    auto [sx, sy] = object_at(game, 4);
    ASSERT_TRUE(walk_to(game, sx, sy));
    play_through(game);
    EXPECT_TRUE(has_flag(game.state(), 504));
    game.send("flag 53");
    game.send("hold decide");
    game.send("run 1");
    game.send("hold");
    play_through(game);
    json state = game.state();
    EXPECT_TRUE(has_flag(state, 54));
    EXPECT_TRUE(has_flag(state, 509));
    visit(game, 12, 16, 7);  // at the top of the climb, whose random battles are no part of this chain
    auto [gx, gy] = object_at(game, 1);
    ASSERT_TRUE(walk_to(game, gx, gy));
    play_through(game);
    EXPECT_TRUE(has_flag(game.state(), 57));
    game.send("flag 537");  // メレナ's word at スレイヤ's door was heard on the first visit
    visit(game, 3, 9, 18);
    ASSERT_TRUE(walk_to(game, sx, sy));
    play_through(game);
    state = game.state();
    EXPECT_TRUE(has_flag(state, 59));
    EXPECT_EQ(state["roster"][0]["weapon"], 5);
    visit(game, 1, 14, 17);
    ASSERT_TRUE(walk_to(game, 14, 14));
    play_through(game);
    state = game.state();
    EXPECT_TRUE(has_flag(state, 60));
    EXPECT_EQ(state["roster"][0]["weapon"], 6);
    EXPECT_EQ(state["roster"][1]["weapon"], 8);
}

// The volcano may come before the western cave: the sword is pulled first, and the harp brought
// afterwards must still earn the tiger ball, or the treasury's miracle is lost.
TEST(Story, AHarpBroughtAfterTheSwordStillEarnsTheTigerBall) {
    std::filesystem::path folder = fresh_folder("story_sword_first");
    DriverProcess game(folder);
    veteran_game(game, folder, {500, 501, 502, 503, 11, 504, 537, 538, 57}, {1});  // the talks on the way already heard
    visit(game, 3, 9, 18);
    auto [sx, sy] = object_at(game, 4);
    ASSERT_TRUE(walk_to(game, sx, sy));
    play_through(game);
    ASSERT_TRUE(has_flag(game.state(), 59));
    visit(game, 9, 13, 14);
    auto [gx, gy] = object_at(game, 1);
    ASSERT_TRUE(walk_to(game, gx, gy));
    play_through(game);
    ASSERT_TRUE(has_flag(game.state(), 53));
    visit(game, 3, 9, 18);
    ASSERT_TRUE(walk_to(game, sx, sy));
    play_through(game);
    json state = game.state();
    EXPECT_TRUE(has_flag(state, 54));
    EXPECT_TRUE(has_flag(state, 509));
}

TEST(Story, BothDuelsWithWinAndHisJoining) {
    std::filesystem::path folder = fresh_folder("story_win");
    DriverProcess game(folder);
    veteran_game(game, folder, {500, 501, 502, 503, 11, 517}, {1});
    visit(game, 14, 3, 6);
    ASSERT_TRUE(walk_to(game, 15, 6));
    play_through(game);
    json state = game.state();
    EXPECT_TRUE(has_flag(state, 505));
    EXPECT_TRUE(has_flag(state, 506));
    visit(game, 16, 3, 8);
    json map = json::parse(game.send("map"));
    int wx = 0, wy = 0;
    for (const json& object : map["objects"])
        if (object["sprite"] == 3) wx = object["x"], wy = object["y"];
    ASSERT_TRUE(walk_to(game, wx, wy));
    play_through(game);
    state = game.state();
    EXPECT_TRUE(has_flag(state, 510));
    EXPECT_TRUE(has_flag(state, 511));
    EXPECT_TRUE(has_flag(state, 12));
    EXPECT_EQ(state["party"][2], 2);
}

TEST(Story, TheSouthernFortressFallsAndTheKingGivesTheRobeOfLight) {
    std::filesystem::path folder = fresh_folder("story_south");
    DriverProcess game(folder);
    veteran_game(game, folder, {500, 501, 502, 503, 11, 505, 506, 507, 510, 511, 12}, {1, 2});
    visit(game, 17, 7, 3);
    ASSERT_TRUE(walk_to(game, 20, 11));
    play_through(game);
    EXPECT_TRUE(has_flag(game.state(), 515));
    visit(game, 4, 11, 42);
    ASSERT_TRUE(walk_to(game, 12, 5));
    play_through(game);
    EXPECT_TRUE(has_flag(game.state(), 56));
}

TEST(Story, TheHermitTrainsTheHeroDiesAndTheTigerBallsWorkTheirMiracle) {
    std::filesystem::path folder = fresh_folder("story_hermit");
    DriverProcess game(folder);
    veteran_game(game, folder, {500, 501, 502, 503, 11, 54, 541, 542}, {1});  // the talks on the way already heard
    visit(game, 5, 8, 21);
    ASSERT_TRUE(walk_to(game, 7, 16));
    for (int i = 0; i < 6 && !has_flag(game.state(), 514); ++i) play_through(game);  // the training and his death follow
    json state = game.state();
    for (int flag : {512, 513, 514}) EXPECT_TRUE(has_flag(state, flag)) << flag;
    ASSERT_TRUE(walk_to(game, 8, 7));
    play_through(game);
    EXPECT_TRUE(has_flag(game.state(), 55));
    visit(game, 11, 18, 13);
    ASSERT_TRUE(walk_to(game, 8, 7));
    play_through(game);
    state = game.state();
    for (int flag : {516, 13, 58}) EXPECT_TRUE(has_flag(state, flag)) << flag;
    EXPECT_EQ(state["party"][2], 3);
}

TEST(Story, GodsThroneStartsTheLastFight) {
    std::filesystem::path folder = fresh_folder("story_god");
    DriverProcess game(folder);
    veteran_game(game, folder, {500, 501, 502, 503, 11, 505, 506, 507, 510, 511, 12, 546, 547, 548, 549, 550, 551, 61}, {1, 2});
    visit(game, 13, 7, 48);
    ASSERT_TRUE(walk_to(game, 11, 4));
    for (int i = 0; i < 200 && game.state()["scene"] != "Battle"; ++i) {
        game.send("hold decide");
        game.send("run 1");
        game.send("hold");
        game.send("run 1");
    }
    json state = game.state();
    EXPECT_EQ(state["scene"], "Battle");
    EXPECT_EQ(state["battle"]["scripted"], 1);
    EXPECT_EQ(state["battle"]["enemies"][2]["max_hp"], 15000);
    EXPECT_EQ(state["music"]["track"], "Sound\\Battle03.mid");
    EXPECT_TRUE(has_flag(state, 560));  // set before the fight, so the last words follow a victory
}

TEST(Story, AfterGodTheHeroGoesHomeAloneAndTheEndReturnsToTheTitle) {
    std::filesystem::path folder = fresh_folder("story_ending");
    DriverProcess game(folder);
    veteran_game(game, folder, {500, 501, 502, 503, 11, 505, 506, 507, 510, 511, 12, 61, 560}, {1, 2});
    visit(game, 13, 11, 5);  // the check on arrival plays his last words
    for (int i = 0; i < 40 && game.state()["map"] != 18; ++i) play_through(game);
    json state = game.state();
    EXPECT_TRUE(has_flag(state, 561));
    EXPECT_EQ(state["map"], 18);
    EXPECT_EQ(state["party"], json::parse("[0,-1,-1,-1,-1,-1,-1,-1]"));
    json map = json::parse(game.send("map"));
    int ex = 0, ey = 0;
    for (const json& object : map["objects"]) {  // down the stairway, past every epilogue this party allows
        if (object["index"] == 6) ex = object["x"], ey = object["y"];
        if (object["index"] > 5 || (object["show_flag"] != 0 && !has_flag(state, object["show_flag"]))) continue;
        ASSERT_TRUE(walk_to(game, object["x"], object["y"]));
        play_through(game);
    }
    ASSERT_TRUE(walk_to(game, ex, ey));
    for (int i = 0; i < 400 && game.state()["scene"] != "Title"; ++i) {
        game.send("hold decide");
        game.send("run 1");
        game.send("hold");
        game.send("run 1");
    }
    state = game.state();
    EXPECT_EQ(state["scene"], "Title");
    EXPECT_EQ(state["gold"], 20);
    EXPECT_EQ(state["flags"], json::array());
}

}  // namespace
