// A sound effect as SE\ holds it: decoded by the desktop's decoder and by the browser's own.
#include "fuzz_support.h"

#include "platform/platform.h"
#include "platform/wav_decoder.h"

#include <cmath>
#include <cstdlib>

namespace {

void check_samples(const float* samples, int32_t frames) {
    for (size_t i = 0; i < size_t(frames > 0 ? frames : 0) * 2; ++i)
        if (!std::isfinite(samples[i])) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    float* samples = nullptr;
    int32_t frames = decode_wav(data, size, &samples);
    check_samples(samples, frames);
    free_decoded_wav(samples);
    frames = decode_pcm_wav(data, size, &samples);
    check_samples(samples, frames);
    std::free(samples);
    return 0;
}
