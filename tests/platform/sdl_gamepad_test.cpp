// A gamepad in the window back end, played through SDL's virtual controller: its buttons, d-pad and left
// stick hold the game's keys, from before start-up or plugged in during play, and nothing once pulled out.
#include "app/input.h"
#include "app/main_loop.h"
#include "platform/platform.h"
#include "support/sdl_backend.h"

#include <SDL.h>
#include "support/in_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

// Sets buttons and axes on a virtual pad, lets the window take its messages, and reads back which
// of these keys the platform reports as down. The list holds the four arrows and two pairs of
// decide and cancel keys, 90 and 88 or 13 and 32, so a button that still held a key of the other
// pair would be noticed. Some tests go one step further and sample the game's input state. A
// change on the pad reaches the keys only after messages have been pumped, which keys_down does
// before it looks.
const int32_t game_keys[] = {vk::up, vk::down, vk::left, vk::right, 90, 88, 13, 32};

class Gamepad : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(backend_.started());
        use_gamepad_keys(90, 88);
    }

    // Goes from the highest index down, because detaching a device moves the later ones to lower
    // indices. This also removes pads left by a test that stopped early.
    void TearDown() override {
        for (int index = SDL_NumJoysticks() - 1; index >= 0; --index)
            if (SDL_JoystickIsVirtual(index)) SDL_JoystickDetachVirtual(index);
    }

    // Plugs in a controller with every standard button and axis; the handle sets them.
    static SDL_Joystick* plug_in() {
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        pad.name = "test pad";
        int index = SDL_JoystickAttachVirtualEx(&pad);
        // A negative index means the pad could not be attached; the null handle is left for the
        // caller to assert on.
        SDL_Joystick* handle = index < 0 ? nullptr : SDL_JoystickOpen(index);
        pump();
        return handle;
    }

    static void unplug(SDL_Joystick* pad) {
        // The instance id is taken while the handle is still open. It stays with the device,
        // whereas the index needed for detaching can change as pads come and go.
        SDL_JoystickID instance = SDL_JoystickInstanceID(pad);
        SDL_JoystickClose(pad);
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == instance) SDL_JoystickDetachVirtual(index);
        pump();
    }

    // Takes the window's messages as the main loop does, which is when SDL hears from controllers; the
    // window asks for them every few milliseconds, so the wait lets this pass be one that asks.
    static void pump() {
        SDL_Delay(5);
        Message message{};
        // Empties the queue; taking the messages is all that is wanted here.
        while (take_message(message)) {
        }
    }

    static std::set<int32_t> keys_down() {
        pump();
        std::set<int32_t> down;
        for (int32_t code : game_keys)
            if (async_key_state(code) & 0x8000) down.insert(code);
        return down;
    }

    // No sound, and the pad's presses count without a focused window, which SDL would otherwise want.
    SdlBackend backend_{{{"SDL_AUDIODRIVER", "dummy"},
                         {"SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1"},
                         {"ROZAL_SOUNDFONT", "/nonexistent.sf2"}}};
};

TEST_F(Gamepad, ButtonsDpadAndLeftStickHoldTheirKeys) {
    struct Case {
        const char* control;
        bool axis;
        int which;
        int value;  // pressed, or the axis position
        std::set<int32_t> down;
    };
    // The expected sets are complete, so a control that holds an extra key fails as well. The
    // stick needs a clear push: 9000 on the X axis and -12000 on the Y axis hold nothing, while
    // 30000 on the X axis does.
    const Case cases[] = {
        {"south", false, SDL_CONTROLLER_BUTTON_A, 1, {90}},
        {"east", false, SDL_CONTROLLER_BUTTON_B, 1, {88}},
        {"start", false, SDL_CONTROLLER_BUTTON_START, 1, {88}},
        {"west", false, SDL_CONTROLLER_BUTTON_X, 1, {}},
        {"d-pad up", false, SDL_CONTROLLER_BUTTON_DPAD_UP, 1, {vk::up}},
        {"d-pad down", false, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1, {vk::down}},
        {"d-pad left", false, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1, {vk::left}},
        {"d-pad right", false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1, {vk::right}},
        {"stick up", true, SDL_CONTROLLER_AXIS_LEFTY, -32768, {vk::up}},
        {"stick down", true, SDL_CONTROLLER_AXIS_LEFTY, 32767, {vk::down}},
        {"stick left", true, SDL_CONTROLLER_AXIS_LEFTX, -30000, {vk::left}},
        {"stick right", true, SDL_CONTROLLER_AXIS_LEFTX, 30000, {vk::right}},
        {"stick resting off centre", true, SDL_CONTROLLER_AXIS_LEFTX, 9000, {}},
        {"stick half way back", true, SDL_CONTROLLER_AXIS_LEFTY, -12000, {}},
        {"right stick", true, SDL_CONTROLLER_AXIS_RIGHTX, 32767, {}},
    };
    SDL_Joystick* pad = plug_in();
    ASSERT_NE(pad, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        if (c.axis)
            SDL_JoystickSetVirtualAxis(pad, c.which, Sint16(c.value));
        else
            SDL_JoystickSetVirtualButton(pad, c.which, Uint8(c.value));
        EXPECT_EQ(keys_down(), c.down);
        if (c.axis)
            SDL_JoystickSetVirtualAxis(pad, c.which, 0);
        else
            SDL_JoystickSetVirtualButton(pad, c.which, 0);
        // The control is put back and checked before the next case, so no key carries over.
        EXPECT_EQ(keys_down(), std::set<int32_t>{});
    }
    unplug(pad);
}

TEST_F(Gamepad, APadPluggedInBeforeStartUpCountsAndTheButtonsFollowTheConfiguredKeys) {
    // The fixture has already started the back end, so it is stopped to let the pad exist before
    // the next start.
    platform_stop();
    // SDL counts the users of a subsystem. This extra use keeps the virtual pad alive until
    // platform_start has taken its own, after which it is given back.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    SDL_Joystick* pad = plug_in();
    ASSERT_TRUE(platform_start(Backend::Window));
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    ASSERT_NE(pad, nullptr);

    InFolder folder("gamepad_keys");
    // The file is closed at the end of the statement, before game_init runs. It makes 13 the
    // decide key and 32 the cancel key, replacing the fixture's 90 and 88.
    std::ofstream("rozal.ini") << "[Game]\nKetteiKey=13\nCancelKey=32\n";
    game_init();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    EXPECT_EQ(keys_down(), std::set<int32_t>{13});
    sample_input();
    EXPECT_EQ(input_state.pressed[KeyDecide], 1);
    // A is let go before Start goes down, so the next set should hold 32 alone.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
    EXPECT_EQ(keys_down(), std::set<int32_t>{32});
    game_shutdown();
    unplug(pad);
}

TEST_F(Gamepad, PulledOutWhileHeldItHoldsNothingAndAnotherPadStillPlays) {
    SDL_Joystick* first = plug_in();
    SDL_Joystick* second = plug_in();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    init_input(90, 88);
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    EXPECT_EQ(keys_down(), (std::set<int32_t>{vk::up, vk::right, 90}));
    sample_input();
    EXPECT_EQ(input_state.hold_count[KeyRight], 1);

    // The pad goes while two buttons and the stick are still held, and the test sends no release
    // for them, so the back end must drop their keys itself.
    unplug(first);
    EXPECT_EQ(keys_down(), std::set<int32_t>{});
    sample_input();
    // One sample after the loss the hold counts are back at 0, including the one for right, which
    // had reached 1.
    for (int key = 0; key < input_key_count; ++key) EXPECT_EQ(input_state.hold_count[key], 0) << key;

    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, 1);
    EXPECT_EQ(keys_down(), std::set<int32_t>{88});
    unplug(second);
}

}  // namespace
