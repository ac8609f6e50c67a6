// Walking rules: the eight-frame step, the trail, diagonals, walls, wrap-around and what the key items open.
#include "app/input.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "field/field_scene.h"
#include "field/map_table.h"
#include "field/walking.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Drives walk_frame and step_party directly on a bare map. The real map 1 is loaded first and then
// overwritten with no objects, open ground and no bounds, so nothing but what a test places can
// stop a step or fire. The overwriting must follow load_map, which would undo it.
class Walking : public ::testing::Test {
protected:
    void SetUp() override {
        event_flags = EventFlags{};
        clear_command();
        world_state = WorldState{};
        world_state.map_number = 1;
        load_map();
        object_table = ObjectTable{};
        std::memset(tile_grid.codes, 0, sizeof tile_grid.codes);  // open grass everywhere
        map_header.map_kind = OpenMap;
        for (int16_t& slot : world_state.party) slot = empty_slot;
        for (int i = 0; i < 4; ++i) world_state.party[i] = int16_t(i);
        place(20, 20);
        field_mode = FieldMode::Walk;
        init_input(90, 88);
    }
    // Held keys outlive the test, so they are released here.
    void TearDown() override { set_held_keys(nullptr, 0); }

    void place(int x, int y) {
        for (int i = 0; i < trail_length; ++i) {
            world_state.trail_x[i] = int16_t(x);
            world_state.trail_y[i] = int16_t(y);
            world_state.trail_offset_x[i] = world_state.trail_offset_y[i] = 0;
        }
    }
    void hold(std::initializer_list<int32_t> keys) { set_held_keys(keys.begin(), int(keys.size())); }
    // One field frame of walking or stepping, without the drawing.
    void frame() {
        // Keys are sampled before the mode is looked at, so a key counts in the same frame. One
        // frame runs one branch: the frame that starts a step does not also call step_party.
        sample_input();
        if (field_mode == FieldMode::Walk)
            walk_frame();
        else if (field_mode == FieldMode::Step)
            step_party();
    }
    void set_tile(int x, int y, uint8_t code) { tile_grid.codes[y * map_size + x] = code; }
};

TEST_F(Walking, AStepTakesEightFramesAndTheTrailUnfoldsBehind) {
    hold({vk::right});
    for (int i = 0; i < 7; ++i) frame();
    EXPECT_EQ(field_mode, FieldMode::Step);
    // Each frame moves 32, including the one that starts the step: seven make 224, and the eighth
    // completes the 256 of a full tile.
    EXPECT_EQ(world_state.trail_offset_x[0], 224);
    frame();
    EXPECT_EQ(field_mode, FieldMode::Walk);
    EXPECT_EQ(world_state.trail_x[0], 21);
    EXPECT_EQ(world_state.previous_x, 20);
    EXPECT_EQ(world_state.check_pending, 1);
    // With the key still held, steps follow each other without a lost frame, so 16 frames are two
    // more tiles. Each trail entry takes the place of the one ahead, and the tail still waits at
    // 20.
    for (int i = 0; i < 16; ++i) frame();
    EXPECT_EQ(world_state.trail_x[0], 23);
    EXPECT_EQ(world_state.trail_x[1], 22);
    EXPECT_EQ(world_state.trail_x[2], 21);
    EXPECT_EQ(world_state.trail_x[3], 20);
    EXPECT_EQ(world_state.trail_x[7], 20);
}

TEST_F(Walking, DiagonalsDependOnlyOnTheDiagonalTile) {
    set_tile(21, 20, 40);
    set_tile(20, 21, 40);
    hold({vk::right, vk::down, vk::left, vk::up});  // left wins over right, up over down
    frame();
    EXPECT_EQ(field_mode, FieldMode::Step);
    EXPECT_EQ(world_state.trail_offset_x[0], -32);
    EXPECT_EQ(world_state.trail_offset_y[0], -32);
    // A fresh map opens the two side tiles again. With just (21, 21) blocked the party stays put;
    // it does not slide right or down instead.
    SetUp();
    set_tile(21, 21, 40);
    hold({vk::right, vk::down});
    frame();
    EXPECT_EQ(field_mode, FieldMode::Walk);
    EXPECT_EQ(world_state.trail_offset_x[0], 0);
}

TEST_F(Walking, AWallRefusesTheStepAndTheFollowersTwitch) {
    for (int i = 0; i < 3; ++i) world_state.trail_x[i + 1] = int16_t(19 - i);  // a trail already unfolded west
    set_tile(21, 20, 42);
    hold({vk::right});
    frame();
    EXPECT_EQ(field_mode, FieldMode::Walk);
    EXPECT_EQ(world_state.trail_offset_x[0], 0);
    // The follower at 19 starts towards 20 although the leader is refused, so its offset moves
    // while the leader's stays 0.
    EXPECT_EQ(world_state.trail_offset_x[1], 32);
    frame();
    EXPECT_EQ(world_state.trail_x[0], 20);
}

TEST_F(Walking, KeyItemsOpenWaterAndObstacles) {
    struct Case {
        std::initializer_list<int16_t> flags;
        uint8_t code;
        bool enters;
    };
    // The pairs sit around each limit. Without flags, codes below 30 are open; flag 61 raises the
    // limit to 40 and flag 71 to 80, and holding both gives the higher one.
    const Case cases[] = {
        {{}, 29, true}, {{}, 30, false}, {{61}, 31, true}, {{61}, 40, false}, {{71}, 79, true}, {{61, 71}, 79, true}, {{71}, 80, false},
    };
    for (const Case& c : cases) {
        // The flags are cleared along with the map, so an item from one case does not open tiles
        // in the next.
        SetUp();
        for (int16_t flag : c.flags) set_flag(flag);
        set_tile(21, 20, c.code);
        hold({vk::right});
        frame();
        EXPECT_EQ(field_mode == FieldMode::Step, c.enters) << "code " << int(c.code);
    }
}

TEST_F(Walking, TheWorldWrapsAtItsEdges) {
    place(0, 5);
    world_state.trail_x[1] = 1;
    hold({vk::left});
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_EQ(world_state.trail_x[0], 63);
    EXPECT_EQ(world_state.trail_x[1], 0);
    hold({vk::left});
    frame();
    // The follower at 0 heads for 63. The plain difference is +63, which has to be taken as one
    // tile west.
    EXPECT_EQ(world_state.trail_offset_x[1], -32);  // across the seam the follower still heads west
}

TEST_F(Walking, TheFirstFrameHoldsStillAndChecks) {
    world_state.hold_still = 1;
    world_state.check_pending = 1;
    hold({vk::right});
    // This frame uses up both marks and ignores the held key. Nothing on the bare map fires, so
    // the next frame can start the step.
    frame();
    EXPECT_EQ(field_mode, FieldMode::Walk);
    EXPECT_EQ(world_state.hold_still, 0);
    EXPECT_EQ(world_state.check_pending, 0);
    frame();
    EXPECT_EQ(field_mode, FieldMode::Step);
}

}  // namespace
