// The headless driver: commands on standard input, one answer line each on standard output.
#include "driver/driver.h"

#include "driver/echo_text.h"
#include "app/input.h"
#include "driver/key_names.h"
#include "app/main_loop.h"
#include "app/random.h"
#include "app/scene.h"
#include "driver/state_report.h"
#include "data/save_file.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "events/script_kit.h"
#include "field/field_scene.h"
#include "field/map_objects.h"
#include "gfx/surface.h"
#include "platform/platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Bounds the key array in hold; a seventeenth key is answered with the same error as an unknown
// one.
constexpr int max_held_keys = 16;

// Accepts a word only if the whole of it is a decimal number: "12" passes, "12x" and an empty word
// fail. errno is cleared first because strtoll sets it on overflow but never resets it, so an old
// error would reject a good number.
bool parse_int(const std::string& word, int64_t& value) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(word.c_str(), &end, 10);
    return errno == 0 && end == word.c_str() + word.size();  // a NUL byte ends the number early
}

// Numbers are tried before names and must lie in 1..254. Names then come from one of two sets: the
// fixed window_keys, or the game's input keys, which resolve to the code held in input_state at
// that moment. On failure key_code keeps its old value.
bool parse_key(const std::string& word, int32_t& key_code, bool window_key) {
    int64_t number = 0;
    if (parse_int(word, number)) {
        if (number < 1 || number > 254) return false;
        key_code = int32_t(number);
        return true;
    }
    if (window_key) {
        for (const NamedKey& key : window_keys)
            if (word == key.name) return key_code = key.key_code, true;
        return false;
    }
    for (int key = 0; key < input_key_count; ++key)
        if (word == input_key_names[key]) return key_code = input_state.key_code[key], true;
    return false;
}

// There is no quoting, so a path with a space becomes two words. A NUL byte is not a separator and
// stays inside its word, which is why later checks look for it.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        size_t start = line.find_first_not_of(" \t\r\n", at);
        if (start == std::string::npos) break;
        size_t stop = line.find_first_of(" \t\r\n", start);
        // For the last word stop is npos; the length is then far too large and substr cuts it at
        // the end of the line.
        words.push_back(line.substr(start, stop - start));
        at = stop == std::string::npos ? line.size() : stop;
    }
    return words;
}

// Reads one line without its newline, NUL bytes and all. False at the end of the input.
bool read_line(FILE* in, std::string& line) {
    line.clear();
    int c = 0;
    while ((c = std::getc(in)) != EOF && c != '\n') line.push_back(char(c));
    // A last line without a newline still counts; only an end of input with nothing read gives
    // false.
    return c == '\n' || !line.empty();
}

// Once a pass of the main loop returns false this stays false, so later run commands add no frames
// and the window is not destroyed a second time at the end.
bool game_running = true;

// Runs the main loop until count more frames have run or the game has quit.
void run_frames(int64_t count) {
    // The goal is a frame total, not a number of passes, so a pass that runs no frame does not use
    // up the count.
    uint64_t target = frames_run + uint64_t(count);
    while (game_running && frames_run < target) game_running = main_loop_pass();
}

// Puts the whole party on a map tile, as a script's warp does.
void warp_party(int16_t map, int16_t x, int16_t y) {
    // Read before place_party moves the party, so the previous position is the tile being left.
    world_state.previous_x = world_state.trail_x[0];
    world_state.previous_y = world_state.trail_y[0];
    place_party(map, x, y);
    world_state.check_pending = 1;
    // Outside the field only the saved position changes here; no map is loaded.
    if (current_scene == Scene::Field) load_map();
}

std::string execute(const std::vector<std::string>& words, bool& quit) {
    const std::string& command = words[0];
    int64_t a = 0, b = 0, c = 0;
    if (command == "hold") {
        int32_t keys[max_held_keys];
        int count = 0;
        for (size_t i = 1; i < words.size(); ++i) {
            if (count == max_held_keys || !parse_key(words[i], keys[count], false))
                return "error unknown key " + echo_text(words[i]);
            ++count;
        }
        set_held_keys(keys, count);
        return "ok";
    }
    if (command == "press") {
        int32_t key_code = 0;
        if (words.size() != 2 || !parse_key(words[1], key_code, true)) return "error press takes one key";
        post_message(MessageKind::KeyDown, key_code);
        return "ok";
    }
    if (command == "run") {
        if (words.size() != 2 || !parse_int(words[1], a) || a < 0 || a > max_run_frames)
            return "error run takes 0.." + std::to_string(max_run_frames) + " frames";
        run_frames(a);
        return "ok " + std::to_string(frames_run);
    }
    if (command == "state" && words.size() == 1) return state_report();
    if (command == "shot") {
        if (words.size() != 2 || words[1].find('\0') != std::string::npos) return "error shot takes a path";
        if (back_buffer.dc == nullptr) return "error no picture";
        return write_png(back_buffer.dc, words[1].c_str()) ? "ok" : "error cannot write " + echo_text(words[1]);
    }
    if (command == "map" && words.size() == 1) return map_report();
    if (command == "flag") {
        if (words.size() != 2 || !parse_int(words[1], a) || a < 0 || a >= flag_count) return "error flag takes 0..1023";
        set_flag(int16_t(a));
        return "ok";
    }
    if (command == "gold") {
        if (words.size() != 2 || !parse_int(words[1], a) || a < INT32_MIN || a > INT32_MAX) return "error gold takes a number";
        world_state.gold = int32_t(a);
        return "ok";
    }
    if (command == "join") {
        if (words.size() != 2 || !parse_int(words[1], a) || a < 0 || a > 3) return "error join takes a character 0..3";
        add_party_member(int(a));
        return "ok";
    }
    if (command == "warp") {
        if (words.size() != 4 || !parse_int(words[1], a) || !parse_int(words[2], b) || !parse_int(words[3], c) ||
            a < 0 || a > 19 || b < 0 || b > 63 || c < 0 || c > 63)
            return "error warp takes a map 0..19 and a tile 0..63 0..63";
        warp_party(int16_t(a), int16_t(b), int16_t(c));
        return "ok";
    }
    if (command == "save") {
        if (words.size() != 3 || !parse_int(words[1], a) || !parse_int(words[2], b) || a < 1 || a > save_pages || b < 0 ||
            b >= save_slots_per_page)
            return "error save takes a page 1..500 and a slot 0..9";
        SavePath path;
        save_path(int32_t(a - 1), int32_t(b), path);
        ensure_save_directory(path);
        if (!write_save(path.file)) return "error cannot write save " + words[1] + " " + words[2];
        return "ok";
    }
    if (command == "fight") {
        if (words.size() != 2 || !parse_int(words[1], a) || a < 1 || a > 88) return "error fight takes a group 1..88";
        if (current_scene != Scene::Field) return "error fight starts from the field";
        // As a script does, from an event begun where the party stands: a Battle command names the group,
        // then the scene switches.
        keep_game(game_before_event);
        clear_command();
        event_command.type = CommandType::Battle;
        event_command.active = 1;
        event_command.battle_group = int16_t(a);
        switch_scene(Scene::Battle);
        return "ok";
    }
    if (command == "seed") {
        if (words.size() != 2 || !parse_int(words[1], a) || a < 0 || a > int64_t(UINT32_MAX)) return "error seed takes a number";
        seed_random(uint32_t(a));
        return "ok";
    }
    if (command == "quit") {
        quit = true;
        return "ok";
    }
    return "error unknown command " + echo_text(command);
}

}  // namespace

std::string answer_command_line(const std::string& line, bool& quit) {
    std::vector<std::string> words = split(line);
    if (words.empty() || words[0][0] == '#') return "";
    return execute(words, quit);
}

int run_driver(FILE* in, FILE* out) {
    std::string line;
    bool quit = false;
    while (!quit && read_line(in, line)) {
        std::string answer = answer_command_line(line, quit);
        if (answer.empty()) continue;
        std::fputs(answer.c_str(), out);
        std::fputc('\n', out);
        std::fflush(out);
    }
    if (game_running && window_exists()) destroy_window();
    return exit_code();
}
