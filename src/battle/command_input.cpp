// Command input: the fight-or-flee menu, then a skill and a target for each party member.
#include "battle/command_input.h"

#include "audio/effects.h"
#include "battle/battle_keys.h"
#include "battle/battle_state.h"
#include "battle/battle_windows.h"
#include "battle/turn.h"
#include "data/skills.h"
#include "gfx/text.h"

#include <cstdio>

namespace {

constexpr int16_t menu_first_phase = 50, menu_swing_from = 51, menu_swing_to = 70;
// All window rectangles and text positions here are in logical units; battle_windows applies the
// scale.
constexpr Rect menu_window{112, 80, 96, 64};
constexpr Rect name_window{128, 0, 192, 32};
constexpr Rect bottom_window{0, 176, 320, 64};
constexpr Rect target_window{128, 208, 192, 32};
constexpr int32_t list_x = 160, list_y = 32, list_width = 160;
constexpr int16_t animation_cycle = 21;

// The normal path is EnemiesChoose once, then NextMember, ChooseSkill, TargetRule and ChooseTarget
// for each member who can act, returning to NextMember until nobody is left. A cancel also goes
// through NextMember, which finds whoever has no command.
enum CommandPhase : int16_t { EnemiesChoose = 0, NextMember = 1, ChooseSkill = 2, TargetRule = 3, ChooseTarget = 4 };

CommandWindow& window() { return battle.window; }
Combatant& member() { return battle.party[window().member]; }

// Each skill takes 12 lines and the frame adds 16, so four skills give a height of 64. skill_count
// must be set before this is called.
Rect skill_list_area() { return Rect{list_x, list_y, list_width, 12 * window().skill_count + 16}; }

void compose_bottom_window() {
    compose_window(bottom_window);
    char line1[skill_description_capacity], line2[skill_description_capacity];
    ColourRef colour = 0;
    // skill_cursor is 1-based and skills is 0-based, so the cursor must be at least 1 here.
    // next_member sets it to 1 before composing.
    describe_skill(line1, line2, colour, member().skills[window().skill_cursor - 1]);
    if (line1[0] != '\0') compose_text(4, 180, 12, line1, colour_from_ref(colour));
    if (line2[0] != '\0') compose_text(4, 212, 12, line2, colour_from_ref(colour));
    overlay_from_compose(bottom_window);
}

void compose_command_windows() {
    compose_window(name_window);
    compose_text(132, 6, 14, member().name, standard_text_colour);
    Rect list = skill_list_area();
    compose_window(list);
    for (int i = 1; i <= window().skill_count; ++i) {
        const SkillRecord& skill = member().skills[i - 1];
        Colour colour = skill_colour(skill);
        compose_text(162, 22 + 12 * i, 10, skill.name, colour);
        // A maximum of 0 means the skill has no limit, so no count is shown beside it.
        if (member().skill_uses_max[i - 1] > 0) {
            char number[8];
            std::snprintf(number, sizeof number, "%2d", member().skill_uses[i - 1]);
            compose_text(280, 22 + 12 * i, 10, number, colour);
            compose_text(296, 22 + 12 * i, 10, "/", colour);
            std::snprintf(number, sizeof number, "%2d", member().skill_uses_max[i - 1]);
            compose_text(304, 22 + 12 * i, 10, number, colour);
        }
    }
    overlay_from_compose(name_window);
    overlay_from_compose(list);
    compose_bottom_window();
    // draw_command_windows copies these three rectangles from the overlay on every draw, so
    // windows are composed only when their content changes.
    window().refresh[0] = name_window;
    window().refresh[1] = bottom_window;
    window().refresh[2] = list;
}

void compose_target_window() {
    compose_window(target_window);
    const char* text = "";
    // The whole side has no single name, so a general label is used. When both sides are targeted
    // the text stays empty.
    if (window().target_cursor == whole_side)
        text = window().target_side == PartySide ? "味方全体" : window().target_side == EnemySide ? "敵全体" : "";
    else if (window().target_side == PartySide || window().target_side == EnemySide)
        text = combatant(window().target_side, int16_t(window().target_cursor - 1)).name;
    compose_text(130, 210, 14, text, standard_text_colour);
    // Composed over the bottom window, whose refresh rectangle then shows both.
    overlay_from_compose(target_window);
}

// Returns a 1-based position, as target cursors are, and 1 when nobody on the side is living.
int16_t first_living(int16_t side) {
    for (int16_t p = 0; p < side_positions; ++p)
        if (living(combatant(side, p))) return int16_t(p + 1);
    return 1;
}

// Finds the first member in position order who still needs a command. Absent, fallen and done
// members are passed over; after a failed escape flee marks everyone done, so the search finds
// nobody and the turn starts at once.
void next_member() {
    for (int16_t p = 0; p < side_positions; ++p) {
        Combatant& who = battle.party[p];
        if (who.command != 0 || !who.present || who.hp <= 0 || who.done) continue;
        window().member = p;
        // Counts the named skills. The list then shows slots 1 to skill_count, so it expects the
        // named skills to fill the first slots without gaps.
        window().skill_count = 0;
        for (const SkillRecord& skill : who.skills)
            if (skill.name[0] != '\0') ++window().skill_count;
        window().skill_cursor = 1;
        compose_command_windows();
        battle.phase = ChooseSkill;
        return;
    }
    // Nobody is left to ask, so the chosen commands are played out.
    set_battle_state(BattleState::Turn);
}

void choose_skill() {
    window().animation = int16_t((window().animation + 1) % animation_cycle);
    int slot = window().skill_cursor - 1;
    if (battle_confirm(KeyDecide)) {
        play_effect(effect(Effect::Kettei));
        // A skill with no uses left is refused: the sound plays but the phase stays, so the player
        // can pick another. The use itself is deducted later, in begin_action.
        if (member().skill_uses[slot] > 0 || member().skill_uses_max[slot] == 0) {
            member().command = window().skill_cursor;
            battle.phase = TargetRule;
        }
        return;
    }
    if (battle_confirm(KeyCancel)) {
        play_effect(effect(Effect::Cancel));
        // Commands are given in position order, so the highest position holding one was the last
        // chosen. With positions 1 and 2 set and 3 choosing, cancel clears 2 and next_member then
        // asks position 2 again.
        for (int16_t p = side_positions - 1; p >= 0; --p) {
            if (battle.party[p].command == 0) continue;
            window().member = p;
            battle.party[p].command = 0;
            window().skill_cursor = 0;
            battle.phase = NextMember;
            return;
        }
        // No earlier command is left to take back, so cancel returns to the opening state. The
        // phase is set after the state change so that 49 is the value that stands.
        set_battle_state(BattleState::Opening);
        battle.phase = 49;
        return;
    }
    bool moved = false;
    if (battle_arrow(KeyUp)) {
        // An empty list (only a damaged save makes one) wraps to the first slot, never below it.
        int16_t last = window().skill_count > 0 ? window().skill_count : int16_t(1);
        window().skill_cursor = int16_t(window().skill_cursor - 1 < 1 ? last : window().skill_cursor - 1);
        moved = true;
    } else if (battle_arrow(KeyDown)) {
        window().skill_cursor = int16_t(window().skill_cursor + 1 > window().skill_count ? 1 : window().skill_cursor + 1);
        moved = true;
    }
    // Only the description depends on the cursor; the list and name windows stay as composed.
    if (moved) compose_bottom_window();
}

// Turns the skill's target bits into a starting side and cursor. The bits are tested in order, so
// opponents win over own side, and own side over both.
void apply_target_rule() {
    // Stops the skill list being shown while a target is chosen.
    window().refresh[2] = Rect{};
    int16_t target = chosen_skill(member()).target;
    if (target & target_opponents) {
        window().target_side = EnemySide;
    } else if (target & target_own_side) {
        window().target_side = PartySide;
    } else if (target & target_both_sides) {
        window().target_side = BothSides;
    } else {
        // A skill without a target side needs no choice, so the member is finished here and the
        // next one is asked.
        member().target = 0;
        member().target_side = NoSide;
        battle.phase = NextMember;
        return;
    }
    // A single target starts on the first living position, though the arrows can move it to a
    // fallen one.
    if ((target & target_one) && window().target_side != BothSides) window().target_cursor = first_living(window().target_side);
    if (target & target_all) window().target_cursor = whole_side;
    compose_target_window();
    battle.phase = ChooseTarget;
}

// The present positions of a side in order, fallen ones included.
int present_positions(int16_t side, int16_t* positions) {
    // Fallen members are kept so that skills that affect them can be aimed. The caller's array
    // must hold side_positions entries, and the values written are 1-based.
    int count = 0;
    for (int16_t p = 0; p < side_positions; ++p)
        if (combatant(side, p).present) positions[count++] = int16_t(p + 1);
    return count;
}

void choose_target() {
    window().animation = int16_t((window().animation + 1) % animation_cycle);
    if (battle_confirm(KeyDecide)) {
        play_effect(effect(Effect::Kettei));
        member().target = window().target_cursor;
        member().target_side = window().target_side;
        // The choice is copied to the member first, because clearing the window fields would
        // otherwise lose it.
        window().skill_cursor = window().target_cursor = window().target_side = 0;
        battle.phase = NextMember;
        return;
    }
    if (battle_confirm(KeyCancel)) {
        play_effect(effect(Effect::Cancel));
        // Clearing the command makes next_member stop at this same member again, with the skill
        // list reopened.
        member().command = member().target = member().target_side = 0;
        battle.phase = NextMember;
        return;
    }
    bool changed = false;
    if (battle_arrow(KeyLeft) || battle_arrow(KeyRight)) {
        if (window().target_side == PartySide || window().target_side == EnemySide) {
            // Left and Right both switch to the other side, whatever side the skill started on. A
            // whole-side choice stays whole; a single cursor moves to the first living position
            // there, since the old position may be empty on the new side.
            window().target_side = window().target_side == PartySide ? EnemySide : PartySide;
            if (window().target_cursor != whole_side) window().target_cursor = first_living(window().target_side);
            changed = true;
        }
    } else if (window().target_cursor != whole_side && (battle_arrow(KeyUp) || battle_arrow(KeyDown))) {
        int16_t positions[side_positions];
        int count = present_positions(window().target_side, positions);
        int at = -1;
        for (int i = 0; i < count; ++i)
            if (positions[i] == window().target_cursor) at = i;
        if (count > 0) {
            // A cursor that is not on a present position goes to the first present one instead of
            // stepping.
            if (at < 0)
                at = 0;
            else if (battle_arrow(KeyDown))
                at = (at + 1) % count;
            else
                at = (at + count - 1) % count;
            window().target_cursor = positions[at];
        }
        changed = true;
    }
    if (changed) compose_target_window();
}

}  // namespace

void fight_or_flee_step() {
    if (battle.phase == menu_first_phase) {
        battle.menu_cursor = 1;
        battle.phase = menu_swing_from;
        compose_window(menu_window);
        compose_text(138, 86, 14, "戦う", standard_text_colour);
        compose_text(138, 118, 14, "逃げる", standard_text_colour);
        overlay_from_compose(menu_window);
        return;
    }
    if (fight_or_flee_arrow(KeyUp)) battle.menu_cursor = int16_t(battle.menu_cursor - 1);
    if (fight_or_flee_arrow(KeyDown)) battle.menu_cursor = int16_t(battle.menu_cursor + 1);
    if (battle_confirm(KeyDecide)) {
        play_effect(effect(Effect::Kettei));
        if (battle.menu_cursor == 1)
            set_battle_state(BattleState::Commands);
        else if (battle.menu_cursor == 2 && !battle.scripted)
            flee();
        else if (battle.menu_cursor == 2 && battle.restarts > 0)
            withdraw();
        return;
    }
    if (battle.menu_cursor == 0) battle.menu_cursor = 2;
    if (battle.menu_cursor == 3) battle.menu_cursor = 1;
    battle.phase = int16_t(battle.phase + 1);
    if (battle.phase > menu_swing_to) battle.phase = menu_swing_from;
}

void draw_fight_or_flee() {
    if (battle.state != BattleState::Opening || battle.phase < menu_swing_from) return;  // not composed yet
    show_overlay(menu_window);
    if (battle.menu_cursor != 0)
        draw_battle_cursor((battle.phase - 60) * (battle.phase - 60) / 10 + 96, 32 * battle.menu_cursor + 48);
}

// Runs one phase per call, so a phase set by one handler takes effect on the next call.
void command_step() {
    switch (battle.phase) {
    case EnemiesChoose:
        // Enemies commit before the party chooses. A single target that falls in the meantime is
        // replaced in begin_action.
        choose_enemy_actions();
        battle.phase = NextMember;
        break;
    case NextMember: next_member(); break;
    case ChooseSkill: choose_skill(); break;
    case TargetRule: apply_target_rule(); break;
    case ChooseTarget: choose_target(); break;
    default: break;
    }
}

void draw_command_windows() {
    for (const Rect& area : battle.window.refresh) show_overlay(area);
    if (battle.phase == ChooseSkill) {
        // animation runs from 0 to 20, so the offset goes from 10 down to 0 at the middle and back
        // to 10.
        int32_t swing = (window().animation - 10) * (window().animation - 10) / 10;
        draw_battle_cursor(list_x - 32 + swing, 12 * (window().skill_cursor + 1));
    }
}
