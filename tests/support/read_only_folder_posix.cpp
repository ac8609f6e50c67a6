// A read-only folder on a POSIX host: no write permission for anyone.
#include "support/read_only_folder.h"

void set_folder_writable(const std::filesystem::path& folder, bool writable) {
    using std::filesystem::perms;
    std::filesystem::permissions(folder, perms::owner_write | perms::group_write | perms::others_write,
                                 writable ? std::filesystem::perm_options::add : std::filesystem::perm_options::remove);
}
