// Records a windowed session as driver commands, so that the headless driver replays it frame for frame.
#include "driver/recorder.h"

#include "driver/driver.h"
#include "app/input.h"
#include "driver/key_names.h"
#include "app/main_loop.h"
#include "app/random.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstdio>

namespace {

// Turns play into text lines: a seed, then runs of frames with key changes between them, and a
// closing quit. start_recording() installs the two hooks held in recorder; before a hook writes
// its own line it writes the frames run since the last one, which puts the key change at the right
// frame. frames_written is the part of frames_run already accounted for.
FILE* record_file = nullptr;
bool keys_down[input_key_count];
uint64_t frames_written = 0;

// Splits a long stretch to stay within the driver's limit: 250000 pending frames become runs of
// 100000, 100000 and 50000.
void write_pending_frames() {
    while (frames_run > frames_written) {
        uint64_t frames = std::min<uint64_t>(frames_run - frames_written, max_run_frames);
        std::fprintf(record_file, "run %llu\n", (unsigned long long)frames);
        frames_written += frames;
    }
}

void before_frame() {
    bool changed = false;
    bool now_down[input_key_count];
    for (int key = 0; key < input_key_count; ++key) {
        now_down[key] = (async_key_state(input_state.key_code[key]) & 0x8000) != 0;
        changed = changed || now_down[key] != keys_down[key];
    }
    if (!changed) return;
    write_pending_frames();
    // The line lists the whole set of held keys, not the difference, so a bare "hold" means none
    // is down.
    std::fputs("hold", record_file);
    for (int key = 0; key < input_key_count; ++key) {
        keys_down[key] = now_down[key];
        if (now_down[key]) std::fprintf(record_file, " %s", input_key_names[key]);
    }
    std::fputc('\n', record_file);
}

void window_key(int32_t key_code) {
    for (const NamedKey& key : window_keys) {
        if (key.key_code != key_code) continue;
        write_pending_frames();
        std::fprintf(record_file, "press %s\n", key.name);
    }
}

const LoopObserver recorder = {before_frame, window_key};

}  // namespace

bool start_recording(const char* path) {
    record_file = open_text_file_for_writing(path);
    if (record_file == nullptr) return false;
    // Leaves frames run before the recording out of its first run.
    frames_written = frames_run;
    std::fprintf(record_file, "seed %u\n", random_seed());
    set_loop_observer(&recorder);
    return true;
}

bool stop_recording() {
    if (record_file == nullptr) return true;
    set_loop_observer(nullptr);
    write_pending_frames();
    std::fputs("quit\n", record_file);
    bool written = std::ferror(record_file) == 0;
    written = std::fclose(record_file) == 0 && written;
    record_file = nullptr;
    return written;
}
