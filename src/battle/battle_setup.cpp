// Battle setup: the party's combatants from the roster, equipment and key items; the enemy group; the pictures.
#include "battle/battle_scene.h"

#include "app/config.h"
#include "audio/music.h"
#include "battle/battle_state.h"
#include "battle/enemies.h"
#include "data/characters.h"
#include "data/equipment.h"
#include "data/saved_state.h"
#include "events/event_command.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// Builds a fresh battle from the saved state and releases its pictures again. start_battle clears
// the shared battle record, loads the sheets, fills the party from the roster, then lets
// choose_group_and_music place the enemies. Only then can cut_pictures copy each present
// combatant's picture into its side's strip, laid out by position as draw_picture reads it. The
// snapshots come after that, so they hold both sides complete. end_battle releases the surfaces
// and leaves the record alone.
constexpr int32_t cell = 32;  // logical pixels
constexpr int cells_per_sheet = 70, sheet_columns = 10;
constexpr int16_t final_battle_group = 76, guardian_group = 33;

struct FlatBonus {
    int16_t flag;
    int16_t attack, defence, speed;
};

const FlatBonus flat_bonuses[] = {
    {62, 5, 0, 0}, {63, 10, 0, 0}, {64, 20, 0, 0}, {65, 0, 0, 5}, {66, 0, 0, 10}, {67, 0, 0, 20}, {68, 0, 3, 0}, {69, 0, 8, 0}, {70, 0, 15, 0},
};

// The key items that hold a boost for the whole battle, in the order of the five multipliers.
struct PermanentBoost {
    int16_t flag;
    int16_t percent;
};

// The index, not the flag, ties an entry to its multiplier: attack, damage taken, speed, magic
// taken, recovery. The two taken values are 50 where the others are 200, since there a smaller
// share is the gain.
const PermanentBoost permanent_boosts[percent_count] = {{55, 200}, {56, 50}, {53, 200}, {52, 50}, {57, 200}};

void set_up_member(int position, int character) {
    CharacterRecord& c = roster[character];
    Combatant& member = battle.party[position];
    GrowthRow row{};
    // The level's figures are written back to the roster, which c refers to, before they are
    // copied to the member, so the items and flags below change only this battle's copy.
    growth_row(c.growth_class, c.level, row);
    c.max_hp = row.max_hp;
    c.attack = row.attack;
    c.defence = row.defence;
    c.speed = row.speed;
    for (int i = 0; i < skill_slots; ++i) c.skill_uses_max[i] = row.skill_uses_max[i];

    member.present = 1;
    member.roster_index = int16_t(character);
    member.experience = c.experience;
    member.gold = 0;
    member.max_hp = c.max_hp;
    member.hp = c.hp > c.max_hp ? c.max_hp : c.hp;
    member.attack = c.attack;
    member.defence = c.defence;
    member.speed = c.speed;

    WeaponRecord weapon{};
    ArmorRecord armour{};
    lookup_weapon(c.weapon, weapon);
    lookup_armor(c.armor, armour);
    member.attack_icon = weapon.icon_cell;
    member.sprite_cell = armour.sprite_cell;
    member.attack += weapon.attack_bonus;
    member.defence += armour.defence_bonus;

    // Each set flag counts, so the bonuses add up: 62, 63 and 64 together give 5 + 10 + 20 = 35
    // attack.
    for (const FlatBonus& bonus : flat_bonuses) {
        if (!flag_is_set(bonus.flag)) continue;
        member.attack += bonus.attack;
        member.defence += bonus.defence;
        member.speed += bonus.speed;
    }
    // At most one of these applies: flag 60 gives 35 to whoever is being set up and hides flag 59,
    // which gives 30 to roster character 0 alone.
    if (flag_is_set(60))
        member.attack += 35;
    else if (flag_is_set(59) && character == 0)
        member.attack += 30;

    const int16_t weapon_pct[percent_count] = {weapon.attack_pct, weapon.damage_taken_pct, weapon.speed_pct,
                                               weapon.magic_taken_pct, weapon.recovery_pct};
    const int16_t armour_pct[percent_count] = {armour.attack_pct, armour.damage_taken_pct, armour.speed_pct,
                                               armour.magic_taken_pct, armour.recovery_pct};
    // Weapon and armour percentages multiply: 150 and 120 give 180. Integer division drops the
    // fraction, so 75 and 75 give 56.
    for (int i = 0; i < percent_count; ++i) member.base_pct[i] = int16_t(100 * weapon_pct[i] / 100 * armour_pct[i] / 100);

    std::snprintf(member.name, sizeof member.name, "%s", character_name(c.name_number));
    for (int i = 0; i < skill_slots; ++i) {
        member.skill_uses[i] = c.skill_uses[i];
        member.skill_uses_max[i] = c.skill_uses_max[i];
        lookup_skill(c.skills[i], member.skills[i]);
    }
    // A held key item is stored with -1 turns; a multiplier without one starts neutral, at 100
    // percent with 0 turns.
    for (int i = 0; i < percent_count; ++i) {
        member.turn_pct[i] = 100;
        bool held = flag_is_set(permanent_boosts[i].flag);
        member.boost_pct[i] = held ? permanent_boosts[i].percent : 100;
        member.boost_turns[i] = held ? -1 : 0;
    }
}

void choose_group_and_music() {
    EnemyGroup group{};
    // A pending battle command takes precedence over a random group. Clearing active uses it up,
    // so the next battle does not start from it again; battle_group is still read afterwards to
    // choose the music.
    if (event_command.active && event_command.type == CommandType::Battle) {
        lookup_group(event_command.battle_group, group);
        battle.scripted = 1;
        event_command.active = 0;
        play_music(event_command.battle_group == final_battle_group ? "Sound\\Battle03.mid"
                   : event_command.battle_group == guardian_group   ? "Sound\\Battle04.mid"
                                                                    : "Sound\\Battle02.mid");
    } else {
        choose_random_group(world_state.encounter_zone, group);
        battle.scripted = 0;
        play_music("Sound\\Battle01.mid");
    }
    // A slot of 0 or below is left as start_battle zeroed it, so its present stays 0 and
    // cut_pictures passes over it.
    for (int p = 0; p < side_positions; ++p)
        if (group.enemies[p] > 0) enemy_to_combatant(group.enemies[p], battle.enemies[p]);
}

// Copies a picture of cells from a sheet and its mask into a strip and its mask, at window scale.
void copy_picture(const Surface& sheet, const Surface& mask, int32_t from_x, int32_t from_y, int32_t width, int32_t height,
                  const Surface& strip, const Surface& strip_mask, int32_t to_y) {
    copy_rect(strip.dc, 0, scale * to_y, scale * width, scale * height, sheet.dc, scale * from_x, scale * from_y, RasterOp::Copy);
    copy_rect(strip_mask.dc, 0, scale * to_y, scale * width, scale * height, mask.dc, scale * from_x, scale * from_y,
              RasterOp::Copy);
}

// Loads a sheet and its mask unless they are the ones already loaded.
void use_sheet(Surface& sheet, Surface& mask, int& loaded, int wanted, const char* pattern) {
    // loaded must begin at -1 with both surfaces empty, and be set to -1 again when the pattern
    // changes, because only the number is compared. With the party's pattern, a wanted of 1 loads
    // BATTLE_CHAR002 and BATTLE_CHAR002MASK.
    if (loaded == wanted) return;
    release_surface(sheet);
    release_surface(mask);
    char name[32], mask_name[40];
    std::snprintf(name, sizeof name, pattern, wanted + 1);
    std::snprintf(mask_name, sizeof mask_name, "%sMASK", name);
    load_sheet_scaled(sheet, name);
    load_sheet_scaled(mask, mask_name);
    loaded = wanted;
}

void make_strip(Surface& strip, Surface& strip_mask) {
    create_surface(strip, scale * 2 * cell, scale * 4 * cell);
    create_surface(strip_mask, scale * 2 * cell, scale * 4 * cell);
    fill_surface(strip.dc, scale * 2 * cell, scale * 4 * cell, pure_white);
    fill_surface(strip_mask.dc, scale * 2 * cell, scale * 4 * cell, pure_black);
}

void cut_pictures() {
    BattleSurfaces& s = battle_surfaces;
    make_strip(s.party_strip, s.party_strip_mask);
    make_strip(s.enemy_strip, s.enemy_strip_mask);
    Surface sheet{}, mask{};
    int loaded = -1;
    for (int p = 0; p < side_positions; ++p) {
        const Combatant& member = battle.party[p];
        if (!member.present) continue;
        int number = member.sprite_cell >= 0 ? member.sprite_cell : 0;
        use_sheet(sheet, mask, loaded, number / cells_per_sheet, "BATTLE_CHAR%03d");
        // Cell 83 lies on sheet 1 as number 13 there, in column 3 of row 1, so it is copied from
        // 96, 32.
        int c = number % cells_per_sheet;
        copy_picture(sheet, mask, cell * (c % sheet_columns), cell * (c / sheet_columns), cell, cell, s.party_strip,
                     s.party_strip_mask, cell * p);
    }
    release_surface(sheet);
    release_surface(mask);
    // Without this reset, an enemy on the sheet number last used for the party would be cut from
    // released surfaces.
    loaded = -1;
    for (int p = 0; p < side_positions; ++p) {
        const Combatant& enemy = battle.enemies[p];
        if (!enemy.present) continue;
        use_sheet(sheet, mask, loaded, enemy.sheet >= 0 ? enemy.sheet : 0, "BATTLE_ENEMY%03d");
        int width = (enemy.size >> 4) & 15, height = enemy.size & 15;
        // The height moves the top up so that the bottom cell lands in row p: three cells at
        // position 2 go to 64 - 64 = 0. draw_picture finds them by the same sum, picture_y less
        // row_top.
        copy_picture(sheet, mask, cell * (enemy.sprite_cell % sheet_columns), cell * (enemy.sprite_cell / sheet_columns),
                     cell * width, cell * height, s.enemy_strip, s.enemy_strip_mask, cell * p - cell * (height - 1));
    }
    release_surface(sheet);
    release_surface(mask);
}

}  // namespace

int start_battle() {
    end_battle();  // nothing is loaded normally; a battle begun twice must not leak the first one's pictures
    // Only the slots that are taken get filled below, so clearing the record is what marks the
    // rest as not present.
    battle = BattleRecord{};
    BattleSurfaces& s = battle_surfaces;
    load_sheet_scaled(s.background_sheet, "BATTLE_BG001");
    load_sheet_scaled(s.skill_sheet, "BATTLE_SKILL001");
    load_sheet_scaled(s.skill_mask, "BATTLE_SKILL001MASK");
    load_sheet_scaled(s.etc_sheet, "ETC001");
    load_sheet_scaled(s.etc_mask, "ETC001MASK");
    load_surface(s.window_pieces, "MSG001");
    create_surface(s.compose, logical_width, logical_height);
    create_surface(s.overlay, scale * logical_width, scale * logical_height);
    create_surface(s.icon, scale * cell, scale * cell);
    create_surface(s.icon_mask, scale * cell, scale * cell);
    battle.state = BattleState::Opening;
    battle.phase = 0;
    for (int p = 0; p < side_positions; ++p) {
        int character = party_character(p);
        if (character != empty_slot) set_up_member(p, character);
    }
    choose_group_and_music();
    cut_pictures();
    std::memcpy(battle.party_snapshot, battle.party, sizeof battle.party);
    std::memcpy(battle.enemy_snapshot, battle.enemies, sizeof battle.enemies);
    battle.gold_at_start = world_state.gold;
    return 0;
}

// A surface added to BattleSurfaces must be listed here too, or it outlives the battle. The call
// from start_battle normally finds nothing loaded, so release_surface has to accept empty
// surfaces.
int end_battle() {
    BattleSurfaces& s = battle_surfaces;
    for (Surface* surface : {&s.background_sheet, &s.skill_sheet, &s.skill_mask, &s.etc_sheet, &s.etc_mask, &s.window_pieces,
                             &s.party_strip, &s.party_strip_mask, &s.enemy_strip, &s.enemy_strip_mask, &s.compose, &s.overlay,
                             &s.icon, &s.icon_mask})
        release_surface(*surface);
    return 0;
}
