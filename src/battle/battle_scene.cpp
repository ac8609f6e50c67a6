// The battle scene's frame: one step of the current state, then its drawing.
#include "battle/battle_scene.h"

#include "battle/battle_drawing.h"
#include "battle/battle_state.h"
#include "battle/battle_windows.h"
#include "battle/command_input.h"
#include "battle/results.h"
#include "battle/turn.h"

int battle_frame() {
    switch (battle.state) {
    case BattleState::Setup: start_battle(); break;
    case BattleState::Opening:
        if (battle.phase < 50)
            opening_step();
        else
            fight_or_flee_step();
        if (battle.state != BattleState::Opening) break;
        draw_battle_background(false);
        draw_opening();
        draw_fight_or_flee();
        break;
    case BattleState::Commands:
        command_step();
        if (battle.state != BattleState::Commands) break;
        draw_battle_background(battle.phase == 2);
        draw_combatants();
        draw_command_marks();
        draw_command_windows();
        break;
    case BattleState::Turn:
        turn_step();
        if (battle.state != BattleState::Turn) break;
        draw_battle_background(false);
        draw_combatants();
        draw_turn_effects();
        if (battle.phase >= 2) show_overlay(Rect{0, 0, 320, 32});
        break;
    case BattleState::Results: results_step(); break;
    }
    return 0;
}
