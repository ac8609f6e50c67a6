// The party as the menu lists it.
#include "menu/field_menu.h"

#include "data/saved_state.h"

// Joins fill the lowest free slot, so the members sit in slots 0..n-1; a damaged save may leave
// gaps or foreign numbers, which are skipped rather than read as roster records.
int menu_party_size() {
    int count = 0;
    for (int slot = 0; slot < party_slots; ++slot)
        if (party_character(slot) != empty_slot) ++count;
    return count;
}

int menu_member(int row) {
    if (row < 0) return empty_slot;
    for (int slot = 0; slot < party_slots; ++slot) {
        int character = party_character(slot);
        if (character == empty_slot) continue;
        if (row == 0) return character;
        --row;
    }
    return empty_slot;
}
