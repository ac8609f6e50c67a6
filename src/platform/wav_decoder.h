// WAV images read without a sound library: their chunks, for every host, and their sound decoded for the
// host that has no decoder (the browser).
#pragma once

#include <cstddef>
#include <cstdint>

// 8- and 16-bit PCM of one or more channels at any rate, read within size whatever the headers claim,
// into interleaved stereo floats at the music's rate (a malloc'd block the caller frees; null when no
// frames). Returns the frames, 0 for a WAV with no sound, -1 for anything else and for more than a minute.
int32_t decode_pcm_wav(const unsigned char* data, size_t size, float** samples);

// One chunk of a RIFF WAVE image: its four-letter name, and its body cut to what the image holds.
struct WavChunk {
    const unsigned char* name;
    const unsigned char* body;
    size_t available;
};

// Whether the image starts as a RIFF WAVE; its chunks then start at first_wav_chunk.
bool is_riff_wave(const unsigned char* data, size_t size);
constexpr size_t first_wav_chunk = 12;
// The chunk at at, moving at past it; false when no whole chunk header is left.
bool next_wav_chunk(const unsigned char* data, size_t size, size_t& at, WavChunk& chunk);
