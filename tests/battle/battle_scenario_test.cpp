// Battles as a player fights them: a scripted fight cannot be fled, a lost fight starts again.
#include "support/walker.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

void start_walking(DriverProcess& game) {
    game.send("run 2");
    for (const char* flag : {"flag 500", "flag 501", "flag 502"}) game.send(flag);
    game.send("hold decide");
    game.send("run 1");
    game.send("hold");
    game.send("run 42");
    ASSERT_TRUE(settle(game));
}

void tap(DriverProcess& game, const std::string& keys) {
    game.send("hold " + keys);
    game.send("run 1");
    game.send("hold");
    game.send("run 1");
}

// Runs until the fight-or-flee menu is up.
void reach_menu(DriverProcess& game) {
    for (int i = 0; i < 200; ++i) {
        json battle = game.state()["battle"];
        if (battle["state"] == "Opening" && battle["phase"] >= 51) return;
        game.send("run 1");
    }
    FAIL() << "the menu never came";
}

TEST(Battles, AScriptedFightCannotBeFledAndPlaysTheBossTune) {
    DriverProcess game(fresh_folder("battle_scripted"));
    start_walking(game);
    EXPECT_EQ(game.send("fight 1"), "ok");
    reach_menu(game);
    EXPECT_EQ(game.state()["music"]["track"], "Sound\\Battle02.mid");
    EXPECT_EQ(game.state()["battle"]["scripted"], 1);
    game.send("run 3");
    tap(game, "down");
    tap(game, "decide");
    json battle = game.state()["battle"];
    EXPECT_EQ(battle["state"], "Opening");
    EXPECT_EQ(battle["menu_cursor"], 2);
}

TEST(Battles, AWipedOutPartyFightsAgainFromTheStartWithItsGold) {
    DriverProcess game(fresh_folder("battle_lost"));
    start_walking(game);
    game.send("gold 45000");
    game.send("fight 76");  // ゴッド against the hero alone
    reach_menu(game);
    json before = game.state()["battle"];
    bool lethal_hit = false;
    for (int i = 0; i < 600; ++i) {
        json state = game.state();
        const json& hero = state["battle"]["party"][0];
        if (hero["pending"] >= hero["hp"] && hero["hp"] > 0) lethal_hit = true;
        if (lethal_hit && state["battle"]["state"] == "Opening") break;
        tap(game, "decide");
    }
    ASSERT_TRUE(lethal_hit);
    json state = game.state();
    EXPECT_EQ(state["scene"], "Battle");
    for (const char* side : {"party", "enemies"})
        for (int p = 0; p < 4; ++p) EXPECT_EQ(state["battle"][side][p]["hp"], before[side][p]["hp"]) << side << p;
    EXPECT_EQ(state["gold"], 45000);
}

}  // namespace
