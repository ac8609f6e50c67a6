// A tune as the music device opens it from Sound\: read, then played, looped, stopped and closed, both on
// the clock (as headless and on Windows) and from an audio thread's frames (as FluidSynth renders it).
#include "fuzz_support.h"

#include "platform/midi_file.h"
#include "platform/music_sequencer.h"
#include "platform/platform.h"

#include <algorithm>

namespace {

constexpr int render_block = 1024;  // frames, as the desktop's audio buffer
constexpr int blocks_per_play = 64;

void render_nothing(float* out, int frames) { std::fill(out, out + frames * 2, 0.0f); }
bool never_ringing() { return false; }

const MusicOutput audio_output = {nullptr, nullptr, nullptr, nullptr, render_nothing, never_ringing,
                                  nullptr, nullptr, nullptr, nullptr, true};

// One turn of time: a block of the audio thread, or on the clock as many milliseconds.
void pass_time(bool by_audio) {
    static float block[render_block * 2];
    if (by_audio) {
        render_music(block, render_block);
    } else {
        sleep_ms(render_block * 1000 / music_sample_rate);
        poll_music();
    }
    Message message{};
    while (take_message(message)) {
    }
}

void play_for_a_while(bool by_audio) {
    send_music_command("play music notify", true);
    for (int block = 0; block < blocks_per_play; ++block) pass_time(by_audio);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_game_once();
    MidiSong song;
    if (!parse_midi(data, size, song)) return 0;
    for (const MidiEvent& event : song.events)
        if (event.status < 0x80 || event.status > 0xEF || event.data1 > 0x7F || event.data2 > 0x7F) __builtin_trap();

    write_input("tune.mid", data, size);
    for (bool by_audio : {false, true}) {
        use_music_output(by_audio ? &audio_output : nullptr);
        if (send_music_command("open \"tune.mid\" type sequencer alias music", false) != 0) __builtin_trap();
        play_for_a_while(by_audio);
        send_music_command("seek music to start", false);
        play_for_a_while(by_audio);
        send_music_command("stop music", false);
        pass_time(by_audio);
        send_music_command("close music", false);
    }
    use_music_output(nullptr);
    return 0;
}
