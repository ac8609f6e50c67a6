// Weapons and armour: the icon of a plain attack, the battle picture, and five percentage multipliers.
#pragma once

#include <cstdint>

constexpr int equipment_count = 25;
constexpr int equipment_name_capacity = 64;

// The five multipliers come in this order wherever a record carries them.
enum PercentIndex { AttackPct, DamageTakenPct, SpeedPct, MagicTakenPct, RecoveryPct, percent_count };

struct WeaponRecord {
    char name[equipment_name_capacity];
    int16_t icon_cell;  // skill-sheet cell of the plain attack
    int16_t attack_bonus;
    int16_t attack_pct, damage_taken_pct, speed_pct, magic_taken_pct, recovery_pct;
};

struct ArmorRecord {
    char name[equipment_name_capacity];
    int16_t sprite_cell;  // battle picture: sheet cell / 70, then column and row of cell mod 70
    int16_t defence_bonus;
    int16_t attack_pct, damage_taken_pct, speed_pct, magic_taken_pct, recovery_pct;
};

// Numbers 0..24 select their row; any other number selects row 0.
void lookup_weapon(int number, WeaponRecord& record);
void lookup_armor(int number, ArmorRecord& record);
