// A page of its own for the browser's sound: the game's sequencer, the web sound and the few platform
// services they use, driven by sound_check.mjs through the exported functions below.
#include "platform/music_sequencer.h"
#include "platform/platform.h"
#include "platform/web/web_sound.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int notifications = 0;
uint32_t last_notification_ms = 0;

// One second at 120 beats a minute: two quarter notes on a piano, then the end of the track.
const unsigned char one_second_tune[] = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,  // format 0, one track, 480 ticks a beat
    'M', 'T', 'r', 'k', 0, 0, 0, 32,
    0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 500000 microseconds a beat
    0x00, 0xC0, 0x00,                          // piano
    0x00, 0x90, 60, 100,                       // C
    0x83, 0x60, 0x80, 60, 0,                   // a beat later: C off
    0x00, 0x90, 64, 100,                       // E
    0x83, 0x60, 0x80, 64, 0,                   // E off
    0x00, 0xFF, 0x2F, 0x00,
};

}  // namespace

// What the sequencer asks of the platform, as the game's back end gives it.
void post_message(MessageKind kind, int32_t) {
    if (kind != MessageKind::MusicNotify) return;
    ++notifications;
    last_notification_ms = clock_ms();
}

uint32_t clock_ms() { return uint32_t(emscripten_get_now()); }

unsigned char* read_whole_file(const char* path, size_t* size) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return nullptr;
    std::vector<unsigned char> bytes;
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(file);
    auto* data = static_cast<unsigned char*>(std::malloc(bytes.size() + 1));
    std::copy(bytes.begin(), bytes.end(), data);
    *size = bytes.size();
    return data;
}

void free_file_data(unsigned char* data) { std::free(data); }

extern "C" {

EMSCRIPTEN_KEEPALIVE int probe_command(const char* command) { return send_music_command(command, true); }
EMSCRIPTEN_KEEPALIVE void probe_poll() { poll_music(); }
EMSCRIPTEN_KEEPALIVE int probe_notifications() { return notifications; }
EMSCRIPTEN_KEEPALIVE uint32_t probe_last_notification_ms() { return last_notification_ms; }
EMSCRIPTEN_KEEPALIVE uint32_t probe_clock_ms() { return clock_ms(); }
EMSCRIPTEN_KEEPALIVE void probe_music_volume(int volume) { set_music_volume(volume); }

EMSCRIPTEN_KEEPALIVE int probe_effect(const char* path) {
    size_t size = 0;
    unsigned char* data = read_whole_file(path, &size);
    if (data == nullptr) return -1;
    play_wav_memory(data, size);
    free_file_data(data);
    return 0;
}

}  // extern "C"

int main() {
    std::FILE* tune = std::fopen("one_second.mid", "wb");
    std::fwrite(one_second_tune, 1, sizeof one_second_tune, tune);
    std::fclose(tune);
    start_sound();
    EM_ASM(Module.probe_ready = true);
    return 0;
}
