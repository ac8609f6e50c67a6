// Walking: the leader's eight-frame step, the trail behind it, and the map's wandering objects.
#include "field/walking.h"

#include "app/input.h"
#include "app/random.h"
#include "audio/effects.h"
#include "data/saved_state.h"
#include "field/field_resources.h"
#include "field/field_scene.h"
#include "field/map_table.h"
#include "menu/field_menu.h"

namespace {

// Moves the party and the map's objects tile by tile, sliding them across by offsets in eighths of
// a pixel. walk_frame turns held keys into directions and, if the way is open, start_step scales
// them and switches field_mode to Step. step_party then grows the offsets until the leader lands,
// which returns the mode to Walk with a tile check pending. move_objects runs the objects on their
// own timers but shares slide_axis with the party.
constexpr int16_t anim_cycle = 30;
// Exclusive, and fixed: the flags that widen walk_limit for the party do not widen it for objects.
constexpr int object_walk_limit = 30;

// A follower heads for the tile of the member ahead; neighbours across the wrap-around edge are one apart.
int16_t towards(int16_t ahead, int16_t self) {
    // Expects both values within 0..63 and at most one tile apart: from 0 to 63 the difference is
    // 63, so the step is -1.
    int16_t difference = int16_t(ahead - self);
    if (difference == 63) return -1;
    if (difference == -63) return 1;
    return difference;
}

void take_directions(bool& moving) {
    int16_t& dx = world_state.trail_offset_x[0];
    int16_t& dy = world_state.trail_offset_y[0];
    if (input_state.hold_count[KeyLeft] != 0) {
        dx = -1;
        moving = true;
    } else if (input_state.hold_count[KeyRight] != 0) {
        dx = 1;
        moving = true;
    }
    if (input_state.hold_count[KeyUp] != 0) {
        dy = -1;
        moving = true;
    } else if (input_state.hold_count[KeyDown] != 0) {
        dy = 1;
        moving = true;
    }
    // Followers aim at where the member ahead stands now, before anyone moves, so each takes over
    // the tile being left. One sharing that tile gets 0 and stays put.
    for (int i = 1; i < trail_length; ++i) {
        world_state.trail_offset_x[i] = towards(world_state.trail_x[i - 1], world_state.trail_x[i]);
        world_state.trail_offset_y[i] = towards(world_state.trail_y[i - 1], world_state.trail_y[i]);
    }
}

void start_step() {
    int16_t target_x = wrap_coordinate(world_state.trail_x[0] + world_state.trail_offset_x[0]);
    int16_t target_y = wrap_coordinate(world_state.trail_y[0] + world_state.trail_offset_y[0]);
    // Only the target tile is tested, so with two axes held the diagonal tile alone decides.
    if (tile_at(target_x, target_y) < walk_limit()) {
        field_mode = FieldMode::Step;
    } else {
        world_state.trail_offset_x[0] = world_state.trail_offset_y[0] = 0;
        play_effect(nullptr);
    }
    // Directions become first-frame offsets: 1 turns into 32, and seven calls of step_party bring
    // it to 256. Followers are scaled even when the leader is blocked, but the next
    // take_directions overwrites theirs.
    for (int i = 0; i < trail_length; ++i) {
        world_state.trail_offset_x[i] = int16_t(world_state.trail_offset_x[i] * step_start);
        world_state.trail_offset_y[i] = int16_t(world_state.trail_offset_y[i] * step_start);
    }
}

void choose_object_step(MapObject& object) {
    switch (random_number() % 4) {
    case 0: object.offset_x = -1; break;
    case 1: object.offset_y = -1; break;
    case 2: object.offset_x = 1; break;
    default: object.offset_y = 1; break;
    }
    int16_t target_x = wrap_coordinate(object.x + object.offset_x), target_y = wrap_coordinate(object.y + object.offset_y);
    // Equal x limits mean the object may roam freely; the y limits are then ignored too.
    if (map_header.min_x != map_header.max_x) {
        if (target_x < map_header.min_x) object.offset_x = 1;
        if (target_x > map_header.max_x) object.offset_x = -1;
        if (target_y < map_header.min_y) object.offset_y = 1;
        if (target_y > map_header.max_y) object.offset_y = -1;
    }
    if (tile_at(target_x, target_y) < object_walk_limit)
        object.moving = 1;
    else
        object.offset_x = object.offset_y = 0;
}

}  // namespace

// An offset of 0 stays 0 and never lands. The coordinate may come out as -1 or 64, so callers must
// wrap it.
bool slide_axis(int16_t& offset, int16_t& coordinate, int16_t growth, int16_t landing) {
    if (offset > 0) offset = int16_t(offset + growth);
    if (offset < 0) offset = int16_t(offset - growth);
    // Not an equality test, because objects start from 1 rather than 32: after eight frames they
    // reach 1 + 8 * 32 = 257.
    if (offset >= landing) {
        offset = 0;
        coordinate = int16_t(coordinate + 1);
        return true;
    }
    if (offset <= -landing) {
        offset = 0;
        coordinate = int16_t(coordinate - 1);
        return true;
    }
    return false;
}

int walk_limit() {
    if (flag_is_set(71)) return 80;
    if (flag_is_set(61)) return 40;
    return 30;
}

int walk_frame() {
    if (input_state.pressed[KeyDecide]) {
        world_state.check_pending = 1;
        play_effect(effect(Effect::Kettei));
    }
    if (input_state.pressed[KeyCancel]) {
        FieldResources& r = field_resources;
        open_field_menu(r.window_pieces, r.magnified_work, r.cursor_sheet, r.cursor_mask, r.item_icons);
        field_mode = FieldMode::Menu;
        play_effect(effect(Effect::Cancel));
        return 0;
    }
    bool moving = false;
    take_directions(moving);
    // Swallows the movement of a single frame; the keys count again on the next one.
    if (world_state.hold_still) {
        world_state.hold_still = 0;
        moving = false;
    }
    if (world_state.check_pending) {
        // Cleared before the call, so a request raised during the check would last until the next
        // walking frame.
        world_state.check_pending = 0;
        if (check_at_leader(moving)) return 0;
    }
    // Comes after the check, so a held key cannot carry the leader off a tile before it has been
    // looked at.
    if (moving) start_step();
    return 0;
}

int step_party() {
    for (int i = 0; i < trail_length; ++i) {
        // The back step is the direction the member came from, for the axes it moved along.
        int16_t back_x = int16_t(world_state.trail_offset_x[i] > 0 ? -1 : world_state.trail_offset_x[i] < 0 ? 1 : 0);
        int16_t back_y = int16_t(world_state.trail_offset_y[i] > 0 ? -1 : world_state.trail_offset_y[i] < 0 ? 1 : 0);
        // slide_axis zeroes the offset on landing, so the back step has to be worked out before
        // this.
        bool landed_x = slide_axis(world_state.trail_offset_x[i], world_state.trail_x[i], step_growth, tile_offset);
        bool landed_y = slide_axis(world_state.trail_offset_y[i], world_state.trail_y[i], step_growth, tile_offset);
        if (!landed_x) back_x = 0;
        if (!landed_y) back_y = 0;
        if (!landed_x && !landed_y) continue;
        if (i == 0) {
            // Uses the coordinate before wrapping: stepping right from 63 gives 64 - 1 = 63,
            // whereas the wrapped 0 would give -1.
            world_state.previous_x = int16_t(world_state.trail_x[0] + back_x);
            world_state.previous_y = int16_t(world_state.trail_y[0] + back_y);
        }
        world_state.trail_x[i] = wrap_coordinate(world_state.trail_x[i]);
        world_state.trail_y[i] = wrap_coordinate(world_state.trail_y[i]);
        // The leader is handled first, but the loop runs on, so followers that began with him land
        // in this same call.
        if (i == 0) {
            world_state.check_pending = 1;
            field_mode = FieldMode::Walk;
        }
    }
    return 0;
}

int move_objects() {
    for (MapObject& object : object_table.objects) {
        if (!object.enabled) continue;
        if (object.moving) {
            // With no offset left the slide could never land, so the object is freed here to start
            // waiting again.
            if (object.offset_x == 0 && object.offset_y == 0) object.moving = 0;
            bool changed_x = slide_axis(object.offset_x, object.x, step_growth, tile_offset);
            bool changed_y = slide_axis(object.offset_y, object.y, step_growth, tile_offset);
            if (changed_x || changed_y) {
                object.x = wrap_coordinate(object.x);
                object.y = wrap_coordinate(object.y);
                object.moving = 0;
                object.wait = 0;
            }
            continue;
        }
        object.wait = int16_t(object.wait + 1);
        if (object.wait != object.wait_period) continue;
        object.wait = 0;
        // Objects that stand still run the same timer but take no step when it expires.
        if (object.movement == RandomWalk) choose_object_step(object);
    }
    map_header.anim_phase = int16_t((map_header.anim_phase + 1) % anim_cycle);
    return 0;
}
