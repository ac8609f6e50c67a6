// A game started in a folder it cannot write: saving fails without a word to the player and play goes on.
#include "support/driver_process.h"
#include "support/read_only_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using nlohmann::json;

TEST(ReadOnlyFolder, SavesFailAndTheGameGoesOn) {
    std::filesystem::path folder = fresh_folder("read_only");
    bool own_folder = forbid_writing(folder);
    if (!own_folder) folder = folder_no_one_may_write_in();
    if (folder.empty()) GTEST_SKIP() << "this user may write in any folder here";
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
    if (own_folder) allow_writing(folder);
}

}  // namespace
