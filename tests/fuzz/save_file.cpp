// A save file as the save screen finds it: listed, loaded, then walked on and fought with. The game reads
// only the first 2500 bytes; what follows them, if anything, is the keys held frame by frame (each byte:
// up, down, left, right, decide, cancel from its low bit), else the file's own bytes are.
#include "fuzz_support.h"

#include "app/input.h"
#include "app/random.h"
#include "app/scene.h"
#include "battle/battle_scene.h"
#include "data/save_file.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "field/field_scene.h"
#include "platform/platform.h"

#include <cstring>

namespace {

constexpr int field_frames = 90, battle_frames = 180;

// Holds the keys of one byte, samples them and runs a frame of the current scene.
void play_frame(uint8_t keys) {
    const int32_t codes[] = {vk::up, vk::down, vk::left, vk::right, input_state.key_code[KeyDecide],
                             input_state.key_code[KeyCancel]};
    int32_t held[6];
    int count = 0;
    for (int bit = 0; bit < 6; ++bit)
        if (keys >> bit & 1) held[count++] = codes[bit];
    set_held_keys(held, count);
    sample_input();
    run_frame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_game_once();
    SavePath path;
    save_path(0, 0, path);
    ensure_save_directory(path);
    write_input(path.file, data, size);
    char line[slot_summary_capacity];
    read_slot_summary(path.file, line, sizeof line);

    // A short file leaves the rest of memory as it was: start every input from the same zeros.
    std::memset(roster, 0, sizeof roster);
    std::memset(&world_state, 0, sizeof world_state);
    std::memset(&event_flags, 0, sizeof event_flags);
    read_save(path.file);
    seed_random(1);
    clear_command();
    switch_scene(Scene::Field);

    const uint8_t* keys = size > size_t(save_file_size) ? data + save_file_size : data;
    size_t key_count = size > size_t(save_file_size) ? size - save_file_size : size;
    int frame = 0;
    for (; frame < field_frames && current_scene == Scene::Field; ++frame)
        play_frame(key_count > 0 ? keys[size_t(frame) % key_count] : 0);
    if (current_scene != Scene::Battle) switch_scene(Scene::Battle);
    for (int end = frame + battle_frames; frame < end && current_scene == Scene::Battle; ++frame)
        play_frame(key_count > 0 ? keys[size_t(frame) % key_count] | 0x10 : 0x10);  // decide, so the battle goes on

    set_held_keys(nullptr, 0);
    release_field_resources();
    end_battle();
    current_scene = Scene::Field;
    return 0;
}
