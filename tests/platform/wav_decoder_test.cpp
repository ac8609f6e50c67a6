// The browser's WAV decoder gives what SDL's gives on the desktop, and refuses what is not a PCM WAV
// without reading past the image.
#include "platform/platform.h"
#include "platform/wav_decoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> file_bytes(const std::string& path) {
    // A file that cannot be opened gives an empty vector, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Low byte first, as WAV stores its numbers: 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
// More than four bytes would shift past the width of the value.
void put(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// A WAV image of the given samples (little-endian bytes as they are stored), its data chunk claiming
// claimed_bytes when that is not zero.
std::vector<unsigned char> wav_image(uint16_t format_tag, uint16_t channels, uint32_t rate, uint16_t bits,
                                     const std::vector<unsigned char>& sound, uint32_t claimed_bytes = 0) {
    std::vector<unsigned char> image{'R', 'I', 'F', 'F'};
    // The size counts what follows these first eight bytes: 36 more of header, then the sound. It
    // stays true to the sound even when the data chunk's claim does not.
    put(image, uint32_t(36 + sound.size()), 4);
    image.insert(image.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(image, 16, 4);
    put(image, format_tag, 2);
    put(image, channels, 2);
    put(image, rate, 4);
    // Bytes per second, then bytes per frame: 16-bit mono at 44100 gives 88200 and 2.
    put(image, rate * channels * bits / 8, 4);
    put(image, uint16_t(channels * bits / 8), 2);
    put(image, bits, 2);
    image.insert(image.end(), {'d', 'a', 't', 'a'});
    put(image, claimed_bytes != 0 ? claimed_bytes : uint32_t(sound.size()), 4);
    image.insert(image.end(), sound.begin(), sound.end());
    return image;
}

// The result is empty both for a refused image and for one without sound; frames tells them apart,
// -1 against 0.
std::vector<float> decoded(const std::vector<unsigned char>& image, int32_t& frames) {
    // Starts null so that the free below is harmless if the decoder sets no buffer.
    float* samples = nullptr;
    frames = decode_pcm_wav(image.data(), image.size(), &samples);
    std::vector<float> result;
    // Each frame is two floats, left then right, whatever the image's channel count.
    if (frames > 0) result.assign(samples, samples + size_t(frames) * 2);
    std::free(samples);
    return result;
}

TEST(WavDecoder, GivesWhatTheDesktopDecoderGivesForEveryEffect) {
    for (const char* name : {"Kettei", "Cancel", "Ken", "Maho", "Bago", "Kyun"}) {
        std::vector<unsigned char> bytes = file_bytes(std::string(ROZAL_GAME_FOLDER) + "/SE/" + name + ".wav");
        float* desktop = nullptr;
        int32_t desktop_frames = decode_wav(bytes.data(), bytes.size(), &desktop);
        if (desktop_frames < 0) GTEST_SKIP() << "this host hands effects to the system and decodes none";
        int32_t frames = 0;
        std::vector<float> samples = decoded(bytes, frames);
        // Must stop the test on a mismatch, since the loop below indexes the desktop buffer by the
        // other decoder's length.
        ASSERT_EQ(frames, desktop_frames) << name;
        for (size_t i = 0; i < samples.size(); ++i) ASSERT_NEAR(samples[i], desktop[i], 1e-6) << name << " at " << i;
        // The desktop buffer goes back through its own function, whereas decoded() releases its
        // buffer with std::free.
        free_decoded_wav(desktop);
    }
}

TEST(WavDecoder, MakesStereoAtTheMusicRate) {
    int32_t frames = 0;
    // 16-bit mono: each sample on both sides.
    std::vector<float> mono = decoded(wav_image(1, 1, 44100, 16, {0x00, 0x40, 0x00, 0xC0}), frames);
    EXPECT_EQ(frames, 2);
    // 0x4000 is 16384, and over 32768 that is 0.5; 0xC000 is -16384, so -0.5. These fractions are
    // exact in a float, so plain equality works.
    EXPECT_EQ(mono, (std::vector<float>{0.5f, 0.5f, -0.5f, -0.5f}));
    // 8-bit stereo, unsigned: the two sides kept apart.
    std::vector<float> stereo = decoded(wav_image(1, 2, 44100, 8, {192, 64, 128, 255}), frames);
    EXPECT_EQ(frames, 2);
    // Unsigned 8-bit sound is centred on 128: 192 gives 64/128, 64 gives -64/128, and 255 gives
    // 127/128.
    EXPECT_EQ(stereo, (std::vector<float>{0.5f, -0.5f, 0.0f, 127.0f / 128.0f}));
    // Four channels: the first two are left and right.
    std::vector<float> four = decoded(wav_image(1, 4, 44100, 8, {192, 64, 0, 0}), frames);
    // The other two channels hold 0, which is full negative, so mixing them in would shift these
    // values.
    EXPECT_EQ(four, (std::vector<float>{0.5f, -0.5f}));
    // Half the rate: twice the frames, the ones between the samples halfway.
    std::vector<float> half = decoded(wav_image(1, 1, 22050, 16, {0x00, 0x00, 0x00, 0x40}), frames);
    EXPECT_EQ(frames, 4);
    // Output frames fall at source positions 0, 0.5, 1 and 1.5; the last has no later sample to
    // blend with and holds 0.5.
    EXPECT_EQ(half, (std::vector<float>{0.0f, 0.0f, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(WavDecoder, RefusesWhatIsNotAPcmWavAndStaysWithinTheImage) {
    const std::vector<unsigned char> sound{0x00, 0x40, 0x00, 0xC0};
    std::vector<unsigned char> whole = wav_image(1, 1, 44100, 16, sound);
    struct Case {
        const char* what;
        std::vector<unsigned char> image;
        int32_t frames;
    };
    // The header takes 44 bytes, so a cut at 30 falls inside the format chunk and is refused,
    // while a cut at 44 leaves a valid header with no sound. The oversized claim yields just the
    // two frames present. In the last row 122 bytes make 61 frames, one second each, or 2690100
    // frames at 44100, above the 2646000 of a minute.
    const Case cases[] = {
        {"nothing", {}, -1},
        {"cut inside the header", std::vector<unsigned char>(whole.begin(), whole.begin() + 30), -1},
        {"cut after the data header", std::vector<unsigned char>(whole.begin(), whole.begin() + 44), 0},
        {"not RIFF", {'t', 'e', 'x', 't', ' ', 'n', 'o', 't', ' ', 'w', 'a', 'v', 'e', 's'}, -1},
        {"floating point", wav_image(3, 1, 44100, 32, {0, 0, 0, 0}), -1},
        {"24-bit", wav_image(1, 1, 44100, 24, {0, 0, 0}), -1},
        {"no channels", wav_image(1, 0, 44100, 16, sound), -1},
        {"no rate", wav_image(1, 1, 0, 16, sound), -1},
        {"a data chunk claiming more than is there", wav_image(1, 1, 44100, 16, sound, 0x7FFFFFF0), 2},
        {"61 frames at one hertz, past a minute at the music's rate", wav_image(1, 1, 1, 16, std::vector<unsigned char>(122, 0)), -1},
    };
    for (const Case& test : cases) {
        int32_t frames = 0;
        // Only the frame count matters here, so the samples are dropped.
        decoded(test.image, frames);
        EXPECT_EQ(frames, test.frames) << test.what;
    }
}

}  // namespace
