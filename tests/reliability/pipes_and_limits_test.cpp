// What the game writes or reads outside its saves meets a pipe, a device or a file-size limit: it is
// refused at once, the game goes on, and nothing half-written stays behind.
#ifndef _WIN32
#include "platform/platform.h"
#include "support/driver_process.h"
#include "support/sdl_backend.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

fs::path fresh_pipe(const std::string& name) {
    fs::path folder = fresh_folder(name);
    fs::path pipe = folder / "pipe";
    EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    return pipe;
}

// Whether someone holds the pipe open for reading; if so, opening its other end and closing it again
// ends that reader's wait with nothing read.
bool read_by_someone(const fs::path& pipe) {
    int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer < 0) return false;
    close(writer);
    return true;
}

// Runs action and tells whether it ended within a few seconds; a writer stuck on the pipe is freed by
// opening its reading end, so a failure does not hang the run.
bool ends_promptly(const fs::path& pipe, const std::function<void()>& action) {
    std::future<void> done = std::async(std::launch::async, action);
    if (done.wait_for(std::chrono::seconds(3)) == std::future_status::ready) return true;
    int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    done.wait();
    if (reader >= 0) close(reader);
    return false;
}

TEST(PipesAndLimits, AShotOrARecordingIntoAPipeIsRefusedAtOnce) {
    fs::path pipe = fresh_pipe("shot_into_pipe");
    DriverProcess game(pipe.parent_path());
    game.send("run 2");
    std::string answer;
    EXPECT_TRUE(ends_promptly(pipe, [&] { answer = game.send("shot " + pipe.string()); }));
    EXPECT_EQ(answer.rfind("error", 0), 0u) << answer;
    EXPECT_TRUE(fs::is_fifo(pipe));
    FILE* recording = nullptr;
    EXPECT_TRUE(ends_promptly(pipe, [&] { recording = open_text_file_for_writing(pipe.c_str()); }));
    EXPECT_EQ(recording, nullptr);
    if (recording != nullptr) std::fclose(recording);
    EXPECT_EQ(open_text_file_for_writing("/dev/full"), nullptr) << "a device swallows a recording without a word";
}

// A limit on file sizes (as `ulimit -f` sets) stops a save or a shot partway: the game says it could not
// write them and goes on, and leaves neither a half file nor the one it wrote beside the save.
TEST(PipesAndLimits, AFileSizeLimitFailsTheSaveAndTheShotButNotTheGame) {
    fs::path folder = fresh_folder("file_size_limit");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1000;  // below a save's 2500 bytes and a picture's
    setrlimit(RLIMIT_FSIZE, &small);
    DriverProcess game(folder);  // inherits the limit
    setrlimit(RLIMIT_FSIZE, &saved);
    game.send("run 2");
    EXPECT_EQ(game.send("save 1 0").rfind("error", 0), 0u);
    EXPECT_EQ(game.send("shot " + (folder / "title.png").string()).rfind("error", 0), 0u);
    EXPECT_EQ(game.send("run 1").rfind("ok", 0), 0u) << "the game is gone";
    EXPECT_FALSE(fs::exists(folder / "SAVE000001" / "000"));
    EXPECT_FALSE(fs::exists(folder / "SAVE000001" / "000.new"));
    EXPECT_FALSE(fs::exists(folder / "title.png"));
    EXPECT_FALSE(fs::exists(folder / "title.png.new"));
}

// A game folder deeper than a thousand characters (the host allows four thousand) still takes saves.
TEST(PipesAndLimits, AGameFolderDeeperThanAThousandCharactersStillSaves) {
    fs::path folder = fresh_folder("deep_folder");
    for (int level = 0; level < 6; ++level) folder /= std::string(200, 'a' + char(level));
    fs::create_directories(folder);
    ASSERT_GT(folder.string().size(), 1200u);
    DriverProcess game(folder);
    game.send("run 2");
    EXPECT_EQ(game.send("save 1 0"), "ok");
    EXPECT_EQ(fs::file_size(folder / "SAVE000001" / "000"), 2500u);
}

// A pipe named as the soundfont is never opened: the first tune is refused, and quitting does not wait.
TEST(PipesAndLimits, APipeAsTheSoundfontIsNeverOpened) {
    fs::path pipe = fresh_pipe("soundfont_pipe");
    fs::path disk_audio = pipe.parent_path() / "audio.raw";
    bool read = false;
    std::thread watchdog([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        read = read_by_someone(pipe);
    });
    {
        SdlBackend backend({{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", disk_audio.string()}, {"ROZAL_SOUNDFONT", pipe.string()}});
        ASSERT_TRUE(backend.started());
        std::string open = "open \"" + std::string(ROZAL_GAME_FOLDER) + "/Sound/Machi01.mid\" alias music";
        send_music_command(open.c_str(), false);
        watchdog.join();
    }
    EXPECT_FALSE(read);
}

}  // namespace
#endif
