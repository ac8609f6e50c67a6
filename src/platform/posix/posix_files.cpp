// Files on a POSIX host: the game's backslash paths, whole-file I/O and directories.
#include "platform/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string host_path(const char* path) {
    std::string converted(path);
    for (char& c : converted)
        if (c == '\\') c = '/';
    return converted;
}

// Opens a regular file for reading and gives its length; -1 for anything else, so a pipe or a
// device at the path is never waited on or read.
int open_regular_file(const char* path, size_t& length) {
    int descriptor = open(host_path(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return -1;
    struct stat info;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        return -1;
    }
    length = size_t(info.st_size);
    return descriptor;
}

// Reads until capacity bytes, the end of the file or a read error; returns the bytes read.
size_t read_up_to(int descriptor, void* buffer, size_t capacity) {
    size_t got = 0;
    while (got < capacity) {
        ssize_t part = read(descriptor, static_cast<char*>(buffer) + got, capacity - got);
        if (part < 0 && errno == EINTR) continue;
        if (part <= 0) break;
        got += size_t(part);
    }
    return got;
}

enum class Opening { Emptied, Kept };

// Opens a regular file for writing, creating it, and emptying it when asked; -1 when it cannot, or
// when the path is a pipe or a device, which would wait or swallow the bytes.
int open_regular_file_for_writing(const std::string& path, Opening opening = Opening::Emptied) {
    int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | (opening == Opening::Emptied ? O_TRUNC : 0);
    int descriptor = open(path.c_str(), flags, 0666);
    if (descriptor < 0) return -1;
    struct stat info;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

// Writes every byte, puts them on the disk, cuts off whatever the file held past them and closes it;
// false when any step fails. The cut comes last, so the file is never shorter than what was written.
bool write_and_close(int descriptor, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        ssize_t part = write(descriptor, bytes, left);
        if (part < 0 && errno == EINTR) continue;
        if (part <= 0) break;
        bytes += part;
        left -= size_t(part);
    }
    bool written = left == 0 && fsync(descriptor) == 0 && ftruncate(descriptor, off_t(size)) == 0 && fsync(descriptor) == 0;
    return close(descriptor) == 0 && written;
}

enum class Replacement { Done, Failed, NotPossible };

// Writes the bytes beside the file and renames them over it, so the file holds either its old bytes
// or all the new ones. Failed: a write went wrong and the old file stays. NotPossible: nothing could
// be put beside it or renamed (a folder that may not be written, say).
Replacement replace_by_rename(const std::string& target, const void* data, size_t size) {
    std::string fresh = target + ".new";
    int descriptor = open_regular_file_for_writing(fresh);
    if (descriptor < 0) return Replacement::NotPossible;
    bool written = write_and_close(descriptor, data, size);
    if (written && std::rename(fresh.c_str(), target.c_str()) == 0) return Replacement::Done;
    unlink(fresh.c_str());
    return written ? Replacement::NotPossible : Replacement::Failed;
}

// Over the old bytes, never emptying the file first: a save of fixed size killed halfway keeps a whole file.
bool write_in_place(const std::string& target, const void* data, size_t size) {
    int descriptor = open_regular_file_for_writing(target, Opening::Kept);
    return descriptor >= 0 && write_and_close(descriptor, data, size);
}

// Puts the folder's entries on the disk, so a file just created or renamed there outlasts a power loss.
void sync_folder_of(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

// Linux passes arguments as the bytes they were typed in.
void take_program_arguments(int&, char**&) {}

// A path from the command line is the host's own already. A pipe or a device there is refused, as the
// saves refuse them, so a recording never waits on a reader or vanishes into a device.
FILE* open_text_file_for_writing(const char* path) {
    int descriptor = open_regular_file_for_writing(path);
    if (descriptor < 0) return nullptr;
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    FILE* file = fdopen(descriptor, "w");
    if (file == nullptr) close(descriptor);
    return file;
}

uint32_t current_directory(char* buffer, uint32_t size) {
    if (size == 0) return 0;
    buffer[0] = '\0';
    if (getcwd(buffer, size) == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    return uint32_t(std::strlen(buffer));
}

bool path_exists(const char* path) {
    struct stat info;
    return stat(host_path(path).c_str(), &info) == 0;
}

bool create_directory(const char* path) { return mkdir(host_path(path).c_str(), 0777) == 0; }

unsigned char* read_whole_file(const char* path, size_t* size) {
    size_t length = 0;
    int descriptor = open_regular_file(path, length);
    if (descriptor < 0) return nullptr;
    unsigned char* data = static_cast<unsigned char*>(std::calloc(length + 1, 1));
    if (data != nullptr && read_up_to(descriptor, data, length) != length) {
        std::free(data);
        data = nullptr;
    }
    close(descriptor);
    if (data != nullptr && size != nullptr) *size = length;
    return data;
}

void free_file_data(unsigned char* data) { std::free(data); }

bool write_whole_file(const char* path, const void* data, size_t size) {
    std::string target = host_path(path);
    struct stat info;
    if (stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return false;  // a pipe, a device, a folder: not ours to replace
    Replacement replaced = replace_by_rename(target, data, size);
    bool written = replaced == Replacement::Done ||
                   (replaced == Replacement::NotPossible && write_in_place(target, data, size));
    if (written) sync_folder_of(target);
    return written;
}

int64_t read_file_start(const char* path, void* buffer, size_t capacity) {
    size_t length = 0;
    int descriptor = open_regular_file(path, length);
    if (descriptor < 0) return -1;
    size_t got = read_up_to(descriptor, buffer, capacity);
    close(descriptor);
    return int64_t(got);
}
