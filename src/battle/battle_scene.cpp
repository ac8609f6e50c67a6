// The battle scene's frame: one step of the current state, then the drawing of the state it ends in.
#include "battle/battle_scene.h"

#include "app/scene.h"
#include "battle/battle_drawing.h"
#include "battle/battle_state.h"
#include "battle/battle_windows.h"
#include "battle/command_input.h"
#include "battle/results.h"
#include "battle/turn.h"

namespace {

void step_state() {
    switch (battle.state) {
    case BattleState::Setup: start_battle(); break;
    case BattleState::Opening:
        if (battle.phase < 50)
            opening_step();
        else
            fight_or_flee_step();
        break;
    case BattleState::Commands: command_step(); break;
    case BattleState::Turn: turn_step(); break;
    case BattleState::Results: results_step(); break;
    }
}

// A state entered on this frame has not taken its first step yet: the battlefield as it now stands, so
// nothing of the state that was left (its menu, windows, arrows or numbers) stays on the screen.
void draw_battlefield() {
    draw_battle_background(false);
    draw_combatants();
}

void draw_state() {
    switch (battle.state) {
    case BattleState::Opening:
        draw_battle_background(false);
        draw_opening();
        draw_fight_or_flee();
        if (battle.begun_again) show_overlay(Rect{0, 0, 320, 32});
        break;
    case BattleState::Commands:
        draw_battle_background(battle.phase == 2);
        draw_combatants();
        draw_command_marks();
        draw_command_windows();
        break;
    case BattleState::Turn:
        draw_battle_background(false);
        draw_combatants();
        draw_turn_effects();
        if (battle.phase >= 2) show_overlay(Rect{0, 0, 320, 32});
        break;
    case BattleState::Setup:
    case BattleState::Results: break;  // the result screen draws itself as it rises
    }
}

}  // namespace

int battle_frame() {
    BattleState stepped = battle.state;
    step_state();
    if (stepped == BattleState::Setup || current_scene != Scene::Battle) return 0;  // left for the field
    if (battle.state != stepped)
        draw_battlefield();
    else
        draw_state();
    return 0;
}
