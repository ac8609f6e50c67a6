// Game controllers as keys: the d-pad and left stick hold the arrows, the south button the decide key,
// the east button and start the cancel key. Their state is read when the game asks for a key, as the
// keyboard's is, so a controller pulled out holds nothing from then on.
#include "platform/sdl_gamepad.h"

#include "platform/platform.h"

#include <algorithm>
#include <vector>

namespace {

enum PadKey { PadUp, PadDown, PadLeft, PadRight, PadDecide, PadCancel, PadKeyCount };

int32_t pad_key_codes[PadKeyCount] = {vk::up, vk::down, vk::left, vk::right, 90, 88};  // Z and X until the game says

struct ButtonBinding {
    SDL_GameControllerButton button;
    PadKey key;
};

constexpr ButtonBinding button_bindings[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadUp},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadRight},
    {SDL_CONTROLLER_BUTTON_A, PadDecide},       {SDL_CONTROLLER_BUTTON_B, PadCancel},
    {SDL_CONTROLLER_BUTTON_START, PadCancel},
};

struct StickBinding {
    SDL_GameControllerAxis axis;
    int direction;  // -1 left or up, +1 right or down
    PadKey key;
};

constexpr StickBinding stick_bindings[] = {
    {SDL_CONTROLLER_AXIS_LEFTY, -1, PadUp},   {SDL_CONTROLLER_AXIS_LEFTY, +1, PadDown},
    {SDL_CONTROLLER_AXIS_LEFTX, -1, PadLeft}, {SDL_CONTROLLER_AXIS_LEFTX, +1, PadRight},
};

// Half the stick's travel: a resting stick that drifts, or a push meant along the other axis, holds nothing.
constexpr int stick_dead_zone = 16384;

std::vector<SDL_GameController*> pads;

bool binding_holds(SDL_GameController* pad, PadKey key) {
    for (const ButtonBinding& binding : button_bindings)
        if (binding.key == key && SDL_GameControllerGetButton(pad, binding.button)) return true;
    for (const StickBinding& binding : stick_bindings)
        if (binding.key == key && SDL_GameControllerGetAxis(pad, binding.axis) * binding.direction > stick_dead_zone)
            return true;
    return false;
}

void open_pad(int device_index) {
    SDL_GameController* pad = SDL_GameControllerOpen(device_index);
    if (pad == nullptr) return;
    // Opening one that is already open only counts it twice in SDL.
    if (std::find(pads.begin(), pads.end(), pad) != pads.end()) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads.push_back(pad);
}

void close_pad(SDL_JoystickID instance) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(instance);
    auto found = std::find(pads.begin(), pads.end(), pad);
    if (pad == nullptr || found == pads.end()) return;
    pads.erase(found);
    SDL_GameControllerClose(pad);
}

}  // namespace

void use_gamepad_keys(int32_t decide_key, int32_t cancel_key) {
    pad_key_codes[PadDecide] = decide_key;
    pad_key_codes[PadCancel] = cancel_key;
}

void start_gamepads() {
    // The south and east buttons by where they sit, also on pads that print A on the east one.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void stop_gamepads() {
    for (SDL_GameController* pad : pads) SDL_GameControllerClose(pad);
    pads.clear();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void handle_gamepad_event(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) open_pad(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) close_pad(event.cdevice.which);
}

bool gamepad_key_down(int32_t key_code) {
    for (SDL_GameController* pad : pads)
        for (int key = 0; key < PadKeyCount; ++key)
            if (pad_key_codes[key] == key_code && binding_holds(pad, PadKey(key))) return true;
    return false;
}
