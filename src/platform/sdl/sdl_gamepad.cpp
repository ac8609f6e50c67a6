// SDL's game controllers as keys (gamepad_keys.cpp says which). Their state is read when the game asks
// for a key, as the keyboard's is, so a controller pulled out holds nothing from then on.
#include "platform/sdl/sdl_gamepad.h"

#include "platform/gamepad_keys.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<SDL_GameController*> pads;

PadState read_pad(SDL_GameController* pad) {
    auto button = [pad](SDL_GameControllerButton which) { return SDL_GameControllerGetButton(pad, which) != 0; };
    return PadState{
        .up = button(SDL_CONTROLLER_BUTTON_DPAD_UP),
        .down = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
        .left = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
        .right = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
        .south = button(SDL_CONTROLLER_BUTTON_A),
        .east = button(SDL_CONTROLLER_BUTTON_B),
        .start = button(SDL_CONTROLLER_BUTTON_START),
        .stick_x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
        .stick_y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY),
    };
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
        if (pad_holds_key(read_pad(pad), key_code)) return true;
    return false;
}
