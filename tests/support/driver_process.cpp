// Runs `rozal --headless` in a folder of its own and talks to it one command at a time.
#include "support/driver_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

void change_environment(const std::vector<std::string>& changes) {
    for (const std::string& change : changes) {
        size_t equals = change.find('=');
        if (equals == std::string::npos)
            unsetenv(change.c_str());
        else
            setenv(change.substr(0, equals).c_str(), change.c_str() + equals + 1, 1);
    }
}

DriverProcess::DriverProcess(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                             const GameProgram& program) {
    std::filesystem::create_directories(folder);
    int input[2], output[2];
    if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        close(input[1]);
        close(output[0]);
        if (chdir(folder.c_str()) != 0) _exit(127);
        change_environment(program.environment);
        std::vector<char*> argv;
        std::string path = program.path, headless = "--headless";
        argv.push_back(path.data());
        argv.push_back(headless.data());
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    close(input[0]);
    close(output[1]);
    to_game_ = input[1];
    from_game_ = output[0];
    signal(SIGPIPE, SIG_IGN);
}

DriverProcess::~DriverProcess() {
    if (to_game_ >= 0) close(to_game_);
    if (from_game_ >= 0) close(from_game_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

std::string DriverProcess::send(const std::string& command) {
    std::string line = command + "\n";
    if (write(to_game_, line.data(), line.size()) != ssize_t(line.size())) return "";
    for (;;) {
        size_t newline = pending_.find('\n');
        if (newline != std::string::npos) {
            std::string answer = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            return answer;
        }
        char chunk[65536];
        ssize_t got = read(from_game_, chunk, sizeof chunk);
        if (got <= 0) return "";
        pending_.append(chunk, size_t(got));
    }
}

nlohmann::json DriverProcess::state() { return nlohmann::json::parse(send("state")); }

int DriverProcess::wait() {
    close(to_game_);
    to_game_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::filesystem::path fresh_folder(const std::string& name) {
    std::filesystem::path folder = std::filesystem::current_path() / "scenario" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
