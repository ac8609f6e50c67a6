// The home town as a player walks it: the shop, the inn, the exit to the world map, the world's wrap.
#include "support/walker.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// Answers the question on screen: "はい" or, after moving the cursor, "いいえ".
void answer(DriverProcess& game, bool yes) {
    // Each round presses decide for one frame and releases it for one, so the next press counts as
    // a new one. It stops when a question opens; the cap of 40 rounds keeps a missing question
    // from hanging the test.
    for (int i = 0; i < 40 && game.state()["event"]["choice"] == 0; ++i) {
        game.send("hold decide");
        game.send("run 1");
        game.send("hold");
        game.send("run 1");
    }
    game.send("run 8");
    // The cursor starts on yes, so a single press of down reaches no.
    if (!yes) {
        game.send("hold down");
        game.send("run 1");
        game.send("hold");
    }
    game.send("hold decide");
    game.send("run 1");
    game.send("hold");
}

TEST(HomeTown, TheShopSellsOnceAndRefusesAnEmptyPurse) {
    DriverProcess game(fresh_folder("town_shop"));
    start_walking(game);
    // The price is 100. One coin short, a yes leaves the gold at 99 and sets no flag; with exactly
    // 100 the purse empties and flag 62 records the sale, after which the third talk gets the
    // sold-out line.
    game.send("gold 99");
    ASSERT_TRUE(walk_to(game, 6, 6));
    answer(game, true);
    ASSERT_TRUE(settle(game));
    json state = game.state();
    EXPECT_EQ(state["gold"], 99);
    EXPECT_EQ(state["flags"], json::parse("[500,501,502]"));
    game.send("gold 100");
    game.send("hold decide");  // talk again where he stands
    game.send("run 1");
    game.send("hold");
    answer(game, true);
    ASSERT_TRUE(settle(game));
    state = game.state();
    EXPECT_EQ(state["gold"], 0);
    EXPECT_EQ(state["flags"], json::parse("[62,500,501,502]"));
    game.send("hold decide");
    game.send("run 1");
    game.send("hold");
    game.send("run 8");
    EXPECT_EQ(game.state()["event"]["lines"][1], utf8(u8"もう商品はありませんよ！」"));
}

TEST(HomeTown, TheInnRestoresTheWholePartyForItsPrice) {
    DriverProcess game(fresh_folder("town_inn"));
    start_walking(game);
    // A second member makes the price ten. Refusing keeps all 12 coins; accepting leaves 2.
    game.send("join 1");
    game.send("gold 12");
    ASSERT_TRUE(walk_to(game, 8, 14));
    answer(game, false);
    ASSERT_TRUE(settle(game));
    EXPECT_EQ(game.state()["gold"], 12);
    game.send("hold decide");
    game.send("run 1");
    game.send("hold");
    answer(game, true);
    ASSERT_TRUE(settle(game));
    json state = game.state();
    EXPECT_EQ(state["gold"], 2);  // two members, five each
    for (int c : {0, 1}) EXPECT_EQ(state["roster"][c]["hp"], state["roster"][c]["max_hp"]);
}

TEST(HomeTown, TheExitSignLeadsOntoTheWorldMapThroughTheSplitScreen) {
    DriverProcess game(fresh_folder("town_exit"));
    start_walking(game);
    ASSERT_TRUE(walk_to(game, 14, 23));
    // The state is read before more frames run, while the warp is still starting and shows no
    // text.
    json state = game.state();
    EXPECT_EQ(state["field_mode"], "EventStart");
    EXPECT_EQ(state["event"]["silent"], 1);
    game.send("run 10");
    // The picture is for looking at; no expectation reads it.
    game.send("shot warp_half.png");
    game.send("run 20");
    ASSERT_TRUE(settle(game));
    state = game.state();
    EXPECT_EQ(state["map"], 0);
    // The leader's tile, then its offsets, which are zero once the step is over.
    EXPECT_EQ(state["trail"][0], json::parse("[28,28,0,0]"));
    EXPECT_EQ(state["music"]["track"], "Sound\\Field01.mid");
}

}  // namespace
