// Something other than a file at a slot's path: a pipe, a folder or a device is listed and loaded
// as a file that cannot be opened, at once.
#include "data/save_file.h"
#include "data/saved_state.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs action and tells whether it ended within a few seconds. A read stuck on a pipe is freed by
// opening the pipe's other end, so a failure does not hang the run.
bool ends_promptly(const fs::path& pipe, const std::function<void()>& action) {
    std::future<void> done = std::async(std::launch::async, action);
    if (done.wait_for(std::chrono::seconds(3)) == std::future_status::ready) return true;
    int writer = open(pipe.c_str(), O_WRONLY);
    if (writer >= 0) close(writer);
    done.wait();
    return false;
}

TEST(SlotPathNotAFile, IsNeitherWaitedOnNorRead) {
    fs::path folder = fs::current_path() / "slot_paths_not_files";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::path pipe = folder / "000", directory = folder / "001", device = folder / "002";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(directory);
    fs::create_symlink("/dev/zero", device);
    for (const fs::path& slot : {pipe, directory, device}) {
        SCOPED_TRACE(slot.filename().string());
        roster[0].level = 3;
        world_state.gold = 77;
        char line[slot_summary_capacity] = "unchanged";
        EXPECT_TRUE(ends_promptly(pipe, [&] { read_slot_summary(slot.c_str(), line, sizeof line); }));
        EXPECT_STREQ(line, "");  // there, but it cannot be opened
        EXPECT_TRUE(ends_promptly(pipe, [&] { read_save(slot.c_str()); }));
        EXPECT_EQ(roster[0].level, 3);
        EXPECT_EQ(world_state.gold, 77);
    }
}

}  // namespace
