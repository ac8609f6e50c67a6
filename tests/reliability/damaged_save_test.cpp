// Damaged and foreign save files: loaded as they are, then walked on and fought with, without a crash.
#include "app/input.h"
#include "app/random.h"
#include "app/scene.h"
#include "battle/battle_scene.h"
#include "data/save_file.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "field/field_scene.h"
#include "gfx/surface.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

namespace {

// The tests share one save path and the game's global roster, world state and scene. Each round
// overwrites the file, and what a load leaves alone carries over from the round before.
class DamagedSaves : public ::testing::Test {
protected:
    void SetUp() override {
        for (Surface* surface : {&back_buffer, &work_surface, &screen_copy}) create_surface(*surface, 640, 480);
        path = (std::filesystem::current_path() / "damaged_save.bin").string();
    }
    void TearDown() override {
        switch_scene(Scene::Title);
        leave_for_nothing();
        for (Surface* surface : {&back_buffer, &work_surface, &screen_copy}) release_surface(*surface);
        set_held_keys(nullptr, 0);
    }
    // Leaves every scene's resources released, as the end of a run does.
    static void leave_for_nothing() {
        // Both are released whatever scene the play stopped in, since play_on can end on the
        // field, in battle or elsewhere.
        release_field_resources();
        end_battle();
        current_scene = Scene::Field;
    }
    void write(const std::vector<unsigned char>& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before read_save opens the file. Opening also truncates, so a short file keeps no tail
        // from a longer one.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // A few seconds of play with random keys: on the field, then in a battle.
    void play_on(std::mt19937& dice) {
        clear_command();
        switch_scene(Scene::Field);
        const int32_t keys[] = {vk::up, vk::down, vk::left, vk::right, 90, 88};
        for (int frame = 0; frame < 240 && current_scene == Scene::Field; ++frame) {
            int32_t held[2] = {keys[dice() % 6], keys[dice() % 6]};
            // The count is 0, 1 or 2, so a frame holds nothing, the first key, or both, which may
            // be the same key twice.
            set_held_keys(held, int(dice() % 3));
            sample_input();
            run_frame();
        }
        // A battle the field started by itself is played on; otherwise one is forced from whatever
        // the save left.
        if (current_scene != Scene::Battle) switch_scene(Scene::Battle);
        for (int frame = 0; frame < 400 && current_scene == Scene::Battle; ++frame) {
            int32_t held = dice() % 2 ? 90 : keys[dice() % 4];
            set_held_keys(&held, 1);
            sample_input();
            run_frame();
        }
    }
    std::string path;
};

TEST_F(DamagedSaves, RandomBytesLoadAndPlayWithoutHarm) {
    std::mt19937 dice(2024);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // About half the rounds get exactly the right size; the rest get any length from 0 to one
        // byte short of double, so empty, cut-off and overlong files all can occur.
        std::vector<unsigned char> bytes(dice() % 2 ? save_file_size : dice() % (2 * save_file_size));
        for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(dice());
        write(bytes);
        // Zeroed so that no characters from the round before stand in for what this file fails to
        // bring.
        std::memset(roster, 0, sizeof roster);
        read_save(path.c_str());
        seed_random(uint32_t(round));
        play_on(dice);
        EXPECT_GE(world_state.map_number, 0);
        EXPECT_LE(world_state.map_number, 19);
    }
}

TEST_F(DamagedSaves, AGoodSaveWithAFewBytesChangedStillPlays) {
    std::mt19937 dice(7);
    new_game_reset();
    for (int c = 1; c < 4; ++c) add_party_member(c);
    std::vector<unsigned char> good(save_file_size);
    write_save(path.c_str());
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(good.data()), save_file_size);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        std::vector<unsigned char> bytes = good;
        // Each round damages a new copy of the good save, so changes do not pile up. At most six
        // bytes differ, as two changes may hit the same place.
        for (int change = 0; change < 6; ++change) bytes[dice() % bytes.size()] = static_cast<unsigned char>(dice());
        write(bytes);
        read_save(path.c_str());
        play_on(dice);
    }
}

}  // namespace
