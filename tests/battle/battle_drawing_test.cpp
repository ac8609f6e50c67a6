// What the battle puts on the screen, checked on pixels: the command windows, the frames on which the state
// changes, and the opening slide. ROZAL_TEST_PICTURES=FOLDER keeps the pictures, to look at by hand.
#include "app/config.h"
#include "app/input.h"
#include "app/random.h"
#include "battle/battle_scene.h"
#include "battle/battle_state.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "gfx/surface.h"
#include "res/embedded_resources.h"
#include "support/scripted_battle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>

namespace {

uint32_t pixel_of(const Surface& surface, int32_t x, int32_t y) {
    int32_t width = 0;
    uint32_t* pixels = context_pixels(surface.dc, &width, nullptr);
    return pixels[y * width + x];
}

// A pixel of a full-screen surface at a logical position.
uint32_t screen_pixel(const Surface& surface, int32_t x, int32_t y) { return pixel_of(surface, scale * x, scale * y); }

// The hero alone against おネズ and がおーん, set up as a script asks for the battle.
class BattleScreen : public ::testing::Test {
protected:
    void SetUp() override {
        scale = 2;
        use_resources(embedded_resources, embedded_resource_count);
        input_state = InputState{};
        seed_random(1);  // the same fight whatever ran before
        start_scripted_battle(4);
    }
    void TearDown() override {
        end_battle();
        for (Surface* surface : {&back_buffer, &work_surface, &screen_copy}) release_surface(*surface);
        use_resources(nullptr, 0);
    }

    // Runs frames with no key down.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) battle_frame();
    }
    // One frame on which the key went down.
    void press(InputKey key) {
        input_state.pressed[key] = 1;
        battle_frame();
        input_state.pressed[key] = 0;
    }
    void run_until(BattleState state, int16_t phase) {
        for (int i = 0; i < 300 && !(battle.state == state && battle.phase == phase); ++i) battle_frame();
        ASSERT_EQ(battle.state, state);
        ASSERT_EQ(battle.phase, phase);
    }
    // The fight-or-flee menu, then 戦う: the skill list of the hero is up.
    void reach_skill_list() {
        run_until(BattleState::Opening, 51);
        press(KeyDecide);
        run_until(BattleState::Commands, 2);
    }
    // Presses decide on every frame until the state changes to the given one.
    void decide_until(BattleState state) {
        for (int i = 0; i < 300 && battle.state != state; ++i) press(KeyDecide);
        ASSERT_EQ(battle.state, state);
    }
    // Whether the screen shows the bare battlefield's background at a logical position.
    bool background_at(int32_t x, int32_t y) { return screen_pixel(back_buffer, x, y) == screen_pixel(work_surface, x, y); }
    void keep_picture(const char* name) {
        if (const char* folder = std::getenv("ROZAL_TEST_PICTURES"))
            write_png(back_buffer.dc, (std::string(folder) + "/" + name + ".png").c_str());
    }
};

TEST_F(BattleScreen, WhileATargetIsChosenTheDescriptionStaysUnderTheTargetWindow) {
    reach_skill_list();
    keep_picture("skill_list");
    uint32_t description = screen_pixel(back_buffer, 60, 200);
    ASSERT_NE(description, screen_pixel(work_surface, 60, 200));  // the bottom window covers the battlefield
    press(KeyDecide);  // 攻撃, aimed at one enemy
    run(1);
    ASSERT_EQ(battle.phase, 4);
    keep_picture("choosing_target");
    EXPECT_EQ(screen_pixel(back_buffer, 60, 200), description);
    EXPECT_NE(screen_pixel(back_buffer, 200, 230), screen_pixel(work_surface, 200, 230));  // the target window
}

TEST_F(BattleScreen, TheWinningFrameNoLongerShowsTheLastAction) {
    battle.party[0].attack = 999;
    run_until(BattleState::Opening, 51);
    decide_until(BattleState::Results);
    keep_picture("battle_won");
    EXPECT_TRUE(background_at(60, 16));  // the skill's name window
    int32_t hero_x = 112 * battle.party[0].hp / battle.party[0].max_hp;
    EXPECT_TRUE(background_at(hero_x + 16, 52));  // the arrow above the hero
}

TEST_F(BattleScreen, AFlightLeavesTheMenuAndTheResultRisesOverTheBattlefield) {
    constexpr int32_t x = 150, y = 130;  // inside the menu, clear of the fighters
    battle.scripted = 0;
    for (Combatant& enemy : battle.enemies) enemy.speed = 0;  // so the flight cannot fail
    run_until(BattleState::Opening, 50);
    EXPECT_TRUE(background_at(x, y));  // the menu is not composed yet
    run(1);
    EXPECT_FALSE(background_at(x, y));
    press(KeyDown);
    uint32_t battlefield_above = screen_pixel(work_surface, x, y - 20);
    press(KeyDecide);
    ASSERT_EQ(battle.state, BattleState::Results);
    keep_picture("fled");
    EXPECT_TRUE(background_at(x, y));
    run(11);  // the result screen has risen to y = 120
    keep_picture("result_rising");
    EXPECT_EQ(screen_pixel(back_buffer, x, y - 20), battlefield_above);
}

TEST_F(BattleScreen, AWipedOutPartyBeginsAgainRestedAndTheTopWindowSaysSo) {
    roster[0].hp = 1;  // came in weak, its skills spent
    for (int16_t& uses : roster[0].skill_uses) uses = 0;
    start_battle();
    const Combatant enemies_at_start[2] = {battle.enemies[0], battle.enemies[1]};
    run_until(BattleState::Opening, 51);
    EXPECT_TRUE(background_at(300, 16));  // no top window on the first try
    for (int i = 0; i < 600 && battle.restarts == 0 && battle.state != BattleState::Results; ++i) press(KeyDecide);
    ASSERT_EQ(battle.restarts, 1);
    const Combatant& hero = battle.party[0];
    EXPECT_EQ(hero.hp, hero.max_hp);
    ASSERT_GT(hero.skill_uses_max[2], 0);
    for (int slot = 0; slot < skill_slots; ++slot) EXPECT_EQ(hero.skill_uses[slot], hero.skill_uses_max[slot]) << slot;
    for (int e = 0; e < 2; ++e) EXPECT_EQ(battle.enemies[e].hp, enemies_at_start[e].hp) << e;
    run_until(BattleState::Opening, 51);
    keep_picture("begun_again");
    EXPECT_FALSE(background_at(300, 16));
    press(KeyDecide);  // 戦う: the line has said its part
    run(1);
    EXPECT_TRUE(background_at(60, 16));
}

// The rightmost screen column where the hero's picture shows in its row, left of the enemies.
int32_t hero_right_edge() {
    for (int32_t x = scale * 160 - 1; x >= 0; --x)
        for (int32_t y = scale * 60; y < scale * 92; ++y)
            if (pixel_of(back_buffer, x, y) != pixel_of(work_surface, x, y)) return x;
    return -1;
}

TEST_F(BattleScreen, TheHeroSlidesInWithTheEdgeTakenAwayBeforeTruncating) {
    const struct {
        int16_t phase;
        int32_t x;  // (15 / 15 x 112 + 32) x phase / 20 - 32, truncated toward zero
    } slide[] = {{1, -24}, {2, -17}, {3, -10}, {4, -3}, {10, 40}};
    int32_t edges[std::size(slide)];
    for (size_t i = 0; i < std::size(slide); ++i) {
        run_until(BattleState::Opening, slide[i].phase);
        edges[i] = hero_right_edge();
    }
    run_until(BattleState::Opening, 20);  // arrived, at x = 112
    int32_t picture_edge = hero_right_edge() - scale * 112;
    for (size_t i = 0; i < std::size(slide); ++i)
        EXPECT_EQ(edges[i], picture_edge + scale * slide[i].x) << "phase " << slide[i].phase;
}

}  // namespace
