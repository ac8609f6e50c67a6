// Which object fires at the leader's tile: Touch before Examine, lower index first, Automatic anywhere.
#include "app/scene.h"
#include "battle/battle_scene.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "field/field_scene.h"
#include "field/map_table.h"

#include <gtest/gtest.h>

namespace {

// On the home town the scripted cases tell which object fired: 21 the inn, 22 the shop, 23 the save point.
class Triggers : public ::testing::Test {
protected:
    void SetUp() override {
        event_flags = EventFlags{};
        clear_command();
        world_state = WorldState{};
        world_state.map_number = 1;
        world_state.party[0] = 0;
        load_map();
        object_table = ObjectTable{};
        for (int i = 0; i < trail_length; ++i) {
            world_state.trail_x[i] = 10;
            world_state.trail_y[i] = 10;
        }
        field_mode = FieldMode::Walk;
    }
    void put(int index, int x, int y, Trigger trigger, int16_t show = 0, int16_t hide = 0) {
        MapObject& object = object_table.objects[index];
        object = MapObject{};
        object.enabled = 1;
        object.x = int16_t(x);
        object.y = int16_t(y);
        object.trigger = trigger;
        object.show_flag = show;
        object.hide_flag = hide;
        object.index = int16_t(index);
    }
    // Runs the check and tells which case started, or -1.
    int fired(bool stepping = false) {
        clear_command();
        check_at_leader(stepping);
        return event_command.active ? event_command.next_case : -1;
    }
};

TEST_F(Triggers, TouchWinsOverExamineWhateverTheIndexes) {
    put(21, 10, 10, Examine);
    put(22, 10, 10, Touch);
    EXPECT_EQ(fired(), 22);
}

TEST_F(Triggers, TheLowerIndexWinsAmongTouchAndAutomatic) {
    put(21, 10, 10, Touch);
    put(22, 10, 10, Touch);
    EXPECT_EQ(fired(), 21);
    put(21, 40, 40, Automatic);  // wherever it stands
    EXPECT_EQ(fired(), 21);
}

TEST_F(Triggers, ExamineWaitsUntilThePartyStops) {
    put(22, 10, 10, Examine);
    EXPECT_EQ(fired(true), -1);
    EXPECT_EQ(fired(false), 22);
}

TEST_F(Triggers, ShowAndHideFlagsDecideWhoMayFire) {
    put(21, 10, 10, Touch, 0, 600);
    put(22, 10, 10, Touch, 601);
    put(23, 10, 10, Touch);
    set_flag(600);
    EXPECT_EQ(fired(), 23);
    EXPECT_EQ(object_table.objects[21].enabled, 0);  // switched off for the rest of the stay
    set_flag(601);
    EXPECT_EQ(fired(), 22);
}

TEST_F(Triggers, WalkingOffABoundedMapWarpsToItsExit) {
    for (int i = 0; i < trail_length; ++i) world_state.trail_x[i] = 25;  // the bound is strict
    bool stepping = true;
    clear_command();
    check_at_leader(stepping);
    EXPECT_FALSE(stepping);
    EXPECT_EQ(field_mode, FieldMode::EventStart);
    EXPECT_EQ(event_command.type, CommandType::Warp);
    EXPECT_EQ(event_command.silent, 1);
    EXPECT_EQ(world_state.map_number, 0);
    EXPECT_EQ(world_state.trail_x[7], 28);
    EXPECT_EQ(world_state.previous_x, 25);
}

// The party is already placed on the exit, but the battle belongs to the tile it walked off onto.
TEST_F(Triggers, WalkingOffTestsTheEncounterWhereTheLeaderStood) {
    for (int i = 0; i < trail_length; ++i) world_state.trail_x[i] = 25;
    encounter_table = EncounterTable{1, 16, 5, {}};
    encounter_table.zones[1 * zone_grid + 3] = 3;  // the block of (25, 10)
    encounter_table.zones[3 * zone_grid + 3] = 5;  // the block of the exit, (28, 28)
    current_scene = Scene::Field;
    bool stepping = true;
    EXPECT_TRUE(check_at_leader(stepping));
    EXPECT_EQ(current_scene, Scene::Battle);
    EXPECT_EQ(world_state.encounter_zone, 3);
    end_battle();
    current_scene = Scene::Field;
}

}  // namespace
