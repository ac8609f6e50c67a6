// The committed tunes and effects decode and sound, and the build lays each beside the game as it is;
// damaged sound files are refused without reading past them.
#include "platform/platform.h"
#include "platform/midi_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char* const tunes[] = {"Field01", "Machi01", "Machi02", "Machi03", "Danjon01", "Toride01",
                             "End01",   "Battle01", "Battle02", "Battle03", "Battle04"};
const char* const effects[] = {"Kettei", "Cancel", "Ken", "Maho", "Bago", "Kyun"};

// A file that cannot be opened gives an empty vector and no error, so a wrong path shows only in
// the checks made on the bytes.
std::vector<unsigned char> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::string tune_file(const char* tune) { return std::string(ROZAL_RESOURCE_FOLDER) + "/tunes/" + tune + ".mid"; }
std::string effect_file(const char* effect) { return std::string(ROZAL_RESOURCE_FOLDER) + "/effects/" + effect + ".wav"; }

TEST(SoundFiles, EveryTuneRendersASecondThatIsNotSilent) {
    constexpr int32_t frames = 44100;
    std::vector<float> samples(size_t(frames) * 2);
    for (const char* tune : tunes) {
        ASSERT_EQ(render_midi_file(tune_file(tune).c_str(), samples.data(), frames), frames) << tune;
        double energy = 0;
        for (float sample : samples) energy += double(sample) * sample;
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.001) << tune;
    }
}

TEST(SoundFiles, EveryEffectDecodes) {
    for (const char* name : effects) {
        std::vector<unsigned char> bytes = file_bytes(effect_file(name));
        float* samples = nullptr;
        int32_t frames = decode_wav(bytes.data(), bytes.size(), &samples);
        EXPECT_GT(frames, 2000) << name;
        free_decoded_wav(samples);
    }
}

TEST(SoundFiles, TheGameFolderHoldsEachAsCommitted) {
    for (const char* tune : tunes)
        EXPECT_EQ(file_bytes(std::string(ROZAL_GAME_FOLDER) + "/Sound/" + tune + ".mid"), file_bytes(tune_file(tune))) << tune;
    for (const char* effect : effects)
        EXPECT_EQ(file_bytes(std::string(ROZAL_GAME_FOLDER) + "/SE/" + effect + ".wav"), file_bytes(effect_file(effect))) << effect;
}

TEST(SoundFiles, DamagedFilesAreRefused) {
    std::vector<unsigned char> wav = file_bytes(effect_file("Ken"));
    for (size_t cut : {size_t(0), size_t(12), size_t(44)}) {
        float* samples = nullptr;
        EXPECT_LE(decode_wav(wav.data(), cut, &samples), 0) << cut;
        free_decoded_wav(samples);
    }
    const unsigned char not_a_wav[] = "this is not a sound";
    float* samples = nullptr;
    EXPECT_EQ(decode_wav(not_a_wav, sizeof not_a_wav, &samples), -1);
    play_wav_memory(not_a_wav, sizeof not_a_wav);  // plays nothing, and says nothing

    std::vector<unsigned char> midi = file_bytes(tune_file("Field01"));
    MidiSong song;
    ASSERT_TRUE(parse_midi(midi.data(), midi.size(), song));
    for (size_t cut : {size_t(5), size_t(30), midi.size() / 2}) EXPECT_FALSE(parse_midi(midi.data(), cut, song)) << cut;
}

}  // namespace
