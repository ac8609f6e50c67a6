// Runs `rozal --headless` in a folder of its own and talks to it one command at a time.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

// What a driver process runs: the built game, or a program that starts it (the installed launcher),
// with changes to the environment it inherits: "NAME=VALUE" sets a variable, "NAME" removes it.
struct GameProgram {
    std::string path = ROZAL_EXECUTABLE;
    std::vector<std::string> environment;
};

// Applies such changes to this process's environment (in a child before it runs a program).
void change_environment(const std::vector<std::string>& changes);

class DriverProcess {
public:
    // Starts the game in folder (created if missing) with extra arguments.
    explicit DriverProcess(const std::filesystem::path& folder, const std::vector<std::string>& arguments = {"--seed", "1"},
                           const GameProgram& program = {});
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    // Sends one command line and returns its one answer line ("" when the game has gone).
    std::string send(const std::string& command);
    nlohmann::json state();
    // Waits for the game to end and returns its exit status.
    int wait();
    int pid() const { return pid_; }

private:
    // The host's pipe calls: every byte written, or false; some bytes read, or 0 at the end.
    bool write_to_game(const std::string& bytes);
    long read_from_game(char* buffer, size_t capacity);

    int pid_ = -1;
#ifdef _WIN32
    void* process_ = nullptr;  // handles: the game, our ends of its standard input and output
    void* to_game_ = nullptr;
    void* from_game_ = nullptr;
#else
    int to_game_ = -1;
    int from_game_ = -1;
#endif
    std::string pending_;
};

// The driver speaks UTF-8, while plain literals here are compiled to Shift-JIS: write expected text as u8"…".
inline std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// A fresh, empty folder under the test's working directory.
std::filesystem::path fresh_folder(const std::string& name);
