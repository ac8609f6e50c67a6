// XInput controllers as keys, read through a stand-in for XInputGetState (Wine has no controller): the
// buttons, d-pad and left stick hold the game's keys, and a controller pulled out holds nothing.
#include "platform/platform.h"
#include "platform/win32/win32_gamepad.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// keys_down asks about these codes and no others, so a key held by mistake fails a test only if it
// is in this list.
const int32_t game_keys[] = {vk::up, vk::down, vk::left, vk::right, 90, 88, 13, 32};

// The tests write these two arrays and fake_reader reads them at each call, so a change counts
// from the next call without installing the reader again.
XINPUT_GAMEPAD slots[XUSER_MAX_COUNT];
bool plugged_in[XUSER_MAX_COUNT];

// Answers as the real call does for an empty slot and a filled one. The range test stands first so
// that plugged_in is not indexed past its end. dwPacketNumber stays zero, so it never signals a
// change.
DWORD WINAPI fake_reader(DWORD slot, XINPUT_STATE* state) {
    if (slot >= XUSER_MAX_COUNT || !plugged_in[slot]) return ERROR_DEVICE_NOT_CONNECTED;
    *state = XINPUT_STATE{};
    state->Gamepad = slots[slot];
    return ERROR_SUCCESS;
}

class XInputGamepad : public testing::Test {
protected:
    void SetUp() override {
        // The arrays are globals and outlive a test, so each slot is emptied here; a controller
        // left plugged in would press keys in the next test.
        for (DWORD slot = 0; slot < XUSER_MAX_COUNT; ++slot) {
            slots[slot] = XINPUT_GAMEPAD{};
            plugged_in[slot] = false;
        }
        use_gamepad_keys(90, 88);
    }
    void TearDown() override { stop_gamepads(); }

    // A reading serves a few milliseconds; the wait makes this one new.
    static std::set<int32_t> keys_down() {
        Sleep(6);
        std::set<int32_t> down;
        for (int32_t code : game_keys)
            if (gamepad_key_down(code)) down.insert(code);
        return down;
    }
};

TEST_F(XInputGamepad, ButtonsDpadAndLeftStickHoldTheirKeys) {
    struct Case {
        const char* control;
        WORD buttons;
        SHORT stick_x, stick_y, right_stick_x;
        std::set<int32_t> down;
    };
    // The sets are compared whole, so an extra key fails a row as surely as a missing one. 16385
    // holds a key and -16384 does not, which puts the limit just beyond 16384.
    const Case cases[] = {
        {"south (A)", XINPUT_GAMEPAD_A, 0, 0, 0, {90}},
        {"east (B)", XINPUT_GAMEPAD_B, 0, 0, 0, {88}},
        {"start", XINPUT_GAMEPAD_START, 0, 0, 0, {88}},
        {"west (X), back and a shoulder", XINPUT_GAMEPAD_X | XINPUT_GAMEPAD_BACK | XINPUT_GAMEPAD_LEFT_SHOULDER, 0, 0, 0, {}},
        {"d-pad up", XINPUT_GAMEPAD_DPAD_UP, 0, 0, 0, {vk::up}},
        {"d-pad down and right", XINPUT_GAMEPAD_DPAD_DOWN | XINPUT_GAMEPAD_DPAD_RIGHT, 0, 0, 0, {vk::down, vk::right}},
        {"d-pad left", XINPUT_GAMEPAD_DPAD_LEFT, 0, 0, 0, {vk::left}},
        {"stick up", 0, 0, 32767, 0, {vk::up}},  // XInput's stick counts up as positive
        {"stick down", 0, 0, -32768, 0, {vk::down}},
        {"stick left", 0, -30000, 0, 0, {vk::left}},
        {"stick right", 0, 30000, 0, 0, {vk::right}},
        {"stick just past half way", 0, 16385, 0, 0, {vk::right}},
        {"stick at half way", 0, 0, -16384, 0, {}},
        {"stick resting off centre", 0, 9000, -3000, 0, {}},
        {"right stick", 0, 0, 0, 32767, {}},
    };
    plugged_in[2] = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // The four fields are written for each row, so nothing stays held from the row before.
        slots[2].wButtons = c.buttons;
        slots[2].sThumbLX = c.stick_x;
        slots[2].sThumbLY = c.stick_y;
        slots[2].sThumbRX = c.right_stick_x;
        use_xinput_reader(fake_reader);
        EXPECT_EQ(keys_down(), c.down);
    }
}

TEST_F(XInputGamepad, ButtonsFollowTheConfiguredKeys) {
    plugged_in[0] = true;
    slots[0].wButtons = XINPUT_GAMEPAD_A;
    use_xinput_reader(fake_reader);
    use_gamepad_keys(13, 32);
    EXPECT_EQ(keys_down(), std::set<int32_t>{13});
    slots[0].wButtons = XINPUT_GAMEPAD_START;
    EXPECT_EQ(keys_down(), std::set<int32_t>{32});
}

TEST_F(XInputGamepad, PulledOutWhileHeldItHoldsNothingAndOnePluggedInLaterPlays) {
    plugged_in[0] = true;
    slots[0].wButtons = XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_DPAD_RIGHT;
    slots[0].sThumbLY = 32767;
    use_xinput_reader(fake_reader);
    EXPECT_EQ(keys_down(), (std::set<int32_t>{vk::up, vk::right, 90}));
    // The slot's buttons stay set, so only the reader's not-connected answer can release the keys.
    plugged_in[0] = false;
    EXPECT_EQ(keys_down(), std::set<int32_t>{});

    // Empty slots are asked again about once a second.
    plugged_in[3] = true;
    slots[3].wButtons = XINPUT_GAMEPAD_B;
    std::set<int32_t> down;
    // Forty rounds of at least 56 ms make over two seconds; the loop ends at the first key seen.
    for (int wait = 0; wait < 40 && down.empty(); ++wait) {
        Sleep(50);
        down = keys_down();
    }
    EXPECT_EQ(down, std::set<int32_t>{88});
}

TEST_F(XInputGamepad, WithoutAControllerTheSystemsLibraryHoldsNothing) {
    stop_gamepads();  // the real library, whichever this system has
    EXPECT_EQ(keys_down(), std::set<int32_t>{});
}

}  // namespace
