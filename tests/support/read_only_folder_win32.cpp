// A read-only folder on Windows: its read-only attribute means nothing to the system for a folder, so
// an entry in its access list denies everyone the right to add files and folders. Wine keeps the
// list and maps it onto the Unix permissions.
#include "support/read_only_folder.h"

#include <windows.h>
#include <aclapi.h>

void set_folder_writable(const std::filesystem::path& folder, bool writable) {
    std::wstring name = folder.wstring();
    PACL current = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &current,
                              nullptr, &descriptor) != ERROR_SUCCESS)
        return;
    EXPLICIT_ACCESSW change{};
    change.grfAccessPermissions = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD;
    change.grfAccessMode = writable ? REVOKE_ACCESS : DENY_ACCESS;  // revoking drops the denial again
    change.grfInheritance = NO_INHERITANCE;
    wchar_t everyone[] = L"Everyone";
    BuildTrusteeWithNameW(&change.Trustee, everyone);
    PACL changed = nullptr;
    if (SetEntriesInAclW(1, &change, current, &changed) == ERROR_SUCCESS) {
        SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, changed,
                              nullptr);
        LocalFree(changed);
    }
    LocalFree(descriptor);
}
