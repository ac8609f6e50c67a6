// A scripted battle lost once offers a way out: fight again (the cursor's first choice) or withdraw to
// the field as it stood before the fight, its guardian back in place.
#include "support/veteran_game.h"
#include "support/walker.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

constexpr int gate_cave = 7, guardian = 1, gate_item = 51;
constexpr int beside_x = 20, beside_y = 7;  // the tile the party steps onto the guardian from

void tap(DriverProcess& game, const std::string& key) {
    game.send("hold " + key);
    game.send("run 1");
    game.send("hold");
    game.send("run 1");
}

bool has_flag(const json& state, int flag) {
    for (const json& f : state["flags"])
        if (f == flag) return true;
    return false;
}

bool guardian_stands(DriverProcess& game) {
    json map = json::parse(game.send("map"));  // named: a loop over a part of a temporary would read freed memory
    for (const json& object : map["objects"])
        if (object["index"] == guardian) return true;
    return false;
}

class Withdrawal : public ::testing::Test {
protected:
    void SetUp() override {
        veteran_game(game, folder, {500, 501, 502, 534, 535}, {});  // the remarks on the way already made
        game.send("warp " + std::to_string(gate_cave) + " " + std::to_string(beside_x) + " " + std::to_string(beside_y));
        game.send("run 2");
        ASSERT_TRUE(settle(game));
        before = game.state();
        game.send("hold left");  // onto the guardian
        for (int i = 0; i < 20 && game.state()["field_mode"] == "Walk"; ++i) game.send("run 1");
        game.send("hold");
        for (int i = 0; i < 40 && game.state()["scene"] != "Battle"; ++i) tap(game, "decide");  // its words
        ASSERT_EQ(game.state()["scene"], "Battle");
        ASSERT_TRUE(has_flag(game.state(), gate_item)) << "the script sets the flag as the fight begins";
    }

    // Plays the battle with 攻撃 each round, at the hero himself or at the guardian, until it is won
    // or, lost once, its menu comes back.
    void fight(bool at_himself) {
        for (int i = 0; i < 6000; ++i) {
            json state = game.state();
            if (state["scene"] != "Battle") return;
            const json& battle = state["battle"];
            int phase = battle["phase"];
            if (battle["state"] == "Opening" && phase >= 51) {
                if (battle["restarts"] > 0 && at_himself) return;
                tap(game, "decide");  // 戦う
            } else if (battle["state"] == "Commands" && phase == 4) {
                if (at_himself && battle["target_cursor"] != 1) tap(game, "left");  // over to the party, on the hero
                tap(game, "decide");
            } else if (battle["state"] == "Commands" && phase == 2) {
                tap(game, "decide");  // 攻撃, the first skill
            } else if (battle["state"] == "Turn" || battle["state"] == "Results") {
                tap(game, "decide");
            } else {
                game.send("run 1");
            }
        }
        FAIL() << "the battle never came to its menu again";
    }

    // A folder per test: ctest runs them side by side.
    std::filesystem::path folder = fresh_folder(std::string("withdrawal_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    DriverProcess game{folder};
    json before;
};

TEST_F(Withdrawal, PutsThePartyBackWhereItStoodWithTheGuardianThereAgain) {
    fight(true);
    json battle = game.state()["battle"];
    ASSERT_EQ(battle["restarts"], 1);
    EXPECT_EQ(battle["menu_cursor"], 1) << "fighting again is the first choice";
    tap(game, "down");  // 逃げる
    tap(game, "decide");
    game.send("run 2");
    json after = game.state();
    EXPECT_EQ(after["scene"], "Field");
    EXPECT_EQ(after["field_mode"], "Walk");
    EXPECT_EQ(after["map"], gate_cave);
    EXPECT_EQ(after["trail"][0], before["trail"][0]);
    EXPECT_FALSE(has_flag(after, gate_item));
    EXPECT_EQ(after["roster"][0], before["roster"][0]);
    EXPECT_EQ(after["gold"], before["gold"]);
    EXPECT_TRUE(guardian_stands(game));
    game.send("run 30");  // nothing fires where it stands
    EXPECT_EQ(game.state()["field_mode"], "Walk");
}

TEST_F(Withdrawal, FightingAgainCanStillWinTheItem) {
    fight(true);
    ASSERT_EQ(game.state()["battle"]["restarts"], 1);
    fight(false);
    ASSERT_TRUE(settle(game));
    json after = game.state();
    EXPECT_EQ(after["map"], gate_cave);
    EXPECT_TRUE(has_flag(after, gate_item));
    EXPECT_FALSE(guardian_stands(game));
}

}  // namespace
