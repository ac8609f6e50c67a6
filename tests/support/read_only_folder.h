// Folders the game may not write in, made as the host allows: permissions on a POSIX host, an access
// list on Windows. Root, and root under Wine, write whatever a permission says, so there the kernel's
// /proc stands in for a read-only game folder.
#pragma once

#include <filesystem>

// Makes folder refuse new files and folders; false (and the folder as it was) where this user may
// write there anyway.
bool forbid_writing(const std::filesystem::path& folder);
void allow_writing(const std::filesystem::path& folder);

// A folder no user may write in; empty where the host has none.
std::filesystem::path folder_no_one_may_write_in();

// The host's part: takes the right to add entries to folder away or gives it back.
void set_folder_writable(const std::filesystem::path& folder, bool writable);
