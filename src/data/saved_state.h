// The three blocks that survive between sessions; a save file is their byte image.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the save layout is little-endian");

constexpr int roster_size = 24;
constexpr int party_slots = 8;
constexpr int trail_length = 8;
constexpr int skill_slots = 10;
constexpr int flag_count = 1024;
constexpr int empty_slot = -1;

struct CharacterRecord {
    int16_t joined;
    int16_t growth_class;
    int16_t name_number;
    int16_t graphic;
    int16_t battle_graphic;
    int16_t level;
    int16_t hp;
    int16_t max_hp;
    int16_t skill_uses[skill_slots];
    int16_t skill_uses_max[skill_slots];
    int16_t attack;
    int16_t defence;
    int16_t speed;
    int16_t skills[skill_slots];
    int16_t weapon;
    int16_t armor;
    int16_t reserved;
    int32_t experience;
};

struct WorldState {
    int16_t map_number;
    int16_t party_visible;
    int16_t trail_x[trail_length];
    int16_t trail_y[trail_length];
    int16_t trail_offset_x[trail_length];
    int16_t trail_offset_y[trail_length];
    int16_t previous_x;
    int16_t previous_y;
    int16_t encounter_zone;
    uint8_t reserved_74[2];
    int32_t gold;
    uint8_t check_pending;
    uint8_t hold_still;
    int16_t party[party_slots];
    uint8_t reserved_98[66];
};

struct EventFlags {
    uint8_t bytes[flag_count / 8];
};

static_assert(sizeof(CharacterRecord) == 92);
static_assert(offsetof(CharacterRecord, skill_uses) == 16);
static_assert(offsetof(CharacterRecord, skill_uses_max) == 36);
static_assert(offsetof(CharacterRecord, attack) == 56);
static_assert(offsetof(CharacterRecord, skills) == 62);
static_assert(offsetof(CharacterRecord, weapon) == 82);
static_assert(offsetof(CharacterRecord, experience) == 88);

static_assert(sizeof(WorldState) == 164);
static_assert(offsetof(WorldState, trail_x) == 4);
static_assert(offsetof(WorldState, trail_offset_y) == 52);
static_assert(offsetof(WorldState, previous_x) == 68);
static_assert(offsetof(WorldState, encounter_zone) == 72);
static_assert(offsetof(WorldState, gold) == 76);
static_assert(offsetof(WorldState, check_pending) == 80);
static_assert(offsetof(WorldState, hold_still) == 81);
static_assert(offsetof(WorldState, party) == 82);
static_assert(offsetof(WorldState, reserved_98) == 98);

static_assert(sizeof(EventFlags) == 128);

extern CharacterRecord roster[roster_size];
extern WorldState world_state;
extern EventFlags event_flags;

bool flag_is_set(int16_t flag);
void set_flag(int16_t flag);

// A party slot's character, or -1 when the slot is empty or holds a number
// that names no roster record (a damaged save can hold anything).
int party_character(int slot);

// Adds a character to the first free party slot, as the joining scripts do.
void add_party_member(int character);

// Puts the whole party on a map tile, every member of the trail on it.
void place_party(int16_t map, int16_t x, int16_t y);
// Puts the party back on the tile it came from, on the same map (forbidden rooms, boulders): no warp.
void put_party_back();

// The three blocks together: a copy of the game to go back to.
struct SavedGame {
    CharacterRecord roster[roster_size];
    WorldState world;
    EventFlags flags;
};

void keep_game(SavedGame& copy);
void bring_back_game(const SavedGame& copy);
