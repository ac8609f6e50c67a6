// Starts and ends `rozal --headless` on a POSIX host: a child process with pipes for its standard input and output.
#include "support/driver_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

void change_environment(const std::vector<std::string>& changes) {
    for (const std::string& change : changes) {
        // The first '=' splits a change: "A=b=c" sets A to "b=c", while a bare "A" removes A from
        // the environment.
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
        // Left open in the child, this write end of its own input would keep the game from ever
        // seeing the end of that input.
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
    // A write to a game that has exited then returns -1, and write_to_game false, instead of the
    // signal ending the test process.
    signal(SIGPIPE, SIG_IGN);
}

DriverProcess::~DriverProcess() {
    if (to_game_ >= 0) close(to_game_);
    if (from_game_ >= 0) close(from_game_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

bool DriverProcess::write_to_game(const std::string& bytes) {
    return write(to_game_, bytes.data(), bytes.size()) == ssize_t(bytes.size());
}

long DriverProcess::read_from_game(char* buffer, size_t capacity) { return long(read(from_game_, buffer, capacity)); }

int DriverProcess::wait() {
    // Closing comes before waiting: a game that runs until its input ends would otherwise never
    // exit. The -1 values set here keep the destructor from closing or waiting a second time.
    close(to_game_);
    to_game_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // A game killed by signal 9 gives 137; a failed chdir or execv shows up as the child's 127.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
