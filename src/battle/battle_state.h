// The battle-wide state: the eight combatants, the state machine, the pools and the snapshots.
#pragma once

#include "battle/combatant.h"
#include "gfx/surface.h"

#include <cstdint>

enum class BattleState : int16_t { Setup = 0, Opening = 1, Commands = 2, Turn = 3, Results = 4 };

enum Side : int16_t { NoSide = 0, PartySide = 1, EnemySide = 2, BothSides = 3 };

constexpr int16_t whole_side = -1;  // a target of every combatant of a side

struct Rect {
    int32_t x, y, width, height;  // logical pixels
};

// The command window of the member being asked.
struct CommandWindow {
    int16_t member;
    int16_t skill_count;
    int16_t skill_cursor;   // 1-based
    int16_t target_side;
    int16_t target_cursor;  // 1-based, or whole_side
    int16_t animation;      // 0..20, the cursor's swing
    Rect refresh[3];        // the name window, the bottom window and the skill list
};

struct BattleRecord {
    BattleState state;
    int16_t phase;
    int16_t menu_cursor;  // 0 hidden, 1 戦う, 2 逃げる
    int16_t scripted;
    int32_t exp_pool;
    int32_t gold_pool;
    int32_t gold_at_start;
    Combatant party[side_positions];
    Combatant enemies[side_positions];
    Combatant party_snapshot[side_positions];
    Combatant enemy_snapshot[side_positions];
    int16_t actor_side;
    int16_t actor_position;
    CommandWindow window;
    int16_t background_x, background_y;
    int16_t effect_timer;   // 15 down to 0 while an icon flies
    int16_t arrow_counter;  // 0 up to 5
    CharacterRecord before[side_positions];  // the result screen's "before" of each fighter
    int16_t learned[side_positions];
    int16_t restarts;  // times the party fell and the battle began again, for the driver's report
    int16_t begun_again;  // 1 from a wipe-out to the fight-or-flee choice: the top window says so
};

struct BattleSurfaces {
    Surface background_sheet;
    Surface skill_sheet, skill_mask;
    Surface etc_sheet, etc_mask;
    Surface window_pieces;  // at its own size
    Surface party_strip, party_strip_mask;
    Surface enemy_strip, enemy_strip_mask;
    Surface compose;  // 320 x 240 logical
    Surface overlay;  // the compose surface at window scale
    Surface icon, icon_mask;  // the flying icon of the action, mirrored for enemies
};

extern BattleRecord battle;
extern BattleSurfaces battle_surfaces;

void set_battle_state(BattleState state);
Combatant& combatant(int16_t side, int16_t position);
Combatant& actor();
const SkillRecord& chosen_skill(const Combatant& who);
bool living(const Combatant& who);
// Whether the combatant at a side's position is among the targets the actor chose.
bool is_targeted(const Combatant& actor, int16_t side, int position);
bool side_standing(const Combatant* side);
// The colour of a skill's name in the battle windows.
Colour skill_colour(const SkillRecord& skill);
Colour colour_from_ref(uint32_t colour_ref);
