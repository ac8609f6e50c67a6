// A game started in a folder it cannot write: saving fails without a word to the player and play goes on.
#include "support/driver_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using nlohmann::json;

TEST(ReadOnlyFolder, SavesFailSilentlyAndTheGameGoesOn) {
    // Root writes anywhere a permission allows, so for root the folder is one no one may write in.
    std::filesystem::path folder = "/proc";
    if (geteuid() != 0) {
        folder = fresh_folder("read_only");
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    {
        DriverProcess game(folder);
        game.send("run 3");
        EXPECT_EQ(game.send("save 1 0"), "error cannot write save 1 0");
        EXPECT_FALSE(std::filesystem::exists(folder / "SAVE000001"));
        game.send("hold down");  // continue from the save that could not be written
        game.send("run 1");
        game.send("hold decide");
        game.send("run 1");
        game.send("hold");
        game.send("run 2");
        game.send("hold decide");
        game.send("run 1");
        game.send("hold");
        game.send("run 45");
        json state = game.state();
        EXPECT_EQ(state["scene"], "Field");
        EXPECT_EQ(state["gold"], 20);  // the reset game, as after an empty slot
        EXPECT_EQ(game.send("quit"), "ok");
        EXPECT_EQ(game.wait(), 0);
    }
    if (geteuid() != 0) std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

}  // namespace
