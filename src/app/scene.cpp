// The three scenes, the one way between them, and the new-game reset.
#include "app/scene.h"

#include "app/main_loop.h"
#include "battle/battle_scene.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "field/field_scene.h"
#include "screens/title_scene.h"

#include <cstring>

// Advances whichever scene is current by one frame and moves between scenes. switch_scene frees
// what the other two scenes hold before setting up the new one, work that a direct write to
// current_scene would skip. new_game_reset puts the starting values back and ends by entering the
// title, and run_frame calls it when a reset was requested.
Scene current_scene = Scene::Field;
int16_t frame_phase = 0;

namespace {
constexpr int16_t new_game_map = 1;
constexpr int16_t new_game_x = 14, new_game_y = 20;  // tiles
constexpr int32_t new_game_gold = 20;
}  // namespace

int run_frame() {
    frame_phase = int16_t(frame_phase + 1);
    // With a divisor of 2 the phase runs 0, 1, 0, 1; with 1 it stays 0. Using >= also brings it
    // back when the divisor has just dropped from 2 to 1.
    if (frame_phase >= draw_divisor) frame_phase = 0;
    if (reset_requested) {
        // Cleared first so that one request gives one reset; the scene's own frame is skipped this
        // time.
        reset_requested = 0;
        new_game_reset();
        return 0;
    }
    switch (current_scene) {
    case Scene::Field: field_frame(); break;
    case Scene::Battle: battle_frame(); break;
    case Scene::Title: run_title_frame(); break;
    }
    return 0;
}

int switch_scene(Scene scene) {
    current_scene = scene;
    switch (scene) {
    case Scene::Field:
        end_battle();
        leave_title();
        load_field_resources();
        break;
    case Scene::Battle:
        release_field_resources();
        leave_title();
        start_battle();
        break;
    case Scene::Title:
        end_battle();
        release_field_resources();
        enter_title();
        break;
    }
    return 0;
}

int new_game_reset() {
    world_state.map_number = new_game_map;
    world_state.party_visible = 1;
    world_state.check_pending = 1;
    world_state.hold_still = 1;
    draw_divisor = 1;
    world_state.gold = new_game_gold;
    std::memset(&event_flags, 0, sizeof event_flags);
    clear_command();
    world_state.party[0] = 0;
    for (int slot = 1; slot < party_slots; ++slot) world_state.party[slot] = empty_slot;
    frame_phase = 0;
    for (int i = 0; i < trail_length; ++i) {
        world_state.trail_x[i] = new_game_x;
        world_state.trail_y[i] = new_game_y;
        world_state.trail_offset_x[i] = 0;
        world_state.trail_offset_y[i] = 0;
        int character = world_state.party[i];
        if (character != empty_slot) {
            init_character(character, roster[character]);
            roster[character].joined = 1;
        }
    }
    // Left to the end so that the title is entered with the starting values already in place.
    switch_scene(Scene::Title);
    return 0;
}
