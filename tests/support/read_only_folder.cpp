// What every host shares: a folder counts as read-only only once it has refused a new entry.
#include "support/read_only_folder.h"

#include <system_error>

namespace {

bool refuses_new_entries(const std::filesystem::path& folder) {
    std::filesystem::path probe = folder / "write_probe";
    std::error_code error;
    if (!std::filesystem::create_directory(probe, error)) return true;
    std::filesystem::remove(probe, error);
    return false;
}

}  // namespace

bool forbid_writing(const std::filesystem::path& folder) {
    set_folder_writable(folder, false);
    if (refuses_new_entries(folder)) return true;
    set_folder_writable(folder, true);
    return false;
}

void allow_writing(const std::filesystem::path& folder) { set_folder_writable(folder, true); }

std::filesystem::path folder_no_one_may_write_in() {
#ifdef _WIN32
    const std::filesystem::path proc = "Z:\\proc";  // Wine's view of the Linux root
#else
    const std::filesystem::path proc = "/proc";
#endif
    std::error_code error;
    if (std::filesystem::is_directory(proc, error) && refuses_new_entries(proc)) return proc;
    return {};
}
