// The three blocks that survive between sessions, the flag operations, joining the party and placing it.
#include "data/saved_state.h"

#include "data/characters.h"

#include <cstring>

CharacterRecord roster[roster_size];
WorldState world_state;
EventFlags event_flags;

namespace {
// The flag each character's joining sets; character 0 starts in the party and has none.
constexpr int16_t joined_flags[] = {0, 11, 12, 13};
constexpr int playable_characters = 4;
}  // namespace

bool flag_is_set(int16_t flag) {
    if (flag < 0 || flag >= flag_count) return false;
    return (event_flags.bytes[flag / 8] >> (flag % 8) & 1) != 0;
}

void set_flag(int16_t flag) {
    if (flag < 0 || flag >= flag_count) return;
    event_flags.bytes[flag / 8] = uint8_t(event_flags.bytes[flag / 8] | 1 << (flag % 8));
}

int party_character(int slot) {
    if (slot < 0 || slot >= party_slots) return empty_slot;
    int character = world_state.party[slot];
    return character >= 0 && character < roster_size ? character : empty_slot;
}

void add_party_member(int character) {
    if (character < 0 || character >= playable_characters) return;
    for (int slot = 0; slot < party_slots; ++slot) {
        if (world_state.party[slot] != empty_slot) continue;
        world_state.party[slot] = int16_t(character);
        init_character(character, roster[character]);
        roster[character].joined = 1;
        if (joined_flags[character] != 0) set_flag(joined_flags[character]);
        world_state.check_pending = 1;
        return;
    }
}

void place_party(int16_t map, int16_t x, int16_t y) {
    world_state.map_number = map;
    for (int i = 0; i < trail_length; ++i) {
        world_state.trail_x[i] = x;
        world_state.trail_y[i] = y;
        world_state.trail_offset_x[i] = world_state.trail_offset_y[i] = 0;
    }
}

void put_party_back() { place_party(world_state.map_number, world_state.previous_x, world_state.previous_y); }

void keep_game(SavedGame& copy) {
    std::memcpy(copy.roster, roster, sizeof roster);
    copy.world = world_state;
    copy.flags = event_flags;
}

void bring_back_game(const SavedGame& copy) {
    std::memcpy(roster, copy.roster, sizeof roster);
    world_state = copy.world;
    event_flags = copy.flags;
}
