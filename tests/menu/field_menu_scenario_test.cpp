// The field menu as a player uses it: opened from walking, a heal on a fallen member, a status page, closed again.
#include "support/walker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using nlohmann::json;

// The empty hold releases the keys, and the step after it lets the game see them up, so a second
// tap of the same key counts as a new press. Each tap therefore moves the game on by two steps.
void tap(DriverProcess& game, const std::string& keys) {
    game.send("hold " + keys);
    game.send("run 1");
    game.send("hold");
    game.send("run 1");
}

// Stores the low byte first: 4 becomes 04 00. Nothing checks the offset, so the caller must know
// that both bytes lie inside the buffer.
void put_word(std::vector<char>& bytes, size_t offset, int16_t value) {
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char((value >> 8) & 0xFF);
}

// A new game past the opening with メレナ along, saved, patched so ナフタリス knows ヒール
// (one use) and メレナ has fallen, then loaded back from the title.
void start_with_a_healer(DriverProcess& game, const std::filesystem::path& folder) {
    game.send("run 2");
    for (const char* flag : {"flag 500", "flag 501", "flag 502"}) game.send(flag);
    tap(game, "decide");
    game.send("run 40");
    ASSERT_TRUE(settle(game));
    game.send("join 1");
    ASSERT_EQ(game.send("save 1 0"), "ok");
    std::filesystem::path file = folder / "SAVE000001" / "000";
    std::vector<char> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The fixed offsets below are only valid for a file of this size, so this has to pass before
    // any byte is patched.
    ASSERT_EQ(bytes.size(), 2500u);
    // Offsets are in bytes and each slot is a two-byte word, so slot 3 starts 6 bytes in: the
    // skill goes to 62 + 6 = 68 and its uses to 16 + 6 = 22. The second member's record starts at
    // 92, which puts their hp at 104.
    constexpr size_t record = 92, hp = 12, uses = 16, uses_max = 36, skills = 62, slot = 3 * 2;
    put_word(bytes, skills + slot, 4);
    put_word(bytes, uses + slot, 1);
    put_word(bytes, uses_max + slot, 1);
    put_word(bytes, record + hp, 0);
    // The temporary stream closes at the end of this statement, so the patched bytes are in the
    // file before the game loads it.
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    game.send("press f12");
    game.send("run 2");
    tap(game, "down");
    tap(game, "decide");
    tap(game, "decide");
    game.send("run 40");
    ASSERT_TRUE(settle(game));
}

TEST(FieldMenuScenario, OpensFromWalkingHealsThroughEveryDepthAndClosesBack) {
    std::filesystem::path folder = fresh_folder("field_menu");
    DriverProcess game(folder);
    start_with_a_healer(game, folder);
    // Shows that the patched save was really loaded; without a fallen member the heal below would
    // prove nothing.
    ASSERT_EQ(game.state()["roster"][1]["hp"], 0);

    tap(game, "cancel");
    json state = game.state();
    EXPECT_EQ(state["field_mode"], "Menu");
    EXPECT_EQ(state["menu"]["page"], "Top");
    EXPECT_EQ(state["menu"]["count"][0], 3);

    tap(game, "decide");
    EXPECT_EQ(game.state()["menu"]["page"], "Members");
    tap(game, "decide");
    state = game.state();
    EXPECT_EQ(state["menu"]["page"], "Skills");
    EXPECT_EQ(state["menu"]["member"], 0);
    EXPECT_EQ(state["menu"]["count"][2], 2);
    tap(game, "down");
    tap(game, "decide");
    EXPECT_EQ(game.state()["menu"]["page"], "Targets");
    tap(game, "down");
    tap(game, "decide");
    state = game.state();
    EXPECT_EQ(state["menu"]["page"], "SkillUsed");
    // The heal has not been applied yet while this page shows; the next decide applies it.
    EXPECT_EQ(state["roster"][1]["hp"], 0);
    tap(game, "decide");
    state = game.state();
    EXPECT_GT(state["roster"][1]["hp"], 0);
    EXPECT_EQ(state["roster"][0]["skill_uses"][3], 0);
    EXPECT_EQ(state["menu"]["page"], "Skills");  // that was the last use

    tap(game, "cancel");
    tap(game, "cancel");
    tap(game, "down");
    tap(game, "decide");
    tap(game, "decide");
    state = game.state();
    EXPECT_EQ(state["menu"]["page"], "Status");
    EXPECT_EQ(state["menu"]["member"], 0);
    // Up from the first member wraps round to the other one.
    tap(game, "up");
    EXPECT_EQ(game.state()["menu"]["member"], 1);

    tap(game, "cancel");
    tap(game, "cancel");
    // Depth 0 is still inside the menu, so it takes one more cancel to return to walking.
    EXPECT_EQ(game.state()["menu"]["depth"], 0);
    tap(game, "cancel");
    EXPECT_EQ(game.state()["field_mode"], "Walk");
}

}  // namespace
