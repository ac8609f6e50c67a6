// Everything on a map that is not terrain, and the check that fires it at the leader's tile.
#include "field/map_objects.h"

#include "data/saved_state.h"
#include "events/event_command.h"
#include "field/encounters.h"
#include "field/field_scene.h"
#include "field/map_table.h"

ObjectTable object_table;
SavedGame game_before_event;

void load_object_list(const ObjectDescription* list, int count) {
    for (int i = 0; i < count && i < object_capacity; ++i) {
        const ObjectDescription& from = list[i];
        MapObject& object = object_table.objects[i];
        object = MapObject{};
        object.enabled = flag_is_set(from.hide_flag) ? 0 : 1;
        object.visible = from.visible;
        object.x = from.x;
        object.y = from.y;
        object.movement = from.movement;
        object.wait_period = from.wait_period;
        object.wait = from.wait;
        object.sprite = from.sprite;
        object.show_flag = from.show_flag;
        object.hide_flag = from.hide_flag;
        object.trigger = from.trigger;
        object.index = int16_t(i);
    }
}

namespace {

// The bounds are exclusive: with min_x 10 and max_x 20 the party is inside from 11 to 19.
bool inside_bounds(int16_t x, int16_t y) {
    return map_header.min_x < x && x < map_header.max_x && map_header.min_y < y && y < map_header.max_y;
}

void leave_map(int16_t x, int16_t y) {
    clear_command();
    static const CommandEntry walk_off = {0, "", "", "", 0, 0, 0, CommandType::Warp};
    fill_command(event_command, walk_off);
    event_command.silent = 1;
    // The double remainder also brings a negative exit into range: -1 becomes 19, and 20 becomes
    // 0.
    world_state.map_number = int16_t(((map_header.exit_map % map_count) + map_count) % map_count);
    world_state.previous_x = x;
    world_state.previous_y = y;
    for (int i = 0; i < trail_length; ++i) {
        world_state.trail_x[i] = map_header.exit_x;
        world_state.trail_y[i] = map_header.exit_y;
        world_state.trail_offset_x[i] = world_state.trail_offset_y[i] = 0;
    }
    field_mode = FieldMode::EventStart;
}

// The flag handling every pass shares: a set hide flag switches the object off for this stay.
bool may_fire(MapObject& object) {
    bool eligible = true;
    if (object.hide_flag != 0 && flag_is_set(object.hide_flag)) {
        object.enabled = 0;
        eligible = false;
    }
    // Comes after the hide test, so a hidden object is switched off even while its show flag is
    // unset. An unset show flag leaves enabled alone, and the object can fire later.
    if (object.show_flag != 0 && !flag_is_set(object.show_flag)) return false;
    return eligible && object.enabled != 0;
}

// Touch and Automatic beat Examine whatever their slots: Examine in 2 and Touch in 7 on one tile
// gives 7. Within a pass the lowest slot wins, and Automatic ignores the position.
int find_firing_object(int16_t x, int16_t y, bool stepping) {
    for (int k = 0; k < object_capacity; ++k) {
        MapObject& object = object_table.objects[k];
        if (!may_fire(object)) continue;
        if ((object.trigger == Touch && object.x == x && object.y == y) || object.trigger == Automatic) return k;
    }
    for (int k = 0; k < object_capacity; ++k) {
        MapObject& object = object_table.objects[k];
        if (!may_fire(object)) continue;
        if (object.trigger == Examine && !stepping && object.x == x && object.y == y) return k;
    }
    return -1;
}

}  // namespace

bool check_at_leader(bool& stepping) {
    int16_t x = world_state.trail_x[0], y = world_state.trail_y[0];
    if (map_header.map_kind != OpenMap && !inside_bounds(x, y)) {
        leave_map(x, y);
        stepping = false;
        // The party already stands on the exit; the test is for the tile it walked onto.
        return encounter_test(x, y);
    }
    count_encounter_step();
    int k = find_firing_object(x, y, stepping);
    if (k < 0) return encounter_test(x, y);
    keep_game(game_before_event);
    clear_command();
    current_event_handler()(int16_t(k), event_command);
    field_mode = event_command.active ? FieldMode::EventStart : FieldMode::Walk;
    for (int i = 0; i < trail_length; ++i) world_state.trail_offset_x[i] = world_state.trail_offset_y[i] = 0;
    return true;
}
