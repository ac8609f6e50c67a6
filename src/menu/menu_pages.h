// The pieces the menu's picture is built from: boxes, colours, and the three pages behind the top list.
#pragma once

#include "data/saved_state.h"
#include "platform/platform.h"

#include <cstdint>

constexpr int32_t menu_text_size = 10;

extern const Colour menu_grey;

// A window box on the magnified work surface at logical size; text goes in before it is shown.
void draw_menu_box(int32_t x, int32_t y, int32_t width, int32_t height);
// The box's rectangle stretched onto work_surface at its place.
void show_menu_box(int32_t x, int32_t y, int32_t width, int32_t height);
// The magnified work surface, where boxes and their text are composed.
ContextHandle menu_compose();

void draw_item_page();
void draw_skill_page();
void draw_status_page();

struct StatusBonus {
    int16_t attack, defence, speed;
};
// The flat key-item bonuses the status page shows for a character.
StatusBonus key_item_bonus(int character);
// The status page's NEXT value: experience still needed, or a dash line once no level is left.
void next_level_text(const CharacterRecord& record, char* text, int capacity);
