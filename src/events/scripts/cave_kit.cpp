// What the caves, the mountain, the treasury and the volcano share.
#include "events/scripts/cave_kit.h"

#include "app/scene.h"
#include "data/saved_state.h"

namespace cave_kit {

// The heard flag waits for the call after the last row, so a talk broken off early can be heard
// again from the start.
void talk_once(int16_t case_number, EventCommand& command, const PartyTalk& talk) {
    if (!may_start(command, talk.needs, talk.heard)) return;
    if (!play_in_order(command, case_number, talk.rows.rows, talk.rows.count)) set_flag(talk.heard);
}

void play_to_battle(int16_t case_number, EventCommand& command, Rows rows, int16_t flag) {
    // The range is tested before the row is read; a step outside the table falls through to
    // play_in_order, which ends the script.
    bool at_battle = command.step >= 0 && command.step < rows.count && rows.rows[command.step].type == CommandType::Battle;
    if (!at_battle) {
        play_in_order(command, case_number, rows.rows, rows.count);
        return;
    }
    // Taken before play_row moves the step on, so row.group still belongs to the Battle row.
    const CommandEntry& row = rows.rows[command.step];
    play_row(command, case_number, row);
    set_flag(flag);
    command.battle_group = row.group;
    world_state.check_pending = 1;
    switch_scene(Scene::Battle);
}

void face_guardian(int16_t case_number, EventCommand& command, const Guardian& guardian) {
    if (!may_start(command, 0, guardian.item)) return;
    play_to_battle(case_number, command, guardian.rows, guardian.item);
    // The item's flag was clear when the scene began, so finding it set here means this call
    // reached the battle.
    if (guardian.also_settles != 0 && flag_is_set(guardian.item)) set_flag(guardian.also_settles);
}

// Gold and flag go in together on the first call. The second call, at step 1, just closes the
// message, so nothing is paid twice.
void open_chest(int16_t case_number, EventCommand& command, const GoldChest& chest) {
    if (command.step != 0) {
        end_script(command);
        return;
    }
    if (flag_is_set(chest.flag)) return;
    play_row(command, case_number, chest.found);
    world_state.gold += chest.amount;
    set_flag(chest.flag);
    world_state.check_pending = 1;
}

// Sets no flag, so the words can be repeated.
void speak(int16_t case_number, EventCommand& command, const Speaker& speaker) {
    const Rows& rows = speaker.changes_at != 0 && flag_is_set(speaker.changes_at) ? speaker.after : speaker.before;
    play_in_order(command, case_number, rows.rows, rows.count);
}

void leave_for_world_map(int16_t case_number, EventCommand& command, int16_t x, int16_t y) {
    warp_to(command, case_number, world_map, x, y);
}

}  // namespace cave_kit
