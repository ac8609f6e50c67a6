// Random encounters: the threshold around the rate, rough terrain, blocks without a zone.
#include "app/random.h"
#include "app/scene.h"
#include "battle/battle_scene.h"
#include "data/saved_state.h"
#include "field/encounters.h"
#include "field/map_table.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Encounter state lives in globals, so each test starts from the same ones: an open map of code 0
// tiles, every block in zone 1, and a rate of 20 as the table's second value.
class Encounters : public ::testing::Test {
protected:
    void SetUp() override {
        world_state = WorldState{};
        map_header = MapHeader{};
        map_header.map_kind = OpenMap;
        std::memset(tile_grid.codes, 0, sizeof tile_grid.codes);
        encounter_table = EncounterTable{0, 20, 0, {}};
        for (int16_t& zone : encounter_table.zones) zone = 1;
        current_scene = Scene::Field;
    }
    void TearDown() override {
        // A test may leave a battle running; ending it here keeps it from leaking into the next
        // test.
        end_battle();
        current_scene = Scene::Field;
    }
};

TEST_F(Encounters, ThresholdsLieBetweenEightyAndOneHundredNineteenPercent) {
    int lowest = 1000, highest = 0;
    seed_random(7);
    for (int i = 0; i < 400; ++i) {
        // A threshold of zero makes encounter_test draw a new one, and zero steps keep the call
        // from starting a battle.
        encounter_table.next_encounter = 0;
        encounter_table.step_count = 0;
        encounter_test(0, 0);
        lowest = std::min<int>(lowest, encounter_table.next_encounter);
        highest = std::max<int>(highest, encounter_table.next_encounter);
    }
    // With a rate of 20, 80% gives 16 and 119% gives 23.8, cut to 23. The fixed seed makes the 400
    // draws repeatable.
    EXPECT_EQ(lowest, 16);
    EXPECT_EQ(highest, 23);
}

TEST_F(Encounters, RoughTerrainCountsStepsTwiceOrThrice) {
    struct Case {
        uint8_t code;
        int16_t steps;
        bool battle;
    };
    // Code 17 counts three times: 7 steps make 21 and meet its threshold of 21. Code 3 counts
    // twice: 10 steps meet 20, but 9 make 18. Code 4 counts once, so 20 steps stay below 21.
    const Case cases[] = {{17, 7, true}, {0, 7, false}, {3, 10, true}, {3, 9, false}, {22, 11, true}, {4, 20, false}};
    for (const Case& c : cases) {
        // A case that started a battle changes the scene and the table, so both are rebuilt before
        // the next one.
        TearDown();
        SetUp();
        tile_grid.codes[0] = c.code;
        encounter_table.next_encounter = int16_t(c.code == 4 ? 21 : c.code == 17 ? 21 : 20);
        encounter_table.step_count = c.steps;
        EXPECT_EQ(encounter_test(0, 0), c.battle) << int(c.code) << " after " << c.steps;
        EXPECT_EQ(current_scene == Scene::Battle, c.battle);
        if (c.battle) {
            EXPECT_EQ(world_state.encounter_zone, 1);
            EXPECT_EQ(encounter_table.step_count, 0);
            EXPECT_EQ(encounter_table.next_encounter, 0);
        }
    }
}

TEST_F(Encounters, ABlockWithoutAZoneKeepsCountingUntilOneWithAZone) {
    encounter_table.zones[0] = 0;
    encounter_table.next_encounter = 5;
    encounter_table.step_count = 9;
    // Nine steps are past the threshold of 5, but zone 0 refuses the battle without resetting the
    // count. Blocks are eight tiles wide, so (8, 0) falls into zones[1], which has a zone.
    EXPECT_FALSE(encounter_test(0, 0));
    count_encounter_step();
    EXPECT_EQ(encounter_table.step_count, 10);
    EXPECT_TRUE(encounter_test(8, 0));  // the next block east
}

TEST_F(Encounters, MapsWithoutBattlesNeverStartOne) {
    encounter_table = EncounterTable{-1, -1, 0, {}};
    count_encounter_step();
    EXPECT_EQ(encounter_table.step_count, 0);
    encounter_table = EncounterTable{0, -1, 500, {}};
    EXPECT_FALSE(encounter_test(0, 0));
}

}  // namespace
