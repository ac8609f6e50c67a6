// Keyboard sampling: counting, the press edge, and the configured keys.
#include "app/input.h"

#include "platform/platform.h"

#include <gtest/gtest.h>

namespace {

// Checks key sampling by feeding in held key codes by hand. The tests set the decide and cancel
// codes with init_input, choose the held keys with hold and call sample_input once for each frame.
// Counts and press edges move with the sampling, not with hold.
void hold(std::initializer_list<int32_t> keys) { set_held_keys(keys.begin(), int(keys.size())); }

TEST(Input, HeldKeyCountsToTwentyAndPressesOnce) {
    init_input(90, 88);
    hold({vk::up, vk::down, vk::left, vk::right, 90, 88});
    for (int frame = 1; frame <= 25; ++frame) {
        sample_input();
        for (int key = 0; key < input_key_count; ++key) {
            // The count stops at 20, which 25 frames go well past, and the press shows on frame 1
            // alone.
            EXPECT_EQ(input_state.hold_count[key], frame < 20 ? frame : 20) << "frame " << frame << " key " << key;
            EXPECT_EQ(input_state.pressed[key], frame == 1 ? 1 : 0) << "frame " << frame << " key " << key;
        }
    }
    hold({});
    sample_input();
    for (int key = 0; key < input_key_count; ++key) {
        EXPECT_EQ(input_state.hold_count[key], 0);
        // previous_count keeps the count of the sample before, here the 20 reached while held.
        EXPECT_EQ(input_state.previous_count[key], 20);
    }
}

TEST(Input, ReleaseForOneSampleRestartsTheCount) {
    init_input(90, 88);
    hold({90});
    sample_input();
    sample_input();
    hold({});
    sample_input();
    hold({90});
    sample_input();
    EXPECT_EQ(input_state.pressed[KeyDecide], 1);
    EXPECT_EQ(input_state.hold_count[KeyDecide], 1);
}

TEST(Input, RepeatingReaderFiresOnFirstFrameThenFromSixteenth) {
    init_input(90, 88);
    hold({vk::down});
    std::vector<int> fired;
    for (int frame = 1; frame <= 18; ++frame) {
        sample_input();
        if (key_repeats(KeyDown)) fired.push_back(frame);
    }
    // Silent on frames 2 to 15, then firing on each frame.
    EXPECT_EQ(fired, (std::vector<int>{1, 16, 17, 18}));
}

TEST(Input, EqualDecideAndCancelCodesReportAlike) {
    init_input(65, 65);
    hold({65});
    sample_input();
    EXPECT_EQ(input_state.pressed[KeyDecide], 1);
    EXPECT_EQ(input_state.pressed[KeyCancel], 1);
    EXPECT_EQ(input_state.hold_count[KeyDecide], input_state.hold_count[KeyCancel]);
    hold({});
}

}  // namespace
