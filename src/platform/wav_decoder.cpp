// Decoding of PCM WAV images: the chunks found within the image, the samples made stereo and brought to the
// music's rate.
#include "platform/wav_decoder.h"

#include "platform/little_endian.h"
#include "platform/midi_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// An effect lasts seconds; past a minute the image is not one, and a bogus rate would ask for gigabytes.
constexpr size_t longest_frames = size_t(music_sample_rate) * 60;

struct PcmFormat {
    uint32_t channels = 0;
    uint32_t rate = 0;
    uint32_t bytes_per_sample = 0;
};

bool read_format(const unsigned char* body, size_t available, PcmFormat& format) {
    if (available < 16 || read_little_endian(body, 2) != 1) return false;  // 1: plain PCM
    format.channels = read_little_endian(body + 2, 2);
    format.rate = read_little_endian(body + 4, 4);
    uint32_t bits = read_little_endian(body + 14, 2);
    format.bytes_per_sample = bits / 8;
    return format.channels > 0 && format.rate > 0 && (bits == 8 || bits == 16);
}

// One sample between -1 and 1; 8-bit samples are unsigned, 16-bit ones signed.
float sample_at(const unsigned char* at, uint32_t bytes_per_sample) {
    if (bytes_per_sample == 1) return (float(at[0]) - 128.0f) / 128.0f;
    return float(int16_t(uint16_t(at[0] | at[1] << 8))) / 32768.0f;
}

}  // namespace

bool is_riff_wave(const unsigned char* data, size_t size) {
    return data != nullptr && size >= first_wav_chunk && std::memcmp(data, "RIFF", 4) == 0 &&
           std::memcmp(data + 8, "WAVE", 4) == 0;
}

bool next_wav_chunk(const unsigned char* data, size_t size, size_t& at, WavChunk& chunk) {
    if (at > size || size - at < 8) return false;
    size_t length = read_little_endian(data + at + 4, 4);
    size_t left = size - at - 8;
    chunk = WavChunk{data + at, data + at + 8, std::min(length, left)};
    // A chunk that claims more than is left is the last; stepping past it could wrap a 32-bit size.
    at = length < left ? at + 8 + length + (length & 1) : size;
    return true;
}

int32_t decode_pcm_wav(const unsigned char* data, size_t size, float** samples) {
    *samples = nullptr;
    if (!is_riff_wave(data, size)) return -1;
    PcmFormat format;
    bool have_format = false;
    const unsigned char* sound = nullptr;
    size_t sound_bytes = 0;
    WavChunk chunk;
    for (size_t at = first_wav_chunk; sound == nullptr && next_wav_chunk(data, size, at, chunk);) {
        if (std::memcmp(chunk.name, "fmt ", 4) == 0) {
            have_format = read_format(chunk.body, chunk.available, format);
            if (!have_format) return -1;
        } else if (std::memcmp(chunk.name, "data", 4) == 0 && have_format) {
            sound = chunk.body;
            sound_bytes = chunk.available;
        }
    }
    if (sound == nullptr) return -1;
    size_t frame_bytes = size_t(format.channels) * format.bytes_per_sample;
    size_t source_frames = sound_bytes / frame_bytes;
    if (source_frames == 0) return 0;
    auto frames = size_t(double(source_frames) * music_sample_rate / format.rate);
    if (frames == 0) return 0;
    if (frames > longest_frames) return -1;
    *samples = static_cast<float*>(std::malloc(frames * 2 * sizeof(float)));
    if (*samples == nullptr) return -1;
    // Linear interpolation between the source frames that surround each frame at the music's rate.
    // Mono sounds on both sides; of more channels the first two are the left and the right.
    const uint32_t source_channel[2] = {0, format.channels > 1 ? 1u : 0u};
    auto sample = [&](size_t frame, int side) {
        const unsigned char* at = sound + frame * frame_bytes + source_channel[side] * format.bytes_per_sample;
        return sample_at(at, format.bytes_per_sample);
    };
    for (size_t i = 0; i < frames; ++i) {
        double position = double(i) * format.rate / music_sample_rate;
        auto before = size_t(position);
        size_t after = std::min(before + 1, source_frames - 1);
        auto share = float(position - double(before));
        for (int side = 0; side < 2; ++side)
            (*samples)[i * 2 + size_t(side)] = sample(before, side) + (sample(after, side) - sample(before, side)) * share;
    }
    return int32_t(frames);
}
