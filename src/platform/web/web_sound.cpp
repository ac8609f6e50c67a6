// Music and effects in the browser. The sequencer runs on the clock, as on Windows, and hands its events to
// the synthesiser that web/sound.js keeps in an audio worklet; effects are decoded here and played there.
#include "platform/web/web_sound.h"

#include "platform/music_sequencer.h"
#include "platform/volume_levels.h"
#include "platform/wav_decoder.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// web/sound.js
extern "C" {
void rozal_sound_start();
void rozal_sound_stop();
bool rozal_soundfont_missing();
void rozal_music_event(int status, int data1, int data2);
void rozal_music_reset();
void rozal_music_release();
void rozal_music_silence();
void rozal_music_gain(float gain);
void rozal_effect_play(const float* samples, int frames, float gain);
void rozal_effect_stop();
}

namespace {

constexpr float music_full_gain = 0.5f;  // the music's gain at full volume, the desktop synthesiser's

bool started = false;
float effect_level = 1.0f;

void send_event(const MidiEvent& event) { rozal_music_event(event.status, event.data1, event.data2); }

// A missing soundfont refuses the tune, as on the desktop; while it is still on its way the tune opens and
// sounds from when it arrives.
bool soundfont_usable() { return !rozal_soundfont_missing(); }

const MusicOutput worklet_output = {
    .send = send_event,
    .reset = rozal_music_reset,
    .release = rozal_music_release,
    .silence = rozal_music_silence,
    .ready = soundfont_usable,
};

}  // namespace

void start_sound() {
    rozal_sound_start();
    use_music_output(&worklet_output);
    started = true;
}

void stop_sound() {
    stop_wav();
    release_music();
    use_music_output(nullptr);
    rozal_sound_stop();
    started = false;
}

void set_music_volume(int32_t volume) { rozal_music_gain(music_full_gain * level_for(volume)); }
void set_sound_volume(int32_t volume) { effect_level = level_for(volume); }

// The page's volume controls, in the desktop's MusicVolume and SoundVolume (0 to 100); muted is 0 and 0.
extern "C" EMSCRIPTEN_KEEPALIVE void rozal_page_volumes(int32_t music, int32_t sound) {
    set_music_volume(music);
    set_sound_volume(sound);
}

int32_t decode_wav(const unsigned char* data, size_t size, float** samples) { return decode_pcm_wav(data, size, samples); }

void free_decoded_wav(float* samples) { std::free(samples); }

void play_wav_memory(const unsigned char* data, size_t size) {
    stop_wav();
    if (!started) return;
    float* samples = nullptr;
    int32_t frames = decode_wav(data, size, &samples);
    if (frames > 0) rozal_effect_play(samples, frames, effect_balance * effect_level);
    free_decoded_wav(samples);
}

void stop_wav() { rozal_effect_stop(); }

// Only the desktop's tests render tunes offline; the browser has no synthesiser of its own in the program.
int32_t render_midi_file(const char*, float*, int32_t) { return -1; }
