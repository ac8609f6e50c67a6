// The music and sound volumes scale what the audio device writes (SDL's disk driver keeps it in a file).
#include "platform/platform.h"
#include "support/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string game_folder = ROZAL_GAME_FOLDER;

std::vector<unsigned char> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

enum class Play { Effect, Tune };

// The samples the device wrote while it played the decide effect or the home town's tune for a moment.
std::vector<float> played(Play what, int32_t music_volume, int32_t sound_volume) {
    // One file per test: ctest runs them side by side in the same folder.
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string file = (std::filesystem::current_path() / (name + ".raw")).string();
    {
        SdlBackend::Environment environment = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", file}};
        if (what == Play::Effect) environment.push_back({"ROZAL_SOUNDFONT", "/nonexistent.sf2"});
        SdlBackend backend(environment);
        EXPECT_TRUE(backend.started());
        set_music_volume(music_volume);
        set_sound_volume(sound_volume);
        if (what == Play::Effect) {
            std::vector<unsigned char> wav = file_bytes(game_folder + "/SE/Kettei.wav");
            play_wav_memory(wav.data(), wav.size());
        } else {
            std::string open = "open \"" + game_folder + "/Sound/Machi01.mid\" alias music";
            EXPECT_EQ(send_music_command(open.c_str(), false), 0);
            EXPECT_EQ(send_music_command("play music", false), 0);
        }
        SDL_Delay(600);
    }
    std::vector<unsigned char> bytes = file_bytes(file);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy(bytes.begin(), bytes.begin() + std::ptrdiff_t(samples.size() * sizeof(float)),
              reinterpret_cast<unsigned char*>(samples.data()));
    std::filesystem::remove(file);
    return samples;
}

// Root mean square of the first 0.3 s after the sound begins; 0 when nothing sounded.
double level(const std::vector<float>& samples) {
    auto first = std::find_if(samples.begin(), samples.end(), [](float sample) { return sample != 0.0f; });
    if (first == samples.end()) return 0.0;
    auto last = samples.end() - first > 26460 ? first + 26460 : samples.end();
    double energy = 0;
    for (auto sample = first; sample != last; ++sample) energy += double(*sample) * *sample;
    return std::sqrt(energy / double(last - first));
}

double decibels(double ratio) { return 20 * std::log10(ratio); }

TEST(Volume, HalfTheVolumeIsTwelveDecibelsDownAndNoneIsSilent) {
    for (Play what : {Play::Effect, Play::Tune}) {
        SCOPED_TRACE(what == Play::Effect ? "effect" : "tune");
        bool effect = what == Play::Effect;
        double full = level(played(what, 100, 100));
        double half = level(effect ? played(what, 100, 50) : played(what, 50, 100));
        double none = level(effect ? played(what, 100, 0) : played(what, 0, 100));
        ASSERT_GT(full, 0.01);
        EXPECT_NEAR(decibels(half / full), -12.0, 0.5);
        EXPECT_LT(none, 1e-6);  // below -120 dB: what the synthesiser leaves at gain 0 is no sound
    }
}

// The effects' files are much louder than the tunes; mixed, an effect stands a few decibels above the
// music, heard without drowning it.
TEST(Volume, AnEffectStandsAFewDecibelsAboveTheMusic) {
    double effect = level(played(Play::Effect, 100, 100));
    double tune = level(played(Play::Tune, 100, 100));
    EXPECT_GT(decibels(effect / tune), 2.0);
    EXPECT_LT(decibels(effect / tune), 9.0);
}

}  // namespace
