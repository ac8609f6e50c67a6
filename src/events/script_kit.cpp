// The few moves scripts share: play a row, end, place the party, warp.
#include "events/script_kit.h"

#include "data/saved_state.h"
#include "platform/platform.h"

namespace {
constexpr uint32_t past_effect_guard_ms = 17;  // the guard drops a request 16 ms or less after the last
}

// After this call step is the index of the next row, and a step other than 0 tells may_start that
// the scene is under way.
void play_row(EventCommand& command, int16_t case_number, const CommandEntry& row) {
    fill_command(command, row);
    command.next_case = case_number;
    command.step = int16_t(command.step + 1);
}

bool play_in_order(EventCommand& command, int16_t case_number, const CommandEntry* rows, int count) {
    // With two rows, steps 0 and 1 play and the third call ends the script. Callers use that false
    // to set a flag once the last row has been left behind.
    if (command.step < 0 || command.step >= count) {
        end_script(command);
        return false;
    }
    play_row(command, case_number, rows[command.step]);
    return true;
}

// Step counts across all the tables: with parts of 3 and 2 rows, step 4 becomes 4 - 3 = 1, the
// second row of the second part. A negative step matches no part and ends the scene.
bool play_in_turn(EventCommand& command, int16_t case_number, std::initializer_list<Rows> parts) {
    int row = command.step;
    for (const Rows& part : parts) {
        if (row >= 0 && row < part.count) {
            play_row(command, case_number, part.rows[row]);
            return true;
        }
        row -= part.count;
    }
    end_script(command);
    return false;
}

void end_script(EventCommand& command) { command.active = 0; }

void warp_to(EventCommand& command, int16_t case_number, int16_t map, int16_t x, int16_t y) {
    static constexpr CommandEntry warp = warp_row();
    play_row(command, case_number, warp);
    // A silent command makes draw_message_window return before it draws anything.
    command.silent = 1;
    place_party(map, x, y);
}

// A 0 in either place means no condition.
bool may_start(const EventCommand& command, int16_t needs, int16_t gone) {
    if (command.step != 0) return true;
    return (needs == 0 || flag_is_set(needs)) && (gone == 0 || !flag_is_set(gone));
}

// True means the person was found, even on the call that ends their words. The flag is read again
// on each call, so it should not change halfway through a conversation.
bool talk(int16_t case_number, EventCommand& command, const Talk* people, int count) {
    for (int i = 0; i < count; ++i) {
        const Talk& person = people[i];
        if (person.case_number != case_number) continue;
        bool changed = person.changed_by != 0 && flag_is_set(person.changed_by);
        play_in_order(command, case_number, changed ? person.changed_words : person.words);
        return true;
    }
    return false;
}

void use_gate(int16_t case_number, EventCommand& command, int16_t twin_x, int16_t twin_y, int16_t used_flag) {
    constexpr int16_t gate_item = 51, home_town = 1;
    if (!may_start(command, gate_item, 0)) return;
    warp_to(command, case_number, home_town, twin_x, twin_y);
    set_flag(used_flag);
}

void block_until(int16_t case_number, EventCommand& command, int16_t opened_flag, Rows words) {
    // The flag test and the bounce belong to the first call; later calls just carry on with the
    // words.
    if (command.step == 0) {
        if (flag_is_set(opened_flag)) return;
        put_party_back();
    }
    play_in_order(command, case_number, words);
}

void leave_beside_entrance(int16_t case_number, EventCommand& command, Tile beside) {
    constexpr int16_t world_map = 0;
    warp_to(command, case_number, world_map, beside.x, beside.y);
    world_state.check_pending = 1;
}

void play_scene_effect(Effect sound) {
    sleep_ms(past_effect_guard_ms);
    play_effect(effect(sound));
}
