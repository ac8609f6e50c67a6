// The one record every event command passes through, and the runner that plays it over several frames.
#include "events/event_command.h"

#include "app/input.h"
#include "audio/effects.h"
#include "data/saved_state.h"
#include "field/field_resources.h"
#include "field/field_scene.h"
#include "field/map_table.h"
#include "field/walking.h"
#include "screens/save_screen.h"

#include <cstdio>

// Plays a script's commands one at a time through a shared record. The current map's handler fills
// event_command; event_start_frame() then runs the command's opening, such as a text wipe or a
// slide, until field_mode becomes EventWait, and event_wait_frame() waits for a key or moves on at
// once. Moving on calls the handler again with next_case, and the event ends when the handler
// leaves active at zero.
EventCommand event_command;

namespace {

// A message adds 4 a frame and passes 21 at 24, after six frames; a warp adds 1 and takes 21. The
// mode changes on the frame after that.
constexpr int16_t wipe_done = 21;      // frames counted in fours for messages, ones for warps
constexpr int16_t wipe_step = 4;
constexpr int16_t slide_step = 24;     // eighths of a pixel per frame of MoveObjects
constexpr int16_t slide_tile = 240;
constexpr int32_t choice_repeat = 20;  // frames a held Up or Down takes to repeat
constexpr int16_t anim_cycle = 30;

// Cuts the text to the 30 bytes that fit and turns a null line into an empty one, so a table row
// may omit lines.
void copy_line(char* to, const char* from) { std::snprintf(to, message_line_capacity, "%s", from != nullptr ? from : ""); }

void end_event() {
    field_mode = FieldMode::Walk;
    clear_command();
}

// Calls the handler for the next command; the event goes on while the script keeps it active.
void continue_or_end() {
    // The handler reports back through the record itself, so active has to be read after the call.
    call_event_handler();
    if (event_command.active)
        field_mode = FieldMode::EventStart;
    else
        end_event();
}

void wipe_in(int16_t step) {
    if (event_command.timer >= wipe_done)
        field_mode = FieldMode::EventWait;
    else
        event_command.timer = int16_t(event_command.timer + step);
}

// Moves the objects that still have an offset, one step a frame. At 24 of 240 units a step, a full
// tile takes ten steps. The first landing, or a frame with no offsets left, hands over to
// EventWait.
void slide_objects() {
    event_command.timer = int16_t(event_command.timer + 1);
    bool any_offset = false;
    for (MapObject& object : object_table.objects) {
        if (object.offset_x == 0 && object.offset_y == 0) {
            object.moving = 0;
            continue;
        }
        any_offset = true;
        bool landed_x = slide_axis(object.offset_x, object.x, slide_step, slide_tile);
        bool landed_y = slide_axis(object.offset_y, object.y, slide_step, slide_tile);
        if (landed_x || landed_y) {
            // A step over the map's edge can leave a coordinate out of range, so both are wrapped
            // on landing.
            object.x = wrap_coordinate(object.x);
            object.y = wrap_coordinate(object.y);
            object.moving = 0;
            object.wait = 0;
            field_mode = FieldMode::EventWait;
        }
    }
    if (!any_offset) field_mode = FieldMode::EventWait;
}

bool message_key_held() { return input_state.hold_count[KeyDecide] != 0 || input_state.hold_count[KeyCancel] != 0; }

void answer_choice() {
    bool toggle = input_state.pressed[KeyUp] || input_state.pressed[KeyDown] ||
                  input_state.hold_count[KeyUp] >= choice_repeat || input_state.hold_count[KeyDown] >= choice_repeat;
    // A toggle uses up the frame, so Decide pressed together with Up or Down does not confirm an
    // answer.
    if (toggle) {
        event_command.choice = event_command.choice == ChoiceYes ? ChoiceNo : ChoiceYes;
        return;
    }
    if (!input_state.pressed[KeyDecide]) return;
    play_effect(effect(Effect::Kettei));
    // The handler finds the answer in event_command.choice, so it must run before anything clears
    // the record.
    call_event_handler();
    if (event_command.active) {
        world_state.check_pending = 0;
        field_mode = FieldMode::EventStart;
    } else {
        end_event();
    }
}

}  // namespace

// Also puts next_case back to 0, so the next event starts from its first case.
void clear_command() { event_command = EventCommand{}; }

// Copies a table row into the record and restarts its timer. next_case, step, battle_group and
// silent keep their values here, so a handler that needs others sets them itself.
void fill_command(EventCommand& command, const CommandEntry& entry) {
    copy_line(command.line1, entry.line1);
    copy_line(command.line2, entry.line2);
    copy_line(command.line3, entry.line3);
    command.face1 = entry.face1;
    command.face2 = entry.face2;
    command.face3 = entry.face3;
    command.type = entry.type;
    command.timer = 0;
    command.active = 1;
    command.text_dirty = 1;
    // A question opens with Yes selected; other commands carry no answer.
    command.choice = entry.type == CommandType::Choice ? ChoiceYes : NoChoice;
}

void call_event_handler() { current_event_handler()(event_command.next_case, event_command); }

// Runs once a frame while a command opens. Commands without an opening pass straight to EventWait
// or leave the event modes.
void event_start_frame() {
    switch (event_command.type) {
    case CommandType::End: field_mode = FieldMode::EventWait; break;
    case CommandType::Message:
    case CommandType::Choice: wipe_in(wipe_step); break;
    case CommandType::MoveObjects: slide_objects(); break;
    case CommandType::Warp: wipe_in(1); break;
    case CommandType::Battle: field_mode = FieldMode::Walk; break;
    case CommandType::Pause: field_mode = FieldMode::EventWait; break;
    case CommandType::Save: open_save_point(); break;
    default: field_mode = FieldMode::Walk; break;
    }
}

void event_wait_frame() {
    switch (event_command.type) {
    case CommandType::End: end_event(); break;
    case CommandType::Message:
        if (message_key_held()) {
            play_effect(effect(Effect::Kettei));
            continue_or_end();
        }
        break;
    case CommandType::MoveObjects: continue_or_end(); break;
    case CommandType::Choice: answer_choice(); break;
    case CommandType::Warp:
        // The record is blanked before the map loads, so the old event's text and next_case do not
        // carry over.
        clear_command();
        load_map();
        break;
    case CommandType::Battle: field_mode = FieldMode::Walk; break;
    case CommandType::Pause:
        if (message_key_held()) {
            call_event_handler();
            // Unlike a message, a pause restarts whatever active says; an End command then
            // finishes the event through EventWait.
            field_mode = FieldMode::EventStart;
            play_effect(effect(Effect::Kettei));
        }
        break;
    case CommandType::Save: open_save_point(); break;
    default: field_mode = FieldMode::Walk; break;
    }
    // Steps through 0 to 29 and back to 0, so the map's animation keeps going while an event
    // waits.
    map_header.anim_phase = int16_t((map_header.anim_phase + 1) % anim_cycle);
}

void open_save_point() {
    open_save_screen(SaveModeSave, field_resources.window_pieces, field_resources.magnified_work,
                     field_resources.cursor_sheet, field_resources.cursor_mask);
    // Marks the event inactive but leaves the rest of the record, including next_case, as it was.
    event_command.active = 0;
    field_mode = FieldMode::SaveScreen;
}
