/*
 * Turns a growth class and a level into a character's numbers, from the defaults below and a
 * growth table defined elsewhere. Joining fills a whole record through init_character; later,
 * apply_level_ups raises that record one level at a time as its experience allows. Both read their
 * rows through growth_row, whose bounds check also gives the climb its end. Levels count from 0
 * here.
 */
#include "data/characters.h"

namespace {

const char* const name_table[name_count] = {
    "",
    "ナフタリス",
    "メレナ",
    "ウィン",
    "男前仙人",
    "アルシア",
    "ロザル",
    "スレイヤ",
    "ゴッド",
    "",
    "",
};

// The -1 marks the row as out of reach. The zeros beside it are not real strengths, so a caller
// that climbs must test for -1 before copying.
constexpr GrowthRow unreachable_row = {0, 0, 0, 0, 0, {}, -1};

}  // namespace

const CharacterDefaults character_defaults[character_count] = {
    // class  name  graphic  battle  level  weapon  armor  skills
    {  1,     1,    1,       1,       0,     1,      1,     {2, 1, 3}},          // ナフタリス
    {  2,     2,    2,       2,       0,     7,      7,     {2, 1, 7}},          // メレナ
    {  3,     3,    3,       3,       0,    13,     13,     {2, 1, 5}},          // ウィン
    {  4,     4,    4,       4,      14,    19,     19,     {2, 1, 43, 44, 45}}, // 男前仙人
};

const char* character_name(int16_t name_number) {
    // The cast keeps the index from going negative: -1 becomes 65535, and 65535 % 11 picks entry
    // 8.
    return name_table[static_cast<uint16_t>(name_number) % name_count];
}

void growth_row(int16_t growth_class, int16_t level, GrowthRow& row) {
    if (growth_class < 1 || growth_class > growth_classes || level < 0 || level >= growth_levels) {
        row = unreachable_row;
        return;
    }
    // Classes count from 1 and levels from 0, so class 4 at level 14 reads row 3 * 99 + 14 = 311.
    row = growth_table[(growth_class - 1) * growth_levels + level];
}

void init_character(int character, CharacterRecord& record) {
    if (character < 0 || character >= character_count) return;

    const CharacterDefaults& defaults = character_defaults[character];
    record.growth_class = defaults.growth_class;
    record.name_number = defaults.name_number;
    record.graphic = defaults.graphic;
    record.battle_graphic = defaults.battle_graphic;
    record.level = defaults.level;
    record.weapon = defaults.weapon;
    record.armor = defaults.armor;
    for (int i = 0; i < skill_slots; ++i) record.skills[i] = defaults.skills[i];

    // The starting skills come from the defaults; the row's learned skill is not applied.
    GrowthRow row;
    growth_row(defaults.growth_class, defaults.level, row);
    record.attack = row.attack;
    record.defence = row.defence;
    record.speed = row.speed;
    record.max_hp = row.max_hp;
    record.hp = row.max_hp;
    for (int i = 0; i < skill_slots; ++i) {
        record.skill_uses_max[i] = row.skill_uses_max[i];
        record.skill_uses[i] = row.skill_uses_max[i];
    }
    record.experience = row.experience_needed;
}

// Each pass looks one level ahead and stops at the first row the experience does not cover, so one
// large gain can climb several levels. The result is 1 however many skills were learned on the
// way.
int apply_level_ups(CharacterRecord& record) {
    int learned = 0;
    for (;;) {
        // At level 32767 the next level wraps negative, which growth_row reads as unreachable.
        GrowthRow row{};
        growth_row(record.growth_class, static_cast<int16_t>(record.level + 1), row);
        // The -1 needs its own test: it is not greater than an experience of 0 or more, so the
        // first comparison alone would let the climb enter an unreachable row.
        if (row.experience_needed > record.experience || row.experience_needed == -1) return learned;

        record.level = static_cast<int16_t>(record.level + 1);
        record.attack = row.attack;
        record.defence = row.defence;
        record.speed = row.speed;
        // A level-up never heals and never gives back spent uses.
        record.max_hp = row.max_hp;
        if (record.hp > record.max_hp) record.hp = record.max_hp;
        for (int i = 0; i < skill_slots; ++i) {
            record.skill_uses_max[i] = row.skill_uses_max[i];
            if (record.skill_uses[i] > record.skill_uses_max[i]) record.skill_uses[i] = record.skill_uses_max[i];
        }

        if (row.skill_learned != 0) {
            // With every slot taken the new skill is simply lost.
            for (int i = 0; i < skill_slots; ++i) {
                if (record.skills[i] == 0) {
                    record.skills[i] = row.skill_learned;
                    learned = 1;
                    break;
                }
            }
        }
    }
}
