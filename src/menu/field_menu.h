// The field menu: skills on the field, status pages and key items, drawn over a frozen copy of the field.
#pragma once

#include "gfx/surface.h"

#include <cstdint>

// The top list's entries, which are also the value of menu_cursor[0].
enum MenuEntry : int16_t { MenuSkills = 0, MenuStatus = 1, MenuItems = 2 };

constexpr int menu_levels = 4;               // depths that own a list; depth 4 is the skill-used message
constexpr int16_t skill_used_depth = 4;
constexpr int16_t whole_party = -1;          // the target cursor of a skill for everyone
constexpr int first_listed_skill_slot = 2;   // slots 0 and 1 hold the plain attack and guard
constexpr int field_menu_closed = -1;
constexpr int16_t healing_kind = 2;           // the one skill kind the menu lets a player use

struct FieldMenu {
    int16_t menu_depth;
    // [0] top entry, [1] member or item slot, [2] skill row or the member shown, [3] target or whole_party.
    int16_t menu_cursor[menu_levels];
    int16_t menu_count[menu_levels];  // rows of each depth's list, refreshed on every build
    const Surface* window_pieces;
    const Surface* magnified_work;
    const Surface* cursor_sheet;
    const Surface* cursor_mask;
    const Surface* item_icons;
};

extern FieldMenu field_menu;

void open_field_menu(const Surface& window_pieces, const Surface& magnified_work, const Surface& cursor_sheet,
                     const Surface& cursor_mask, const Surface& item_icons);
// 0 while open, -1 once closed (nothing is drawn on that frame).
int run_field_menu_frame();
// Redraws the whole picture into work_surface from the menu and the saved state.
void build_field_menu();
// work_surface onto the back buffer, then the cursor.
void show_field_menu();

// Heals with the chosen skill as its message is dismissed; a use is spent only when someone was hurt.
void apply_menu_skill();

// The party as the menu lists it: members in slot order, empty slots skipped.
int menu_party_size();
// The roster index of list row i, or -1 when there is no such row.
int menu_member(int row);

// For the driver: which page is in front, and whose skills or status it shows (-1: nobody's).
const char* field_menu_page();
int field_menu_member();
