// Enemy kinds, enemy groups and the encounter zone rows of random battles.
#pragma once

#include "battle/combatant.h"

#include <cstdint>

constexpr int enemy_kind_count = 73;  // numbered 1..73; 0 is the empty kind
constexpr int enemy_group_count = 88;  // numbered 1..88
constexpr int zone_row_count = 18;
constexpr int zone_row_length = 10;
constexpr int enemy_name_capacity = 256;

struct EnemyRecord {
    char name[enemy_name_capacity];
    int16_t sprite_cell;  // column = cell mod 10, row = cell / 10, in 32 x 32 cells
    int16_t attack_icon;  // skill-sheet cell of the plain attack
    int16_t hp;
    int16_t attack, defence, speed;
    int16_t sheet;  // "BATTLE_ENEMY%03d" with sheet + 1
    int16_t size;   // width (size >> 4) & 15, height size & 15, in cells
    int16_t skill_uses[skill_slots];  // 0: unlimited
    int16_t skills[skill_slots];
    int16_t weights[skill_slots];     // 0: never chosen
    int16_t attack_pct, damage_taken_pct, speed_pct, magic_taken_pct, recovery_pct;
    int32_t experience;
    int32_t gold;
};

// Four enemy numbers, positions 0..3 from the top; 0 = empty.
struct EnemyGroup {
    int16_t enemies[side_positions];
};

// The number is taken as unsigned 32-bit modulo 74; 0 gives the empty record.
void lookup_enemy(int32_t number, EnemyRecord& record);
// Numbers 1..88 give that group; any other number gives group 1.
void lookup_group(int32_t number, EnemyGroup& group);
// The group of a random battle in a 1-based encounter zone, with the leader's tile overriding it.
void choose_random_group(int32_t zone, EnemyGroup& group);
// One enemy's battle record, into a record that battle setup has zeroed.
void enemy_to_combatant(int32_t number, Combatant& combatant);
