/*
 * Checks how character records are set up, how experience turns into levels, and how names and
 * growth rows are looked up. Records are built by init_character, given an experience total and
 * passed to apply_level_ups, which climbs the growth table one level at a time. Exact values are
 * pinned for chosen rows, and rules between neighbouring levels cover the rest. Calls with numbers
 * outside the tables must leave a record alone or yield a row that no climb can enter. Several
 * tests start from a byte pattern instead of zeros, so that a field left unwritten shows up.
 */
#include "data/characters.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The record starts zeroed because init_character does not write every field: joined and reserved
// stay as the caller left them.
CharacterRecord fresh_character(int character) {
    CharacterRecord record{};
    init_character(character, record);
    return record;
}

// A record full of a byte pattern, to see which fields a call writes.
CharacterRecord patterned_record() {
    CharacterRecord record;
    std::memset(&record, 0x5A, sizeof record);
    return record;
}

// The row is handed over uninitialised, so growth_row has to fill every field, even for numbers
// outside the table.
GrowthRow row_at(int growth_class, int level) {
    GrowthRow row;
    growth_row(static_cast<int16_t>(growth_class), static_cast<int16_t>(level), row);
    return row;
}

// Compares raw bytes, padding included. That suits the tests here, which compare a record with an
// earlier copy of itself; two records built separately could differ in padding alone.
bool same_record(const CharacterRecord& a, const CharacterRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The threshold is a parameter because empty rows come in two kinds: -1 marks a row that cannot be
// reached, while 0 marks an empty row that any experience total satisfies.
void expect_empty_row(const GrowthRow& row, int32_t experience_needed) {
    EXPECT_EQ(row.attack, 0);
    EXPECT_EQ(row.defence, 0);
    EXPECT_EQ(row.speed, 0);
    EXPECT_EQ(row.skill_learned, 0);
    EXPECT_EQ(row.max_hp, 0);
    for (int i = 0; i < skill_slots; ++i) EXPECT_EQ(row.skill_uses_max[i], 0) << "slot " << i;
    EXPECT_EQ(row.experience_needed, experience_needed);
}

// ---- character set-up ------------------------------------------------------

TEST(InitCharacter, SetsUpEachCharacterFromItsDefaultsAndStartingRow) {
    // Array entries left out of a case are zero, which here means an empty skill slot or no uses.
    // One hp column and one uses column serve for both the current value and its maximum, since a
    // new character starts full.
    struct Case {
        int character;
        int16_t growth_class, name_number, graphic, level, weapon, armor;
        int16_t skills[skill_slots];
        int16_t hp, attack, defence, speed;
        int16_t uses[skill_slots];
        int32_t experience;
    };
    // Character numbers count from 0 and growth classes from 1. The last character enters at level
    // 14, so its stats and its 30000 experience are those of row 14 of class 4, not of row 0.
    const Case cases[] = {
        {0, 1, 1, 1, 0, 1, 1, {2, 1, 3}, 15, 4, 2, 3, {0, 0, 1}, 0},
        {1, 2, 2, 2, 0, 7, 7, {2, 1, 7}, 14, 2, 1, 4, {0, 0, 3}, 0},
        {2, 3, 3, 3, 0, 13, 13, {2, 1, 5}, 20, 6, 2, 3, {0, 0, 3}, 0},
        {3, 4, 4, 4, 14, 19, 19, {2, 1, 43, 44, 45}, 165, 20, 7, 5, {0, 0, 5, 5, 5}, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.character);
        // With the pattern underneath, a field that init_character forgets reads 0x5A5A and not a
        // plausible zero.
        CharacterRecord record = patterned_record();
        init_character(c.character, record);

        EXPECT_EQ(record.growth_class, c.growth_class);
        EXPECT_EQ(record.name_number, c.name_number);
        EXPECT_EQ(record.graphic, c.graphic);
        EXPECT_EQ(record.battle_graphic, c.graphic);
        EXPECT_EQ(record.level, c.level);
        EXPECT_EQ(record.weapon, c.weapon);
        EXPECT_EQ(record.armor, c.armor);
        EXPECT_EQ(record.hp, c.hp);
        EXPECT_EQ(record.max_hp, c.hp);
        EXPECT_EQ(record.attack, c.attack);
        EXPECT_EQ(record.defence, c.defence);
        EXPECT_EQ(record.speed, c.speed);
        EXPECT_EQ(record.experience, c.experience);
        for (int i = 0; i < skill_slots; ++i) {
            EXPECT_EQ(record.skills[i], c.skills[i]) << "slot " << i;
            EXPECT_EQ(record.skill_uses[i], c.uses[i]) << "slot " << i;
            EXPECT_EQ(record.skill_uses_max[i], c.uses[i]) << "slot " << i;
        }
        // The caller owns these two.
        EXPECT_EQ(record.joined, 0x5A5A);
        EXPECT_EQ(record.reserved, 0x5A5A);

        // Entering exactly at its own level's threshold, nothing more happens.
        CharacterRecord before = record;
        // Character 3 holds 30000 experience and level 15 needs 40000, so the climb has to stop
        // before its first step and change no byte.
        EXPECT_EQ(apply_level_ups(record), 0);
        EXPECT_TRUE(same_record(record, before));
    }
}

TEST(InitCharacter, LeavesTheRecordAloneForNumbersThatNameNoCharacter) {
    // 4 is the first number past the four characters; the others are negative or far too large.
    for (int character : {-1, -32768, 4, 23, 100000}) {
        SCOPED_TRACE(testing::Message() << "character " << character);
        CharacterRecord record = patterned_record();
        const CharacterRecord before = record;
        init_character(character, record);
        EXPECT_TRUE(same_record(record, before));
    }
}

// ---- levelling ---------------------------------------------------------------

TEST(ApplyLevelUps, FirstLevelLearnsHealWithoutHealingOrAddingUses) {
    CharacterRecord record = fresh_character(0);
    // Exactly the threshold of level 1. The maximum hp rises from 15 to 22 while the current hp
    // stays at 15, and the new skill in slot 3 may hold one use but starts with none.
    record.experience = 5;

    EXPECT_EQ(apply_level_ups(record), 1);
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.skills[3], 4);
    EXPECT_EQ(record.hp, 15);
    EXPECT_EQ(record.max_hp, 22);
    EXPECT_EQ(record.attack, 6);
    EXPECT_EQ(record.defence, 2);
    EXPECT_EQ(record.speed, 4);
    EXPECT_EQ(record.skill_uses_max[3], 1);
    EXPECT_EQ(record.skill_uses[3], 0);
    EXPECT_EQ(record.skill_uses[2], 1);
}

TEST(ApplyLevelUps, ReachesALevelAtItsThresholdAndNotOnePointBelow) {
    struct Case {
        int character;
        int32_t experience;
        int16_t level;
        int learned;
    };
    // Each pair sits one point below a threshold and then on it. At 218 the character stops at
    // level 4 but the call still returns 1, because level 1 taught a skill on the way.
    const Case cases[] = {
        {0, 4, 0, 0}, {0, 5, 1, 1}, {0, 218, 4, 1}, {0, 219, 5, 1},
        {3, 39999, 14, 0}, {3, 40000, 15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.character << " experience " << c.experience);
        CharacterRecord record = fresh_character(c.character);
        record.experience = c.experience;
        EXPECT_EQ(apply_level_ups(record), c.learned);
        EXPECT_EQ(record.level, c.level);
    }
}

TEST(ApplyLevelUps, ReportsOnlyLearnedSkillsNotLevels) {
    CharacterRecord record = fresh_character(0);
    record.experience = 5;
    apply_level_ups(record);

    // The skill of level 1 was taken by the first call, so this second climb gains three levels
    // and still returns 0. Callers cannot use the result to tell whether a level was gained.
    record.experience = row_at(1, 4).experience_needed;  // levels 2..4 teach nothing
    EXPECT_EQ(apply_level_ups(record), 0);
    EXPECT_EQ(record.level, 4);
}

TEST(ApplyLevelUps, ClimbsToTheTopLearningEachSkillInTurn) {
    struct Case {
        int character;
        int16_t attack, defence, speed, max_hp;
        int16_t skills[skill_slots];
        // Uses are lowered to the new maximum but never refilled. Character 0 loses its one use in
        // slot 2 because that maximum drops to 0 at level 19, while character 2 keeps its 3
        // because its maximum there grows to 30.
        int16_t uses[skill_slots];  // what is left of the starting uses
    };
    const Case cases[] = {
        {0, 135, 90, 100, 550, {2, 1, 3, 4, 11, 20, 5, 19, 25, 55}, {}},
        {1, 80, 50, 200, 550, {2, 1, 7, 4, 13, 21, 20, 23, 22, 24}, {}},
        {2, 150, 65, 35, 600, {2, 1, 5, 16, 12, 17, 90, 46, 35, 18}, {0, 0, 3}},
        {3, 90, 30, 15, 700, {2, 1, 43, 44, 45, 42, 54, 41, 56, 89}, {0, 0, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.character);
        CharacterRecord record = fresh_character(c.character);
        const int16_t starting_hp = record.hp;
        // Far above the highest threshold in the table, 10400000, so the end of the table stops
        // the climb and not a lack of experience.
        record.experience = 99999999;

        // The result is a flag and not a count: character 0 learns seven skills here and the call
        // still returns 1.
        EXPECT_EQ(apply_level_ups(record), 1);
        EXPECT_EQ(record.level, highest_level);
        EXPECT_EQ(record.attack, c.attack);
        EXPECT_EQ(record.defence, c.defence);
        EXPECT_EQ(record.speed, c.speed);
        EXPECT_EQ(record.max_hp, c.max_hp);
        EXPECT_EQ(record.hp, starting_hp);
        for (int i = 0; i < skill_slots; ++i) {
            EXPECT_EQ(record.skills[i], c.skills[i]) << "slot " << i;
            EXPECT_EQ(record.skill_uses[i], c.uses[i]) << "slot " << i;
        }
    }
}

TEST(ApplyLevelUps, StopsAtTheTopLevel) {
    for (int character = 0; character < character_count; ++character) {
        SCOPED_TRACE(testing::Message() << "character " << character);
        CharacterRecord record = fresh_character(character);
        // Only the level is raised; the stats stay those of the starting row. Had the call copied
        // the top row again, attack and the rest would change and the comparison would fail.
        record.level = highest_level;
        record.experience = 99999999;
        const CharacterRecord before = record;
        EXPECT_EQ(apply_level_ups(record), 0);
        EXPECT_TRUE(same_record(record, before));
    }
}

TEST(ApplyLevelUps, LowersHpAndUsesAboveTheNewMaxima) {
    CharacterRecord record = fresh_character(0);
    // Each value is put above its maximum at level 1: hp 99 drops to 22, slot 2 goes from 7 uses
    // to 1, and slot 5, whose maximum is still 0, loses all 3.
    record.hp = 99;
    record.skill_uses[2] = 7;
    record.skill_uses[5] = 3;  // a slot that is not counted yet
    record.experience = 5;

    apply_level_ups(record);
    EXPECT_EQ(record.hp, 22);
    EXPECT_EQ(record.skill_uses[2], 1);
    EXPECT_EQ(record.skill_uses[5], 0);
}

TEST(ApplyLevelUps, DropsASkillWhenEverySlotIsTaken) {
    CharacterRecord record = fresh_character(0);
    // Slots 0 to 2 hold the starting skills, so filling the rest leaves no free place. The level
    // must still rise, nothing may be overwritten, and the result is 0 because no skill was
    // stored.
    for (int i = 3; i < skill_slots; ++i) record.skills[i] = 99;
    record.experience = 5;

    EXPECT_EQ(apply_level_ups(record), 0);
    EXPECT_EQ(record.level, 1);
    for (int i = 3; i < skill_slots; ++i) EXPECT_EQ(record.skills[i], 99) << "slot " << i;
}

TEST(ApplyLevelUps, StopsWhereADamagedRecordPointsPastTheTable) {
    struct Case {
        int16_t growth_class, level;
        int32_t experience;
        int16_t final_level;
    };
    // Classes run from 1 to 4 and table levels from 0 to 98. Level 98 has no next row, and 32767
    // has no next value in 16 bits. Starting at 50 skips the unreachable row directly after the
    // top; the rows from 51 on need 0 experience, so the climb runs to 98 and ends at the table's
    // edge.
    const Case cases[] = {
        {0, 0, 99999999, 0},
        {5, 3, 99999999, 3},
        {-1, 10, 99999999, 10},
        {1, -5, 99999999, -5},
        {1, 98, 99999999, 98},
        {1, 32767, 99999999, 32767},
        {1, 50, 0, 98},  // the zero rows after the top are reachable; the climb still ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.growth_class << " level " << c.level);
        CharacterRecord record = fresh_character(0);
        record.growth_class = c.growth_class;
        record.level = c.level;
        record.experience = c.experience;
        EXPECT_EQ(apply_level_ups(record), 0);
        EXPECT_EQ(record.level, c.final_level);
    }
}

// ---- names -----------------------------------------------------------------

TEST(CharacterName, WrapsAnyNumberOntoTheTable) {
    struct Case {
        int16_t number;
        const char* name;
    };
    // The table has 11 entries and the number is read as unsigned: 12 % 11 is 1, and -1 becomes
    // 65535, whose remainder is 8. A signed remainder would give -1 and index before the table.
    const Case cases[] = {
        {0, ""}, {1, "ナフタリス"}, {2, "メレナ"}, {3, "ウィン"}, {4, "男前仙人"},
        {5, "アルシア"}, {6, "ロザル"}, {7, "スレイヤ"}, {8, "ゴッド"},
        {9, ""}, {10, ""}, {11, ""}, {12, "ナフタリス"},
        {-1, "ゴッド"},  // read as 65535
    };
    for (const Case& c : cases) EXPECT_STREQ(character_name(c.number), c.name) << "number " << c.number;
}

// ---- the growth table --------------------------------------------------------

TEST(GrowthRow, GivesTheUnreachableRowOutsideTheTable) {
    // One step outside each edge, with extremes besides: classes 0 and 5, levels -1 and 99. The
    // threshold of -1 sets these rows apart from the empty rows inside the table, which have 0.
    const int16_t cases[][2] = {{0, 0}, {5, 0}, {-1, 10}, {1, -1}, {1, 99}, {4, 32767}, {-32768, -32768}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c[0] << " level " << c[1]);
        GrowthRow row;
        std::memset(&row, 0x5A, sizeof row);
        growth_row(c[0], c[1], row);
        expect_empty_row(row, -1);
    }
    // The edges themselves are still table rows.
    expect_empty_row(row_at(1, 98), 0);
    expect_empty_row(row_at(4, 98), 0);
    EXPECT_EQ(row_at(4, 0).attack, 20);
}

// One pinned row of the growth table. The first two slots are left out because their maxima are
// zero at every real level, so uses[i] belongs to slot i + 2.
struct TellingRow {
    int growth_class, level;
    int16_t attack, defence, speed, max_hp;
    int16_t uses[8];  // slots 2..9
    int32_t experience;
};

// Mostly the first levels, every tenth one and the top. The class 4 rows below 14 repeat the same
// stats, as its character starts at level 14 and only climbs from there.
const TellingRow telling_rows[] = {
    {1, 0, 4, 2, 3, 15, {1, 0, 0, 0, 0, 0, 0, 0}, 0},
    {1, 1, 6, 2, 4, 22, {1, 1, 0, 0, 0, 0, 0, 0}, 5},
    {1, 5, 11, 4, 8, 45, {1, 5, 1, 0, 0, 0, 0, 0}, 219},
    {1, 10, 25, 10, 17, 95, {3, 9, 3, 4, 4, 0, 0, 0}, 2981},
    {1, 20, 67, 36, 61, 279, {0, 16, 7, 11, 15, 4, 6, 0}, 280000},
    {1, 30, 97, 52, 76, 360, {0, 21, 11, 15, 21, 6, 10, 0}, 2400000},
    {1, 40, 117, 72, 86, 460, {0, 31, 16, 20, 31, 11, 15, 0}, 6400000},
    {1, 49, 135, 90, 100, 550, {0, 40, 20, 25, 40, 15, 20, 0}, 10000000},
    {2, 0, 2, 1, 4, 14, {3, 0, 0, 0, 0, 0, 0, 0}, 0},
    {2, 1, 3, 1, 6, 19, {5, 0, 0, 0, 0, 0, 0, 0}, 7},
    {2, 5, 5, 3, 18, 40, {8, 3, 0, 0, 0, 0, 0, 0}, 231},
    {2, 10, 16, 9, 47, 86, {15, 5, 5, 3, 0, 0, 0, 0}, 3120},
    {2, 20, 29, 18, 111, 259, {0, 11, 0, 15, 6, 12, 9, 6}, 320000},
    {2, 30, 42, 26, 152, 360, {0, 16, 0, 26, 11, 21, 16, 11}, 2800000},
    {2, 40, 62, 37, 172, 460, {0, 26, 0, 36, 16, 31, 21, 16}, 6800000},
    {2, 49, 80, 50, 200, 550, {0, 35, 0, 45, 20, 40, 25, 20}, 10400000},
    {3, 0, 6, 2, 3, 20, {3, 0, 0, 0, 0, 0, 0, 0}, 0},
    {3, 1, 8, 3, 4, 27, {4, 0, 0, 0, 0, 0, 0, 0}, 45},
    {3, 5, 16, 5, 7, 62, {5, 6, 3, 0, 0, 0, 0, 0}, 412},
    {3, 10, 29, 10, 10, 103, {7, 9, 6, 3, 0, 0, 0, 0}, 2774},
    {3, 20, 74, 24, 17, 310, {11, 15, 0, 12, 8, 0, 8, 0}, 300000},
    {3, 30, 112, 37, 25, 410, {16, 21, 0, 0, 10, 0, 16, 0}, 2500000},
    {3, 40, 132, 52, 30, 510, {21, 31, 0, 0, 15, 0, 21, 0}, 6500000},
    {3, 49, 150, 65, 35, 600, {30, 40, 0, 0, 20, 0, 25, 0}, 10100000},
    {4, 0, 20, 7, 5, 165, {5, 5, 5, 0, 0, 0, 0, 0}, 0},
    {4, 6, 20, 7, 5, 165, {5, 5, 5, 0, 0, 0, 0, 0}, 0},
    {4, 12, 20, 7, 5, 165, {5, 5, 5, 0, 0, 0, 0, 0}, 0},
    {4, 13, 20, 7, 5, 165, {5, 5, 5, 0, 0, 0, 0, 0}, 20000},
    {4, 14, 20, 7, 5, 165, {5, 5, 5, 0, 0, 0, 0, 0}, 30000},
    {4, 15, 22, 7, 6, 197, {10, 10, 10, 5, 0, 0, 0, 0}, 40000},
    {4, 20, 32, 7, 7, 340, {30, 30, 30, 30, 0, 15, 1, 0}, 100000},
    {4, 30, 52, 16, 11, 510, {41, 41, 41, 41, 0, 41, 6, 0}, 2600000},
    {4, 40, 72, 25, 13, 610, {46, 46, 46, 46, 0, 46, 8, 0}, 6600000},
    {4, 49, 90, 30, 15, 700, {50, 50, 50, 50, 0, 50, 10, 0}, 10200000},
};

// Says that a class learns a skill on reaching a level.
struct LearnedSkill {
    int growth_class, level;
    int16_t skill;
};

// Entries of one class must stay in ascending level order, because the table test hands out slots
// in this order, just as a climbing character fills them. With the starting skills, each class
// comes to exactly ten: 3 + 7 for classes 1 to 3 and 5 + 5 for class 4.
const LearnedSkill learned_skills[] = {
    {1, 1, 4}, {1, 5, 11}, {1, 8, 20}, {1, 9, 5}, {1, 13, 19}, {1, 15, 25}, {1, 18, 55},
    {2, 2, 4}, {2, 7, 13}, {2, 10, 21}, {2, 12, 20}, {2, 13, 23}, {2, 15, 22}, {2, 17, 24},
    {3, 2, 16}, {3, 5, 12}, {3, 8, 17}, {3, 11, 90}, {3, 13, 46}, {3, 15, 35}, {3, 17, 18},
    {4, 15, 42}, {4, 16, 54}, {4, 18, 41}, {4, 20, 56}, {4, 30, 89},
};

// Slots whose maximum falls to 0 at the given level, freeing the skill from counting.
const int freed_slots[][3] = {{1, 2, 19}, {2, 2, 11}, {2, 4, 16}, {3, 4, 16}, {3, 7, 20}, {3, 5, 29}};
// Learned skills that are never counted at all.
const int uncounted_slots[][2] = {{1, 9}, {3, 9}, {4, 6}, {4, 9}};

TEST(GrowthTable, KeepsTheTellingRowsAndTheRulesBetweenThem) {
    for (const TellingRow& t : telling_rows) {
        SCOPED_TRACE(testing::Message() << "class " << t.growth_class << " level " << t.level);
        const GrowthRow row = row_at(t.growth_class, t.level);
        EXPECT_EQ(row.attack, t.attack);
        EXPECT_EQ(row.defence, t.defence);
        EXPECT_EQ(row.speed, t.speed);
        EXPECT_EQ(row.max_hp, t.max_hp);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(row.skill_uses_max[2 + i], t.uses[i]) << "slot " << 2 + i;
        EXPECT_EQ(row.experience_needed, t.experience);
    }
    // Level 19 is the last one before thresholds become multiples of 10000, so the rules below say
    // little about it and its values are pinned here.
    const int32_t level_19_thresholds[] = {183277, 206872, 185194, 80000};
    for (int c = 1; c <= growth_classes; ++c) EXPECT_EQ(row_at(c, 19).experience_needed, level_19_thresholds[c - 1]);
    // One point less than the 36 of level 20. This is the only place where a stat falls, and the
    // loop below leaves it out of the defence check.
    EXPECT_EQ(row_at(1, 21).defence, 35);

    for (int c = 1; c <= growth_classes; ++c) {
        // Which level fills each slot: the starting skills, then the learned ones in level order.
        const CharacterRecord start = fresh_character(c - 1);
        // Everything below relies on character c - 1 belonging to class c, so a mismatch ends the
        // test at once.
        ASSERT_EQ(start.growth_class, c);
        // For class 1 this becomes 0, 0, 0 for the starting skills and then 1, 5, 8, 9, 13, 15,
        // 18.
        int fill_level[skill_slots] = {};
        int filled = 0;
        while (filled < skill_slots && start.skills[filled] != 0) fill_level[filled++] = 0;
        for (const LearnedSkill& s : learned_skills)
            if (s.growth_class == c && filled < skill_slots) fill_level[filled++] = s.level;
        // An unfilled slot would keep level 0 and be mistaken for a starting skill.
        ASSERT_EQ(filled, skill_slots);

        for (int slot = 2; slot < skill_slots; ++slot) {
            SCOPED_TRACE(testing::Message() << "class " << c << " slot " << slot);
            bool counted = true;
            // One past the top means the slot is never freed, since no level in the loop reaches
            // it.
            int freed_at = highest_level + 1;
            for (const auto& u : uncounted_slots)
                if (u[0] == c && u[1] == slot) counted = false;
            for (const auto& f : freed_slots)
                if (f[0] == c && f[1] == slot) freed_at = f[2];

            // Rows pinned above may start a skill higher than the general limit of 3: class 4
            // learns one at level 15 with a maximum of 5. Such levels are exempt from the limit
            // because their exact value is already checked.
            bool fill_level_is_telling = false;
            for (const TellingRow& t : telling_rows)
                if (t.growth_class == c && t.level == fill_level[slot]) fill_level_is_telling = true;

            for (int level = 0; level <= highest_level; ++level) {
                SCOPED_TRACE(testing::Message() << "level " << level);
                const int16_t max = row_at(c, level).skill_uses_max[slot];
                // A slot's maximum is zero before its skill is learned and again once it is freed.
                // Slot 2 of class 1 is filled at level 0 and freed at 19, so it must be positive
                // from 0 to 18 and zero from 19 on.
                if (!counted || level < fill_level[slot] || level >= freed_at) {
                    EXPECT_EQ(max, 0);
                } else if (level == fill_level[slot]) {
                    EXPECT_GT(max, 0);
                    // A freshly learned skill starts with few uses and grows.
                    if (fill_level[slot] > 0 && !fill_level_is_telling) {
                        EXPECT_LE(max, 3);
                    }
                } else {
                    // While a slot is counted its maximum may stand still but not fall, so gaining
                    // a level costs no uses.
                    EXPECT_GE(max, row_at(c, level - 1).skill_uses_max[slot]);
                }
            }
        }

        for (int level = 0; level <= highest_level; ++level) {
            SCOPED_TRACE(testing::Message() << "class " << c << " level " << level);
            const GrowthRow row = row_at(c, level);
            EXPECT_EQ(row.skill_uses_max[0], 0);
            EXPECT_EQ(row.skill_uses_max[1], 0);
            // A negative threshold is kept for rows that cannot be entered, so no real level may
            // have one.
            EXPECT_GE(row.experience_needed, 0);

            // Stays 0 when the list has no entry for this level, so a skill in the table that the
            // list lacks fails just like a missing one.
            int16_t scheduled = 0;
            for (const LearnedSkill& s : learned_skills)
                if (s.growth_class == c && s.level == level) scheduled = s.skill;
            EXPECT_EQ(row.skill_learned, scheduled);

            // Level 0 has no row before it to compare with.
            if (level == 0) continue;
            const GrowthRow previous = row_at(c, level - 1);
            EXPECT_GE(row.attack, previous.attack);
            if (!(c == 1 && level == 21)) {
                EXPECT_GE(row.defence, previous.defence);
            }
            EXPECT_GE(row.speed, previous.speed);
            EXPECT_GE(row.max_hp, previous.max_hp);
            EXPECT_GE(row.experience_needed, previous.experience_needed);
            if (level >= 20) {
                EXPECT_EQ(row.experience_needed % 10000, 0);
            }
            // The bounds start at 21 because the step into level 20 can be smaller: class 4 goes
            // from 80000 to 100000, only 20000.
            if (level >= 21) {
                EXPECT_GE(row.experience_needed - previous.experience_needed, 50000);
                EXPECT_LE(row.experience_needed - previous.experience_needed, 400000);
            }
        }

        SCOPED_TRACE(testing::Message() << "class " << c << " past the top");
        // The row directly after the top is what ends a normal climb: its -1 stops even a
        // character with more experience than any level needs.
        expect_empty_row(row_at(c, highest_level + 1), -1);
        // The remaining rows are plain zeros. They can be entered only from a level already past
        // the top, as in the damaged-record case that starts at 50.
        for (int level = highest_level + 2; level < growth_levels; ++level) expect_empty_row(row_at(c, level), 0);
    }
}

}  // namespace
