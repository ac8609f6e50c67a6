// The title as a player uses it: a new game through the curtain, continue, and a save loaded back.
#include "support/driver_process.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// Presses keys for one frame and lets them go for the next.
void tap(DriverProcess& game, const std::string& keys) {
    game.send("hold " + keys);
    game.send("run 1");
    // The frame without keys lets a second tap of the same key count as a new press.
    game.send("hold");
    game.send("run 1");
}

TEST(Title, NewGameClosesTheCurtainForFortyFramesThenStartsTheField) {
    DriverProcess game(fresh_folder("title_new"));
    game.send("run 3");
    game.send("hold decide");
    game.send("run 1");
    game.send("hold");
    // The frame that takes the key already enters phase 2. The forty frames are counted after it:
    // 39 leave the title up and one more brings the field.
    EXPECT_EQ(game.state()["title"]["phase"], 2);
    game.send("run 39");
    EXPECT_EQ(game.state()["scene"], "Title");
    game.send("run 1");
    json state = game.state();
    EXPECT_EQ(state["scene"], "Field");
    EXPECT_EQ(state["field_mode"], "Walk");
    EXPECT_EQ(state["map"], 1);
    EXPECT_EQ(state["trail"][0], json::parse("[14,20,0,0]"));
}

TEST(Title, UpAndDecideTogetherToggleFirstThenContinue) {
    DriverProcess game(fresh_folder("title_toggle"));
    game.send("run 3");
    // Both keys go down in one frame. Up moves the selection from 0 to 1 first, so decide opens
    // the save list, phase 1; the other order would have started a new game, phase 2.
    game.send("hold up decide");
    game.send("run 1");
    json state = game.state();
    EXPECT_EQ(state["title"]["selection"], 1);
    EXPECT_EQ(state["title"]["phase"], 1);
    game.send("hold cancel");
    game.send("run 1");
    state = game.state();
    EXPECT_EQ(state["title"]["phase"], 0);
    // Cancelling the list goes back to the menu but keeps continue selected.
    EXPECT_EQ(state["title"]["selection"], 1);
}

TEST(Title, ContinueFromAnEmptyPageStartsTheResetGame) {
    DriverProcess game(fresh_folder("title_empty"));
    game.send("run 3");
    tap(game, "down");
    tap(game, "decide");
    EXPECT_EQ(game.state()["title"]["phase"], 1);
    // The second decide picks the first slot of the first page, which is empty in a fresh folder,
    // and the curtain closes all the same.
    game.send("hold decide");
    game.send("run 1");
    game.send("hold");
    EXPECT_EQ(game.state()["title"]["phase"], 2);
    game.send("run 40");
    json state = game.state();
    EXPECT_EQ(state["scene"], "Field");
    EXPECT_EQ(state["gold"], 20);
    // Only character 0 is in the party; -1 marks an empty place.
    EXPECT_EQ(state["party"], json::parse("[0,-1,-1,-1,-1,-1,-1,-1]"));
}

TEST(Title, ASavedGameComesBackWhole) {
    std::filesystem::path folder = fresh_folder("title_load");
    DriverProcess game(folder);
    game.send("run 3");
    game.send("gold 777");
    game.send("flag 60");
    game.send("join 1");
    game.send("warp 0 33 44");
    // The page is given from 1 and the slot from 0, so this writes file 000 in folder SAVE000001.
    EXPECT_EQ(game.send("save 1 0"), "ok");
    EXPECT_EQ(std::filesystem::file_size(folder / "SAVE000001" / "000"), 2500u);
    json before = game.state();
    game.send("press f12");
    game.send("run 2");
    // Gold back at 20 shows the reset wiped the running game, so the values compared below can
    // only have come from the file.
    EXPECT_EQ(game.state()["gold"], 20);
    tap(game, "down");
    tap(game, "decide");
    // The first decide opens the list and this one loads the slot under the cursor, the first,
    // which is the one saved above.
    tap(game, "decide");
    // The release frame of the last tap already counts towards the curtain, so forty more are
    // enough. No key is held, so the party does not walk off its saved place.
    game.send("run 40");
    json after = game.state();
    EXPECT_EQ(after["scene"], "Field");
    for (const char* key : {"map", "gold", "party", "flags", "trail", "previous", "roster"})
        EXPECT_EQ(after[key], before[key]) << key;
}

}  // namespace
