// Talks to `rozal --headless` one command at a time; starting and ending it is the host's (driver_process_*.cpp).
#include "support/driver_process.h"

std::string DriverProcess::send(const std::string& command) {
    std::string line = command + "\n";
    if (!write_to_game(line)) return "";
    for (;;) {
        size_t newline = pending_.find('\n');
        if (newline != std::string::npos) {
            std::string answer = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            if (!answer.empty() && answer.back() == '\r') answer.pop_back();  // a Windows game's line end
            return answer;
        }
        char chunk[65536];
        long got = read_from_game(chunk, sizeof chunk);
        if (got <= 0) return "";
        pending_.append(chunk, size_t(got));
    }
}

nlohmann::json DriverProcess::state() { return nlohmann::json::parse(send("state")); }

std::filesystem::path fresh_folder(const std::string& name) {
    std::filesystem::path folder = std::filesystem::current_path() / "scenario" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
