// The program's own text where a Windows player sees it. The game is a windowed program, which Windows
// starts without a console even from one: the text goes where standard output is redirected, else to
// the console the program was started from, else into a message box.
#include "platform/platform.h"

#include <windows.h>

#include <string>

namespace {

bool in_message_box = false;

bool output_redirected() {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE) return false;
    DWORD type = GetFileType(output);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

// A file of its own in the user's temporary folder, gone when it is closed.
FILE* scratch_file() {
    wchar_t folder[MAX_PATH + 1], path[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"rzl", 0, path) == 0) return nullptr;
    return _wfopen(path, L"w+bD");
}

}  // namespace

FILE* open_program_text() {
    if (output_redirected()) return stdout;
    // Refused as denied, the program has a console already (Wine gives one to a windowed program too).
    bool console = AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED;
    if (console && std::freopen("CONOUT$", "w", stdout) != nullptr) return stdout;
    FILE* scratch = scratch_file();
    in_message_box = scratch != nullptr;
    return in_message_box ? scratch : stdout;
}

void close_program_text(FILE* text) {
    std::fflush(text);
    if (!in_message_box) return;
    std::string bytes;
    std::rewind(text);
    for (int c; (c = std::fgetc(text)) != EOF;) bytes += char(c);
    std::fclose(text);
    std::wstring wide(bytes.size(), L'\0');
    wide.resize(size_t(MultiByteToWideChar(932, 0, bytes.data(), int(bytes.size()), wide.data(), int(wide.size()))));
    MessageBoxW(nullptr, wide.c_str(), L"ろざりえん", MB_OK | MB_ICONINFORMATION);
}
