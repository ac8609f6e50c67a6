// What every map script is written with: rows of its command table, checked to fit the window,
// and the few moves scripts share (play a row, end, warp).
#pragma once

#include "audio/effects.h"
#include "events/event_command.h"

#include <cstddef>
#include <initializer_list>

constexpr size_t line_bytes = message_line_capacity - 1;  // 30 bytes of Shift-JIS

struct Faces {
    int16_t left, middle, right;
};

constexpr Faces no_faces{0, 0, 0};
constexpr const char* blank_line = "";

namespace script_rows {
template <size_t n>
consteval const char* fits(const char (&text)[n]) {
    static_assert(n - 1 <= line_bytes, "a message line holds at most 30 bytes");
    return text;
}

consteval CommandEntry row(CommandType type, Faces faces, const char* a, const char* b, const char* c, int16_t group = 0) {
    return CommandEntry{group, a, b, c, faces.left, faces.middle, faces.right, type};
}
}  // namespace script_rows

template <size_t a>
consteval CommandEntry message(Faces faces, const char (&line1)[a]) {
    return script_rows::row(CommandType::Message, faces, script_rows::fits(line1), blank_line, blank_line);
}
template <size_t a, size_t b>
consteval CommandEntry message(Faces faces, const char (&line1)[a], const char (&line2)[b]) {
    return script_rows::row(CommandType::Message, faces, script_rows::fits(line1), script_rows::fits(line2), blank_line);
}
template <size_t a, size_t b, size_t c>
consteval CommandEntry message(Faces faces, const char (&line1)[a], const char (&line2)[b], const char (&line3)[c]) {
    return script_rows::row(CommandType::Message, faces, script_rows::fits(line1), script_rows::fits(line2),
                            script_rows::fits(line3));
}
template <size_t a, size_t b>
consteval CommandEntry choice(Faces faces, const char (&line1)[a], const char (&line2)[b]) {
    return script_rows::row(CommandType::Choice, faces, script_rows::fits(line1), script_rows::fits(line2), blank_line);
}
template <size_t a, size_t b, size_t c>
consteval CommandEntry choice(Faces faces, const char (&line1)[a], const char (&line2)[b], const char (&line3)[c]) {
    return script_rows::row(CommandType::Choice, faces, script_rows::fits(line1), script_rows::fits(line2),
                            script_rows::fits(line3));
}
// Faces without a window: a picture by itself, or a silent wait for a key.
consteval CommandEntry picture(Faces faces) { return script_rows::row(CommandType::Message, faces, blank_line, blank_line, blank_line); }
consteval CommandEntry warp_row() { return script_rows::row(CommandType::Warp, no_faces, blank_line, blank_line, blank_line); }
consteval CommandEntry battle_row(int16_t group) {
    return script_rows::row(CommandType::Battle, no_faces, blank_line, blank_line, blank_line, group);
}
consteval CommandEntry pause_row() { return script_rows::row(CommandType::Pause, no_faces, blank_line, blank_line, blank_line); }
consteval CommandEntry save_row() { return script_rows::row(CommandType::Save, no_faces, blank_line, blank_line, blank_line); }
// A row of a table that is never played.
consteval CommandEntry unused_row() { return script_rows::row(CommandType::Message, no_faces, blank_line, blank_line, blank_line); }

// A script's table of rows, as cases pass them around.
struct Rows {
    const CommandEntry* rows;
    int count;
};

template <int n>
constexpr Rows rows_of(const CommandEntry (&rows)[n]) {
    return Rows{rows, n};
}

// The object's flags hide it already; scripts check them too, so a stray call plays nothing.
// Only the first call of a case (step 0) is checked: a scene that sets its own gone flag plays on.
bool may_start(const EventCommand& command, int16_t needs, int16_t gone);

// Fills the row, keeps the script on its case and moves its step on.
void play_row(EventCommand& command, int16_t case_number, const CommandEntry& row);
// The linear pattern: plays row `step` while rows remain; returns false (the event ended) after the last.
bool play_in_order(EventCommand& command, int16_t case_number, const CommandEntry* rows, int count);
void end_script(EventCommand& command);
// Plays a warp row that takes the party to (map, x, y), silent as every warp is.
void warp_to(EventCommand& command, int16_t case_number, int16_t map, int16_t x, int16_t y);

// Plays tables one after another as one scene; false (the scene ended) after the last row of the last.
bool play_in_turn(EventCommand& command, int16_t case_number, std::initializer_list<Rows> parts);

template <int n>
bool play_in_order(EventCommand& command, int16_t case_number, const CommandEntry (&rows)[n]) {
    return play_in_order(command, case_number, rows, n);
}
inline bool play_in_order(EventCommand& command, int16_t case_number, Rows rows) {
    return play_in_order(command, case_number, rows.rows, rows.count);
}

// A scene's own sound with the row a message's advance brings in. The advance has just played the decide
// sound, and the effect guard drops whatever follows within 16 ms, so the scene waits that out first, as
// the inns do before their chime.
void play_scene_effect(Effect sound);

// Somebody's words, changed for others once a flag is set.
struct Talk {
    int16_t case_number;
    Rows words;
    int16_t changed_by = 0;
    Rows changed_words = {};
};

// Plays the words of the person the case names; false when nobody in the list has that case.
bool talk(int16_t case_number, EventCommand& command, const Talk* people, int count);
template <int n>
bool talk(int16_t case_number, EventCommand& command, const Talk (&people)[n]) {
    return talk(case_number, command, people, n);
}

// A town's gate: once 次元の扉 is held it takes the party to its twin in the home town, which it opens.
// No check follows, or the twin would send the party straight back.
void use_gate(int16_t case_number, EventCommand& command, int16_t twin_x, int16_t twin_y, int16_t used_flag);

// A boulder in the only way: until the flag opens it, the party bounces back with a word.
void block_until(int16_t case_number, EventCommand& command, int16_t opened_flag, Rows words);

struct Tile {
    int16_t x, y;
};

// Leaves for the world map beside a fortress's entrance, never on it, and checks on arrival,
// so the scene the fortress set up plays without the entrance walking the party back in.
void leave_beside_entrance(int16_t case_number, EventCommand& command, Tile beside);
