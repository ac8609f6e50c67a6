// A game far on in the story: a save written by the driver, its party raised to the highest level.
#include "support/veteran_game.h"

#include <cstdint>
#include <fstream>
#include <string>

void veteran_game(DriverProcess& game, const std::filesystem::path& folder, std::initializer_list<int> flags,
                  std::initializer_list<int> members) {
    game.send("run 2");
    for (int member : members) game.send("join " + std::to_string(member));
    for (int flag : flags) game.send("flag " + std::to_string(flag));  // saved with the game, so they hold from its first frame
    game.send("save 1 0");
    std::fstream save(folder / "SAVE000001" / "000", std::ios::in | std::ios::out | std::ios::binary);
    for (int c = 0; c < 4; ++c) {
        int16_t level = 49, hp = 9999;  // battles lower it to the level's maximum
        int32_t experience = 10000000;
        save.seekp(92 * c + 10);
        save.write(reinterpret_cast<const char*>(&level), 2);
        save.write(reinterpret_cast<const char*>(&hp), 2);
        save.seekp(92 * c + 88);
        save.write(reinterpret_cast<const char*>(&experience), 4);
    }
    save.close();
    game.send("hold down");  // continue, and load slot 0
    game.send("run 1");
    game.send("hold");
    game.send("run 1");
    for (int i = 0; i < 2; ++i) {
        game.send("hold decide");
        game.send("run 1");
        game.send("hold");
        game.send("run 1");
    }
    game.send("run 42");
}
