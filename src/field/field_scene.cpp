// The field scene: its sub-states, its frame, its resources and the loading of a map.
#include "field/field_scene.h"

#include "app/config.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "events/message_window.h"
#include "field/field_drawing.h"
#include "field/field_resources.h"
#include "field/map_table.h"
#include "field/walking.h"
#include "gfx/text.h"
#include "menu/field_menu.h"
#include "screens/save_screen.h"

#include <cstring>
#include <initializer_list>

// Drives the field one frame at a time: field_frame lets the current mode update the world and
// then draws it, while the menu and the save screen have the frame to themselves until they return
// -1. The mode is a shared global that the map checks also change, so a step can turn into an
// event. load_field_resources builds the surfaces and ends by loading the map;
// release_field_resources gives the surfaces back.
FieldMode field_mode = FieldMode::Walk;
FieldResources field_resources;

namespace {

constexpr const char* tileset_names[tileset_count] = {"BG001", "BG002", "BG003"};
constexpr int32_t window_height = 96;                     // logical pixels
constexpr int32_t choice_width = 96, choice_height = 64;  // the yes/no box
constexpr int32_t choice_sheet_y = 96;
constexpr int32_t choice_text_x = 26, yes_y = 4, no_y = 36, choice_text_size = 14;

void draw_walking_field() {
    draw_map();
    draw_sprites();
}

// The message window comes last, so objects and the party cannot cover the text.
void draw_event_field() {
    draw_map_event();
    draw_sprites();
    draw_message_window();
}

// Needs window_pieces loaded and both choice surfaces created. The text is drawn at logical size
// and then enlarged together with the box, so a change of wording has to come before the stretch.
void build_choice_box() {
    FieldResources& r = field_resources;
    copy_rect(r.choice_box.dc, 0, 0, choice_width, choice_height, r.window_pieces.dc, 0, choice_sheet_y, RasterOp::Copy);
    draw_text_plain(r.choice_box.dc, choice_text_x, yes_y, choice_text_size, "はい");
    draw_text_plain(r.choice_box.dc, choice_text_x, no_y, choice_text_size, "いいえ");
    stretch_rect(r.choice_box_magnified.dc, 0, 0, scale * choice_width, scale * choice_height, r.choice_box.dc, 0, 0,
                 choice_width, choice_height);
}

}  // namespace

int field_frame() {
    switch (field_mode) {
    case FieldMode::Walk:
        move_objects();
        walk_frame();
        draw_walking_field();
        break;
    case FieldMode::Step:
        move_objects();
        step_party();
        draw_walking_field();
        break;
    case FieldMode::EventWait:
        event_wait_frame();
        draw_event_field();
        break;
    case FieldMode::EventStart:
        event_start_frame();
        draw_event_field();
        break;
    case FieldMode::Menu:
        if (run_field_menu_frame() == -1) field_mode = FieldMode::Walk;
        break;
    case FieldMode::SaveScreen:
        if (run_save_screen_frame() == -1) field_mode = FieldMode::Walk;
        break;
    }
    return 0;
}

int load_map() {
    // Clearing comes first because load_object_list writes just as many slots as the map's list
    // fills; objects of the previous map would otherwise stay active in the rest.
    map_header = MapHeader{};
    std::memset(&tile_grid, 0, sizeof tile_grid);
    object_table = ObjectTable{};
    encounter_table = EncounterTable{};
    // The number indexes map_loader_set, so it is pulled into 0 to 19: -3 becomes 0 and 25 becomes
    // 19.
    if (world_state.map_number < 0) world_state.map_number = 0;
    if (world_state.map_number > map_count - 1) world_state.map_number = map_count - 1;
    const MapSource& source = *map_loader_set.sources[world_state.map_number];
    load_map_header(source);
    load_map_tiles(source);
    load_object_list(source.objects, source.object_count);
    load_map_encounters(source);
    // Has to follow load_map_encounters, which overwrites the whole table. A higher rate means
    // rarer battles: 30 draws thresholds of 24 to 35, 32 draws 25 to 38. Rates of 0 and -1 stay as
    // they are.
    if (flag_is_set(71) && encounter_table.encounter_rate > 0)
        encounter_table.encounter_rate = int16_t(encounter_table.encounter_rate + 2);
    if (event_command.active == 1) field_mode = FieldMode::EventStart;
    return 0;
}

int load_field_resources() {
    field_resources = FieldResources{};
    // Set before load_map below, which may change it to EventStart for a command that is already
    // active.
    field_mode = FieldMode::Walk;
    FieldResources& r = field_resources;
    for (int i = 0; i < tileset_count; ++i) load_sheet_scaled(r.tile_sheets[i], tileset_names[i]);
    load_sheet_scaled(r.char_sheets[0], "CHAR001");
    load_sheet_scaled(r.char_masks[0], "CHAR001MASK");
    load_sheet_scaled(r.char_sheets[1], "CHAR002");
    load_sheet_scaled(r.char_masks[1], "CHAR002MASK");
    load_sheet_scaled(r.cursor_sheet, "Etc001");
    load_sheet_scaled(r.cursor_mask, "Etc001Mask");
    load_sheet_scaled(r.item_icons, "ITEM");
    load_surface(r.window_pieces, "MSG001");
    create_surface(r.text_surface, logical_width, window_height);
    create_surface(r.magnified_work, scale * logical_width, scale * logical_height);
    create_surface(r.blank_window, scale * logical_width, scale * window_height);
    create_surface(r.choice_box, choice_width, choice_height);
    create_surface(r.choice_box_magnified, scale * choice_width, scale * choice_height);
    build_choice_box();
    stretch_rect(r.blank_window.dc, 0, 0, scale * logical_width, scale * window_height, r.window_pieces.dc, 0, 0,
                 logical_width, window_height);
    load_map();
    return 0;
}

// Goes through every surface in FieldResources, so a new member needs a release here too. The face
// slots are included although load_field_resources leaves them empty.
int release_field_resources() {
    FieldResources& r = field_resources;
    for (Surface& sheet : r.tile_sheets) release_surface(sheet);
    for (int i = 0; i < 2; ++i) {
        release_surface(r.char_sheets[i]);
        release_surface(r.char_masks[i]);
    }
    for (Surface* surface : {&r.magnified_work, &r.blank_window, &r.text_surface, &r.window_pieces, &r.choice_box_magnified,
                             &r.choice_box, &r.cursor_sheet, &r.cursor_mask, &r.item_icons})
        release_surface(*surface);
    for (int i = 0; i < face_sheet_slots; ++i) {
        release_surface(r.faces[i]);
        release_surface(r.face_masks[i]);
    }
    return 0;
}

const char* field_mode_name(FieldMode mode) {
    switch (mode) {
    case FieldMode::Walk: return "Walk";
    case FieldMode::Step: return "Step";
    case FieldMode::EventWait: return "EventWait";
    case FieldMode::EventStart: return "EventStart";
    case FieldMode::Menu: return "Menu";
    case FieldMode::SaveScreen: return "SaveScreen";
    }
    // Reached by a value outside the enum, such as one cast from an integer.
    return "Unknown";
}
