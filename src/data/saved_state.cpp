// The three blocks that survive between sessions, the flag operations and joining the party.
#include "data/saved_state.h"

#include "data/characters.h"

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
