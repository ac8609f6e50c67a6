// Music through the system's MIDI output, fed by the sequencer; effects through its wave output.
// Without either device the game runs on silently: the sequencer keeps time all the same.
#include "platform/little_endian.h"
#include "platform/music_sequencer.h"
#include "platform/volume_levels.h"
#include "platform/wav_decoder.h"
#include "platform/win32/win32_sound.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstring>
#include <vector>

namespace {

constexpr int midi_channels = 16;

HMIDIOUT midi_out = nullptr;
bool wave_allowed = false;  // effects sound only in the window back end
HWAVEOUT wave_out = nullptr;
WAVEHDR wave_header{};
std::vector<char> wave_samples;  // the effect that plays, owned here while the device reads it
float music_level = 1.0f;
float effect_level = 1.0f;

void short_message(uint8_t status, uint8_t data1, uint8_t data2) {
    if (midi_out != nullptr) midiOutShortMsg(midi_out, DWORD(status) | DWORD(data1) << 8 | DWORD(data2) << 16);
}

void controller_on_every_channel(uint8_t controller) {
    for (uint8_t channel = 0; channel < midi_channels; ++channel) short_message(uint8_t(0xB0 | channel), controller, 0);
}

void send_midi(const MidiEvent& event) { short_message(event.status, event.data1, event.data2); }

void reset_midi() {
    if (midi_out != nullptr) midiOutReset(midi_out);
    controller_on_every_channel(121);  // reset all controllers
    for (uint8_t channel = 0; channel < midi_channels; ++channel) short_message(uint8_t(0xC0 | channel), 0, 0);
}

void release_midi() {
    controller_on_every_channel(123);  // all notes off
    controller_on_every_channel(121);
}

void silence_midi() {
    controller_on_every_channel(120);  // all sound off
    controller_on_every_channel(123);
}

const MusicOutput midi_output = {.send = send_midi, .reset = reset_midi, .release = release_midi, .silence = silence_midi};

// The format and the sound of a WAV image, each within the image whatever its headers claim.
bool read_wav(const unsigned char* data, size_t size, WAVEFORMATEX& format, const unsigned char*& samples,
              size_t& sample_bytes) {
    if (!is_riff_wave(data, size)) return false;
    bool have_format = false;
    WavChunk chunk;
    for (size_t at = first_wav_chunk; next_wav_chunk(data, size, at, chunk);) {
        const unsigned char* body = chunk.body;
        if (std::memcmp(chunk.name, "fmt ", 4) == 0 && chunk.available >= 16) {
            format = WAVEFORMATEX{};
            format.wFormatTag = WORD(read_little_endian(body, 2));
            format.nChannels = WORD(read_little_endian(body + 2, 2));
            format.nSamplesPerSec = read_little_endian(body + 4, 4);
            format.nAvgBytesPerSec = read_little_endian(body + 8, 4);
            format.nBlockAlign = WORD(read_little_endian(body + 12, 2));
            format.wBitsPerSample = WORD(read_little_endian(body + 14, 2));
            have_format = format.wFormatTag == WAVE_FORMAT_PCM && format.nChannels > 0 && format.nBlockAlign > 0;
        } else if (std::memcmp(chunk.name, "data", 4) == 0 && have_format) {
            samples = body;
            sample_bytes = chunk.available / format.nBlockAlign * format.nBlockAlign;
            return true;
        }
    }
    return false;
}

// The system's MIDI volume, both sides at once; a device that has none ignores it.
void apply_music_level() {
    if (midi_out == nullptr) return;
    DWORD side = DWORD(music_level * 0xFFFF);
    midiOutSetVolume(midi_out, side | side << 16);
}

// The effect's samples at the effects' level, in place; 8-bit samples are unsigned, 16-bit ones signed.
void scale_samples(std::vector<char>& samples, WORD bits_per_sample, float gain) {
    if (bits_per_sample == 16) {
        for (size_t i = 0; i + 1 < samples.size(); i += 2) {
            int16_t sample = int16_t(uint8_t(samples[i]) | uint8_t(samples[i + 1]) << 8);
            auto scaled = uint16_t(int16_t(float(sample) * gain));
            samples[i] = char(scaled & 0xFF);
            samples[i + 1] = char(scaled >> 8);
        }
    } else if (bits_per_sample == 8) {
        for (char& sample : samples) sample = char(int(128 + (float(uint8_t(sample)) - 128.0f) * gain));
    }
}

}  // namespace

void set_music_volume(int32_t volume) {
    music_level = level_for(volume);
    apply_music_level();
}

void set_sound_volume(int32_t volume) { effect_level = level_for(volume); }

void start_sound() {
    if (midiOutOpen(&midi_out, MIDI_MAPPER, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) midi_out = nullptr;
    apply_music_level();
    use_music_output(midi_out != nullptr ? &midi_output : nullptr);
    wave_allowed = true;
}

void stop_sound() {
    stop_wav();
    wave_allowed = false;
    release_music();
    use_music_output(nullptr);
    if (midi_out != nullptr) midiOutClose(midi_out);
    midi_out = nullptr;
}

void play_wav_memory(const unsigned char* data, size_t size) {
    stop_wav();
    WAVEFORMATEX format{};
    const unsigned char* samples = nullptr;
    size_t sample_bytes = 0;
    if (!wave_allowed || !read_wav(data, size, format, samples, sample_bytes) || sample_bytes == 0) return;
    if (waveOutOpen(&wave_out, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        wave_out = nullptr;
        return;
    }
    wave_samples.assign(reinterpret_cast<const char*>(samples), reinterpret_cast<const char*>(samples) + sample_bytes);
    scale_samples(wave_samples, format.wBitsPerSample, effect_balance * effect_level);
    wave_header = WAVEHDR{};
    wave_header.lpData = wave_samples.data();
    wave_header.dwBufferLength = DWORD(wave_samples.size());
    if (waveOutPrepareHeader(wave_out, &wave_header, sizeof wave_header) != MMSYSERR_NOERROR ||
        waveOutWrite(wave_out, &wave_header, sizeof wave_header) != MMSYSERR_NOERROR)
        stop_wav();
}

void stop_wav() {
    if (wave_out == nullptr) return;
    waveOutReset(wave_out);
    waveOutUnprepareHeader(wave_out, &wave_header, sizeof wave_header);
    waveOutClose(wave_out);
    wave_out = nullptr;
}

// This back end hands sound to the system and synthesises none itself, so it has no samples to give.
int32_t decode_wav(const unsigned char*, size_t, float** samples) {
    *samples = nullptr;
    return -1;
}

void free_decoded_wav(float*) {}

int32_t render_midi_file(const char*, float*, int32_t) { return -1; }
