// The battle record of one party member or one enemy.
#pragma once

#include "data/equipment.h"
#include "data/saved_state.h"
#include "data/skills.h"

#include <cstdint>

constexpr int combatant_name_capacity = 256;
constexpr int side_positions = 4;

struct Combatant {
    char name[combatant_name_capacity];
    int16_t present;
    int16_t roster_index;  // party: the CharacterRecord; enemy: 0
    int16_t sprite_cell;
    int32_t experience;  // party: the character's; enemy: paid on defeat
    int32_t gold;        // enemy: paid on defeat
    int16_t hp, max_hp;
    int16_t skill_uses[skill_slots];
    int16_t skill_uses_max[skill_slots];  // 0: no limit
    int32_t attack, defence, speed;
    int16_t attack_icon;  // skill-sheet cell for skills whose own icon is 0
    SkillRecord skills[skill_slots];
    int16_t turn_pct[percent_count];
    int16_t base_pct[percent_count];
    int16_t boost_pct[percent_count];
    int16_t boost_turns[percent_count];  // -1: the whole battle
    int16_t shown_amount;
    int16_t pending_amount;  // damage (positive) or healing (negative) of the action being resolved
    int16_t command;         // chosen skill slot, 1-based; 0 = none yet
    int16_t target;          // 1-based position; -1 = the whole side; 0 = none
    int16_t target_side;     // 0 none, 1 party, 2 enemies, 3 both
    int16_t hits_left;
    int16_t done;
    int16_t finished;  // marked by a finishing skill
    int16_t sheet, size;  // enemy picture
    int16_t weights[skill_slots];
};
