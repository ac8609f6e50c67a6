// WAV images decoded without a sound library, for the hosts that have none (the browser).
#pragma once

#include <cstddef>
#include <cstdint>

// 8- and 16-bit PCM of one or more channels at any rate, read within size whatever the headers claim,
// into interleaved stereo floats at the music's rate (a malloc'd block the caller frees; null when no
// frames). Returns the frames, 0 for a WAV with no sound, -1 for anything else and for more than a minute.
int32_t decode_pcm_wav(const unsigned char* data, size_t size, float** samples);
