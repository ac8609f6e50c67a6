// Turns: what the enemies choose, who acts next, what each hit does, and how a battle ends.
#include "battle/turn.h"

#include "app/config.h"
#include "app/random.h"
#include "app/scene.h"
#include "audio/effects.h"
#include "battle/battle_keys.h"
#include "battle/battle_state.h"
#include "battle/battle_windows.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "field/map_objects.h"
#include "gfx/text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int16_t effect_frames = 15;
constexpr int32_t speed_ceiling = 30000;
constexpr int32_t gold_attack_price = 20000;
constexpr Rect top_window{0, 0, 320, 32};

constexpr char begun_again_line[] = "全滅した・・・もう一度戦う！";
// A scripted battle cannot be fled, but once lost it can be withdrawn from, with the same menu.
constexpr char withdraw_offered_line[] = "全滅した・・・逃げて出直すか？";
static_assert(sizeof begun_again_line - 1 < message_line_capacity, "a message line holds at most 30 bytes");
static_assert(sizeof withdraw_offered_line - 1 < message_line_capacity, "a message line holds at most 30 bytes");

// One action runs from NextActor to Settle. ShowSkill and Settle wait for a key, phases 3 to 16
// are the flight, 17 applies the hit, and 18 to 37 count the amounts up. Settle then returns to
// NextActor until nobody is left to act.
enum TurnPhase : int16_t { TurnStart = 0, NextActor = 1, ShowSkill = 2, Fly = 3, Strike = 17, Animate = 18, Settle = 38 };

// Integer division drops the fraction, so the order of chained percentages can change the result
// slightly.
int32_t percent(int32_t value, int32_t pct) { return value * pct / 100; }
// Varies a value between 80 and 119 percent: 100 becomes anything from 80 to 119.
int32_t spread(int32_t value) { return value * (80 + random_number() % 40) / 100; }

// Amounts live in 16-bit fields; a hit too big for one saturates rather than turning into a heal.
int16_t add_amount(int16_t amount, int32_t change) {
    return int16_t(std::clamp<int32_t>(amount + change, INT16_MIN, INT16_MAX));
}

// The side a target code means for an actor of a side: 0x10 the opponents, 0x20 its own, 0x40 both.
void target_for_code(int16_t actor_side, int16_t code, int16_t& side, int16_t& target) {
    // Sides are relative to the actor, so the same skill code works for party and enemies. The
    // first matching side bit decides.
    int16_t opponents = actor_side == PartySide ? EnemySide : PartySide;
    if (code & target_opponents) {
        side = opponents;
    } else if (code & target_own_side) {
        side = actor_side;
    } else if (code & target_both_sides) {
        side = BothSides;
        // Both sides are always hit as a whole, whatever the one and all bits say.
        target = whole_side;
        return;
    } else {
        side = NoSide;
        target = 0;
        return;
    }
    if (code & target_one)
        target = random_living(side);
    else if (code & target_all)
        target = whole_side;
}

// Rebuilds this turn's percentages from the base values, the chosen skill and any running boosts.
// It needs every command to be chosen already, as the skill also gives the number of hits.
void start_turn() {
    // Only the enemies are cleared. The party's marks must survive, because flee sets them to make
    // the party lose its turn after a failed escape.
    for (Combatant& enemy : battle.enemies) enemy.done = 0;
    for (Combatant* side : {battle.enemies, battle.party}) {
        for (int p = 0; p < side_positions; ++p) {
            Combatant& who = side[p];
            if (!who.present) continue;
            // Done before the hp test so that fallen fighters also lose last turn's changes.
            std::memcpy(who.turn_pct, who.base_pct, sizeof who.turn_pct);
            if (who.hp <= 0) continue;
            const SkillRecord& skill = chosen_skill(who);
            who.hits_left = skill.hits;
            const int16_t skill_pct[percent_count] = {skill.attack_pct, skill.damage_taken_pct, skill.speed_pct,
                                                      skill.magic_taken_pct, skill.recovery_pct};
            for (int i = 0; i < percent_count; ++i) {
                // The skill's percentage applies for the whole turn, even before its user acts.
                // With skill 150 and base 80 the result is 120; a running boost of 50 then makes
                // it 60.
                who.turn_pct[i] = int16_t(percent(skill_pct[i], who.base_pct[i]));
                // Counted down before it is tested, so a boost with 1 turn left ends now without
                // effect. A value of -1 is never counted down and lasts the battle.
                if (who.boost_turns[i] > 0) who.boost_turns[i] = int16_t(who.boost_turns[i] - 1);
                if (who.boost_turns[i] != 0)
                    who.turn_pct[i] = int16_t(percent(who.boost_pct[i], who.turn_pct[i]));
                else
                    who.boost_pct[i] = 100;
            }
        }
    }
    battle.arrow_counter = 0;
    battle.phase = NextActor;
}

struct Candidate {
    int16_t side, position;
    int32_t value;
};

// Picks one fighter from those who can still act and whose skill matches acting_first. Returns
// false when there are none, leaving the current actor as it was. The list is rebuilt for each
// action, so speed changes count at once.
bool pick_actor(bool acting_first) {
    Candidate list[2 * side_positions];
    int count = 0;
    for (int16_t side : {int16_t(PartySide), int16_t(EnemySide)}) {
        for (int16_t p = 0; p < side_positions; ++p) {
            Combatant& who = combatant(side, p);
            if (who.hp <= 0 || who.done || (chosen_skill(who).acts_first == 1) != acting_first) continue;
            int32_t value = int32_t(double(who.speed) * who.turn_pct[SpeedPct] * 0.01);
            // The lower limit of 1 keeps the sum of two values above zero, which the modulo below
            // needs.
            value = std::clamp(value, 1, speed_ceiling);
            list[count++] = Candidate{side, p, value};
        }
    }
    if (count == 0) return false;
    // Sorts from fastest to slowest.
    for (int i = 0; i < count; ++i)
        for (int j = i; j < count; ++j)
            if (list[i].value < list[j].value) std::swap(list[i], list[j]);
    int chosen = 0;
    for (int i = 0; i < count; ++i) {
        // Each fighter is weighed against the next slower one: values 60 and 40 give the faster a
        // 60 in 100 chance, otherwise the next is tried. The last one is taken without a roll, and
        // testing that first keeps list[i + 1] inside the filled entries.
        if (i == 7 || i == count - 1 || wide_random() % (list[i].value + list[i + 1].value) < list[i].value) {
            chosen = i;
            break;
        }
    }
    battle.actor_side = list[chosen].side;
    battle.actor_position = list[chosen].position;
    return true;
}

void end_turn() {
    // Clearing command lets next_member ask everyone again, and clearing done lets a party that
    // failed to flee act next turn.
    for (Combatant* side : {battle.party, battle.enemies})
        for (int p = 0; p < side_positions; ++p) side[p].command = side[p].target = side[p].target_side = side[p].done = 0;
    set_battle_state(BattleState::Opening);
    battle.phase = 49;
}

void copy_icon(const Combatant& who, const SkillRecord& skill) {
    // An icon cell of 0 means the skill has none of its own, so the fighter's attack icon is used.
    int16_t cell = skill.icon_cell != 0 ? skill.icon_cell : who.attack_icon;
    // Ten cells to a row, with rows wrapping after seven: cell 23 is column 3, row 2, and cell 73
    // is column 3, row 0.
    int32_t sx = 32 * (cell % 10), sy = 32 * ((cell / 10) % 7);
    BattleSurfaces& s = battle_surfaces;
    int32_t size = scale * 32;
    if (battle.actor_side == EnemySide) {
        // Enemies face the other way: the icon flies mirrored.
        stretch_rect(s.icon.dc, size - 1, 0, -size, size, s.skill_sheet.dc, scale * sx, scale * sy, size, size);
        stretch_rect(s.icon_mask.dc, size - 1, 0, -size, size, s.skill_mask.dc, scale * sx, scale * sy, size, size);
    } else {
        copy_rect(s.icon.dc, 0, 0, size, size, s.skill_sheet.dc, scale * sx, scale * sy, RasterOp::Copy);
        copy_rect(s.icon_mask.dc, 0, 0, size, size, s.skill_mask.dc, scale * sx, scale * sy, RasterOp::Copy);
    }
}

// Prepares one hit of the current actor, so a skill with several hits comes through here once for
// each.
void begin_action() {
    Combatant& who = actor();
    const SkillRecord& skill = chosen_skill(who);
    compose_window(top_window);
    compose_text(2, 2, 14, skill.name, skill_colour(skill));
    overlay_from_compose(top_window);
    if (who.target > 0) {
        Combatant& target = combatant(who.target_side, int16_t(who.target - 1));
        // The target may have fallen since it was chosen. Unless the skill affects the fallen and
        // the target is still present, another living one on the same side is picked.
        if ((skill.affects_fallen == 0 || !target.present) && target.hp <= 0) {
            std::memcpy(target.turn_pct, target.base_pct, sizeof target.turn_pct);
            who.target = random_living(who.target_side);
        }
    }
    int slot = who.command - 1;
    // Equal counts mean this is the first hit, so a use is charged once per action and not per
    // hit. A maximum of 0 marks an unlimited skill, which is never charged.
    if (who.hits_left == skill.hits) {
        if (slot >= 0 && slot < skill_slots && who.skill_uses_max[slot] != 0) who.skill_uses[slot] = int16_t(who.skill_uses[slot] - 1);
    } else {
        // Later hits choose their target afresh, so even a target picked by the player holds only
        // for the first hit.
        target_for_code(battle.actor_side, skill.target, who.target_side, who.target);
    }
    copy_icon(who, skill);
    battle.phase = ShowSkill;
}

void play_start_sound(const SkillRecord& skill) {
    if (skill.special)
        play_effect(effect(Effect::Maho));
    else if (skill.kind == 0)
        play_effect(effect(Effect::Kyun));
    else if (skill.kind >= 2 && skill.kind <= 7)
        play_effect(effect(Effect::Maho));
    else
        play_effect(effect(Effect::Ken));
}

void strike() {
    Combatant& who = actor();
    const SkillRecord& skill = chosen_skill(who);
    if (skill.kind >= 2 && skill.kind <= 7)
        play_effect(effect(Effect::Kyun));
    else if (skill.kind != 0)
        play_effect(effect(Effect::Bago));
    who.hits_left = int16_t(who.hits_left - 1);
    // Until its hits run out the actor stays available to pick_actor, so other fighters may act
    // between two of its hits.
    if (who.hits_left <= 0) who.done = 1;
    // apply_hit only records pending amounts; hp changes in settle_amounts, after the numbers have
    // been shown.
    for (int p = 0; p < side_positions; ++p)
        if (is_targeted(who, PartySide, p)) apply_hit(who, battle.party[p]);
    for (int e = 0; e < side_positions; ++e)
        if (is_targeted(who, EnemySide, e)) apply_hit(who, battle.enemies[e]);
    battle.effect_timer = 0;
    battle.phase = Animate;
}

void animate_amounts() {
    // Rises quickly and then slows: k is 39 at phase 18, 300 at 27 and 400 at 37, where 400 *
    // 0.0025 is the full amount. Damage of 200 first shows as 19.
    int32_t k = 400 - (37 - battle.phase) * (37 - battle.phase);
    for (Combatant* side : {battle.party, battle.enemies}) {
        for (int p = 0; p < side_positions; ++p) {
            Combatant& who = side[p];
            who.shown_amount = int16_t(double(who.pending_amount) * k * 0.0025);
            // Limits the number to what can really change. With 90 of 100 hp, healing of 50 stops
            // at -10; damage larger than the remaining hp stops at that hp.
            if (who.hp - who.shown_amount > who.max_hp)
                who.shown_amount = int16_t(who.hp - who.max_hp);
            else if (who.hp - who.shown_amount < 0)
                who.shown_amount = who.hp;
        }
    }
    battle.phase = int16_t(battle.phase + 1);
}

// A wiped-out party fights the same battle again, with the enemies and the gold as they were at its start.
// The party comes back rested: restored as it came in, a party that entered weak would only fall again.
void begin_again() {
    std::memcpy(battle.party, battle.party_snapshot, sizeof battle.party);
    std::memcpy(battle.enemies, battle.enemy_snapshot, sizeof battle.enemies);
    for (Combatant& member : battle.party) {
        if (!member.present) continue;
        member.hp = member.max_hp;
        std::memcpy(member.skill_uses, member.skill_uses_max, sizeof member.skill_uses);
    }
    world_state.gold = battle.gold_at_start;
    battle.restarts = int16_t(std::min(battle.restarts + 1, int(INT16_MAX)));
    set_battle_state(BattleState::Opening);
    battle.phase = 49;
    battle.begun_again = 1;
    compose_window(top_window);
    compose_text(2, 2, 14, battle.scripted ? withdraw_offered_line : begun_again_line, standard_text_colour);
    overlay_from_compose(top_window);
}

// Applies the pending amounts of the action; true while the battle goes on.
void settle_amounts() {
    for (Combatant& member : battle.party) {
        // Tested before the amount is applied, so a member revived by this action is marked done
        // and waits for the next turn.
        if (member.hp <= 0) {
            member.done = 1;
            member.hits_left = 0;
        }
        // Subtracting a negative amount heals. The upper limit is kept at 0 or more because clamp
        // needs its bounds in order.
        member.hp = int16_t(std::clamp<int32_t>(member.hp - member.pending_amount, 0, std::max<int16_t>(member.max_hp, 0)));
        member.pending_amount = member.shown_amount = 0;
    }
    // The party is checked before the enemies are settled, so if both sides would fall together
    // the battle starts again and is not won.
    if (!side_standing(battle.party)) {
        begin_again();
        return;
    }
    for (Combatant& enemy : battle.enemies) {
        if (enemy.hp <= 0) {
            enemy.done = 1;
            enemy.hits_left = 0;
        }
        int32_t hp = enemy.hp - enemy.pending_amount;
        if (hp <= 0) {
            hp = 0;
            // A finished enemy is removed and paid for here, because pay_out skips enemies that
            // are not present. Others stay present at 0 hp, where a skill that affects the fallen
            // can still reach them.
            if (enemy.finished) {
                enemy.finished = 0;
                enemy.present = 0;
                battle.exp_pool += enemy.experience;
                battle.gold_pool += enemy.gold;
            }
        }
        enemy.hp = int16_t(std::min<int32_t>(hp, enemy.max_hp));
        enemy.pending_amount = enemy.shown_amount = 0;
    }
    if (!side_standing(battle.enemies)) {
        set_battle_state(BattleState::Results);
        return;
    }
    battle.arrow_counter = 0;
    battle.phase = NextActor;
}

}  // namespace

int64_t wide_random() {
    // Joins two random numbers into one wider value for the modulo rolls. The lowest bit of the
    // first is dropped: 5 then 7 gives 4 * 32768 + 7 = 131079.
    int64_t high = random_number() & 0xFFFE;
    return high * 32768 + random_number();
}

int16_t random_living(int16_t side) {
    int16_t positions[side_positions];
    int count = 0;
    for (int16_t p = 0; p < side_positions; ++p)
        if (living(combatant(side, p))) positions[count++] = int16_t(p + 1);
    // With nobody living, position 1 is returned, so callers always get a usable 1-based position
    // and the modulo never divides by zero.
    if (count == 0) return 1;
    return positions[random_number() % count];
}

void choose_enemy_actions() {
    for (Combatant& enemy : battle.enemies) {
        // Slot 1 is the fallback for fallen enemies and for those with no eligible skill.
        enemy.command = 1;
        if (living(enemy)) {
            int32_t sum = 0;
            bool eligible[skill_slots];
            for (int i = 0; i < skill_slots; ++i) {
                // A skill can be chosen if it has a weight and either has uses left or has no
                // limit.
                eligible[i] = enemy.weights[i] != 0 && (enemy.skill_uses[i] > 0 || enemy.skill_uses_max[i] == 0);
                if (eligible[i]) sum += enemy.weights[i];
            }
            if (sum > 0) {
                int32_t r = random_number() % sum;
                for (int i = 0; i < skill_slots; ++i) {
                    if (!eligible[i]) continue;
                    // Walks the weights until r falls inside one. With weights 5, 3 and 2 and r =
                    // 6, the first is passed and r becomes 1, which is below 3, so slot 2 is
                    // chosen. Skipped slots must be left out of both the sum and the walk.
                    if (enemy.weights[i] > r) {
                        enemy.command = int16_t(i + 1);
                        break;
                    }
                    r -= enemy.weights[i];
                }
            }
        }
        target_for_code(EnemySide, chosen_skill(enemy).target, enemy.target_side, enemy.target);
    }
}

void flee() {
    int64_t enemy_sum = 0, party_sum = 0;
    for (Combatant* side : {battle.enemies, battle.party}) {
        for (int p = 0; p < side_positions; ++p) {
            const Combatant& who = side[p];
            int64_t v = int64_t(who.speed) * who.base_pct[SpeedPct] / 100;
            if (who.boost_turns[SpeedPct] != 0) v += v * who.boost_pct[SpeedPct] / 100;
            (side == battle.enemies ? enemy_sum : party_sum) += v;
        }
    }
    // The chance follows the party's share of the total speed: 60 against 40 succeeds on a roll of
    // 0 to 60 out of 0 to 99. A total of zero fails without a roll, which also avoids a modulo by
    // zero.
    if (party_sum + enemy_sum > 0 && wide_random() % (party_sum + enemy_sum) <= party_sum) {
        // Drops what finishing skills had put in the pools. pay_out still adds the enemies lying
        // at 0 hp.
        battle.exp_pool = battle.gold_pool = 0;
        set_battle_state(BattleState::Results);
        for (Combatant& member : battle.party) member.done = 0;
        return;
    }
    set_battle_state(BattleState::Commands);
    for (Combatant& member : battle.party) {
        // The failed attempt costs the party its turn: the set command makes next_member pass over
        // each member, and done keeps pick_actor from choosing them.
        member.done = 1;
        member.command = 1;
        member.target = member.target_side = 0;
    }
}

void withdraw() {
    bring_back_game(game_before_event);
    put_party_back();
    world_state.check_pending = 0;
    switch_scene(Scene::Field);
}

void apply_hit(Combatant& who, Combatant& target) {
    // Cleared before the checks, so a target that cannot be hit shows no amount.
    target.pending_amount = 0;
    const SkillRecord& skill = chosen_skill(who);
    if (!who.present || !target.present || (target.hp <= 0 && skill.affects_fallen == 0)) return;
    int16_t kind = skill.kind;
    bool damage = kind == 1 || (kind >= 8 && kind <= 17);
    if (damage) {
        int32_t d = 0;
        if (skill.special) {
            // A special attack uses only the skill's power and percentages; attack and defence
            // play no part.
            d = percent(std::max<int32_t>(skill.power, 0), who.turn_pct[AttackPct]);
            d = percent(d, target.turn_pct[MagicTakenPct]);
        } else {
            // Attack 120 against defence 40 leaves 80; power 150 makes it 120, and a target taking
            // 50 percent brings it to 60 before the spread of 48 to 71. Kind 14 ignores defence.
            // The floor at 0 keeps a strong defence from turning damage into healing.
            int32_t a = std::max<int32_t>(who.attack - (kind == 14 ? 0 : target.defence), 0);
            d = percent(skill.power, a);
            d = percent(d, who.turn_pct[AttackPct]);
            d = percent(d, target.turn_pct[DamageTakenPct]);
        }
        // This kind is paid for with gold, once for each target hit. The gold must exceed the
        // price; otherwise nothing is deducted and the damage is 0.
        if (kind == 16) {
            if (world_state.gold > gold_attack_price)
                world_state.gold -= gold_attack_price;
            else
                d = 0;
        }
        d = spread(d);
        target.pending_amount = add_amount(target.pending_amount, d);
        // The attacker heals by half the damage, scaled by its own recovery: damage 61 at 50
        // percent gives -15. Amounts are added up so that several targets all count.
        if (kind == 12) who.pending_amount = add_amount(who.pending_amount, percent(-(d / 2), who.turn_pct[RecoveryPct]));
        // The attacker takes half the damage itself.
        if (kind == 10) who.pending_amount = add_amount(who.pending_amount, d / 2);
        // The target loses its action if it has not acted yet this turn.
        if (kind == 13) target.done = 1;
        // Only marks the target; settle_amounts removes it if its hp reaches 0.
        if (kind == 15) target.finished = 1;
        if (kind == 17) {
            // The attacker takes ten times the damage until start_turn rebuilds its percentages.
            // The clamp keeps the product within the 16-bit field.
            who.turn_pct[DamageTakenPct] = int16_t(std::clamp<int32_t>(who.turn_pct[DamageTakenPct] * 10, INT16_MIN, INT16_MAX));
            who.turn_pct[MagicTakenPct] = int16_t(std::clamp<int32_t>(who.turn_pct[MagicTakenPct] * 10, INT16_MIN, INT16_MAX));
        }
        return;
    }
    if (kind == 2) {
        int32_t h = percent(skill.power, target.turn_pct[RecoveryPct]);
        // Healing is stored as a negative amount. Power 80 with recovery 150 gives 120, so between
        // 96 and 142 hp come back.
        target.pending_amount = add_amount(0, -spread(h));
        return;
    }
    if (kind >= 3 && kind <= 7) {
        static constexpr PercentIndex boosted[] = {AttackPct, DamageTakenPct, SpeedPct, MagicTakenPct, RecoveryPct};
        // Kinds 3 to 7 each scale one percentage, in the order of the array. Only the value for
        // this turn changes, so the effect ends when start_turn rebuilds it.
        int16_t& value = target.turn_pct[boosted[kind - 3]];
        value = int16_t(std::clamp<int32_t>(percent(skill.power, value), INT16_MIN, INT16_MAX));
    }
}

void turn_step() {
    battle.arrow_counter = int16_t(std::min(battle.arrow_counter + 1, 5));
    switch (battle.phase) {
    case TurnStart: start_turn(); return;
    case NextActor:
        // Skills that act first are used up before the others are considered, whatever the speeds.
        if (pick_actor(true) || pick_actor(false))
            begin_action();
        else
            end_turn();
        return;
    case ShowSkill:
        if (battle_confirm(KeyDecide) || battle_confirm(KeyCancel)) {
            battle.effect_timer = effect_frames;
            battle.phase = Fly;
            play_start_sound(chosen_skill(actor()));
        }
        return;
    case Strike: strike(); return;
    case Settle:
        if (battle_confirm(KeyDecide) || battle_confirm(KeyCancel)) settle_amounts();
        return;
    default:
        // The phases between the named ones have no case of their own: 3 to 16 only advance the
        // flight, and 18 to 37 count the amounts up.
        if (battle.phase > ShowSkill && battle.phase < Strike) {
            battle.effect_timer = int16_t(battle.effect_timer - 1);
            battle.phase = int16_t(battle.phase + 1);
        } else if (battle.phase >= Animate && battle.phase < Settle) {
            animate_amounts();
        }
        return;
    }
}
