// The skill table: every battle action, the plain attack included, and its description.
#pragma once

#include <cstdint>

constexpr int skill_count = 93;
constexpr int skill_name_capacity = 64;
constexpr int skill_description_capacity = 256;

// Target codes: a side bit and a count bit.
constexpr int16_t target_opponents = 0x10, target_own_side = 0x20, target_both_sides = 0x40;
constexpr int16_t target_one = 0x01, target_all = 0x02;

struct SkillRecord {
    char name[skill_name_capacity];  // empty: an empty skill slot
    int16_t kind;
    int16_t target;
    int16_t special;  // 1: power in points, scaled by the special-damage-taken multiplier
    int16_t power;
    int16_t attack_pct, damage_taken_pct, speed_pct, magic_taken_pct, recovery_pct;
    int16_t acts_first;
    int16_t icon_cell;  // 0: the user's own attack icon
    int16_t hits;
    int16_t affects_fallen;
};

// Skills 0..92; record 0 is the empty skill.
extern const SkillRecord skill_table[skill_count];

// The number is taken as unsigned 32-bit and reduced modulo 93.
void lookup_skill(int32_t number, SkillRecord& record);

// A GDI colour value: red in the low byte.
using ColourRef = uint32_t;

// Two lines (each at least 256 bytes) and a colour describing the skill in the command window.
void describe_skill(char* line1, char* line2, ColourRef& colour, const SkillRecord& skill);
