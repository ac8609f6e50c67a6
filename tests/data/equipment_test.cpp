/*
 * Checks the weapon and armour lookups by number, both inside and outside the table. Two helpers
 * fill a record with junk bytes and then call the lookup, so a field the lookup leaves unwritten
 * shows up as a wrong value. The tests compare the result with names, picture cells, bonuses and
 * five percentages written out here. They share no state and can run in any order.
 */
#include "data/equipment.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

WeaponRecord weapon(int number) {
    WeaponRecord record;
    // Junk rather than zeros, because a bonus of 0 is among the expected values: a field the
    // lookup forgot would pass on a zeroed record, while a byte left at 0x5A reads 90 and matches
    // none of them.
    std::memset(&record, 0x5A, sizeof record);
    lookup_weapon(number, record);
    return record;
}

ArmorRecord armor(int number) {
    ArmorRecord record;
    // The same junk fill as for weapons, so both lookups have to write each field the tests read.
    std::memset(&record, 0x5A, sizeof record);
    lookup_armor(number, record);
    return record;
}

// A template, because the two record types are separate but name these five fields alike. The
// argument order is also the order of the percentage arrays below. EXPECT rather than ASSERT lets
// one run report all the fields that differ.
template <typename Record>
void expect_percentages(const Record& record, int attack, int taken, int speed, int magic_taken, int recovery) {
    EXPECT_EQ(record.attack_pct, attack);
    EXPECT_EQ(record.damage_taken_pct, taken);
    EXPECT_EQ(record.speed_pct, speed);
    EXPECT_EQ(record.magic_taken_pct, magic_taken);
    EXPECT_EQ(record.recovery_pct, recovery);
}

// Row 24 is the last, so 25 is the first number past the end. The negative numbers catch a lookup
// that tests the upper bound alone, and INT_MIN one that negates its argument. The expected values
// are those of weapon 0.
TEST(LookupWeapon, NumbersOutsideTheTableGiveBareHands) {
    for (int number : {25, 26, 1000, INT_MAX, -1, -25, INT_MIN}) {
        SCOPED_TRACE(testing::Message() << "weapon " << number);
        const WeaponRecord record = weapon(number);
        EXPECT_STREQ(record.name, "素手");
        EXPECT_EQ(record.icon_cell, 2);
        expect_percentages(record, 100, 100, 100, 100, 100);
    }
}

// The name is what proves the fallback here: picture cell 5 is shared with armour 2, 鉄のよろい, so the
// cell alone could come from the wrong row.
TEST(LookupArmor, NumbersOutsideTheTableGivePlainClothes) {
    for (int number : {25, 26, 1000, INT_MAX, -1, -25, INT_MIN}) {
        SCOPED_TRACE(testing::Message() << "armour " << number);
        const ArmorRecord record = armor(number);
        EXPECT_STREQ(record.name, "服");
        EXPECT_EQ(record.sprite_cell, 5);
        expect_percentages(record, 100, 100, 100, 100, 100);
    }
}

// The ends of each line of upgrades, so a row slipped by one shows up.
TEST(LookupWeapon, EachLineStartsAndEndsWhereItShould) {
    struct Case {
        int number;
        const char* name;
    };
    const Case cases[] = {
        {0, "素手"},      {1, "銅の剣"},     {4, "ドラゴンソード"}, {5, "伝説の剣"}, {6, "ロザリエン"},
        {7, "ナイフ"},    {12, "クロスナイフ"}, {13, "鉄の鎌"},     {18, "究極の鎌"}, {19, "杖"},
        {20, "聖なる杖"}, {24, "アニマル"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weapon " << c.number);
        EXPECT_STREQ(weapon(c.number).name, c.name);
    }
}

// The plain attack shows fist, sword, knife, scythe or staff; the upgraded knives,
// scythes and staves share a sharper picture, the last two swords have their own.
TEST(LookupWeapon, EveryWeaponShowsThePictureOfItsKind) {
    // Indexed by weapon number: one cell for bare hands, then four lines of six. Weapon 7 is the
    // plain knife with cell 4, and weapon 8 the first upgraded one with cell 14. A new weapon in
    // the middle shifts all the cells after it.
    const int icon_cells[equipment_count] = {
        2,                      // 素手
        3, 3, 3, 3, 7, 8,       // swords
        4, 14, 14, 14, 14, 14,  // knives
        5, 15, 15, 15, 15, 15,  // scythes
        6, 16, 16, 16, 16, 16,  // staves
    };
    for (int number = 0; number < equipment_count; ++number) {
        SCOPED_TRACE(testing::Message() << "weapon " << number);
        EXPECT_EQ(weapon(number).icon_cell, icon_cells[number]);
    }
}

// A percentage of 100 leaves a value as it is, so this pins that weapons differ in name and
// picture but not in these numbers.
TEST(LookupWeapon, NoWeaponChangesAMultiplierOrTheAttack) {
    for (int number = 0; number < equipment_count; ++number) {
        SCOPED_TRACE(testing::Message() << "weapon " << number);
        const WeaponRecord record = weapon(number);
        EXPECT_EQ(record.attack_bonus, 0);
        expect_percentages(record, 100, 100, 100, 100, 100);
        EXPECT_NE(record.name[0], '\0');
    }
}

TEST(LookupArmor, OnlyTheFourSpecialArmoursChangeMultipliersAndLooks) {
    struct Case {
        int number;
        const char* name;
        int sprite_cell;
        // In the order expect_percentages takes them: attack, damage taken, speed, magic taken,
        // recovery.
        int pct[percent_count];
    };
    const Case special[] = {
        {2, "鉄のよろい", 5, {150, 50, 150, 70, 150}},
        {8, "聖なる衣", 6, {150, 70, 150, 50, 150}},
        {14, "鉄のベスト", 7, {150, 50, 150, 70, 150}},
        {20, "良いローブ", 8, {150, 70, 150, 70, 200}},
    };
    // The four numbers lie six apart because each is the second armour of its line: 2, 8, 14 and
    // 20.
    for (const Case& c : special) {
        SCOPED_TRACE(testing::Message() << "armour " << c.number);
        const ArmorRecord record = armor(c.number);
        EXPECT_STREQ(record.name, c.name);
        EXPECT_EQ(record.sprite_cell, c.sprite_cell);
        expect_percentages(record, c.pct[0], c.pct[1], c.pct[2], c.pct[3], c.pct[4]);
    }

    // Every other armour wears the ordinary look of its line (よろい 1, 衣 2, ベスト 3, ローブ 4).
    for (int number = 1; number < equipment_count; ++number) {
        if (number == 2 || number == 8 || number == 14 || number == 20) continue;
        SCOPED_TRACE(testing::Message() << "armour " << number);
        const ArmorRecord record = armor(number);
        // Integer division turns the number into its line: 1 to 6 give 0 + 1 = 1, 7 gives 6 / 6 +
        // 1 = 2, and 24 gives 23 / 6 + 1 = 4. The loop starts at 1 because armour 0 shows cell 5,
        // which this sum would not give.
        EXPECT_EQ(record.sprite_cell, (number - 1) / 6 + 1);
        EXPECT_EQ(record.defence_bonus, 0);
        expect_percentages(record, 100, 100, 100, 100, 100);
    }
}

TEST(LookupArmor, EachLineStartsAndEndsWhereItShould) {
    struct Case {
        int number;
        const char* name;
    };
    const Case cases[] = {
        {0, "服"},          {1, "皮のよろい"}, {6, "ロザリエン"}, {7, "衣"},          {12, "奇跡の衣"},
        {13, "ベスト"},     {18, "魔王ベスト"}, {19, "ローブ"},   {24, "オーロラローブ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "armour " << c.number);
        EXPECT_STREQ(armor(c.number).name, c.name);
    }
}

}  // namespace
