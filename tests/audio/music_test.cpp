// The music state machine against the clock-driven device: looping, the same-track rule, failures.
#include "audio/music.h"
#include "platform/platform.h"

#include "support/in_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace {

// A one-track file holding one note of `quarters` quarter notes at 120 beats a minute (0.5 s each).
std::vector<unsigned char> tiny_midi(int quarters) {
    uint32_t ticks = uint32_t(480 * quarters);
    std::vector<unsigned char> track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0x90, 60, 100};
    std::vector<unsigned char> delta;
    for (uint32_t value = ticks, first = 1; first || value; first = 0, value >>= 7) delta.insert(delta.begin(), uint8_t((value & 0x7F) | (first ? 0 : 0x80)));
    track.insert(track.end(), delta.begin(), delta.end());
    track.insert(track.end(), {0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00});
    std::vector<unsigned char> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
    uint32_t length = uint32_t(track.size());
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(uint8_t(length >> shift));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

int32_t ignore_message(const Message&) { return 0; }

class Music : public ::testing::Test {
protected:
    void SetUp() override {
        // Notifications go to the game window, so there must be one.
        if (!window_exists()) create_main_window("music test", "", 0, 0, 320, 240, ignore_message);
        in_folder.emplace(this_test_folder("music_fixture_"));
        std::filesystem::create_directories("Sound");
        auto write = [&](const char* name, const std::vector<unsigned char>& bytes) {
            std::ofstream(std::filesystem::path("Sound") / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        };
        write("One.mid", tiny_midi(2));  // one second
        write("Two.mid", tiny_midi(4));  // two seconds
        write("Broken.mid", {'M', 'T', 'h', 'd', 0, 0});
        drain();
    }
    void TearDown() override {
        if (music_open) close_music();
        drain();
        music_track[0] = '\0';
        in_folder.reset();
    }
    // Lets time pass on the virtual clock, handling the notifications as the window does. Returns how many came.
    int wait_ms(uint32_t ms) {
        int notifications = 0;
        for (uint32_t waited = 0; waited < ms; waited += 10) {
            sleep_ms(10);
            notifications += drain();
        }
        return notifications;
    }
    // Handles the waiting messages; stops at a hundred notifications, which only a storm of them reaches.
    int drain() {
        int notifications = 0;
        Message message{};
        while (notifications < 100 && take_message(message))
            if (message.kind == MessageKind::MusicNotify) {
                ++notifications;
                music_notify();
            }
        return notifications;
    }
    std::optional<InFolder> in_folder;
};

TEST_F(Music, ATrackStartedFromSilenceKeepsLooping) {
    play_music("Sound\\One.mid");
    EXPECT_TRUE(music_open);
    EXPECT_EQ(music_state, MusicState::Looping);
    EXPECT_EQ(wait_ms(3500), 3);  // it ended three times and was restarted each time
    EXPECT_EQ(music_state, MusicState::Looping);
}

TEST_F(Music, ATrackReplacingAPlayingOneLoopsAfterTheStaleNotification) {
    play_music("Sound\\One.mid");
    wait_ms(300);
    play_music("Sound\\Two.mid");
    EXPECT_EQ(music_state, MusicState::Started);
    EXPECT_EQ(wait_ms(50), 1);  // the cut-short play of the first track
    EXPECT_EQ(music_state, MusicState::Looping);
    EXPECT_EQ(wait_ms(4100), 2);
    EXPECT_EQ(music_state, MusicState::Looping);
    EXPECT_STREQ(music_track, "Sound\\Two.mid");
}

TEST_F(Music, PlaysCutShortBeforeTheirNotificationsCameNeverRestartTheTrackNowPlaying) {
    // Each way of cutting two plays short with no message handled between them.
    const std::vector<std::vector<const char*>> requests = {
        {"Sound\\One.mid", "Sound\\Two.mid", "Sound\\One.mid"},
        {"Sound\\One.mid", "stop", "Sound\\Two.mid", "stop", "Sound\\One.mid"},
    };
    for (const std::vector<const char*>& steps : requests) {
        for (const char* step : steps)
            if (std::string(step) == "stop")
                stop_music();
            else
                play_music(step);
        EXPECT_EQ(drain(), 2) << steps.size();  // one for each play cut short, and no more
        EXPECT_EQ(music_state, MusicState::Looping);
        EXPECT_EQ(wait_ms(2500), 2);  // the last track ends each second and starts again
        close_music();
        drain();
    }
}

TEST_F(Music, TheSameTrackAgainKeepsPlayingWithoutABreak) {
    play_music("Sound\\Two.mid");
    wait_ms(1500);
    play_music("Sound\\Two.mid");
    EXPECT_EQ(wait_ms(600), 1);  // its end comes on time: nothing restarted it
}

TEST_F(Music, MissingAndBrokenFilesLeaveTheMusicSilentButRecordTheName) {
    for (const char* track : {"Sound\\Missing.mid", "Sound\\Broken.mid"}) {
        EXPECT_EQ(play_music(track), 0);
        EXPECT_FALSE(music_open) << track;
        EXPECT_EQ(music_state, MusicState::Stopped) << track;
        EXPECT_STREQ(music_track, track);
        EXPECT_EQ(stop_music(), -1);
        EXPECT_EQ(music_notify(), -1);
    }
    play_music("Sound\\One.mid");  // the next request tries again
    EXPECT_TRUE(music_open);
}

TEST_F(Music, StoppingReportsTheCutShortPlayAndStaysStopped) {
    play_music("Sound\\Two.mid");
    EXPECT_EQ(stop_music(), 0);
    EXPECT_EQ(music_state, MusicState::Stopped);
    EXPECT_EQ(wait_ms(50), 1);
    EXPECT_EQ(music_state, MusicState::Stopped);
    EXPECT_EQ(wait_ms(3000), 0);
    EXPECT_EQ(close_music(), 0);
    EXPECT_EQ(close_music(), -1);
}

}  // namespace
