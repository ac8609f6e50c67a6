/*
 * Checks skills from three sides: lookup by number, the contents of the table, and the two lines
 * of text that describe a skill. The lookup tests compare whole records with skill_table, so the
 * later tests can read the table directly. Expected properties are built from defaults plus lists
 * of exceptions, and healing powers are weighed against the characters' growth data. Tests that
 * need a variant change a copy of a row and leave the table as it is.
 */
#include "data/skills.h"

#include "data/characters.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

SkillRecord skill(int32_t number) {
    SkillRecord record;
    // Junk first, so a field the lookup does not write differs from the table row it is compared
    // with.
    std::memset(&record, 0x5A, sizeof record);
    lookup_skill(number, record);
    return record;
}

// Compares all bytes, including those of the name after its terminator, which a field-by-field
// check with string compares would miss.
bool same_record(const SkillRecord& a, const SkillRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// ---- lookup ----------------------------------------------------------------

TEST(LookupSkill, RecordZeroIsTheEmptySkill) {
    const SkillRecord record = skill(0);
    // The whole name array has to be zero, not just its first character.
    for (char c : record.name) EXPECT_EQ(c, '\0');
    EXPECT_EQ(record.kind, 0);
    EXPECT_EQ(record.target, 0);
    EXPECT_EQ(record.special, 0);
    EXPECT_EQ(record.power, 0);
    EXPECT_EQ(record.attack_pct, 100);
    EXPECT_EQ(record.damage_taken_pct, 100);
    EXPECT_EQ(record.speed_pct, 100);
    EXPECT_EQ(record.magic_taken_pct, 100);
    EXPECT_EQ(record.recovery_pct, 100);
    EXPECT_EQ(record.acts_first, 0);
    EXPECT_EQ(record.icon_cell, 0);
    // One hit and percentages of 100 are the neutral values: they leave what they multiply
    // unchanged, where 0 would cancel it.
    EXPECT_EQ(record.hits, 1);
    EXPECT_EQ(record.affects_fallen, 0);
}

TEST(LookupSkill, EveryNumberWrapsAsUnsignedOntoSomeRecord) {
    struct Case {
        int32_t number;
        int record;
    };
    const Case cases[] = {
        {92, 92}, {93, 0}, {94, 1}, {185, 92}, {186, 0},
        {-1, 3},  // a 16-bit slot of -1 widened with its sign: 4294967295 mod 93
        {-93, 4}, {INT32_MAX, 1}, {INT32_MIN, 2},
    };
    // The number is taken as unsigned before the remainder by 93. For -93 that is 4294967203,
    // which leaves 4; INT32_MAX leaves 1 and INT32_MIN, as 2147483648, leaves 2. A signed
    // remainder would give -1 for -1 and index before the table.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.number);
        EXPECT_TRUE(same_record(skill(c.number), skill_table[c.record]));
    }
    // A slot holding -1 therefore gives a real attack, not the empty skill.
    EXPECT_STREQ(skill(-1).name, "フェイスレーザー");
    EXPECT_EQ(skill(-1).power, 30);
}

// ---- the table -------------------------------------------------------------

struct Properties {
    // The defaults describe an ordinary blow at one opponent, so the lists below name just the
    // exceptions. In target the high digit is the side, 1 for opponents and 2 for the own side,
    // and the low digit the count, 1 for one and 2 for all: 0x12 is all opponents and 0x21 one
    // ally.
    int kind = 1, target = 0x11, special = 0, acts_first = 0, hits = 1, affects_fallen = 0;
    // Attack, damage taken, speed, magic taken and recovery, in that order.
    int pct[5] = {100, 100, 100, 100, 100};
};

// Builds what every row must hold from the table's property lists.
void expected_properties(Properties (&rows)[skill_count]) {
    // The pointer to member lets one function fill any of the int properties. A number listed
    // twice for the same field would keep the value set last.
    auto set = [&rows](std::initializer_list<int> numbers, int Properties::*field, int value) {
        for (int n : numbers) rows[n].*field = value;
    };
    set({0, 1, 18, 61, 69}, &Properties::kind, 0);
    set({4, 11, 19, 20, 25, 35, 56, 65, 74, 81, 92}, &Properties::kind, 2);
    set({10, 41}, &Properties::kind, 3);
    set({26, 44}, &Properties::kind, 4);
    set({33, 42, 64}, &Properties::kind, 5);
    set({45}, &Properties::kind, 6);
    set({43, 73, 82}, &Properties::kind, 7);
    set({53, 62, 79, 80, 89}, &Properties::kind, 10);
    set({9, 14, 16, 91}, &Properties::kind, 12);
    set({39, 59, 76}, &Properties::kind, 13);
    set({46}, &Properties::kind, 14);
    set({54}, &Properties::kind, 15);
    set({55}, &Properties::kind, 16);
    set({77}, &Properties::kind, 17);

    set({0, 1, 18, 61, 69}, &Properties::target, 0x00);
    set({3, 8, 13, 15, 23, 24, 31, 32, 33, 37, 47, 50, 57, 63, 66, 67, 68, 70, 73, 76, 78, 80, 83, 89, 90, 91},
        &Properties::target, 0x12);
    set({4, 20, 25, 35, 74, 92}, &Properties::target, 0x21);
    set({10, 11, 19, 26, 41, 42, 43, 44, 45, 56, 64, 65, 81, 82}, &Properties::target, 0x22);

    set({3,  4,  6,  7,  8,  11, 13, 19, 20, 21, 22, 23, 24, 25, 31, 32, 35, 36, 37, 47, 48, 49,
         50, 51, 52, 56, 57, 58, 62, 63, 65, 66, 67, 68, 70, 72, 74, 78, 79, 80, 81, 89, 91, 92},
        &Properties::special, 1);
    set({1, 10, 18, 26, 33, 35, 41, 42, 43, 44, 45, 61, 64, 69, 73, 82}, &Properties::acts_first, 1);
    set({4, 11, 19, 20, 25, 35, 54, 56, 65, 74, 81, 92}, &Properties::affects_fallen, 1);

    // Pairs instead of the list form above, since the hit count differs from skill to skill.
    const struct { int number, hits; } hits[] = {
        {27, 2}, {28, 3}, {29, 4}, {30, 5}, {33, 2}, {49, 3}, {55, 3}, {58, 4},
        {60, 3}, {71, 2}, {72, 2}, {85, 2}, {86, 3}, {87, 4}, {88, 5},
    };
    for (const auto& h : hits) rows[h.number].hits = h.hits;

    const struct { int number, pct[5]; } percentages[] = {
        {1, {100, 50, 100, 50, 100}},   {12, {100, 100, 300, 100, 100}}, {16, {100, 100, 200, 100, 100}},
        {17, {100, 50, 25, 100, 100}},  {18, {100, 100, 100, -50, 100}}, {31, {100, 100, 150, 100, 100}},
        {32, {100, 100, 150, 100, 100}}, {38, {100, 50, 100, 100, 100}}, {40, {100, 100, 300, 100, 100}},
        {61, {100, 10, 100, 10, 100}},  {70, {100, 150, 100, 150, 100}}, {71, {100, 20, 100, 100, 100}},
        {72, {100, 100, 100, 20, 100}}, {74, {100, 50, 100, 50, 100}},   {75, {100, 100, 1000, 100, 100}},
    };
    // Replaces all five values at once, so each entry has to spell out its 100s as well.
    for (const auto& p : percentages) std::memcpy(rows[p.number].pct, p.pct, sizeof p.pct);
}

TEST(SkillTable, EveryRowHasTheKindTargetAndModifiersItsNumberCallsFor) {
    Properties rows[skill_count];
    expected_properties(rows);
    for (int n = 0; n < skill_count; ++n) {
        SCOPED_TRACE(testing::Message() << "skill " << n << " " << skill_table[n].name);
        const SkillRecord& s = skill_table[n];
        const Properties& e = rows[n];
        EXPECT_EQ(s.kind, e.kind);
        EXPECT_EQ(s.target, e.target);
        EXPECT_EQ(s.special, e.special);
        EXPECT_EQ(s.acts_first, e.acts_first);
        EXPECT_EQ(s.hits, e.hits);
        EXPECT_EQ(s.affects_fallen, e.affects_fallen);
        // The record keeps the percentages as separate fields; they are gathered in the order of
        // Properties::pct so that one index serves both.
        const int pct[5] = {s.attack_pct, s.damage_taken_pct, s.speed_pct, s.magic_taken_pct, s.recovery_pct};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(pct[i], e.pct[i]) << "percentage " << i;

        // Every skill but the empty one has a name, and its picture is a cell of the sheet.
        EXPECT_EQ(s.name[0] == '\0', n == 0);
        EXPECT_GE(s.icon_cell, 0);
        EXPECT_LT(s.icon_cell, 70);
    }
}

// Covers name, power and picture, which the property lists leave out. Skills 27 and 30, or 84 and
// 88, have the same name and picture, so they also catch rows swapped within a family where the
// power differs.
TEST(SkillTable, FullyGivenRowsHoldTheirNamePowerAndPicture) {
    struct Case {
        int number;
        const char* name;
        int power, icon_cell;
    };
    const Case cases[] = {
        {1, "防御", 0, 1},
        {2, "攻撃", 100, 0},
        {3, "フェイスレーザー", 30, 30},
        {4, "ヒール", 35, 9},
        {5, "パワースイング", 200, 20},
        {9, "養分吸収", 100, 23},
        {10, "パワーアシスト", 200, 25},
        {18, "マジックドレイン", 0, 51},
        {26, "デフウォール", 50, 1},
        {27, "ねこパンチ", 90, 18},
        {30, "ねこパンチ", 60, 18},
        {33, "足封じ", 40, 31},
        {39, "行動封じ", 80, 31},
        {46, "ウロコ裂き", 80, 57},
        {53, "ダーククラッシュ", 200, 60},
        {54, "成仏の一撃", 100, 59},
        {55, "ゴールドアタック", 200, 0},
        {61, "パーフェクガード", 0, 64},
        {69, "様子見", 0, 12},
        {77, "捨て身", 100, 0},
        {78, "波動砲", 9999, 13},
        {84, "ラッシュ", 100, 18},
        {88, "ラッシュ", 100, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.number);
        EXPECT_STREQ(skill_table[c.number].name, c.name);
        EXPECT_EQ(skill_table[c.number].power, c.power);
        EXPECT_EQ(skill_table[c.number].icon_cell, c.icon_cell);
    }
}

TEST(SkillTable, SkillsSharingANameDifferOnlyInHitsAndPower) {
    // Shorter groups are filled up with zeros. That works as an end mark because 0 is the empty
    // skill and belongs to no group.
    const struct { const char* name; int numbers[5]; } groups[] = {
        {"ねこパンチ", {27, 28, 29, 30}},
        {"ラッシュ", {84, 85, 86, 87, 88}},
        {"フェイスレーザー", {3, 37, 66, 68, 91}},
        {"スピードアタック", {12, 75}},
        {"オーバーブレイク", {15, 90}},
        {"破壊サンダー", {51, 52}},
    };
    for (const auto& g : groups) {
        for (int n : g.numbers) {
            if (n == 0) continue;
            SCOPED_TRACE(testing::Message() << "skill " << n);
            EXPECT_STREQ(skill_table[n].name, g.name);
        }
    }
    // The two punch and rush families are the same blow repeated.
    for (int n : {28, 29, 30, 85, 86, 87, 88}) {
        SCOPED_TRACE(testing::Message() << "skill " << n);
        SkillRecord a = skill_table[n];
        // Picks the first skill of the family to compare with: 27 for the punches 28 to 30, and 84
        // for the rushes 85 to 88.
        SkillRecord b = skill_table[n < 84 ? 27 : 84];
        // Clearing the two fields that may differ, in both copies, leaves a plain byte comparison
        // for the rest. Skill 30 has 5 hits at power 60 and skill 27 has 2 at 90, yet everything
        // else must agree.
        a.hits = b.hits = 0;
        a.power = b.power = 0;
        EXPECT_TRUE(same_record(a, b));
    }
}

// The four cells reserved for heals. A new healing picture has to be added here, or the heal that
// uses it fails the test below.
bool is_healing_picture(int cell) {
    return cell == 9 || cell == 11 || cell == 65 || cell == 66;
}

// Damage must do something, an ordinary blow stays within three plain attacks,
// and only a heal shows a healing picture.
TEST(SkillTable, PowersAndPicturesFitWhatEachKindDoes) {
    // Starts at 1 because the empty skill has neither power nor effect.
    for (int n = 1; n < skill_count; ++n) {
        const SkillRecord& s = skill_table[n];
        SCOPED_TRACE(testing::Message() << "skill " << n << " " << s.name);
        // Kind 1 and the kinds from 8 up must have power. Kind 2 is the heal, handled below, and
        // the other kinds face just the picture check.
        if (s.kind == 1 || s.kind >= 8) {
            EXPECT_GT(s.power, 0);
            // The limit depends on the unit: a special skill's power is a number of points, as in
            // 30Ｐ, and may reach 9999, while any other is a percentage, where 300 means three
            // plain attacks.
            EXPECT_LE(s.power, s.special ? 9999 : 300);
        }
        if (s.kind == 2) {
            EXPECT_GT(s.power, 0);
            EXPECT_TRUE(is_healing_picture(s.icon_cell));
        } else {
            EXPECT_FALSE(is_healing_picture(s.icon_cell));
        }
    }
}

// A heal the party learns restores a fair share of the learner's HP at that level:
// enough to matter, and never many times over.
TEST(SkillTable, PartyHealsRestoreAFairShareOfTheLearnersHp) {
    // Counts the heals examined, so the test cannot pass by finding none.
    int checked = 0;
    for (const CharacterDefaults& who : character_defaults) {
        // Starts at the level the character begins with, since earlier growth rows do not apply to
        // them.
        for (int level = who.level; level <= highest_level; ++level) {
            GrowthRow row;
            growth_row(who.growth_class, static_cast<int16_t>(level), row);
            // A growth row teaches one skill at most; the remaining places become 0, which the
            // loop below skips.
            int16_t learned[skill_slots] = {row.skill_learned};
            // At the starting level the character's own skills replace the one from the growth
            // row, because that is what they know when they first appear.
            if (level == who.level) std::memcpy(learned, who.skills, sizeof learned);
            for (int16_t number : learned) {
                // Indexes the table directly, without the wrapping of lookup_skill, so learned
                // numbers have to lie within it.
                const SkillRecord& s = skill_table[number];
                if (number == 0 || s.kind != 2) continue;
                SCOPED_TRACE(testing::Message() << s.name << " for class " << who.growth_class << " at level " << level);
                // Half to twice the learner's maximum HP, multiplied out to avoid rounding. A heal
                // of 35 gives 3500, so it passes for a maximum from 18 (200 × 18 = 3600) to 70 (50
                // × 70 = 3500).
                EXPECT_GE(s.power * 100, 50 * row.max_hp);
                EXPECT_LE(s.power * 100, 200 * row.max_hp);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// ---- description -----------------------------------------------------------

SkillRecord plain_skill() {
    SkillRecord s = skill_table[0];
    std::strcpy(s.name, "テスト");
    return s;
}

TEST(DescribeSkill, WritesTheLinesAndColourTheCommandWindowShows) {
    // Sets all five percentages away from 100, including 0 and a negative one. This shows that 100
    // alone is left out of the text: 0 is still written, as 被ダメージ0％.
    SkillRecord all_five = plain_skill();
    all_five.kind = 4;
    all_five.target = 0x22;
    all_five.power = 50;
    all_five.attack_pct = 150;
    all_five.damage_taken_pct = 0;
    all_five.speed_pct = 300;
    all_five.magic_taken_pct = -100;
    all_five.recovery_pct = 200;

    // The special mark has to appear even when there is no target and no effect to describe, which
    // leaves the second line empty.
    SkillRecord special_wait = plain_skill();  // kind 0, no target, special
    special_wait.special = 1;

    // High digit 4 is neither opponents nor own side, so the text gives the count, 一体, without a
    // side.
    SkillRecord both_sides = plain_skill();
    both_sides.kind = 1;
    both_sides.target = 0x41;
    both_sides.power = 70;

    SkillRecord every_bit = plain_skill();  // opponents before own side, one before all
    every_bit.kind = 1;
    every_bit.target = 0x33;
    every_bit.power = 70;

    // Kind 18 is one past the highest kind in the table, 17. It has to give no effect text rather
    // than read beyond the phrases, and the negative power is printed as it is.
    SkillRecord unknown_kind = plain_skill();
    unknown_kind.kind = 18;
    unknown_kind.target = 0x12;
    unknown_kind.power = -5;

    // The same record with the kind below the range, so both ends are covered.
    SkillRecord negative_kind = unknown_kind;
    negative_kind.kind = -1;

    struct Case {
        const char* label;
        SkillRecord record;
        const char* line1;
        const char* line2;
        ColourRef colour;
    };
    // The first line holds the effect and the percentages, the second the target, hits, power and
    // turn order. Skill 33 has kind 5, which writes １ターン速度アップ; then target 0x12 gives 敵全体, 2 hits
    // give x2回, power 40 gives 約40％, and acts_first adds [先頭行動]. Special skills get their own
    // colour, 0x9FBFFF, and count power in Ｐ instead of ％.
    const Case cases[] = {
        {"攻撃", skill_table[2], "", "敵一体　約100％の効果　", 0x9FFF9F},
        {"ヒール", skill_table[4], "[特殊]ＨＰ回復　", "味方一体　約35Ｐの効果　", 0x9FBFFF},
        {"フェイスレーザー", skill_table[3], "[特殊]", "敵全体　約30Ｐの効果　", 0x9FBFFF},
        {"防御", skill_table[1], "被ダメージ50％　魔ダメージ50％　", "[先頭行動]　", 0x9FFF9F},
        {"マジックドレイン", skill_table[18], "魔ダメージ-50％　", "[先頭行動]　", 0x9FFF9F},
        {"様子見", skill_table[69], "", "[先頭行動]　", 0x9FFF9F},
        {"empty", skill_table[0], "", "", 0x9FFF9F},
        {"ねこパンチ x2", skill_table[27], "", "敵一体x2回　約90％の効果　", 0x9FFF9F},
        {"ゴールドアタック", skill_table[55], "２００００Ｇ×３が必要　", "敵一体x3回　約200％の効果　", 0x9FFF9F},
        {"パワーアシスト", skill_table[10], "１ターンダメージアップ　", "味方全体　約200％の効果　[先頭行動]　",
         0x9FFF9F},
        {"足封じ", skill_table[33], "１ターン速度アップ　", "敵全体x2回　約40％の効果　[先頭行動]　", 0x9FFF9F},
        {"シールドアタック", skill_table[17], "被ダメージ50％　す速さ25％　", "敵一体　約150％の効果　", 0x9FFF9F},
        {"ダーククラッシュ", skill_table[53], "自分もダメージ　", "敵一体　約200％の効果　", 0x9FFF9F},
        {"養分吸収", skill_table[9], "攻＋自ＨＰ回復　", "敵一体　約100％の効果　", 0x9FFF9F},
        {"行動封じ", skill_table[39], "行動を封じる　", "敵一体　約80％の効果　", 0x9FFF9F},
        {"ウロコ裂き", skill_table[46], "守備力無視　", "敵一体　約80％の効果　", 0x9FFF9F},
        {"成仏の一撃", skill_table[54], "トドメをさす　", "敵一体　約100％の効果　", 0x9FFF9F},
        {"捨て身", skill_table[77], "攻撃後にダメージ増　", "敵一体　約100％の効果　", 0x9FFF9F},
        {"波動砲", skill_table[78], "[特殊]", "敵全体　約9999Ｐの効果　", 0x9FBFFF},
        {"all five percentages in order", all_five,
         "１ターン防御力アップ　攻撃力150％　被ダメージ0％　す速さ300％　魔ダメージ-100％　回復力200％　",
         "味方全体　約50％の効果　", 0x9FFF9F},
        {"special, kind 0, no target", special_wait, "[特殊]", "", 0x9FBFFF},
        {"both sides name no side", both_sides, "", "一体　約70％の効果　", 0x9FFF9F},
        {"side and count bits tested in order", every_bit, "", "敵一体　約70％の効果　", 0x9FFF9F},
        {"kind past the table", unknown_kind, "", "敵全体　約-5％の効果　", 0x9FFF9F},
        {"negative kind", negative_kind, "", "敵全体　約-5％の効果　", 0x9FFF9F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        char line1[skill_description_capacity];
        char line2[skill_description_capacity];
        std::memset(line1, 'X', sizeof line1);  // leftovers of the previous skill must not show
        std::memset(line2, 'X', sizeof line2);
        // Starts at a value no case expects, so a description that leaves the colour unset fails.
        ColourRef colour = 0;
        describe_skill(line1, line2, colour, c.record);
        EXPECT_STREQ(line1, c.line1);
        EXPECT_STREQ(line2, c.line2);
        EXPECT_EQ(colour, c.colour);
    }
}

}  // namespace
