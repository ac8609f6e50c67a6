// The driver's view of the game: one JSON line of everything a test or bot may look at.
#include "driver/state_report.h"

#include "driver/json_writer.h"
#include "app/main_loop.h"
#include "app/scene.h"
#include "audio/music.h"
#include "battle/battle_state.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "field/field_scene.h"
#include "field/map_table.h"
#include "menu/field_menu.h"
#include "platform/platform.h"
#include "screens/save_screen.h"
#include "screens/title_scene.h"

namespace {

// Turns the game's global state into JSON through a JsonWriter that is passed from helper to
// helper. state_report() opens one outer object and the report_ functions append their keys to it
// in a fixed order, whichever scene is current; map_report() does the same for the map header,
// tiles and objects. Nothing here changes the game state directly: the values are read from
// globals at the moment of the call. A helper must close what it opens, or the keys that follow
// land inside the wrong object.
const char* scene_name(Scene scene) {
    switch (scene) {
    case Scene::Field: return "Field";
    case Scene::Battle: return "Battle";
    case Scene::Title: return "Title";
    }
    // Reached for a value outside the enumerators. Keeping this out of a default case lets a
    // compiler warn when a new enumerator has no name here.
    return "Unknown";
}

const char* music_state_name(MusicState state) {
    switch (state) {
    case MusicState::Stopped: return "Stopped";
    case MusicState::Started: return "Started";
    case MusicState::Looping: return "Looping";
    }
    return "Unknown";
}

// Writes one keyed array of plain numbers. count must not exceed the length of the array behind
// values, as the pointer carries no size.
void numbers(JsonWriter& json, const char* key, const int16_t* values, int count) {
    json.begin_array(key);
    for (int i = 0; i < count; ++i) json.number(values[i]);
    json.end_array();
}

// Adds its keys straight to the object the caller has open, so the world values sit at the top
// level of the report and not under a key of their own.
void report_world(JsonWriter& json) {
    json.number("map", world_state.map_number);
    json.begin_array("trail");
    for (int i = 0; i < trail_length; ++i) {
        // Each trail entry is an array of four without keys, in the order x, y, x offset, y
        // offset.
        json.begin_array()
            .number(world_state.trail_x[i])
            .number(world_state.trail_y[i])
            .number(world_state.trail_offset_x[i])
            .number(world_state.trail_offset_y[i])
            .end_array();
    }
    json.end_array();
    numbers(json, "party", world_state.party, party_slots);
    json.number("party_visible", world_state.party_visible);
    json.number("gold", world_state.gold);
    json.begin_array("previous").number(world_state.previous_x).number(world_state.previous_y).end_array();
    json.number("encounter_zone", world_state.encounter_zone);
    json.number("check_pending", world_state.check_pending);
    json.number("hold_still", world_state.hold_still);
    // A sparse list: it holds the numbers of the set flags in rising order, not one value per
    // flag. With just flags 3 and 17 set it is [3,17], and with none set it is [].
    json.begin_array("flags");
    for (int flag = 0; flag < flag_count; ++flag)
        if (flag_is_set(int16_t(flag))) json.number(flag);
    json.end_array();
}

void report_roster(JsonWriter& json) {
    constexpr int shown_characters = 4;
    json.begin_array("roster");
    // Characters who have not joined are written too, with their "joined" value, so a position in
    // the array is also the index into the roster.
    for (int c = 0; c < shown_characters; ++c) {
        const CharacterRecord& record = roster[c];
        json.begin_object()
            .game_text("name", character_name(record.name_number))
            .number("joined", record.joined)
            .number("level", record.level)
            .number("hp", record.hp)
            .number("max_hp", record.max_hp)
            .number("experience", record.experience)
            .number("attack", record.attack)
            .number("defence", record.defence)
            .number("speed", record.speed)
            .number("weapon", record.weapon)
            .number("armor", record.armor);
        // The chain above left the character's object open, so these three arrays become its
        // members until end_object().
        numbers(json, "skills", record.skills, skill_slots);
        numbers(json, "skill_uses", record.skill_uses, skill_slots);
        numbers(json, "skill_uses_max", record.skill_uses_max, skill_slots);
        json.end_object();
    }
    json.end_array();
}

// Shows the shared command record even when no event is active; after clear_command() that means
// zeros and empty lines. The type and the choice go out as numbers: a question with Yes selected
// has type 3 and choice 1. Lines and faces are arrays of three in the record's order.
void report_event(JsonWriter& json) {
    const EventCommand& command = event_command;
    json.begin_object("event")
        .number("active", command.active)
        .number("type", int16_t(command.type))
        .number("next_case", command.next_case)
        .number("step", command.step)
        .number("choice", command.choice)
        .number("silent", command.silent)
        .begin_array("lines")
        .game_text(command.line1)
        .game_text(command.line2)
        .game_text(command.line3)
        .end_array()
        .begin_array("faces")
        .number(command.face1)
        .number(command.face2)
        .number(command.face3)
        .end_array()
        .end_object();
}

// A fallback name keeps the report valid JSON even for a state value outside the enumerators.
const char* battle_state_name(BattleState state) {
    switch (state) {
    case BattleState::Setup: return "Setup";
    case BattleState::Opening: return "Opening";
    case BattleState::Commands: return "Commands";
    case BattleState::Turn: return "Turn";
    case BattleState::Results: return "Results";
    }
    return "Unknown";
}

// Writes a record for each position of the side, empty or not, so that array positions match those
// in the battle state. A reader must look at "present" before using the other values. side must
// point to at least side_positions combatants.
void report_side(JsonWriter& json, const char* key, const Combatant* side) {
    json.begin_array(key);
    for (int p = 0; p < side_positions; ++p) {
        const Combatant& who = side[p];
        json.begin_object()
            .game_text("name", who.name)
            .number("present", who.present)
            .number("hp", who.hp)
            .number("max_hp", who.max_hp)
            .number("attack", who.attack)
            .number("defence", who.defence)
            .number("speed", who.speed)
            .number("pending", who.pending_amount)
            .number("done", who.done)
            .number("command", who.command)
            .number("target", who.target)
            .number("target_side", who.target_side);
        numbers(json, "skill_uses", who.skill_uses, skill_slots);
        json.end_object();
    }
    json.end_array();
}

// Written in whatever scene the game is, so the values mean a running battle only while "scene" is
// "Battle". The window's three cursors are lifted to the same level as the battle's own fields.
void report_battle(JsonWriter& json) {
    json.begin_object("battle")
        .text("state", battle_state_name(battle.state))
        .number("phase", battle.phase)
        .number("scripted", battle.scripted)
        .number("menu_cursor", battle.menu_cursor)
        .number("member", battle.window.member)
        .number("skill_cursor", battle.window.skill_cursor)
        .number("target_cursor", battle.window.target_cursor)
        .number("actor_side", battle.actor_side)
        .number("actor_position", battle.actor_position)
        .number("exp_pool", battle.exp_pool)
        .number("gold_pool", battle.gold_pool)
        .number("restarts", battle.restarts);
    report_side(json, "party", battle.party);
    report_side(json, "enemies", battle.enemies);
    json.end_object();
}

}  // namespace

std::string state_report() {
    JsonWriter json;
    json.begin_object();
    // JsonWriter takes signed 64-bit numbers, hence the cast of the frame counter.
    json.number("frame", int64_t(frames_run));
    json.text("scene", scene_name(current_scene));
    json.text("field_mode", field_mode_name(field_mode));
    report_world(json);
    report_roster(json);
    report_event(json);
    // The title, save screen, menu and battle objects are present in each report, which gives a
    // reader a fixed set of keys; the scene and field mode above tell which of them matter.
    json.begin_object("title").number("phase", title_phase).number("selection", title_selection).number("timer", title_timer).end_object();
    json.begin_object("save_screen")
        .number("mode", save_screen.save_mode)
        .number("page", save_screen.save_page)
        .number("slot", save_screen.save_slot)
        .end_object();
    // The object stays open across the next statements: numbers() appends "cursor" and "count" to
    // it, and the end_object() after "member" closes it.
    json.begin_object("menu").number("depth", field_menu.menu_depth).text("page", field_menu_page());
    numbers(json, "cursor", field_menu.menu_cursor, menu_levels);
    numbers(json, "count", field_menu.menu_count, menu_levels);
    json.number("member", field_menu_member()).end_object();
    json.begin_object("encounter")
        .number("next_encounter", encounter_table.next_encounter)
        .number("encounter_rate", encounter_table.encounter_rate)
        .number("step_count", encounter_table.step_count)
        .end_object();
    report_battle(json);
    WindowRect client = client_rect();
    // Sent as [width, height] rather than as corners: left 100 and right 740 give a width of 640.
    json.begin_array("client").number(client.right - client.left).number(client.bottom - client.top).end_array();
    json.begin_object("speed")
        .number("frame_interval", frame_interval)
        .number("idle_sleep", idle_sleep)
        .number("draw_divisor", draw_divisor)
        .end_object();
    // The track goes through game_text(), so it is converted from Shift-JIS like a name or a
    // message line.
    json.begin_object("music").game_text("track", music_track).text("state", music_state_name(music_state)).end_object();
    json.boolean("window", window_exists());
    json.end_object();
    // result() returns a reference into the local writer; returning by value copies the text
    // before the writer is destroyed.
    return json.result();
}

// A separate report from state_report(), which gives just the map number, as the tile codes make
// this one long.
std::string map_report() {
    JsonWriter json;
    json.begin_object();
    const MapHeader& h = map_header;
    json.begin_object("header")
        .number("tileset", h.tileset)
        .number("map_kind", h.map_kind)
        .number("min_x", h.min_x)
        .number("min_y", h.min_y)
        .number("max_x", h.max_x)
        .number("max_y", h.max_y)
        .number("exit_map", h.exit_map)
        .number("exit_x", h.exit_x)
        .number("exit_y", h.exit_y)
        .number("anim_phase", h.anim_phase)
        .end_object();
    json.begin_array("tiles");
    for (int y = 0; y < map_size; ++y) {
        json.begin_array();
        // The grid is stored flat, row after row, and is sent as nested rows, so a reader finds a
        // tile at tiles[y][x]. With rows of 64, x 5 and y 2 come from code 2 * 64 + 5 = 133.
        for (int x = 0; x < map_size; ++x) json.number(tile_grid.codes[y * map_size + x]);
        json.end_array();
    }
    json.end_array();
    json.begin_array("objects");
    for (const MapObject& object : object_table.objects) {
        // Disabled entries are left out, so a position in this array need not match the one in the
        // object table; "index" identifies the object instead.
        if (!object.enabled) continue;
        json.begin_object()
            .number("index", object.index)
            .number("x", object.x)
            .number("y", object.y)
            .number("visible", object.visible)
            .number("sprite", object.sprite)
            .number("movement", object.movement)
            .number("show_flag", object.show_flag)
            .number("hide_flag", object.hide_flag)
            .number("trigger", object.trigger)
            .end_object();
    }
    json.end_array();
    json.end_object();
    return json.result();
}
