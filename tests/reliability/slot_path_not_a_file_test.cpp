// Something other than a file at a slot's path: a pipe, a folder or a device is listed and loaded
// at once, as a file that cannot be opened, or (where the host lists nothing there) as an empty slot.
#include "data/save_file.h"
#include "data/saved_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

struct NotAFile {
    fs::path path;
    const char* line;  // its line in the slot list
};

#ifdef _WIN32
// Windows keeps pipes and devices out of folders and lists nothing at their names. The pipe has one
// end waiting for each open.
struct NotFiles {
    explicit NotFiles(const fs::path& folder) {
        for (HANDLE& end : pipe_ends)
            end = CreateNamedPipeW(pipe.wstring().c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE,
                                   PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr);
        fs::create_directory(folder / "001");
        slots = {{pipe, "データなし"}, {folder / "001", ""}, {"\\\\.\\NUL", "データなし"}};
    }
    ~NotFiles() {
        for (HANDLE end : pipe_ends) CloseHandle(end);
    }
    // A read stuck on the pipe is freed by closing the ends that would have written.
    void free_stuck_read() {
        for (HANDLE& end : pipe_ends) {
            CloseHandle(end);
            end = INVALID_HANDLE_VALUE;
        }
    }
    fs::path pipe = "\\\\.\\pipe\\rozal_slot_not_a_file";
    HANDLE pipe_ends[2];
    std::vector<NotAFile> slots;
};
#else
struct NotFiles {
    explicit NotFiles(const fs::path& folder) : pipe(folder / "000") {
        EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        fs::create_directory(folder / "001");
        fs::create_symlink("/dev/zero", folder / "002");
        slots = {{pipe, ""}, {folder / "001", ""}, {folder / "002", ""}};
    }
    // A read stuck on the pipe is freed by opening the pipe's other end.
    void free_stuck_read() {
        int writer = open(pipe.c_str(), O_WRONLY);
        if (writer >= 0) close(writer);
    }
    fs::path pipe;
    std::vector<NotAFile> slots;
};
#endif

// Runs action and tells whether it ended within a few seconds, so a failure does not hang the run.
bool ends_promptly(NotFiles& not_files, const std::function<void()>& action) {
    std::future<void> done = std::async(std::launch::async, action);
    if (done.wait_for(std::chrono::seconds(3)) == std::future_status::ready) return true;
    not_files.free_stuck_read();
    done.wait();
    return false;
}

TEST(SlotPathNotAFile, IsNeitherWaitedOnNorRead) {
    fs::path folder = fs::current_path() / "slot_paths_not_files";
    fs::remove_all(folder);
    fs::create_directories(folder);
    NotFiles not_files(folder);
    for (const NotAFile& slot : not_files.slots) {
        std::string path = slot.path.string();
        SCOPED_TRACE(path);
        roster[0].level = 3;
        world_state.gold = 77;
        char line[slot_summary_capacity] = "unchanged";
        EXPECT_TRUE(ends_promptly(not_files, [&] { read_slot_summary(path.c_str(), line, sizeof line); }));
        EXPECT_STREQ(line, slot.line);
        EXPECT_TRUE(ends_promptly(not_files, [&] { read_save(path.c_str()); }));
        EXPECT_EQ(roster[0].level, 3);
        EXPECT_EQ(world_state.gold, 77);
    }
}

}  // namespace
