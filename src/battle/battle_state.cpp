// The battle-wide state: the eight combatants, the state machine, the pools and the snapshots.
#include "battle/battle_state.h"

// Holds the one battle record and its surfaces, which the battle code shares, with the lookups
// that turn a side and position, a command or a target into combatants and skills.
BattleRecord battle;
BattleSurfaces battle_surfaces;

void set_battle_state(BattleState state) {
    battle.state = state;
    // A state change wipes the window, the menu cursor and begun_again, so values meant for the
    // new state must be set after this call.
    battle.window = CommandWindow{};
    battle.phase = 0;
    battle.menu_cursor = 0;
    battle.begun_again = 0;
}

Combatant& combatant(int16_t side, int16_t position) {
    // A position out of range falls back to 0, so the result refers to a real slot.
    int16_t index = position >= 0 && position < side_positions ? position : 0;
    return side == EnemySide ? battle.enemies[index] : battle.party[index];
}

Combatant& actor() { return combatant(battle.actor_side, battle.actor_position); }

const SkillRecord& chosen_skill(const Combatant& who) {
    // command is 1-based: 3 picks skills[2], and anything outside the slots picks the first.
    int slot = who.command >= 1 && who.command <= skill_slots ? who.command - 1 : 0;
    return who.skills[slot];
}

bool living(const Combatant& who) { return who.present && who.hp > 0; }

bool is_targeted(const Combatant& actor, int16_t side, int position) {
    bool side_chosen = actor.target_side == side || actor.target_side == BothSides;
    return side_chosen && (actor.target == position + 1 || actor.target == whole_side);
}

bool side_standing(const Combatant* side) {
    for (int i = 0; i < side_positions; ++i)
        if (living(side[i])) return true;
    return false;
}

Colour colour_from_ref(uint32_t colour_ref) {
    // Bytes are taken from the lowest up: 0x7FFFFF gives 255, 255, 127.
    return Colour{uint8_t(colour_ref & 0xFF), uint8_t(colour_ref >> 8 & 0xFF), uint8_t(colour_ref >> 16 & 0xFF)};
}

Colour skill_colour(const SkillRecord& skill) {
    if (skill.kind == 2) return colour_from_ref(0x7FFFFF);
    if (skill.kind >= 3 && skill.kind <= 7) return colour_from_ref(0xFF7FFF);
    return colour_from_ref(skill.special ? 0x9FBFFF : 0x9FFF9F);
}
