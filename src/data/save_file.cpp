// Save files: the byte image of the saved blocks, one file per slot, one folder per page.
#include "data/save_file.h"

#include "data/saved_state.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t roster_bytes = sizeof roster;
constexpr size_t world_bytes = sizeof world_state;
constexpr size_t flag_bytes = sizeof event_flags;
static_assert(roster_bytes == 2208 && roster_bytes + world_bytes + flag_bytes == save_file_size);

}  // namespace

void save_path(int32_t page_index, int32_t slot, SavePath& path) {
    char directory[save_directory_capacity - 16];
    path.directory[0] = path.file[0] = '\0';
    if (current_directory(directory, sizeof directory) == 0) return;
    std::snprintf(path.directory, sizeof path.directory, "%s\\SAVE%06d", directory, int(page_index + 1));
    std::snprintf(path.file, sizeof path.file, "%s\\%03d", path.directory, int(slot));
}

void ensure_save_directory(const SavePath& path) {
    if (path.directory[0] != '\0' && !path_exists(path.directory)) create_directory(path.directory);
}

bool write_save(const char* file) {
    if (file[0] == '\0') return false;
    unsigned char image[save_file_size];
    std::memcpy(image, roster, roster_bytes);
    std::memcpy(image + roster_bytes, &world_state, world_bytes);
    std::memcpy(image + roster_bytes + world_bytes, &event_flags, flag_bytes);
    // The platform puts it in place only when complete, so a failed write (a full disk, say)
    // leaves the previous save as it was.
    return write_whole_file(file, image, sizeof image);
}

void read_save(const char* file) {
    if (file[0] == '\0') return;
    unsigned char image[save_file_size];
    int64_t read = read_file_start(file, image, sizeof image);
    if (read < 0) return;
    size_t size = size_t(read);
    // A short file fills the blocks only as far as it reaches; bytes past the three blocks are ignored.
    size_t roster_part = std::min(size, roster_bytes);
    size_t world_part = size > roster_bytes ? std::min(size - roster_bytes, world_bytes) : 0;
    size_t flag_part = size > roster_bytes + world_bytes ? std::min(size - roster_bytes - world_bytes, flag_bytes) : 0;
    std::memcpy(roster, image, roster_part);
    std::memcpy(&world_state, image + roster_bytes, world_part);
    std::memcpy(&event_flags, image + roster_bytes + world_bytes, flag_part);
}

void read_slot_summary(const char* file, char* line, int capacity) {
    line[0] = '\0';
    if (file[0] == '\0' || !path_exists(file)) {
        std::snprintf(line, size_t(capacity), "データなし");
        return;
    }
    CharacterRecord first{};
    if (read_file_start(file, &first, sizeof first) < 0) return;
    std::snprintf(line, size_t(capacity), "LV %3d  HP  %4d/%4d", first.level + 1, first.hp, first.max_hp);
}
