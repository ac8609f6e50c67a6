// Lines of `rozal --headless`, each answered as the driver answers it, from a fresh session at the title.
// Left out are the lines that would end what follows them, not read it: Escape, which quits the game for
// good; a shot, which writes a picture wherever its line says; and runs past a few hundred frames in all,
// which only pass time.
#include "fuzz_support.h"

#include "app/main_loop.h"
#include "app/random.h"
#include "app/scene.h"
#include "data/saved_state.h"
#include "driver/driver.h"
#include "driver/key_names.h"
#include "platform/platform.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int64_t frames_per_input = 600;

std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words;
    for (size_t at = line.find_first_not_of(" \t\r"); at != std::string::npos; at = line.find_first_not_of(" \t\r", at)) {
        size_t stop = line.find_first_of(" \t\r", at);
        words.push_back(line.substr(at, stop - at));
        at = stop;
    }
    return words;
}

// The number of a word that is one, else -1.
int64_t number_of(const std::string& word) {
    char* end = nullptr;
    int64_t value = std::strtoll(word.c_str(), &end, 10);
    return !word.empty() && end == word.c_str() + word.size() ? value : -1;
}

bool left_out(const std::vector<std::string>& words, int64_t& frames_left) {
    if (words.empty()) return false;
    if (words[0] == "shot") return true;
    if (words[0] == "press" && words.size() == 2) {
        for (const NamedKey& key : window_keys)
            if (words[1] == key.name && key.key_code == vk::escape) return true;
        return number_of(words[1]) == vk::escape;
    }
    if (words[0] == "run" && words.size() == 2) {
        int64_t frames = number_of(words[1]);
        if (frames > frames_left) return true;
        if (frames > 0) frames_left -= frames;
    }
    return false;
}

// What a new `rozal --headless` holds before its first line.
void fresh_session() {
    set_held_keys(nullptr, 0);
    Message message{};
    while (take_message(message)) {
    }
    reset_requested = 0;
    frame_interval = 30;
    idle_sleep = 1;
    std::memset(roster, 0, sizeof roster);
    new_game_reset();
    seed_random(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_game_once();
    fresh_session();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    int64_t frames_left = frames_per_input;
    bool quit = false;
    while (!input.empty() && !quit) {
        size_t end = std::min(input.find('\n'), input.size());
        std::string line(input.substr(0, end));
        input.remove_prefix(std::min(end + 1, input.size()));
        if (left_out(words_of(line), frames_left)) continue;
        answer_command_line(line, quit);
    }
    return 0;
}
