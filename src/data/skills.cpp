#include "data/skills.h"

#include "data/equipment.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr ColourRef special_colour = 0x9FBFFF;
constexpr ColourRef ordinary_colour = 0x9FFF9F;

// Indexed by kind; plain damage (1, 8, 9, 11) and kind 0 say nothing.
const char* const kind_texts[] = {
    "",                           //  0 the user's own multipliers only
    "",                           //  1 damage
    "ＨＰ回復　",                 //  2 heal
    "１ターンダメージアップ　",   //  3
    "１ターン防御力アップ　",     //  4
    "１ターン速度アップ　",       //  5
    "１ターン特殊防御率アップ　", //  6
    "１ターン回復力アップ　",     //  7
    "",                           //  8
    "",                           //  9
    "自分もダメージ　",           // 10 recoil
    "",                           // 11
    "攻＋自ＨＰ回復　",           // 12 drain
    "行動を封じる　",             // 13 seal
    "守備力無視　",               // 14 ignores defence
    "トドメをさす　",             // 15 finishing blow
    "２００００Ｇ×３が必要　",   // 16 costs gold
    "攻撃後にダメージ増　",       // 17 open after striking
};
constexpr int kind_text_count = sizeof kind_texts / sizeof kind_texts[0];

// In the order of the record's five multipliers.
const char* const percent_formats[percent_count] = {
    "攻撃力%d％　", "被ダメージ%d％　", "す速さ%d％　", "魔ダメージ%d％　", "回復力%d％　",
};

// Appends to a line of skill_description_capacity bytes; a full line stays NUL-terminated.
__attribute__((format(printf, 2, 3))) void append(char* line, const char* format, ...) {
    const size_t used = std::strlen(line);
    if (used + 1 >= static_cast<size_t>(skill_description_capacity)) return;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line + used, skill_description_capacity - used, format, arguments);
    va_end(arguments);
}

}  // namespace

void lookup_skill(int32_t number, SkillRecord& record) {
    // Negative slot values wrap as unsigned, so every number names some record.
    record = skill_table[static_cast<uint32_t>(number) % skill_count];
}

void describe_skill(char* line1, char* line2, ColourRef& colour, const SkillRecord& skill) {
    line1[0] = '\0';
    line2[0] = '\0';

    if (skill.special != 0) {
        colour = special_colour;
        append(line1, "%s", "[特殊]");
    } else {
        colour = ordinary_colour;
    }
    if (skill.kind >= 0 && skill.kind < kind_text_count) append(line1, "%s", kind_texts[skill.kind]);

    const int16_t percents[percent_count] = {skill.attack_pct, skill.damage_taken_pct, skill.speed_pct,
                                              skill.magic_taken_pct, skill.recovery_pct};
    for (int i = 0; i < percent_count; ++i) {
        if (percents[i] != 100) append(line1, percent_formats[i], percents[i]);
    }

    if (skill.target & target_opponents) {
        append(line2, "%s", "敵");
    } else if (skill.target & target_own_side) {
        append(line2, "%s", "味方");
    }
    if (skill.target & target_one) {
        append(line2, "%s", "一体");
    } else if (skill.target & target_all) {
        append(line2, "%s", "全体");
    }
    if (skill.hits > 1) append(line2, "x%d回", skill.hits);
    if (skill.kind != 0) append(line2, skill.special != 0 ? "　約%dＰの効果　" : "　約%d％の効果　", skill.power);
    if (skill.acts_first != 0) append(line2, "%s", "[先頭行動]　");
}
