// XInput controllers as keys. Their state is read when the game asks for a key, as the keyboard's is,
// at most once every few milliseconds, so the keys of one frame share one reading.
#include "platform/win32/win32_gamepad.h"

#include "platform/gamepad_keys.h"

#include <mmsystem.h>

namespace {

constexpr DWORD reading_lifetime_ms = 4;
// Asking an empty slot takes long on some systems, so empty slots are asked again only this often.
constexpr DWORD empty_slot_interval_ms = 1000;

HMODULE library = nullptr;
XInputStateReader reader = nullptr;
bool reader_looked_for = false;
bool read_once = false;
DWORD last_reading = 0;
DWORD last_empty_slot_search = 0;
bool connected[XUSER_MAX_COUNT] = {};
PadState pads[XUSER_MAX_COUNT] = {};

// xinput1_4 comes with Windows 8 and later; xinput9_1_0 with every Windows since Vista.
const wchar_t* const library_names[] = {L"xinput1_4.dll", L"xinput9_1_0.dll"};

void look_for_reader() {
    reader_looked_for = true;
    for (const wchar_t* name : library_names) {
        library = LoadLibraryW(name);
        if (library == nullptr) continue;
        reader = reinterpret_cast<XInputStateReader>(reinterpret_cast<void*>(GetProcAddress(library, "XInputGetState")));
        if (reader != nullptr) return;
        FreeLibrary(library);
        library = nullptr;
    }
}

PadState pad_state_of(const XINPUT_GAMEPAD& pad) {
    auto button = [&pad](WORD bit) { return (pad.wButtons & bit) != 0; };
    return PadState{
        .up = button(XINPUT_GAMEPAD_DPAD_UP),
        .down = button(XINPUT_GAMEPAD_DPAD_DOWN),
        .left = button(XINPUT_GAMEPAD_DPAD_LEFT),
        .right = button(XINPUT_GAMEPAD_DPAD_RIGHT),
        .south = button(XINPUT_GAMEPAD_A),
        .east = button(XINPUT_GAMEPAD_B),
        .start = button(XINPUT_GAMEPAD_START),
        .stick_x = pad.sThumbLX,
        .stick_y = -int32_t(pad.sThumbLY),  // XInput's stick counts up as positive
    };
}

void read_pads() {
    if (!reader_looked_for) look_for_reader();
    if (reader == nullptr) return;
    DWORD now = timeGetTime();
    if (read_once && now - last_reading < reading_lifetime_ms) return;
    bool search_empty_slots = !read_once || now - last_empty_slot_search >= empty_slot_interval_ms;
    if (search_empty_slots) last_empty_slot_search = now;
    read_once = true;
    last_reading = now;
    for (DWORD slot = 0; slot < XUSER_MAX_COUNT; ++slot) {
        if (!connected[slot] && !search_empty_slots) continue;
        XINPUT_STATE state{};
        connected[slot] = reader(slot, &state) == ERROR_SUCCESS;
        pads[slot] = connected[slot] ? pad_state_of(state.Gamepad) : PadState{};
    }
}

void forget_pads() {
    read_once = false;
    for (DWORD slot = 0; slot < XUSER_MAX_COUNT; ++slot) {
        connected[slot] = false;
        pads[slot] = PadState{};
    }
}

}  // namespace

bool gamepad_key_down(int32_t key_code) {
    read_pads();
    for (DWORD slot = 0; slot < XUSER_MAX_COUNT; ++slot)
        if (connected[slot] && pad_holds_key(pads[slot], key_code)) return true;
    return false;
}

void stop_gamepads() {
    forget_pads();
    if (library != nullptr) FreeLibrary(library);
    library = nullptr;
    reader = nullptr;
    reader_looked_for = false;
}

void use_xinput_reader(XInputStateReader fake) {
    stop_gamepads();
    reader = fake;
    reader_looked_for = true;
}
