// What hits do and who acts: the damage and heal formulas, boosts, drains, later hits, gold, finishing blows,
// the order of actors, flight, and the payout with its level-ups.
#include "app/input.h"
#include "app/random.h"
#include "battle/battle_scene.h"
#include "battle/battle_state.h"
#include "battle/results.h"
#include "battle/turn.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "gfx/surface.h"
#include "support/scripted_battle.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>

namespace {

// Skill numbers of the table.
constexpr int32_t attack_skill = 2, heal_skill = 4, magic_drain = 18, defence_wall = 26, cat_punch_3 = 28, finishing_blow = 54,
                  gold_attack = 55, wave_cannon = 78, guard = 1;

// Builds a combatant with every percentage at 100, so a test's expected numbers come only from the
// values it sets. Value-initialisation leaves the remaining fields at zero, including done,
// finished and pending_amount.
Combatant fighter(int32_t skill, int32_t attack = 30, int32_t defence = 10, int32_t speed = 10) {
    Combatant who{};
    who.present = 1;
    who.hp = who.max_hp = 500;
    who.attack = attack;
    who.defence = defence;
    who.speed = speed;
    for (int16_t* group : {who.turn_pct, who.base_pct, who.boost_pct})
        for (int i = 0; i < percent_count; ++i) group[i] = 100;
    lookup_skill(skill, who.skills[0]);
    who.command = 1;
    return who;
}

// The lowest and highest pending amount of a hit over many seeds.
template <typename Hit>
std::pair<int, int> range_over_seeds(Hit hit) {
    // The sentinels lie far outside the range of a hit, so the first sample replaces both of them.
    int lowest = 1 << 30, highest = -(1 << 30);
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // Seeding before every sample makes the 300 rolls repeatable, which lets callers compare
        // the exact ends of the range and not just bounds.
        seed_random(seed);
        int amount = hit();
        lowest = std::min(lowest, amount);
        highest = std::max(highest, amount);
    }
    return {lowest, highest};
}

class Hits : public ::testing::Test {
protected:
    // The battle record is global, so it is cleared before each test to keep one test's combatants
    // out of the next.
    void SetUp() override { battle = BattleRecord{}; }
};

TEST_F(Hits, TheWorkedExamplesOfTheFormulas) {
    Combatant actor = fighter(attack_skill), target = fighter(attack_skill);
    // Attack 30 against defence 10 leaves 20, and the expected ends fit a roll of 80 to 119
    // percent: 16 and, with the fraction dropped, 23. The same target is hit 300 times, so this
    // also shows that each hit replaces the pending amount and does not add to it.
    EXPECT_EQ(range_over_seeds([&] { apply_hit(actor, target); return target.pending_amount; }), std::make_pair(16, 23));

    actor = fighter(heal_skill);
    // A negative pending amount is healing, so the strongest heal is the lowest value of the
    // range.
    EXPECT_EQ(range_over_seeds([&] { apply_hit(actor, target); return target.pending_amount; }), std::make_pair(-41, -28));
    target.turn_pct[RecoveryPct] = -100;  // the undead: healing hurts
    EXPECT_EQ(range_over_seeds([&] { apply_hit(actor, target); return target.pending_amount; }), std::make_pair(28, 41));

    Combatant drainer = fighter(magic_drain);
    // A negative percentage turns damage into healing. With power 100 the expected ends fit a roll
    // of 80 to 119 at -50 percent: 80 gives -40 and 119 gives -59, the half being dropped.
    drainer.turn_pct[MagicTakenPct] = -50;
    Combatant caster = fighter(attack_skill);
    caster.skills[0].special = 1;
    caster.skills[0].power = 100;
    EXPECT_EQ(range_over_seeds([&] { apply_hit(caster, drainer); return drainer.pending_amount; }), std::make_pair(-59, -40));
}

TEST_F(Hits, AWallOnAGuardQuartersTheDamageTaken) {
    Combatant wall = fighter(defence_wall), ally = fighter(guard);
    // The guard's 50 is set by hand. The wall must multiply into it, 50 * 50 / 100 = 25;
    // overwriting it would lose the guard's share.
    ally.turn_pct[DamageTakenPct] = 50;
    apply_hit(wall, ally);
    EXPECT_EQ(ally.turn_pct[DamageTakenPct], 25);
    EXPECT_EQ(ally.pending_amount, 0);
}

TEST_F(Hits, GoldAttackCostsTwentyThousandAHitAndFailsWithoutIt) {
    // 45000 pays for two hits and leaves 5000. The third cannot be paid, so it must reset the
    // pending amount left by the second hit to 0 and leave the gold alone.
    world_state.gold = 45000;
    Combatant actor = fighter(gold_attack), target = fighter(attack_skill);
    apply_hit(actor, target);
    EXPECT_GT(target.pending_amount, 0);
    apply_hit(actor, target);
    EXPECT_EQ(world_state.gold, 5000);
    apply_hit(actor, target);
    EXPECT_EQ(target.pending_amount, 0);
    EXPECT_EQ(world_state.gold, 5000);
}

TEST_F(Hits, AHugeHitSaturatesInsteadOfTurningIntoAHeal) {
    Combatant actor = fighter(wave_cannon), target = fighter(attack_skill);
    // The two percentages multiply to six times the normal damage. 32767 is the highest signed
    // 16-bit value; wrapping past it would give a negative amount, which counts as healing.
    actor.turn_pct[AttackPct] = 300;
    target.turn_pct[MagicTakenPct] = 200;
    apply_hit(actor, target);
    EXPECT_EQ(target.pending_amount, 32767);
}

// A turn with the party at position 0 only and enemies at positions 0..2.
class Turns : public ::testing::Test {
protected:
    void SetUp() override {
        battle = BattleRecord{};
        battle.state = BattleState::Turn;
        for (Surface* surface : surfaces()) create_surface(*surface, 320, 240);
    }
    void TearDown() override {
        for (Surface* surface : surfaces()) release_surface(*surface);
    }
    // SetUp and TearDown both walk this one list, so a surface added here is created and released
    // in step.
    static std::array<Surface*, 7> surfaces() {
        BattleSurfaces& s = battle_surfaces;
        return {&s.compose, &s.overlay, &s.icon, &s.icon_mask, &s.skill_sheet, &s.skill_mask, &s.window_pieces};
    }
};

TEST_F(Turns, LaterHitsFallOnRandomLivingOpponents) {
    std::set<int> targets;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        battle = BattleRecord{};
        battle.state = BattleState::Turn;
        seed_random(seed);
        battle.party[0] = fighter(cat_punch_3);
        battle.party[0].hits_left = 2;  // the second of three
        battle.party[0].target = 1;
        battle.party[0].target_side = EnemySide;
        for (int e = 0; e < 3; ++e) {
            battle.enemies[e] = fighter(attack_skill);
            // Enemies marked done have no turn left, so the party member is the one who acts
            // whatever the seed.
            battle.enemies[e].done = 1;
        }
        battle.phase = 1;
        turn_step();
        targets.insert(battle.party[0].target);
    }
    // Targets count from 1 while the enemy array counts from 0. Equality proves both that each of
    // the three is reached and that no empty position is ever chosen.
    EXPECT_EQ(targets, (std::set<int>{1, 2, 3}));
    battle = BattleRecord{};
    battle.state = BattleState::Turn;
    battle.party[0] = fighter(cat_punch_3);
    battle.party[0].hits_left = 3;  // the first hit keeps its target and spends a use
    battle.party[0].skill_uses[0] = 2;
    battle.party[0].skill_uses_max[0] = 5;
    battle.party[0].target = 2;
    battle.party[0].target_side = EnemySide;
    for (int e = 0; e < 3; ++e) battle.enemies[e] = fighter(attack_skill);
    for (Combatant& enemy : battle.enemies) enemy.done = 1;
    battle.phase = 1;
    turn_step();
    EXPECT_EQ(battle.party[0].target, 2);
    EXPECT_EQ(battle.party[0].skill_uses[0], 1);
}

TEST_F(Turns, TheFasterOfTwoActsFirstThreeTimesInFour) {
    int faster_first = 0;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        battle = BattleRecord{};
        battle.state = BattleState::Turn;
        seed_random(seed);
        // Speeds 100 and 300 give the enemy 300 / (100 + 300) = 0.75 of the first turns. The
        // tolerance of 0.04 is about four standard deviations for 2000 samples.
        battle.party[0] = fighter(attack_skill, 30, 10, 100);
        battle.enemies[0] = fighter(attack_skill, 30, 10, 300);
        battle.phase = 1;
        turn_step();
        if (battle.actor_side == EnemySide) ++faster_first;
    }
    EXPECT_NEAR(faster_first / 2000.0, 0.75, 0.04);
}

TEST_F(Turns, AFinishingBlowRemovesTheEnemyAndPaysAtOnce) {
    battle.party[0] = fighter(finishing_blow);
    battle.enemies[0] = fighter(attack_skill);
    battle.enemies[0].hp = 5;
    battle.enemies[0].experience = 70;
    battle.enemies[0].gold = 9;
    // A second enemy stays standing, so the rewards checked below are paid while the battle still
    // has an opponent.
    battle.enemies[1] = fighter(attack_skill);
    apply_hit(battle.party[0], battle.enemies[0]);
    EXPECT_EQ(battle.enemies[0].finished, 1);
    // Jumps straight to the phase that settles the hit. The pending 5 equals the enemy's remaining
    // hp, and the decide key is held for this one step; it is released afterwards because the
    // input state is global.
    battle.phase = 38;
    battle.enemies[0].pending_amount = 5;
    input_state.pressed[KeyDecide] = 1;
    turn_step();
    input_state.pressed[KeyDecide] = 0;
    EXPECT_EQ(battle.enemies[0].present, 0);
    EXPECT_EQ(battle.exp_pool, 70);
    EXPECT_EQ(battle.gold_pool, 9);
}

TEST_F(Turns, FleeingFailsAgainstTheFastAndSucceedsAgainstTheStill) {
    battle.party[0] = fighter(attack_skill, 30, 10, 0);
    battle.enemies[0] = fighter(attack_skill, 30, 10, 500);
    seed_random(3);
    flee();
    // A failed flight costs the member's turn: done is set and the battle goes back to taking
    // commands.
    EXPECT_EQ(battle.state, BattleState::Commands);
    EXPECT_EQ(battle.party[0].done, 1);
    EXPECT_EQ(battle.party[0].command, 1);
    battle.party[0] = fighter(attack_skill, 30, 10, 50);
    battle.enemies[0] = fighter(attack_skill, 30, 10, 0);
    // The pool is filled beforehand so that the 0 below shows a successful flight forfeiting
    // experience already earned.
    battle.exp_pool = 99;
    flee();
    EXPECT_EQ(battle.state, BattleState::Results);
    EXPECT_EQ(battle.exp_pool, 0);
}

// The payout over a real battle set up as a script would.
class Payout : public ::testing::Test {
protected:
    void SetUp() override {
        start_scripted_battle(4);  // おネズ and がおーん
        // Both enemies are already beaten, and their experience is replaced by 10 and 20 so that
        // the payout is a known 30.
        battle.enemies[0].hp = battle.enemies[1].hp = 0;
        battle.enemies[0].experience = 10;
        battle.enemies[1].experience = 20;
        set_battle_state(BattleState::Results);
    }
    // Some tests call TearDown and SetUp by hand to restart the battle. They must do so in that
    // order and as a pair, because the fixture makes one more TearDown call at the end.
    void TearDown() override {
        end_battle();
        for (Surface* surface : {&back_buffer, &work_surface, &screen_copy}) release_surface(*surface);
    }
};

TEST_F(Payout, TheMiracleBallDoublesExperienceAndALevelUpTeachesASkill) {
    set_flag(58);
    results_step();
    // (10 + 20) * 2 = 60. The pool keeps the doubled figure, and the roster record receives the
    // same amount.
    EXPECT_EQ(battle.exp_pool, 60);
    EXPECT_EQ(roster[0].experience, 60);
    EXPECT_GE(roster[0].level, 2);
    EXPECT_EQ(roster[0].skills[3], 4);  // ヒール
    EXPECT_EQ(battle.learned[0], 1);
}

TEST_F(Payout, ExperienceStopsAtItsCeilingAndTheFallenGetNone) {
    // Ten points below the ceiling with 30 to be paid, so an uncapped sum would pass it by 20. The
    // battle holds its own copy of the experience, which has to be changed along with the
    // roster's.
    roster[0].experience = 99999999 - 10;
    battle.party[0].experience = roster[0].experience;
    results_step();
    EXPECT_EQ(roster[0].experience, 99999999);
    TearDown();
    SetUp();
    battle.party[0].hp = 0;
    results_step();
    EXPECT_EQ(roster[0].experience, 0);
    EXPECT_EQ(roster[0].hp, 0);  // raised to 1 only when the screen is left
}

TEST_F(Payout, GoldHasNoLimitButItsTypeAndStopsThere) {
    constexpr int32_t full = 2147483647;
    // With 30 gold paid, a debt of -100 becomes -70 and is not raised to zero. full - 30 lands
    // exactly on the limit, and full - 29 would overflow by one, so it has to stop there.
    const std::pair<int32_t, int32_t> before_after[] = {{-100, -70}, {full - 30, full}, {full - 29, full}, {full, full}};
    for (auto [before, after] : before_after) {
        TearDown();
        SetUp();
        battle.enemies[0].gold = 10;
        battle.enemies[1].gold = 20;
        world_state.gold = before;
        results_step();
        EXPECT_EQ(world_state.gold, after) << before;
    }
}

}  // namespace
