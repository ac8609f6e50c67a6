// The cost of the game's drawing routines, as ratios to a plain memory copy of one back buffer
// measured in the same run, at scale 2 and 4.
#include "app/config.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "gfx/window_box.h"
#include "app/scene.h"
#include "battle/battle_scene.h"
#include "battle/battle_state.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "events/message_window.h"
#include "events/script_kit.h"
#include "field/field_resources.h"
#include "field/field_scene.h"
#include "field/map_table.h"
#include "menu/field_menu.h"
#include "platform/platform.h"
#include "res/embedded_resources.h"
#include "screens/title_scene.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <cstring>
#include <map>
#include <vector>

namespace {

// <chrono> does not build with a Shift-JIS execution character set, so the clock is read directly.
double now_seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Seconds per iteration of the memory copy, by scale, filled by the first benchmark of each scale.
std::map<int, double> memory_copy_seconds;

struct Surfaces {
    Surface screen{}, sheet{}, small_sheet{}, mask{}, pieces{}, panel{};
};

Surfaces make_scene(int magnification) {
    scale = magnification;
    Surfaces scene;
    create_surface(scene.screen, scale * logical_width, scale * logical_height);
    create_surface(scene.sheet, scale * logical_width, scale * logical_height);
    create_surface(scene.mask, scale * logical_width, scale * logical_height);
    create_surface(scene.small_sheet, logical_width, logical_height);
    create_surface(scene.pieces, logical_width, logical_height);
    create_surface(scene.panel, logical_width, 96);
    return scene;
}

void release_scene(Surfaces& scene) {
    for (Surface* surface : {&scene.screen, &scene.sheet, &scene.small_sheet, &scene.mask, &scene.pieces, &scene.panel})
        release_surface(*surface);
}

template <typename Work>
void measure(benchmark::State& state, Work work) {
    int magnification = int(state.range(0));
    Surfaces scene = make_scene(magnification);
    double started = now_seconds();
    for (auto _ : state) {
        work(scene);
        benchmark::ClobberMemory();
    }
    double seconds = (now_seconds() - started) / double(state.iterations());
    if (memory_copy_seconds.count(magnification))
        state.counters["x_memcpy"] = seconds / memory_copy_seconds[magnification];
    release_scene(scene);
}

void MemoryCopy(benchmark::State& state) {
    int magnification = int(state.range(0));
    size_t bytes = size_t(magnification) * logical_width * magnification * logical_height * 4;
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    double started = now_seconds();
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    memory_copy_seconds[magnification] = (now_seconds() - started) / double(state.iterations());
}

void FullScreenCopy(benchmark::State& state) {
    measure(state, [](Surfaces& scene) {
        copy_rect(scene.screen.dc, 0, 0, scale * logical_width, scale * logical_height, scene.sheet.dc, 0, 0, RasterOp::Copy);
    });
}

void FullScreenStretch(benchmark::State& state) {
    measure(state, [](Surfaces& scene) { stretch_to_screen(scene.screen.dc, scene.small_sheet.dc); });
}

void MaskedSprite(benchmark::State& state) {
    measure(state, [](Surfaces& scene) {
        draw_masked(scene.screen.dc, scale * 144, scale * 104, scale * 32, scale * 32, scene.sheet, scene.mask, scale * 64, 0);
    });
}

void WindowBox(benchmark::State& state) {
    measure(state, [](Surfaces& scene) { draw_window_box(scene.panel.dc, scene.pieces.dc, 0, 0, 320, 96); });
}

void MessageText(benchmark::State& state) {
    measure(state, [](Surfaces& scene) {
        draw_text_plain(scene.panel.dc, 16, 16, 10, "ナフタリスは　ふしぎな光に");
        draw_text_plain(scene.panel.dc, 16, 36, 10, "つつまれた！　ＨＰが回復した。");
        draw_text_plain(scene.panel.dc, 16, 56, 10, "スキルを使用しました");
    });
}

void AllFive(benchmark::State& state) {
    measure(state, [](Surfaces& scene) {
        copy_rect(scene.screen.dc, 0, 0, scale * logical_width, scale * logical_height, scene.sheet.dc, 0, 0, RasterOp::Copy);
        stretch_to_screen(scene.screen.dc, scene.small_sheet.dc);
        draw_masked(scene.screen.dc, scale * 144, scale * 104, scale * 32, scale * 32, scene.sheet, scene.mask, scale * 64, 0);
        draw_window_box(scene.panel.dc, scene.pieces.dc, 0, 0, 320, 96);
        draw_text_plain(scene.panel.dc, 16, 16, 10, "ナフタリスは　ふしぎな光に");
        draw_text_plain(scene.panel.dc, 16, 36, 10, "つつまれた！　ＨＰが回復した。");
        draw_text_plain(scene.panel.dc, 16, 56, 10, "スキルを使用しました");
    });
}

// The home town with the party of four, ten townspeople wandering and the full screen drawn each frame.
void enter_town() {
    world_state = WorldState{};
    event_flags = EventFlags{};
    clear_command();
    for (int16_t flag : {500, 501, 502}) set_flag(flag);
    for (int i = 0; i < party_slots; ++i) world_state.party[i] = int16_t(i < 4 ? i : empty_slot);
    for (int i = 0; i < trail_length; ++i) {
        world_state.trail_x[i] = int16_t(14 - i % 4);
        world_state.trail_y[i] = 20;
    }
    world_state.map_number = 1;
    current_scene = Scene::Field;
    load_field_resources();
    for (int i = 0; i < 10; ++i) {
        MapObject& walker = object_table.objects[30 + i];
        walker = MapObject{1, 1, int16_t(8 + i), int16_t(18 + i % 3), 0, 0, int16_t(30 + i), RandomWalk, 0, int16_t(i), 20, 7, 0, 0, Examine};
    }
}

// Times one frame of a scene against the memory copy of its scale.
template <typename Frame>
void time_frames(benchmark::State& state, Frame frame) {
    double started = now_seconds();
    for (auto _ : state) {
        frame();
        benchmark::ClobberMemory();
    }
    double seconds = (now_seconds() - started) / double(state.iterations());
    state.counters["x_memcpy"] = seconds / memory_copy_seconds[scale];
}

// The three full-screen surfaces of the run at the benchmark's scale, and the town entered.
void prepare_field(int magnification) {
    scale = magnification;
    for (Surface* surface : {&back_buffer, &work_surface, &screen_copy}) {
        release_surface(*surface);
        create_surface(*surface, scale * logical_width, scale * logical_height);
    }
    enter_town();
}

void FieldFrame(benchmark::State& state) {
    prepare_field(int(state.range(0)));
    time_frames(state, [] { field_frame(); });
    release_field_resources();
}

// The field menu open on the town: the party's panel over the map.
void FieldMenuFrame(benchmark::State& state) {
    prepare_field(int(state.range(0)));
    FieldResources& r = field_resources;
    open_field_menu(r.window_pieces, r.magnified_work, r.cursor_sheet, r.cursor_mask, r.item_icons);
    field_mode = FieldMode::Menu;
    time_frames(state, [] { field_frame(); });
    field_mode = FieldMode::Walk;
    release_field_resources();
}

// The title with its blinking choice.
void TitleFrame(benchmark::State& state) {
    prepare_field(int(state.range(0)));
    release_field_resources();
    current_scene = Scene::Title;
    enter_title();
    time_frames(state, [] { run_title_frame(); });
    leave_title();
}

void MessageWindowRedraw(benchmark::State& state) {
    prepare_field(int(state.range(0)));
    static constexpr CommandEntry row = message(Faces{0, 1, 0}, "ナフタリスは　ふしぎな光に", "つつまれた！　ＨＰが回復した。", "スキルを使用しました");
    fill_command(event_command, row);
    event_command.timer = 24;
    time_frames(state, [] {
        event_command.text_dirty = 1;
        draw_message_window();
    });
    release_field_resources();
    clear_command();
}

// A battle of three against three in the middle of an action: the background, six combatants with their
// figures, the actor's arrows and the rising number.
void BattleFrame(benchmark::State& state) {
    prepare_field(int(state.range(0)));
    release_field_resources();
    for (int16_t character : {1, 2}) world_state.party[character] = character;
    for (int character = 0; character < 3; ++character) init_character(character, roster[character]);
    event_command.active = 1;
    event_command.type = CommandType::Battle;
    event_command.battle_group = 12;
    current_scene = Scene::Battle;
    start_battle();
    battle.state = BattleState::Turn;
    battle.actor_side = PartySide;
    battle.actor_position = 0;
    battle.party[0].command = 1;
    battle.enemies[1].pending_amount = 12;
    time_frames(state, [] {
        battle.phase = 20;  // the HP animation: everything is drawn, nothing waits for a key
        battle_frame();
    });
    end_battle();
    clear_command();
    current_scene = Scene::Field;
}

}  // namespace

// The memory copy of each scale runs first, so the others can be given as ratios to it.
BENCHMARK(MemoryCopy)->Arg(2)->Arg(4);
BENCHMARK(FullScreenCopy)->Arg(2)->Arg(4);
BENCHMARK(FullScreenStretch)->Arg(2)->Arg(4);
BENCHMARK(MaskedSprite)->Arg(2)->Arg(4);
BENCHMARK(WindowBox)->Arg(2)->Arg(4);
BENCHMARK(MessageText)->Arg(2)->Arg(4);
BENCHMARK(AllFive)->Arg(2)->Arg(4);
BENCHMARK(TitleFrame)->Arg(2)->Arg(4);
BENCHMARK(FieldFrame)->Arg(2)->Arg(4);
BENCHMARK(FieldMenuFrame)->Arg(2)->Arg(4);
BENCHMARK(MessageWindowRedraw)->Arg(2)->Arg(4);
BENCHMARK(BattleFrame)->Arg(2)->Arg(4);

int main(int argc, char** argv) {
    platform_start(Backend::Headless);
    use_resources(embedded_resources, embedded_resource_count);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform_stop();
    return 0;
}
