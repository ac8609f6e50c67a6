// The event runner: the message wipe, key advance, and the yes/no cursor.
#include "app/input.h"
#include "audio/effects.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "events/script_kit.h"
#include "field/field_scene.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

namespace {

// Drives the event runner one frame at a time through event_start_frame() and event_wait_frame(),
// and reads the result back from the globals event_command, field_mode and last_effect_time.
// SetUp() leaves an empty command in EventStart, so a test that needs the waiting state sets
// field_mode to EventWait itself. Keys come in through hold(), which samples the input once per
// call: a key kept down for several frames needs one hold() per frame.
class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        clear_command();
        init_input(90, 88);
        field_mode = FieldMode::EventStart;
    }
    void TearDown() override { set_held_keys(nullptr, 0); }
    void hold(std::initializer_list<int32_t> keys) {
        set_held_keys(keys.begin(), int(keys.size()));
        sample_input();
    }
};

TEST_F(Runner, AMessageWipesInOverSixFramesAndWaitsOnTheSeventh) {
    static constexpr CommandEntry row = message(no_faces, "テスト");
    fill_command(event_command, row);
    std::vector<int> timers;
    for (int frame = 1; frame <= 7; ++frame) {
        event_start_frame();
        timers.push_back(event_command.timer);
    }
    // The timer gains 4 a frame, 6 x 4 = 24, and the seventh frame adds nothing.
    EXPECT_EQ(timers, (std::vector<int>{4, 8, 12, 16, 20, 24, 24}));
    EXPECT_EQ(field_mode, FieldMode::EventWait);
}

TEST_F(Runner, ChoiceTogglesOnPressAndEveryFrameFromTheTwentiethHeld) {
    static constexpr CommandEntry row = choice(no_faces, "はい？", "");
    fill_command(event_command, row);
    EXPECT_EQ(event_command.choice, ChoiceYes);
    field_mode = FieldMode::EventWait;
    std::vector<int> answers;
    for (int frame = 1; frame <= 22; ++frame) {
        hold({vk::down});
        event_wait_frame();
        answers.push_back(event_command.choice);
    }
    // answers counts from zero, so answers[19] is frame 20; from there on each frame flips the
    // answer.
    EXPECT_EQ(answers[0], ChoiceNo);                  // the press
    for (int frame = 2; frame <= 19; ++frame) EXPECT_EQ(answers[frame - 1], ChoiceNo) << frame;
    EXPECT_EQ(answers[19], ChoiceYes);                // the twentieth frame held
    EXPECT_EQ(answers[20], ChoiceNo);
    EXPECT_EQ(answers[21], ChoiceYes);
    hold({88});
    event_wait_frame();
    EXPECT_EQ(field_mode, FieldMode::EventWait);      // cancel does nothing in a choice
}

// The explosions and the sword's pull come with the row a message's advance brings in, right after the
// decide sound: they must get past the effect guard, or they are never heard.
TEST_F(Runner, ASceneSoundOnTheRowAfterAnAdvanceIsHeard) {
    struct Moment {
        const char* name;
        int16_t map, case_number, step;
        std::initializer_list<int16_t> flags;
    };
    const Moment moments[] = {
        {"the opening's explosion", 1, 5, 10, {}},
        {"the training's explosion", 5, 9, 9, {512}},
        {"the sword's pull", 3, 4, 4, {504, 57}},
    };
    for (const Moment& scene : moments) {
        SCOPED_TRACE(scene.name);
        event_flags = EventFlags{};
        for (int16_t flag : scene.flags) set_flag(flag);
        world_state.map_number = scene.map;
        static constexpr CommandEntry before = message(no_faces, "・・・");
        fill_command(event_command, before);
        // Set after fill_command(), these place the message in the middle of an event, so the
        // advance brings in the row under test.
        event_command.next_case = scene.case_number;
        event_command.step = scene.step;
        field_mode = FieldMode::EventWait;
        hold({90});
        // Moves the last effect a second back, so the previous moment's sound has no part in this
        // one.
        last_effect_time = clock_ms() - 1000;
        uint32_t advance = clock_ms();
        event_wait_frame();
        EXPECT_EQ(event_command.step, scene.step + 1);
        EXPECT_GT(last_effect_time, advance) << "only the decide sound was played";
        // Releases the key, so that the next moment's hold({90}) is a fresh press.
        hold({});
    }
}

}  // namespace
