// The cost of the game's drawing routines, as ratios to a plain memory copy of one back buffer
// measured in the same run, at scale 2 and 4.
#include "app/config.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "gfx/window_box.h"
#include "platform/platform.h"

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

struct Scene {
    Surface screen{}, sheet{}, small_sheet{}, mask{}, pieces{}, panel{};
};

Scene make_scene(int magnification) {
    scale = magnification;
    Scene scene;
    create_surface(scene.screen, scale * logical_width, scale * logical_height);
    create_surface(scene.sheet, scale * logical_width, scale * logical_height);
    create_surface(scene.mask, scale * logical_width, scale * logical_height);
    create_surface(scene.small_sheet, logical_width, logical_height);
    create_surface(scene.pieces, logical_width, logical_height);
    create_surface(scene.panel, logical_width, 96);
    return scene;
}

void release_scene(Scene& scene) {
    for (Surface* surface : {&scene.screen, &scene.sheet, &scene.small_sheet, &scene.mask, &scene.pieces, &scene.panel})
        release_surface(*surface);
}

template <typename Work>
void measure(benchmark::State& state, Work work) {
    int magnification = int(state.range(0));
    Scene scene = make_scene(magnification);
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
    measure(state, [](Scene& scene) {
        copy_rect(scene.screen.dc, 0, 0, scale * logical_width, scale * logical_height, scene.sheet.dc, 0, 0, RasterOp::Copy);
    });
}

void FullScreenStretch(benchmark::State& state) {
    measure(state, [](Scene& scene) { stretch_to_screen(scene.screen.dc, scene.small_sheet.dc); });
}

void MaskedSprite(benchmark::State& state) {
    measure(state, [](Scene& scene) {
        draw_masked(scene.screen.dc, scale * 144, scale * 104, scale * 32, scale * 32, scene.sheet, scene.mask, scale * 64, 0);
    });
}

void WindowBox(benchmark::State& state) {
    measure(state, [](Scene& scene) { draw_window_box(scene.panel.dc, scene.pieces.dc, 0, 0, 320, 96); });
}

void MessageText(benchmark::State& state) {
    measure(state, [](Scene& scene) {
        draw_text_plain(scene.panel.dc, 16, 16, 10, "ナフタリスは　ふしぎな光に");
        draw_text_plain(scene.panel.dc, 16, 36, 10, "つつまれた！　ＨＰが回復した。");
        draw_text_plain(scene.panel.dc, 16, 56, 10, "スキルを使用しました");
    });
}

void AllFive(benchmark::State& state) {
    measure(state, [](Scene& scene) {
        copy_rect(scene.screen.dc, 0, 0, scale * logical_width, scale * logical_height, scene.sheet.dc, 0, 0, RasterOp::Copy);
        stretch_to_screen(scene.screen.dc, scene.small_sheet.dc);
        draw_masked(scene.screen.dc, scale * 144, scale * 104, scale * 32, scale * 32, scene.sheet, scene.mask, scale * 64, 0);
        draw_window_box(scene.panel.dc, scene.pieces.dc, 0, 0, 320, 96);
        draw_text_plain(scene.panel.dc, 16, 16, 10, "ナフタリスは　ふしぎな光に");
        draw_text_plain(scene.panel.dc, 16, 36, 10, "つつまれた！　ＨＰが回復した。");
        draw_text_plain(scene.panel.dc, 16, 56, 10, "スキルを使用しました");
    });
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

int main(int argc, char** argv) {
    platform_start(Backend::Headless);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform_stop();
    return 0;
}
