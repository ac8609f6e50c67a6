// The key items the menu's grid shows: slot, owning flag, icon on the ITEM sheet and the line about it.
#pragma once

#include <cstdint>

constexpr int key_item_slots = 18;
constexpr int key_item_columns = 6;
constexpr int key_item_rows = 3;
constexpr int key_item_count = 21;

struct KeyItem {
    int16_t slot;
    int16_t flag;
    const char* name;
    int16_t icon_x, icon_y;  // logical pixels on the ITEM sheet
    const char* description;
};

// In grid order; a slot shared by two items lists the winning one first.
extern const KeyItem key_items[key_item_count];

// The item a slot shows: the first of its rows whose flag is set, null when none is owned
// (or the slot is outside the grid).
const KeyItem* key_item_in_slot(int slot);
