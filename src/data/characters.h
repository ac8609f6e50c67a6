// The four playable characters: their names, how each one starts, and the
// growth table that sets their strength at every level.
#pragma once

#include <cstdint>

#include "data/saved_state.h"

constexpr int character_count = 4;
constexpr int name_count = 11;
constexpr int growth_classes = 4;
constexpr int growth_levels = 99;  // rows per growth class; only 0..49 can be reached
constexpr int highest_level = 49;

struct GrowthRow {
    int16_t attack;
    int16_t defence;
    int16_t speed;
    int16_t skill_learned;  // skill gained on reaching this level, 0 = none
    int16_t max_hp;
    int16_t skill_uses_max[skill_slots];
    int32_t experience_needed;  // total experience for this level, -1 = unreachable
};

struct CharacterDefaults {
    int16_t growth_class;
    int16_t name_number;
    int16_t graphic;
    int16_t battle_graphic;
    int16_t level;
    int16_t weapon;
    int16_t armor;
    int16_t skills[skill_slots];
};

extern const CharacterDefaults character_defaults[character_count];
extern const GrowthRow growth_table[growth_classes * growth_levels];

// Any number names an entry: it is read as unsigned and wrapped modulo 11.
const char* character_name(int16_t name_number);

// Copies one row of the table. A class outside 1..4 or a level outside 0..98
// (a damaged save can hold either) gives the unreachable row: all zero,
// experience_needed -1.
void growth_row(int16_t growth_class, int16_t level, GrowthRow& row);

// Sets a character up as it enters the party: full health, all uses, the
// experience of its starting level. Numbers outside 0..3 leave the record as it is.
void init_character(int character, CharacterRecord& record);

// Climbs every level the record's experience reaches; returns 1 if a skill was learned.
int apply_level_ups(CharacterRecord& record);
