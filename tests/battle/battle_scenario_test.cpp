// Battles as a player fights them: a scripted fight cannot be fled, a lost fight starts again.
#include "support/walker.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using nlohmann::json;

// Takes two frames: one with the keys held and one with none. The second lets go of the keys, so
// the next tap is a new press and not a key kept down.
void tap(DriverProcess& game, const std::string& keys) {
    game.send("hold " + keys);
    game.send("run 1");
    game.send("hold");
    game.send("run 1");
}

// Runs until the fight-or-flee menu is up.
void reach_menu(DriverProcess& game) {
    // Looks at the state before running a frame, so a menu that is already up costs no time. FAIL
    // leaves only this helper; the calling test carries on with its own checks.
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
    // Down moved the cursor to the second entry, and deciding on it changed nothing: the battle is
    // still in Opening with the cursor at 2.
    EXPECT_EQ(battle["state"], "Opening");
    EXPECT_EQ(battle["menu_cursor"], 2);
}

TEST(Battles, ABattleCalledJustAfterAWarpStillRunsAndItsTuneLoops) {
    std::filesystem::path folder = fresh_folder("battle_after_warp");
    // A track whose file is missing leaves the music Stopped with only its name recorded, so the
    // Looping check below needs the real files in the game's folder.
    std::filesystem::copy(std::filesystem::path(ROZAL_GAME_FOLDER) / "Sound", folder / "Sound");
    DriverProcess game(folder);
    start_walking(game);
    // Two changes of tune with no message handled between them.
    game.send("warp 0 10 10");
    game.send("fight 1");
    // With a start position of 0, rfind can match only at the front of the reply, so this accepts
    // any answer that begins with ok.
    EXPECT_EQ(game.send("run 5").rfind("ok", 0), 0u);
    EXPECT_EQ(game.state()["music"], json::parse(R"({"track": "Sound\\Battle02.mid", "state": "Looping"})"));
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
        // Marks the moment when the amount about to be taken reaches the hero's remaining hp. The
        // fight also begins in Opening, so without this flag the next line would end the loop on
        // its first pass.
        if (hero["pending"] >= hero["hp"] && hero["hp"] > 0) lethal_hit = true;
        if (lethal_hit && state["battle"]["state"] == "Opening") break;
        tap(game, "decide");
    }
    ASSERT_TRUE(lethal_hit);
    json state = game.state();
    EXPECT_EQ(state["scene"], "Battle");
    // Both sides must have the hp they had at the first menu, in all four positions, so neither
    // the hero's wounds nor damage done to the enemies carries over.
    for (const char* side : {"party", "enemies"})
        for (int p = 0; p < 4; ++p) EXPECT_EQ(state["battle"][side][p]["hp"], before[side][p]["hp"]) << side << p;
    EXPECT_EQ(state["gold"], 45000);
}

// Presses decide while standing still on the world map until a random battle starts; returns the presses.
int press_until_battle(DriverProcess& game) {
    for (int presses = 1; presses <= 80; ++presses) {
        tap(game, "decide");
        if (game.state()["scene"] == "Battle") return presses;
    }
    return -1;
}

TEST(Battles, ARandomBattleOnTheWorldMapIsWonAndPaysOut) {
    DriverProcess game(fresh_folder("battle_random"));
    start_walking(game);
    game.send("warp 0 29 29");
    game.send("run 2");
    json map = json::parse(game.send("map"));
    ASSERT_EQ(map["tiles"][29][29], 0);  // grass: every press counts one step
    // A battle on the 15th press makes 16 steps, the lowest count allowed. If no battle came, -1
    // becomes 0 and the lower bound fails.
    int steps = press_until_battle(game) + 1;  // the check that follows the warp counts one too
    EXPECT_GE(steps, 16);
    EXPECT_LE(steps, 23);
    json state = game.state();
    EXPECT_EQ(state["battle"]["scripted"], 0);
    EXPECT_EQ(state["music"]["track"], "Sound\\Battle01.mid");
    // Taken before the fight pays out, to compare with the totals once the field is back.
    int gold = state["gold"], experience = state["roster"][0]["experience"];
    bool saw_results = false;
    for (int i = 0; i < 600 && game.state()["scene"] == "Battle"; ++i) {
        if (game.state()["battle"]["state"] == "Results") {
            // The results stay up over several taps; only the first sight of them is pictured.
            if (!saw_results) game.send("shot battle_results.png");
            saw_results = true;
        }
        tap(game, "decide");
    }
    ASSERT_TRUE(saw_results);
    state = game.state();
    EXPECT_EQ(state["scene"], "Field");
    EXPECT_EQ(state["map"], 0);
    EXPECT_EQ(state["trail"][0], json::parse("[29,29,0,0]"));
    EXPECT_GT(state["gold"], gold);
    EXPECT_GT(state["roster"][0]["experience"], experience);
    EXPECT_EQ(state["encounter"]["step_count"], 0);  // the map was loaded afresh
}

TEST(Battles, ARandomBattleCanBeFled) {
    DriverProcess game(fresh_folder("battle_flee"), {"--seed", "11"});
    start_walking(game);
    game.send("warp 0 29 29");
    game.send("run 2");
    ASSERT_GT(press_until_battle(game), 0);
    int gold = game.state()["gold"];
    // A flight may fail, so the choice is made again at each new menu, up to 20 times.
    for (int attempt = 0; attempt < 20 && game.state()["scene"] == "Battle"; ++attempt) {
        reach_menu(game);
        tap(game, "down");
        tap(game, "decide");
        // Taps through whatever follows the choice, either the rest of a failed turn until Opening
        // returns or the way out to the field. reach_menu presses nothing, so it could not get
        // past a step that waits for a key.
        for (int i = 0; i < 200; ++i) {
            json battle = game.state()["battle"];
            if (game.state()["scene"] != "Battle" || battle["state"] == "Opening") break;
            tap(game, "decide");
        }
    }
    json state = game.state();
    EXPECT_EQ(state["scene"], "Field");
    EXPECT_EQ(state["gold"], gold);  // nothing fell, so nothing was paid
}

}  // namespace
