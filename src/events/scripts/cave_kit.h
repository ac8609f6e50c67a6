// What the caves, the mountain, the treasury and the volcano share: the party's faces, a scene's
// flags, a talk heard once, a guarded item, a gold chest and the way back to the world map.
#pragma once

#include "events/script_kit.h"

#include <cstdint>

namespace cave_kit {

constexpr int16_t world_map = 0;
constexpr Faces hero{0, 1, 0}, melena{0, 2, 0}, win{0, 3, 0}, hermit{0, 4, 0};
constexpr int16_t melena_joined = 11, win_joined = 12, hermit_joined = 13;

// A conversation heard once, after its member has joined.
struct PartyTalk {
    int16_t needs, heard;
    Rows rows;
};
void talk_once(int16_t case_number, EventCommand& command, const PartyTalk& talk);

// Plays the rows up to a Battle row, then starts that battle with the flag set: a scripted battle
// always ends in a victory, and the field checks at once when it comes back.
void play_to_battle(int16_t case_number, EventCommand& command, Rows rows, int16_t flag);

// An item guarded by a monster: the rows end with the battle, and the item's flag goes before it.
struct Guardian {
    int16_t item;
    Rows rows;
    int16_t also_settles = 0;  // a story flag the item makes pointless (0: none)
};
void face_guardian(int16_t case_number, EventCommand& command, const Guardian& guardian);

// Gold in a chest: all of it is taken on the first call, which removes the chest.
struct GoldChest {
    int32_t amount;
    int16_t flag;
    CommandEntry found;  // "５０Ｇ手に入れた"
};
void open_chest(int16_t case_number, EventCommand& command, const GoldChest& chest);

// Someone who may be talked to again and again, with other words once a flag is set (0: never).
struct Speaker {
    int16_t changes_at;
    Rows before, after;
};
void speak(int16_t case_number, EventCommand& command, const Speaker& speaker);

// Out to the world map. Most ways out land on the entrance and ask for no check, which would fire it again.
void leave_for_world_map(int16_t case_number, EventCommand& command, int16_t x, int16_t y);

}  // namespace cave_kit
