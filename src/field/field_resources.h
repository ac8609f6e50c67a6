// The sheets and surfaces the field holds while it is the current scene.
#pragma once

#include "gfx/surface.h"

constexpr int tileset_count = 3;
constexpr int face_sheet_slots = 10;

struct FieldResources {
    Surface tile_sheets[tileset_count];
    Surface char_sheets[2];
    Surface char_masks[2];
    Surface cursor_sheet;
    Surface cursor_mask;
    Surface item_icons;
    Surface window_pieces;   // "MSG001" at its own size
    Surface text_surface;    // 320 x 96: the window with its lines
    Surface magnified_work;  // the text surface magnified; lent to the field menu and the save screen
    Surface blank_window;
    Surface choice_box;
    Surface choice_box_magnified;
    Surface faces[face_sheet_slots];
    Surface face_masks[face_sheet_slots];
};

extern FieldResources field_resources;
