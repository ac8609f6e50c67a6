// Starts and ends `rozal --headless` on Windows: a child process whose standard input and output are pipes.
#include "support/driver_process.h"

#include <windows.h>

#include <stdexcept>

namespace {

// One command-line argument as the C runtime reads it back: quoted, with its quotes and the
// backslashes before them escaped.
std::wstring as_argument(const std::wstring& argument) {
    std::wstring result = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        result.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        result += c;
    }
    result.append(backslashes * 2, L'\\');
    return result + L"\"";
}

std::wstring wide(const std::string& text) { return std::filesystem::path(text).wstring(); }

}  // namespace

DriverProcess::DriverProcess(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                             const GameProgram& program) {
    // Only the installed game's tests change the environment, and they are a POSIX host's.
    if (!program.environment.empty()) throw std::runtime_error("environment changes are not made on Windows");
    std::filesystem::create_directories(folder);
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE input_read, input_write, output_read, output_write;
    if (!CreatePipe(&input_read, &input_write, &inherited, 0) || !CreatePipe(&output_read, &output_write, &inherited, 0))
        throw std::runtime_error("pipe");
    // Our ends stay ours, so the game sees the end of its input when we close it.
    SetHandleInformation(input_write, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(output_read, HANDLE_FLAG_INHERIT, 0);
    std::wstring path = wide(program.path);
    std::wstring command = as_argument(path) + L" --headless";
    for (const std::string& argument : arguments) command += L" " + as_argument(wide(argument));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input_read;
    startup.hStdOutput = output_write;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    bool made = CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                               folder.wstring().c_str(), &startup, &started);
    CloseHandle(input_read);
    CloseHandle(output_write);
    if (!made) {
        CloseHandle(input_write);
        CloseHandle(output_read);
        throw std::runtime_error("cannot start the game");
    }
    CloseHandle(started.hThread);
    process_ = started.hProcess;
    pid_ = int(started.dwProcessId);
    to_game_ = input_write;
    from_game_ = output_read;
}

DriverProcess::~DriverProcess() {
    if (to_game_ != nullptr) CloseHandle(to_game_);
    if (from_game_ != nullptr) CloseHandle(from_game_);
    if (process_ != nullptr) {
        WaitForSingleObject(process_, INFINITE);
        CloseHandle(process_);
    }
}

bool DriverProcess::write_to_game(const std::string& bytes) {
    DWORD written = 0;
    return WriteFile(to_game_, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
}

long DriverProcess::read_from_game(char* buffer, size_t capacity) {
    DWORD got = 0;
    return ReadFile(from_game_, buffer, DWORD(capacity), &got, nullptr) ? long(got) : 0;
}

int DriverProcess::wait() {
    CloseHandle(to_game_);
    to_game_ = nullptr;
    WaitForSingleObject(process_, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process_, &status);
    CloseHandle(process_);
    process_ = nullptr;
    pid_ = -1;
    return int(status);
}
