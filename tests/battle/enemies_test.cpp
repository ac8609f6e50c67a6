// Enemy kinds, groups, the random choice of a group and the enemy's battle record.
#include "battle/enemies.h"

#include "app/random.h"
#include "data/saved_state.h"
#include "field/tile_grid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Filling the record with 0x5A first exposes a field that the lookup fails to write: a 16-bit one
// would read 23130 instead of passing by chance as 0.
EnemyRecord kind_at(int32_t number) {
    EnemyRecord record;
    std::memset(&record, 0x5A, sizeof record);
    lookup_enemy(number, record);
    return record;
}

// A number outside 1 to 88 quietly gives group 1, so a mistyped group number does not fail here by
// itself.
EnemyGroup group_at(int32_t number) {
    EnemyGroup group;
    lookup_group(number, group);
    return group;
}

// The size packs two numbers of four bits, width above height: 0x21 is two cells wide and one
// tall, and 0x23 is two wide and three tall.
int width_of(const EnemyRecord& kind) { return (kind.size >> 4) & 15; }
int height_of(const EnemyRecord& kind) { return kind.size & 15; }

// Position matters: the same kinds standing in a different order make a different group.
bool same_group(const EnemyGroup& a, const EnemyGroup& b) {
    return std::memcmp(a.enemies, b.enemies, sizeof a.enemies) == 0;
}

// The empty kind is not all zeros. Its five percentages are 100, the value that changes nothing,
// while its numbers, skills, weights and uses are 0.
void expect_empty_kind(const EnemyRecord& kind) {
    EXPECT_STREQ(kind.name, "");
    EXPECT_EQ(kind.sprite_cell, 0);
    EXPECT_EQ(kind.attack_icon, 0);
    EXPECT_EQ(kind.hp, 0);
    EXPECT_EQ(kind.attack, 0);
    EXPECT_EQ(kind.defence, 0);
    EXPECT_EQ(kind.speed, 0);
    EXPECT_EQ(kind.sheet, 0);
    EXPECT_EQ(kind.size, 0);
    for (int i = 0; i < skill_slots; ++i) {
        EXPECT_EQ(kind.skills[i], 0);
        EXPECT_EQ(kind.weights[i], 0);
        EXPECT_EQ(kind.skill_uses[i], 0);
    }
    EXPECT_EQ(kind.attack_pct, 100);
    EXPECT_EQ(kind.damage_taken_pct, 100);
    EXPECT_EQ(kind.speed_pct, 100);
    EXPECT_EQ(kind.magic_taken_pct, 100);
    EXPECT_EQ(kind.recovery_pct, 100);
    EXPECT_EQ(kind.experience, 0);
    EXPECT_EQ(kind.gold, 0);
}

// ---- lookups -----------------------------------------------------------------------------

TEST(LookupEnemy, NumbersWrapModulo74OntoTheEmptyKind) {
    // 0, 74 and 148 all leave remainder 0, the number of the empty kind, and 75 below leaves 1,
    // the first real kind.
    expect_empty_kind(kind_at(0));
    expect_empty_kind(kind_at(74));
    expect_empty_kind(kind_at(148));

    EXPECT_STREQ(kind_at(75).name, "おネズ");
    // -1 is read as 4294967295, which is 43 modulo 74.
    EXPECT_STREQ(kind_at(-1).name, "闇の住人");
}

TEST(LookupGroup, NumbersOutside1To88GiveGroup1) {
    const EnemyGroup one = {{1, 0, 0, 0}};
    for (int32_t number : {0, 89, -1, 1000}) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(same_group(group_at(number), one));
    }
    // Groups inside the range, the last one included, keep each kind in its own position: group 76
    // has kind 61 alone at position 2, with zeros around it.
    EXPECT_TRUE(same_group(group_at(76), EnemyGroup{{0, 0, 61, 0}}));
    EXPECT_TRUE(same_group(group_at(88), EnemyGroup{{0, 73, 0, 0}}));
    EXPECT_TRUE(same_group(group_at(42), EnemyGroup{{32, 32, 32, 33}}));
}

// ---- the random group ----------------------------------------------------------------------

// The leader stands on one tile of an otherwise empty grid; globals are put back afterwards.
class RandomGroup : public testing::Test {
protected:
    // The whole globals are copied, since the tests write to both. Clearing the grid gives every
    // tile code 0, which leaves the choice of row to the zone.
    void SetUp() override {
        saved_grid_ = tile_grid;
        saved_world_ = world_state;
        std::memset(&tile_grid, 0, sizeof tile_grid);
        world_state.trail_x[0] = 10;
        world_state.trail_y[0] = 20;
        // The follower stands on the sea: only the leader's tile may count.
        world_state.trail_x[1] = 11;
        world_state.trail_y[1] = 20;
        // Codes are stored row by row, so the tile at x 11, y 20 is entry 20 * map_size + 11. Code
        // 30 selects the sea row, so reading the follower's tile by mistake would fail the cases
        // where the leader stands on 0.
        tile_grid.codes[20 * map_size + 11] = 30;
    }
    void TearDown() override {
        tile_grid = saved_grid_;
        world_state = saved_world_;
    }
    // Changes only the tile at x 10, y 20, where SetUp put the leader. Move one and the other must
    // move with it.
    void leader_on(uint8_t code) { tile_grid.codes[20 * map_size + 10] = code; }

    TileGrid saved_grid_;
    WorldState saved_world_;
};

// Zone rows as the encounter design lays them out.
const std::vector<int16_t> world_row_0 = {1, 2, 3, 1, 2};
// A group named twice is drawn twice as often: 13 and 14 each take two of the seven entries, and
// 15, 9 and 10 take one each.
const std::vector<int16_t> world_row_4 = {13, 14, 13, 14, 15, 9, 10};
const std::vector<int16_t> sea_row = {57, 58, 59, 60, 61, 62, 63, 64, 55};
// Ten entries for seven groups, so 69, 70 and 71 come up twice as often as 72 to 75. This is the
// longest row, and it sets how many seeds the test below needs.
const std::vector<int16_t> rim_row = {69, 70, 71, 72, 73, 74, 75, 69, 70, 71};
const std::vector<int16_t> wall_row = {77, 78, 79, 80};
const std::vector<int16_t> depths_row = {80, 82, 83, 84, 85, 81};

TEST_F(RandomGroup, TheTileUnderTheLeaderOrTheZonePicksTheRowAndOneDrawPicksTheGroup) {
    struct Case {
        int32_t zone;
        uint8_t tile;
        const std::vector<int16_t>* row;
    };
    // The cases sit on the edges of the rules. Tiles 30 and 39 give the sea row and 40 and 79 the
    // wall row whatever the zone, while 0, 29, 80 and 255 leave the choice to the zone. Zones 0,
    // 19 and -3 fall back to the row of zone 1.
    const Case cases[] = {
        {1, 0, &world_row_0},    {5, 29, &world_row_4},  {16, 0, &rim_row},     {18, 0, &depths_row},
        {0, 0, &world_row_0},    {19, 0, &world_row_0},  {-3, 0, &world_row_0}, {1, 35, &sea_row},
        {9, 30, &sea_row},       {0, 39, &sea_row},      {1, 45, &wall_row},    {18, 40, &wall_row},
        {19, 79, &wall_row},     {5, 80, &world_row_4},  {5, 255, &world_row_4},
    };
    for (const Case& c : cases) {
        leader_on(c.tile);
        // Seeds enough to reach every entry of a ten-entry row.
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "zone " << c.zone << " tile " << int(c.tile) << " seed " << seed);
            seed_random(seed);
            // The test makes the same draw itself and takes the remainder by the row's length. A
            // draw of 23 on the ten entries of rim_row gives index 3, which is group 72. Seeding
            // again afterwards lets the function under test see that same draw.
            const int32_t expected = (*c.row)[random_number() % int32_t(c.row->size())];
            seed_random(seed);
            EnemyGroup group;
            choose_random_group(c.zone, group);
            EXPECT_TRUE(same_group(group, group_at(expected)));
            // Exactly one draw is spent.
            const int32_t after = random_number();
            // Replays the sequence with one draw thrown away; the next number must equal the one
            // that followed the choice. Had the choice used two draws, the value kept above would
            // be the third of the sequence, and a choice without a draw would have left the first.
            seed_random(seed);
            random_number();
            EXPECT_EQ(random_number(), after);
        }
    }
}

// The row of zone 1 is 1, 2, 3, 1, 2, so 6000 draws should give 2400, 2400 and 1200. The margin of
// 150 is about four standard deviations for the first two counts, and the fixed seed makes the
// result the same on each run.
TEST_F(RandomGroup, Zone1NamesTheFirstTwoGroupsTwiceAsOftenAsTheThird) {
    leader_on(0);
    seed_random(2024);
    int seen[4] = {};
    for (int i = 0; i < 6000; ++i) {
        EnemyGroup group;
        choose_random_group(1, group);
        // These groups hold one enemy whose kind number equals the group number, so the first
        // position tells which group came. The asserts also keep that number inside the four
        // counters.
        ASSERT_EQ(group.enemies[1], 0);
        ASSERT_GE(group.enemies[0], 1);
        ASSERT_LE(group.enemies[0], 3);
        ++seen[group.enemies[0]];
    }
    EXPECT_NEAR(seen[1], 2400, 150);
    EXPECT_NEAR(seen[2], 2400, 150);
    EXPECT_NEAR(seen[3], 1200, 150);
}

// ---- the enemy's battle record -------------------------------------------------------------

TEST(EnemyToCombatant, GodCarriesItsKindLookedUpSkillsAndFreshMultipliers) {
    Combatant god;
    // Filled with a pattern so that each zero expected below has to be written by
    // enemy_to_combatant and cannot be left over from the memory.
    std::memset(&god, 0x5A, sizeof god);
    enemy_to_combatant(61, god);

    EXPECT_STREQ(god.name, "ゴッド（パーマ）");
    EXPECT_EQ(god.present, 1);
    EXPECT_EQ(god.roster_index, 0);
    EXPECT_EQ(god.sprite_cell, 28);
    EXPECT_EQ(god.attack_icon, 2);
    EXPECT_EQ(god.sheet, 1);
    EXPECT_EQ(god.size, 0x23);
    EXPECT_EQ(god.experience, 0);
    EXPECT_EQ(god.gold, 0);
    EXPECT_EQ(god.hp, 15000);
    EXPECT_EQ(god.max_hp, 15000);
    EXPECT_EQ(god.attack, 540);
    EXPECT_EQ(god.defence, 50);
    EXPECT_EQ(god.speed, 80);

    const int16_t skills[skill_slots] = {69, 70, 71, 72, 73, 74, 75};
    const int16_t weights[skill_slots] = {9999, 10, 20, 20, 15, 10, 25};
    // The slots not listed are 0, so slots 1 and 4 to 6 expect no uses although they hold skills
    // with weights.
    const int16_t uses[skill_slots] = {1, 0, 5, 5};
    for (int i = 0; i < skill_slots; ++i) {
        SCOPED_TRACE(testing::Message() << "slot " << i);
        SkillRecord expected;
        lookup_skill(skills[i], expected);
        // A combatant carries the complete skill record and not just its number, so the record is
        // compared byte for byte with a fresh lookup.
        EXPECT_EQ(std::memcmp(&god.skills[i], &expected, sizeof expected), 0);
        EXPECT_EQ(god.weights[i], weights[i]);
        EXPECT_EQ(god.skill_uses[i], uses[i]);
        // At the start of a fight the uses left and their maximum are equal.
        EXPECT_EQ(god.skill_uses_max[i], uses[i]);
    }

    // In order: attack, damage taken, speed, magic taken, recovery. Only the base set comes from
    // the kind; the turn and boost sets start at 100 with no boost turns running.
    const int16_t base[percent_count] = {100, 50, 100, 50, 100};
    for (int i = 0; i < percent_count; ++i) {
        EXPECT_EQ(god.base_pct[i], base[i]);
        EXPECT_EQ(god.turn_pct[i], 100);
        EXPECT_EQ(god.boost_pct[i], 100);
        EXPECT_EQ(god.boost_turns[i], 0);
    }
    EXPECT_EQ(god.shown_amount, 0);
    EXPECT_EQ(god.pending_amount, 0);
    EXPECT_EQ(god.command, 0);
    EXPECT_EQ(god.target, 0);
    EXPECT_EQ(god.target_side, 0);
    EXPECT_EQ(god.hits_left, 0);
    EXPECT_EQ(god.done, 0);
    EXPECT_EQ(god.finished, 0);
}

// 74 wraps to 0, so both numbers name the empty kind. The record is still filled in, with present
// at 0 to mark the position as empty.
TEST(EnemyToCombatant, NumbersNamingTheEmptyKindLeaveThePositionEmpty) {
    for (int32_t number : {0, 74}) {
        SCOPED_TRACE(number);
        Combatant nobody;
        enemy_to_combatant(number, nobody);
        EXPECT_EQ(nobody.present, 0);
        EXPECT_EQ(nobody.hp, 0);
        EXPECT_STREQ(nobody.name, "");
    }
}

// ---- the whole table -----------------------------------------------------------------------

const char* const kind_names[enemy_kind_count + 1] = {
    "",
    "おネズ", "がおーん", "にゃおーん", "やみヒトデ", "チカラじまん", "ウィン", "ナイフマン", "まほーつかい",
    "うつーじん", "ゆーぽー", "フラフラワー", "はずかっピー", "スケルトーン", "スカルメイジ", "ゾンビ男",
    "スケヴァンゾンビ", "オツマミー", "プチトマ", "チューチュー", "ウィン", "ぴろりん", "ワンだほー",
    "ニャンだほー", "しろくまっス", "アイスマン", "氷竜", "うさニャン", "ごっそおさん", "バットット",
    "よい魔道士", "風の使い", "クローマン", "はぁとふる", "おハナさん", "鉄トマ", "ヘンな昆虫",
    "ファイアカクテル", "スカルヘッド", "火竜", "レッドラ", "ダークネズ", "ヘンな生き物", "闇の住人",
    "カミナリの素", "ピカウオ", "プチフーン", "海の生物", "とび花火", "チョキ！", "イカーン",
    "ダークナフタリス", "ダークメレナ", "ダークウィン", "ダーク男前", "プチ男前", "山さん", "わるい魔道士",
    "超はずかっピー", "マルコロ", "マルコロ", "ゴッド（パーマ）", "超ナイフマン", "うつーじんＥＸ",
    "スッケルトーン", "ヘンなムシ", "らぶりん", "ぴろぴろん", "ヘンなナマモノ", "スカりん", "爪のびすぎ男",
    "恋時雨（緑）", "恋時雨（黄）", "恋時雨（赤）",
};

struct FullRow {
    int number;
    int16_t cell, icon, hp, attack, defence, speed, sheet, size;
    // The same order as the arrays the tests build from a record: attack, damage taken, speed,
    // magic taken, recovery.
    int16_t pct[percent_count];
    int32_t experience, gold;
    struct {
        // A pair such as {2, 100} means skill 2 with weight 100 and 0 uses. Slots left out of a
        // row are all zeros, and the test checks them too, so an extra action in the table fails.
        int16_t skill, weight;
        int16_t uses = 0;
    } actions[skill_slots];
};

// The kinds the design fixes completely.
const FullRow full_rows[] = {
    {1, 1, 10, 4, 3, 0, 1, 0, 0x11, {100, 100, 100, 100, 100}, 1, 1, {{2, 100}}},
    {2, 2, 10, 6, 4, 0, 2, 0, 0x11, {100, 100, 100, 100, 100}, 2, 2, {{2, 100}}},
    {5, 5, 2, 50, 6, 0, 1, 0, 0x11, {100, 100, 100, 100, 100}, 10, 10, {{2, 100}}},
    {6, 6, 5, 110, 7, 0, 4, 0, 0x11, {100, 100, 100, 100, 100}, 10, 20, {{2, 65}, {5, 35, 9}}},
    {10, 10, 19, 80, 10, 5, 4, 0, 0x21, {100, 100, 100, 10, 100}, 30, 30, {{2, 60}, {8, 40, 5}}},
    {16, 0, 2, 300, 33, 1, 11, 1, 0x22, {100, 100, 100, 100, -100}, 100, 50, {{2, 25}, {12, 35}, {7, 40}}},
    {20, 2, 15, 560, 29, 2, 42, 1, 0x22, {100, 100, 100, 100, 100}, 300, 100,
     {{2, 5}, {5, 15, 9}, {12, 15, 4}, {15, 15, 4}, {16, 15, 3}, {17, 15, 5}, {18, 20}}},
    {27, 4, 18, 850, 47, 6, 200, 1, 0x22, {100, 100, 100, 100, 100}, 550, 150,
     {{2, 15}, {27, 40}, {28, 30, 9}, {29, 10, 5}, {30, 5, 2}}},
    {28, 6, 19, 3000, 65, 0, 10, 1, 0x22, {100, 100, 100, 100, 200}, 999, 250, {{2, 36}, {20, 46}, {38, 18}}},
    {40, 8, 10, 950, 100, 64, 165, 1, 0x22, {100, 100, 100, 20, 100}, 1500, 2500, {{2, 50}, {50, 50}}},
    {45, 50, 17, 735, 60, 30, 200, 0, 0x11, {100, 100, 100, 100, 100}, 500, 1, {{7, 30}, {21, 40}, {65, 30, 1}}},
    {51, 60, 3, 4500, 270, 40, 200, 0, 0x11, {100, 50, 100, 50, 100}, 7500, 10000,
     {{2, 25}, {5, 25}, {19, 25}, {66, 25}}},
    {52, 61, 4, 4200, 120, 30, 300, 0, 0x11, {300, 50, 100, 50, 100}, 7500, 10000,
     {{21, 25}, {22, 25}, {23, 25}, {24, 25}}},
    {54, 63, 6, 3500, 150, 30, 50, 0, 0x11, {100, 50, 100, 50, 100}, 5500, 7000,
     {{2, 10}, {41, 15}, {42, 15}, {44, 20}, {45, 20}, {65, 20}}},
    {61, 28, 2, 15000, 540, 50, 80, 1, 0x23, {100, 50, 100, 50, 100}, 0, 0,
     {{69, 9999, 1}, {70, 10}, {71, 20, 5}, {72, 20, 5}, {73, 15}, {74, 10}, {75, 25}}},
    {64, 65, 10, 125, 400, 0, 120, 0, 0x11, {100, 0, 100, 0, -100}, 3500, 3500, {{2, 100}}},
    {65, 40, 24, 80, 300, 0, 241, 1, 0x21, {100, 0, 100, 0, 100}, 4000, 4000, {{79, 1000, 1}, {80, 1}}},
    {66, 66, 19, 4300, 400, 18, 9999, 0, 0x11, {100, 100, 100, 100, 100}, 3500, 3500, {{2, 20}, {81, 80, 10}}},
    {69, 27, 19, 30, 400, 70, 9000, 1, 0x11, {100, 100, 100, 20, -100}, 8500, 8500, {{5, 30}, {76, 70}}},
    {71, 24, 2, 4000, 500, 0, 1, 1, 0x12, {100, 0, 100, 0, -100}, 40000, 40000, {{69, 9999, 5}, {78, 1}}},
    {72, 25, 2, 1, 4000, 0, 30000, 1, 0x12, {100, 100, 100, 100, 100}, 40000, 40000, {{83, 100}}},
    {73, 26, 2, 9999, 450, 0, 10, 1, 0x12, {100, 30, 100, 30, 100}, 40000, 40000,
     {{84, 20000, 1}, {85, 2000, 1}, {86, 200, 1}, {87, 20, 1}, {88, 1}}},
};

TEST(EnemyTable, TheFixedRowsAreExact) {
    for (const FullRow& row : full_rows) {
        SCOPED_TRACE(testing::Message() << "kind " << row.number);
        const EnemyRecord kind = kind_at(row.number);
        EXPECT_STREQ(kind.name, kind_names[row.number]);
        EXPECT_EQ(kind.sprite_cell, row.cell);
        EXPECT_EQ(kind.attack_icon, row.icon);
        EXPECT_EQ(kind.hp, row.hp);
        EXPECT_EQ(kind.attack, row.attack);
        EXPECT_EQ(kind.defence, row.defence);
        EXPECT_EQ(kind.speed, row.speed);
        EXPECT_EQ(kind.sheet, row.sheet);
        EXPECT_EQ(kind.size, row.size);
        // Gathers the five separate fields into the order of the expected rows, so that they can
        // be compared by index.
        const int16_t pct[percent_count] = {kind.attack_pct, kind.damage_taken_pct, kind.speed_pct,
                                            kind.magic_taken_pct, kind.recovery_pct};
        for (int i = 0; i < percent_count; ++i) EXPECT_EQ(pct[i], row.pct[i]) << "percentage " << i;
        EXPECT_EQ(kind.experience, row.experience);
        EXPECT_EQ(kind.gold, row.gold);
        for (int i = 0; i < skill_slots; ++i) {
            EXPECT_EQ(kind.skills[i], row.actions[i].skill) << "slot " << i;
            EXPECT_EQ(kind.weights[i], row.actions[i].weight) << "slot " << i;
            EXPECT_EQ(kind.skill_uses[i], row.actions[i].uses) << "slot " << i;
        }
    }
}

bool listed(int number, std::initializer_list<int> numbers) {
    for (int n : numbers) {
        if (n == number) return true;
    }
    return false;
}

TEST(EnemyTable, SheetsSizesPercentagesAndActionsHoldForEveryKind) {
    struct Percentages {
        int number;
        int16_t pct[percent_count];
    };
    // Only kinds that differ from 100 in some percentage are listed; one that is not listed must
    // have 100 in all five. Values may be negative, as in the magic taken by kind 11. A change to
    // a kind's percentages in the table needs a change here as well.
    const Percentages special[] = {
        {9, {100, 100, 100, 10, 100}},   {10, {100, 100, 100, 10, 100}},  {11, {100, 100, 100, -100, 100}},
        {13, {100, 100, 100, 100, -100}}, {14, {100, 100, 100, 100, -100}}, {15, {100, 100, 100, 100, -100}},
        {16, {100, 100, 100, 100, -100}}, {17, {100, 100, 100, 50, 100}},  {18, {100, 100, 100, 50, 100}},
        {19, {100, 100, 100, 50, 100}},  {21, {100, 100, 100, 50, 100}},  {28, {100, 100, 100, 100, 200}},
        {33, {100, 100, 100, 30, 100}},  {34, {100, 100, 100, -100, 100}}, {37, {100, 100, 100, 50, 100}},
        {38, {100, 100, 100, 20, -100}}, {39, {100, 100, 100, 50, 100}},  {40, {100, 100, 100, 20, 100}},
        {44, {100, 100, 100, 50, 100}},  {51, {100, 50, 100, 50, 100}},   {52, {300, 50, 100, 50, 100}},
        {53, {100, 50, 100, 50, 100}},   {54, {100, 50, 100, 50, 100}},   {55, {100, 50, 100, 50, 100}},
        {57, {100, 100, 100, 10, 100}},  {59, {100, 50, 100, 50, 100}},   {61, {100, 50, 100, 50, 100}},
        {63, {100, 100, 100, 10, 100}},  {64, {100, 0, 100, 0, -100}},    {65, {100, 0, 100, 0, 100}},
        {69, {100, 100, 100, 20, -100}}, {70, {100, 10, 100, 10, 100}},   {71, {100, 0, 100, 0, -100}},
        {73, {100, 30, 100, 30, 100}},
    };

    for (int number = 1; number <= enemy_kind_count; ++number) {
        SCOPED_TRACE(testing::Message() << "kind " << number);
        const EnemyRecord kind = kind_at(number);
        EXPECT_STREQ(kind.name, kind_names[number]);

        // The sheet must be 1 for these kinds and 0 for all others, so a new kind drawn on the
        // second sheet has to be added to this list.
        const bool second_sheet = listed(number, {16, 20, 27, 28, 40, 50, 56, 61, 65, 69, 71, 72, 73});
        EXPECT_EQ(kind.sheet, second_sheet ? 1 : 0);

        // One cell by one unless a list below says otherwise. No kind is in two of the lists, so
        // their order does not matter; a number added to a second list would silently take the
        // later size.
        int16_t size = 0x11;
        if (listed(number, {17, 30, 37, 57, 71, 72, 73})) size = 0x12;
        if (listed(number, {10, 26, 29, 31, 36, 39, 65})) size = 0x21;
        if (listed(number, {16, 20, 27, 28, 40, 50, 56})) size = 0x22;
        if (number == 61) size = 0x23;
        EXPECT_EQ(kind.size, size);

        int16_t expected[percent_count] = {100, 100, 100, 100, 100};
        for (const Percentages& p : special) {
            // Replaces the five values of 100 when the kind has an entry; without one they stand
            // as the expectation.
            if (p.number == number) std::memcpy(expected, p.pct, sizeof expected);
        }
        const int16_t pct[percent_count] = {kind.attack_pct, kind.damage_taken_pct, kind.speed_pct,
                                            kind.magic_taken_pct, kind.recovery_pct};
        for (int i = 0; i < percent_count; ++i) EXPECT_EQ(pct[i], expected[i]) << "percentage " << i;

        EXPECT_GT(kind.hp, 0);
        // A plain attack shows a real picture of the skill sheet.
        EXPECT_GE(kind.attack_icon, 1);
        EXPECT_LE(kind.attack_icon, 69);
        // Every kind can act, and every slot it may choose holds a real skill.
        int chosen_weight = 0;
        for (int i = 0; i < skill_slots; ++i) {
            EXPECT_GE(kind.weights[i], 0) << "slot " << i;
            EXPECT_GE(kind.skill_uses[i], 0) << "slot " << i;
            EXPECT_GE(kind.skills[i], 0) << "slot " << i;
            EXPECT_LT(kind.skills[i], skill_count) << "slot " << i;
            // A slot of weight 0 is never counted as a choice, so its skill number needs only to
            // be in range and its name may be empty.
            if (kind.weights[i] == 0) continue;
            chosen_weight += kind.weights[i];
            SkillRecord skill;
            lookup_skill(kind.skills[i], skill);
            EXPECT_NE(skill.name[0], '\0') << "slot " << i;
        }
        // The weights need not add up to 100: those of kind 61 come to 10099. What matters is that
        // the sum is above 0, so that there is something to choose.
        EXPECT_GT(chosen_weight, 0);
    }
}

// A kind stands at the lowest position it covers and reaches up over the ones numbered before it.
// Two cells tall at position 1 covers 0 and 1, and three tall at position 2 covers 0 to 2.
TEST(EnemyTable, TallKindsStandWhereTheirPicturesFitAndCoverOnlyEmptyPositions) {
    for (int number = 1; number <= enemy_group_count; ++number) {
        const EnemyGroup group = group_at(number);
        for (int p = 0; p < side_positions; ++p) {
            if (group.enemies[p] == 0) continue;
            SCOPED_TRACE(testing::Message() << "group " << number << " position " << p);
            const int height = height_of(kind_at(group.enemies[p]));
            if (height == 2) {
                EXPECT_TRUE(p == 1 || p == 3);
            } else if (height == 3) {
                EXPECT_EQ(p, 2);
            }
            // Must stop the test before the loop below, which would otherwise start at a negative
            // index.
            ASSERT_GE(p - (height - 1), 0);
            // In group 88, kind 73 stands at position 1 and its size 0x12 makes it two tall, so
            // the loop checks position 0, which has to be 0.
            for (int above = p - (height - 1); above < p; ++above) EXPECT_EQ(group.enemies[above], 0);
        }
    }
}

TEST(EnemyTable, PicturesFitTheirSheetsWithoutOverlapping) {
    constexpr int columns = 10, rows = 7;
    // Records which kind has claimed each cell of the two sheets. Kind numbers start at 1, so 0
    // can mean a free cell.
    int owner[2][rows][columns] = {};
    for (int number = 1; number <= enemy_kind_count; ++number) {
        SCOPED_TRACE(testing::Message() << "kind " << number);
        const EnemyRecord kind = kind_at(number);
        ASSERT_TRUE(kind.sheet == 0 || kind.sheet == 1);
        // A cell number counts ten to a row: 28, the cell of kind 61, is row 2, column 8. At two
        // wide and three tall, that picture takes columns 8 and 9 of rows 2 to 4, just reaching
        // the right edge.
        const int column = kind.sprite_cell % 10, row = kind.sprite_cell / 10;
        ASSERT_GE(kind.sprite_cell, 0);
        // This and the checks around it are asserts because the loops below index the owner grid
        // with these numbers.
        ASSERT_LE(column + width_of(kind), columns);
        ASSERT_LE(row + height_of(kind), rows);
        for (int y = row; y < row + height_of(kind); ++y) {
            for (int x = column; x < column + width_of(kind); ++x) {
                // No two kinds may share even one cell, so reusing a picture for a second kind
                // fails too. The check does not stop the test, and a shared cell then passes to
                // the later kind, so a third claim would name that one.
                EXPECT_EQ(owner[kind.sheet][y][x], 0) << "cell " << y * 10 + x << " is also kind's "
                                                      << owner[kind.sheet][y][x];
                owner[kind.sheet][y][x] = number;
            }
        }
    }
}

}  // namespace
