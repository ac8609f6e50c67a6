// The built-in enemy, group and zone tables behind lookup_enemy, lookup_group and choose_random_group.
#pragma once

#include "battle/enemies.h"

#include <cstdint>

// One used skill slot of an enemy kind; uses 0 means the slot is never used up.
struct EnemyAction {
    int16_t skill, weight;
    int16_t uses = 0;
};

// One enemy kind as the table writes it: its actions fill the skill slots in order.
struct EnemyRow {
    const char* name;
    int16_t sprite_cell, attack_icon, hp;
    int16_t attack, defence, speed;
    int16_t sheet, size;
    int16_t percentages[percent_count];  // attack, damage taken, speed, special taken, recovery
    int32_t experience, gold;
    EnemyAction actions[skill_slots];
};

extern const EnemyRow enemy_rows[enemy_kind_count + 1];  // by kind number; 0 is the empty kind
extern const EnemyGroup enemy_groups[enemy_group_count];  // group n at index n - 1
extern const int16_t zone_rows[zone_row_count][zone_row_length];  // each ends at its first 0
