// Save files: the byte image of the saved blocks, one file per slot, one folder per page.
#pragma once

#include <cstdint>

constexpr int save_pages = 500;
constexpr int save_slots_per_page = 10;
constexpr int save_file_size = 2500;  // bytes
// The longest game folder a POSIX host allows (PATH_MAX), with the page folder's name after it.
constexpr int save_directory_capacity = 4096 + 16;
constexpr int save_path_capacity = save_directory_capacity + 16;
constexpr int slot_summary_capacity = 64;

struct SavePath {
    char directory[save_directory_capacity];  // empty when the current directory is too long for it
    char file[save_path_capacity];
};

// Page index 0..499 (shown as index + 1) and slot 0..9.
void save_path(int32_t page_index, int32_t slot, SavePath& path);
// Makes the page directory when a directory search does not find it.
void ensure_save_directory(const SavePath& path);
// False when the file could not be written; the previous save then stays as it was.
bool write_save(const char* file);
void read_save(const char* file);
// "データなし", or the level, HP and maximum HP of character 0 in that file.
void read_slot_summary(const char* file, char* line, int capacity);
