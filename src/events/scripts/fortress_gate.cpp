// Map 14, the fortress where ウィン waits: the first duel, his retreat, and the two ways out.
#include "events/scripts/scripts.h"

#include "app/scene.h"
#include "data/saved_state.h"
#include "events/script_kit.h"

namespace {

constexpr Faces hero{0, 1, 0}, win{0, 3, 0};
constexpr int16_t duel_won = 505, win_withdrew = 506;

// Beside the world-map entrance, never on it: the check on arrival must start the world map's
// scenes (ゴッド's interlude after 506) without walking the party straight back in.
constexpr Tile exits[] = {{31, 36}, {33, 36}};  // object 0 west, object 1 east

constexpr CommandEntry duel_rows[] = {
    message(win, "ウィン「来たか・・・！」"),
    message(hero, "ナフタリス「俺と", "勝負だ！」"),
    message(win, "ウィン「いいだろう」"),
    message(hero, "ナフタリス「お前を倒し・・・", "そしてゴッドも俺が倒す！」"),
    battle_row(8),
};
constexpr int duel_battle_row = 4;

// The flag goes in before the battle: it removes ウィン and brings in his retreat, which the
// pending check plays as soon as the field is back.
void duel(int16_t case_number, EventCommand& command) {
    if (!may_start(command, 0, duel_won)) return;
    if (command.step != duel_battle_row) {
        play_in_order(command, case_number, duel_rows);
        return;
    }
    const CommandEntry& row = duel_rows[duel_battle_row];
    play_row(command, case_number, row);
    world_state.check_pending = 1;
    set_flag(duel_won);
    command.battle_group = row.group;
    switch_scene(Scene::Battle);
}

constexpr CommandEntry withdrawal_rows[] = {
    message(win, "ウィン「うおお！", "こうなったら、引き上げだ！」"),
    message(no_faces, "ウィンは引き上げた"),
};

void withdrawal(int16_t case_number, EventCommand& command) {
    if (!may_start(command, duel_won, win_withdrew)) return;
    if (!play_in_order(command, case_number, withdrawal_rows)) set_flag(win_withdrew);
}

}  // namespace

int fortress_gate_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 0:
    case 1: leave_beside_entrance(case_number, command, exits[case_number]); break;
    case 2: duel(case_number, command); break;
    case 3: withdrawal(case_number, command); break;
    default:
        if (case_number < 0) end_script(command);
        break;
    }
    return 0;
}
