// Files through the Windows calls: paths are UTF-8 in the game and wide at the system, so a folder
// named in any language works.
#include "platform/platform.h"
#include "platform/win32/win32_text.h"

#include <windows.h>
#include <shellapi.h>

#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Opens a file on a disk for reading; INVALID_HANDLE_VALUE for a folder, a pipe, a device or nothing.
HANDLE open_disk_file(const char* path, size_t& length) {
    HANDLE file = CreateFileW(wide_from_utf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return file;
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size) || size.QuadPart < 0) {
        CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    length = size_t(size.QuadPart);
    return file;
}

size_t read_up_to(HANDLE file, void* buffer, size_t capacity) {
    size_t got = 0;
    while (got < capacity) {
        DWORD part = 0;
        DWORD asked = DWORD(std::min<size_t>(capacity - got, 1u << 30));
        if (!ReadFile(file, static_cast<char*>(buffer) + got, asked, &part, nullptr) || part == 0) break;
        got += part;
    }
    return got;
}

enum class Opening { Emptied, Kept };

// Creates a file on a disk for writing, emptying it when asked; INVALID_HANDLE_VALUE when it cannot.
HANDLE open_disk_file_for_writing(const std::wstring& path, Opening opening = Opening::Emptied) {
    DWORD disposition = opening == Opening::Emptied ? CREATE_ALWAYS : OPEN_ALWAYS;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE && GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

// Writes every byte, puts them on the disk, cuts off whatever the file held past them and closes it;
// false when any step fails. The cut comes last, so the file is never shorter than what was written.
bool write_and_close(HANDLE file, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        DWORD part = 0;
        if (!WriteFile(file, bytes, DWORD(std::min<size_t>(left, 1u << 30)), &part, nullptr) || part == 0) break;
        bytes += part;
        left -= part;
    }
    bool written = left == 0 && FlushFileBuffers(file) && SetEndOfFile(file) && FlushFileBuffers(file);
    return CloseHandle(file) && written;
}

enum class Replacement { Done, Failed, NotPossible };

// Writes the bytes beside the file and moves them over it, so the file holds either its old bytes
// or all the new ones. Failed: a write went wrong and the old file stays. NotPossible: nothing could
// be put beside it or moved (a folder that may not be written, say).
Replacement replace_by_move(const std::wstring& target, const void* data, size_t size) {
    std::wstring fresh = target + L".new";
    HANDLE file = open_disk_file_for_writing(fresh);
    if (file == INVALID_HANDLE_VALUE) return Replacement::NotPossible;
    bool written = write_and_close(file, data, size);
    if (written && MoveFileExW(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Replacement::Done;
    DeleteFileW(fresh.c_str());
    return written ? Replacement::NotPossible : Replacement::Failed;
}

// Over the old bytes, never emptying the file first: a save of fixed size killed halfway keeps a whole file.
bool write_in_place(const std::wstring& target, const void* data, size_t size) {
    HANDLE file = open_disk_file_for_writing(target, Opening::Kept);
    return file != INVALID_HANDLE_VALUE && write_and_close(file, data, size);
}

}  // namespace

std::wstring wide_from_utf8(const char* text) {
    int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
    wide.resize(size_t(length - 1));
    return wide;
}

std::string utf8_from_wide(const wchar_t* text) {
    int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::string();
    std::string narrow(size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), length, nullptr, nullptr);
    narrow.resize(size_t(length - 1));
    return narrow;
}

void take_program_arguments(int& argc, char**& argv) {
    static std::vector<std::string> arguments;
    static std::vector<char*> pointers;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return;
    arguments.assign(size_t(count), std::string());
    for (int i = 0; i < count; ++i) arguments[size_t(i)] = utf8_from_wide(wide[i]);
    LocalFree(wide);
    pointers.clear();
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    argc = count;
    argv = pointers.data();
}

FILE* open_text_file_for_writing(const char* path) {
    FILE* file = _wfopen(wide_from_utf8(path).c_str(), L"w");
    if (file != nullptr && GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != FILE_TYPE_DISK) {
        std::fclose(file);  // a pipe or a device, as the saves refuse them
        return nullptr;
    }
    return file;
}

uint32_t current_directory(char* buffer, uint32_t size) {
    if (size == 0) return 0;
    buffer[0] = '\0';
    DWORD wide_length = GetCurrentDirectoryW(0, nullptr);
    if (wide_length == 0) return 0;
    std::wstring wide(wide_length, L'\0');
    if (GetCurrentDirectoryW(wide_length, wide.data()) + 1 != wide_length) return 0;
    std::string folder = utf8_from_wide(wide.c_str());
    if (folder.size() + 1 > size) return 0;
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return uint32_t(folder.size());
}

bool path_exists(const char* path) {
    return GetFileAttributesW(wide_from_utf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool create_directory(const char* path) { return CreateDirectoryW(wide_from_utf8(path).c_str(), nullptr) != 0; }

unsigned char* read_whole_file(const char* path, size_t* size) {
    size_t length = 0;
    HANDLE file = open_disk_file(path, length);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    unsigned char* data = static_cast<unsigned char*>(std::calloc(length + 1, 1));
    if (data != nullptr && read_up_to(file, data, length) != length) {
        std::free(data);
        data = nullptr;
    }
    CloseHandle(file);
    if (data != nullptr && size != nullptr) *size = length;
    return data;
}

void free_file_data(unsigned char* data) { std::free(data); }

bool write_whole_file(const char* path, const void* data, size_t size) {
    std::wstring target = wide_from_utf8(path);
    Replacement replaced = replace_by_move(target, data, size);
    return replaced == Replacement::Done || (replaced == Replacement::NotPossible && write_in_place(target, data, size));
}

int64_t read_file_start(const char* path, void* buffer, size_t capacity) {
    size_t length = 0;
    HANDLE file = open_disk_file(path, length);
    if (file == INVALID_HANDLE_VALUE) return -1;
    size_t got = read_up_to(file, buffer, capacity);
    CloseHandle(file);
    return int64_t(got);
}
