// The one SDL audio device: music from the synthesiser mixed with the sound effect that plays.
#include "platform/sdl/sound_internal.h"

#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/midi_file.h"
#include "platform/volume_levels.h"

namespace {

constexpr int buffer_frames = 1024;  // smaller crackles on busy machines, larger lags the effects
constexpr double music_full_gain = 0.5;  // the synthesiser's gain at full music volume

SDL_AudioDeviceID device_id = 0;
std::thread soundfont_loader;
std::atomic<bool> soundfont_tried{false};  // the loader has finished, with a synthesiser or without
fluid_settings_t* settings = nullptr;
std::atomic<fluid_synth_t*> synth{nullptr};

// The volumes as gains: the game thread sets them, the audio thread applies them.
std::atomic<float> music_level{1.0f};
std::atomic<float> effect_level{1.0f};
float applied_music_level = -1.0f;  // audio thread: what the synthesiser has, -1 before it has any

// The effect that plays, as interleaved stereo floats at the music's rate.
std::vector<float> effect_samples;
size_t effect_position = 0;

const char* const soundfont_places[] = {
    "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",   "/usr/share/soundfonts/default-GM.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2", "/usr/share/soundfonts/TimGM6mb.sf2",
};

void quiet_log(int, const char*, void*) {}

// Only a file: FluidSynth would wait for ever on a pipe's writer, and read a device without end.
bool regular_file(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

const char* find_soundfont() {
    const char* chosen = std::getenv("ROZAL_SOUNDFONT");
    if (chosen != nullptr && *chosen != '\0') return regular_file(chosen) ? chosen : nullptr;
    for (const char* place : soundfont_places)
        if (regular_file(place)) return place;
    return nullptr;
}

// The game waits this long at most for the soundfont; a tune asked for before it is ready is refused.
constexpr uint32_t soundfont_wait_ms = 3000;

void apply_music_level() {
    fluid_synth_t* live = loaded_synth();
    float wanted = music_level;
    if (live == nullptr || wanted == applied_music_level) return;
    fluid_synth_set_gain(live, float(music_full_gain * wanted));
    applied_music_level = wanted;
}

void mix(void*, Uint8* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    int frames = bytes / int(2 * sizeof(float));
    std::memset(stream, 0, size_t(bytes));
    apply_music_level();
    render_music(out, frames);
    float effect_gain = effect_balance * effect_level;
    for (int i = 0; i < frames * 2 && effect_position < effect_samples.size(); ++i) {
        float sample = out[i] + effect_samples[effect_position++] * effect_gain;
        out[i] = sample > 1.0f ? 1.0f : sample < -1.0f ? -1.0f : sample;
    }
}

}  // namespace

fluid_synth_t* make_synth(fluid_settings_t*& made_settings) {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fluid_set_log_function(level, quiet_log, nullptr);
    const char* soundfont = find_soundfont();
    if (soundfont == nullptr) return nullptr;
    made_settings = new_fluid_settings();
    fluid_settings_setnum(made_settings, "synth.sample-rate", music_sample_rate);
    fluid_settings_setnum(made_settings, "synth.gain", music_full_gain);
    // A General MIDI soundfont's samples are some 140 MB; only the instruments a tune selects are read.
    fluid_settings_setint(made_settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* made = new_fluid_synth(made_settings);
    if (made != nullptr && fluid_synth_sfload(made, soundfont, 1) == FLUID_FAILED) {
        delete_fluid_synth(made);
        made = nullptr;
    }
    if (made == nullptr) {
        delete_fluid_settings(made_settings);
        made_settings = nullptr;
    }
    return made;
}

void start_audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    applied_music_level = -1.0f;
    SDL_AudioSpec wanted{};
    wanted.freq = int(music_sample_rate);
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = buffer_frames;
    wanted.callback = mix;
    device_id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_id == 0) return;
    // The soundfont is large; it loads while the title waits, and the first tune waits for it if needed.
    soundfont_tried = false;
    soundfont_loader = std::thread([] {
        synth = make_synth(settings);
        soundfont_tried = true;
    });
    use_music_output(&synth_output);
    SDL_PauseAudioDevice(device_id, 0);
}

namespace {

// True once the loader has finished and been joined; false while it is still at work after the wait.
bool soundfont_loader_done(uint32_t wait_ms) {
    if (!soundfont_loader.joinable()) return true;
    uint32_t waited_from = clock_ms();
    while (!soundfont_tried && clock_ms() - waited_from < wait_ms) sleep_ms(5);
    if (!soundfont_tried) return false;
    soundfont_loader.join();
    return true;
}

}  // namespace

void stop_audio() {
    // A loader still stuck on its file is left to the end of the program rather than waited for.
    if (!soundfont_loader_done(soundfont_wait_ms)) soundfont_loader.detach();
    if (device_id != 0) SDL_CloseAudioDevice(device_id);
    device_id = 0;
    release_music();
    use_music_output(nullptr);
    if (synth != nullptr) delete_fluid_synth(synth.load());
    if (settings != nullptr) delete_fluid_settings(settings);
    synth = nullptr;
    settings = nullptr;
    effect_samples.clear();
    effect_position = 0;
}

void set_music_volume(int32_t volume) { music_level = level_for(volume); }
void set_sound_volume(int32_t volume) { effect_level = level_for(volume); }

void lock_audio() {
    if (device_id != 0) SDL_LockAudioDevice(device_id);
}

void unlock_audio() {
    if (device_id != 0) SDL_UnlockAudioDevice(device_id);
}

fluid_synth_t* music_synth() { return soundfont_loader_done(soundfont_wait_ms) ? synth.load() : nullptr; }

fluid_synth_t* loaded_synth() { return synth; }

int32_t decode_wav(const unsigned char* data, size_t size, float** samples) {
    *samples = nullptr;
    if (data == nullptr || size == 0 || size > size_t(INT32_MAX)) return -1;
    SDL_AudioSpec wav_format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(data, int(size)), 1, &wav_format, &buffer, &length) == nullptr) return -1;
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, wav_format.format, wav_format.channels, wav_format.freq, AUDIO_F32SYS, 2, int(music_sample_rate)) < 0) {
        SDL_FreeWAV(buffer);
        return -1;
    }
    if (length == 0) {  // a header with no sound in it
        SDL_FreeWAV(buffer);
        return 0;
    }
    convert.len = int(length);
    std::vector<Uint8> work(size_t(length) * size_t(convert.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) return -1;
    int32_t frames = int32_t(size_t(convert.needed ? convert.len_cvt : convert.len) / (2 * sizeof(float)));
    *samples = static_cast<float*>(std::malloc(size_t(frames) * 2 * sizeof(float) + 1));
    if (*samples == nullptr) return -1;
    std::memcpy(*samples, work.data(), size_t(frames) * 2 * sizeof(float));
    return frames;
}

void free_decoded_wav(float* samples) { std::free(samples); }

void play_wav_memory(const unsigned char* data, size_t size) {
    if (device_id == 0) return;
    float* samples = nullptr;
    int32_t frames = decode_wav(data, size, &samples);
    std::vector<float> decoded;
    if (frames > 0) decoded.assign(samples, samples + size_t(frames) * 2);
    free_decoded_wav(samples);
    lock_audio();
    effect_samples.swap(decoded);
    effect_position = 0;
    unlock_audio();
}

void stop_wav() {
    lock_audio();
    effect_samples.clear();
    effect_position = 0;
    unlock_audio();
}
