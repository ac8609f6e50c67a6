// Enemy kinds, groups and the random choice of a group; the tables themselves live beside this file.
#include "battle/enemies.h"

#include "app/random.h"
#include "battle/enemy_data.h"
#include "data/saved_state.h"
#include "field/tile_grid.h"

namespace {

constexpr int sea_row = 14;       // water tiles 30..39
constexpr int obstacle_row = 16;  // wall and mountain tiles 40..79

template <int N>
void copy_name(char (&to)[N], const char* from) {
    int i = 0;
    for (; i < N - 1 && from[i] != '\0'; ++i) to[i] = from[i];
    to[i] = '\0';
}

int zone_row_for(int32_t zone) {
    // Only someone walking on water or through walls reaches these tiles, so the tile wins.
    uint8_t tile = tile_at(world_state.trail_x[0], world_state.trail_y[0]);
    if (tile >= 30 && tile <= 39) return sea_row;
    if (tile >= 40 && tile <= 79) return obstacle_row;
    if (zone < 1 || zone > zone_row_count) return 0;
    return zone - 1;
}

}  // namespace

void lookup_enemy(int32_t number, EnemyRecord& record) {
    const EnemyRow& row = enemy_rows[static_cast<uint32_t>(number) % (enemy_kind_count + 1)];
    record = EnemyRecord{};
    copy_name(record.name, row.name);
    record.sprite_cell = row.sprite_cell;
    record.attack_icon = row.attack_icon;
    record.hp = row.hp;
    record.attack = row.attack;
    record.defence = row.defence;
    record.speed = row.speed;
    record.sheet = row.sheet;
    record.size = row.size;
    // Actions fill the slots in order; the rest stay empty with weight 0, so they are never chosen.
    for (int i = 0; i < skill_slots; ++i) {
        record.skills[i] = row.actions[i].skill;
        record.weights[i] = row.actions[i].weight;
        record.skill_uses[i] = row.actions[i].uses;
    }
    record.attack_pct = row.percentages[AttackPct];
    record.damage_taken_pct = row.percentages[DamageTakenPct];
    record.speed_pct = row.percentages[SpeedPct];
    record.magic_taken_pct = row.percentages[MagicTakenPct];
    record.recovery_pct = row.percentages[RecoveryPct];
    record.experience = row.experience;
    record.gold = row.gold;
}

void lookup_group(int32_t number, EnemyGroup& group) {
    if (number < 1 || number > enemy_group_count) number = 1;
    group = enemy_groups[number - 1];
}

void choose_random_group(int32_t zone, EnemyGroup& group) {
    const int16_t* row = zone_rows[zone_row_for(zone)];
    int count = 0;
    while (count < zone_row_length && row[count] != 0) ++count;

    // An empty row, like any number outside the groups, falls back to group 1 in lookup_group.
    int32_t number = count > 0 ? row[random_number() % count] : 1;
    lookup_group(number, group);
}

void enemy_to_combatant(int32_t number, Combatant& combatant) {
    EnemyRecord kind;
    lookup_enemy(number, kind);

    combatant = Combatant{};
    copy_name(combatant.name, kind.name);
    // A number that wraps to the empty kind (74, 148, ...) is as empty as 0 itself.
    combatant.present = static_cast<uint32_t>(number) % (enemy_kind_count + 1) != 0 ? 1 : 0;
    combatant.sprite_cell = kind.sprite_cell;
    combatant.attack_icon = kind.attack_icon;
    combatant.experience = kind.experience;
    combatant.gold = kind.gold;
    combatant.sheet = kind.sheet;
    combatant.size = kind.size;
    combatant.hp = kind.hp;
    combatant.max_hp = kind.hp;
    combatant.attack = kind.attack;
    combatant.defence = kind.defence;
    combatant.speed = kind.speed;
    for (int i = 0; i < skill_slots; ++i) {
        combatant.weights[i] = kind.weights[i];
        combatant.skill_uses[i] = kind.skill_uses[i];
        combatant.skill_uses_max[i] = kind.skill_uses[i];
        lookup_skill(kind.skills[i], combatant.skills[i]);
    }
    const int16_t base[percent_count] = {kind.attack_pct, kind.damage_taken_pct, kind.speed_pct,
                                         kind.magic_taken_pct, kind.recovery_pct};
    for (int i = 0; i < percent_count; ++i) {
        combatant.base_pct[i] = base[i];
        combatant.turn_pct[i] = 100;
        combatant.boost_pct[i] = 100;
        combatant.boost_turns[i] = 0;
    }
}
