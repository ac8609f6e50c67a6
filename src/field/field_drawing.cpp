// Drawing the field: the tiles around the leader, the warp transition, the objects and the party.
#include "field/field_drawing.h"

#include "app/config.h"
#include "app/scene.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "field/field_resources.h"
#include "field/map_table.h"

namespace {

// Paints the field into the back buffer around the leader, who stays at logical pixel (144, 96)
// while the map moves past. Objects are drawn before the party, and the party from its tail up, so
// the leader ends on top. Positions are tiles plus offsets in eighths of a pixel. While
// event_command.silent is set, ordinary drawing stops and draw_map_event shows the warp
// transition.
constexpr int32_t tile = 32;  // logical pixels
constexpr int view_columns = 13, view_rows = 10;
constexpr int rows_above_window = 6;  // while the message window is open below them
constexpr int16_t window_open_timer = 20;
constexpr int sprites_per_sheet = 35, sprite_columns = 5, sprite_count = 70;
constexpr int32_t warp_split = 120, warp_speed = 6;  // logical lines; per frame
constexpr int16_t second_frame_from = 15;

int leader_pixel_offset(int16_t offset) { return offset / 8; }

void draw_tiles(int rows) {
    const Surface& sheet = field_resources.tile_sheets[map_header.tileset >= 0 && map_header.tileset < tileset_count
                                                           ? map_header.tileset
                                                           : 0];
    int32_t ox = leader_pixel_offset(world_state.trail_offset_x[0]);
    int32_t oy = leader_pixel_offset(world_state.trail_offset_y[0]);
    for (int i = 0; i < view_columns; ++i)
        for (int j = 0; j < rows; ++j) {
            // The leader's tile falls at i = 6, j = 4, so 32 * 6 - 48 = 144 and 32 * 4 - 32 = 96.
            // The spare columns past both edges fill the gap that a step's offset opens.
            uint8_t code = tile_at(world_state.trail_x[0] + i - 6, world_state.trail_y[0] + j - 4);
            copy_rect(back_buffer.dc, scale * (tile * i - ox - 48), scale * (tile * j - oy - 32), scale * tile,
                      scale * tile, sheet.dc, scale * tile * (code % 10), scale * tile * (code / 10), RasterOp::Copy);
        }
}

// The screen splits in the middle and each half slides away, black behind them.
void draw_warp_transition() {
    int32_t timer = event_command.timer;
    int32_t width = scale * logical_width;
    // The picture has to be saved before the black fill below wipes it; later frames cut both
    // halves from this copy.
    if (timer <= 1) copy_rect(work_surface.dc, 0, 0, width, scale * logical_height, back_buffer.dc, 0, 0, RasterOp::Copy);
    fill_rect(back_buffer.dc, 0, 0, width, scale * logical_height, Colour{0, 0, 0});
    int32_t height = warp_split - warp_speed * timer;
    if (height <= 0) return;
    copy_rect(back_buffer.dc, 0, 0, width, scale * height, work_surface.dc, 0, scale * warp_speed * timer, RasterOp::Copy);
    copy_rect(back_buffer.dc, 0, scale * (warp_split + warp_speed * timer), width, scale * height, work_surface.dc, 0,
              scale * warp_split, RasterOp::Copy);
}

// Takes the short way round the 64-tile map, giving -31 to 32. With the leader at x = 1, an object
// at 63 gives 62 + 4 = 66, then 2: two columns left of the leader's column 4.
int wrapped_distance(int32_t value) {
    while (value >= 32) value -= 64;
    while (value <= -32) value += 64;
    return value;
}

void draw_sprite(int16_t sprite, int16_t x, int16_t y, int16_t offset_x, int16_t offset_y, int32_t frame) {
    if (sprite < 0 || sprite >= sprite_count) return;  // a number no sheet holds draws nothing
    int32_t ex = wrapped_distance(x - world_state.trail_x[0] + 4);
    int32_t ey = wrapped_distance(y - world_state.trail_y[0] + 3);
    int32_t dx = tile * ex + 16 + (offset_x - world_state.trail_offset_x[0]) / 8;
    int32_t dy = tile * ey + (offset_y - world_state.trail_offset_y[0]) / 8;
    int sheet = sprite / sprites_per_sheet, cell = sprite % sprites_per_sheet;
    // Sprite 42 is cell 7 of the second sheet: column 2, row 1. Its two frames lie side by side,
    // so it starts at x 128, or at 160 for the second frame.
    draw_masked(back_buffer.dc, scale * dx, scale * dy, scale * tile, scale * tile, field_resources.char_sheets[sheet],
                field_resources.char_masks[sheet], scale * (2 * tile * (cell % sprite_columns) + frame),
                scale * tile * (cell / sprite_columns));
}

}  // namespace

int draw_map() {
    if (frame_phase != 0 || event_command.silent) return 0;
    draw_tiles(view_rows);
    return 0;
}

int draw_map_event() {
    if (frame_phase != 0) return 0;
    if (event_command.silent) {
        draw_warp_transition();
        return 0;
    }
    draw_tiles(event_command.timer >= window_open_timer ? rows_above_window : view_rows);
    return 0;
}

int draw_sprites() {
    if (event_command.silent) return 0;
    int32_t frame = map_header.anim_phase >= second_frame_from ? tile : 0;
    for (MapObject& object : object_table.objects) {
        // Evaluated at each draw, so a flag changed by a script shows or hides the object without
        // reloading the map.
        if (object.show_flag != 0) object.visible = flag_is_set(object.show_flag) ? 1 : 0;
        if (object.enabled && object.visible) draw_sprite(object.sprite, object.x, object.y, object.offset_x, object.offset_y, frame);
    }
    if (world_state.party_visible == 0) return 0;
    for (int i = trail_length - 1; i >= 0; --i) {
        int character = party_character(i);
        if (character == empty_slot) continue;
        draw_sprite(roster[character].graphic, world_state.trail_x[i], world_state.trail_y[i],
                    world_state.trail_offset_x[i], world_state.trail_offset_y[i], frame);
    }
    return 0;
}
