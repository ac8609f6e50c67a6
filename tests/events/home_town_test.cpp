// The home town's scripts: the three opening scenes, ロザル's moods, メレナ's visit, the neighbours and the gates.
#include "audio/music.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "events/scripts/scripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using FaceRow = std::array<int16_t, 3>;

// Plays home_town_events through the shared globals, starting from map 1 with character 0 alone in
// the party. Each row's faces are kept beside its text, since several scenes are told apart by who
// is shown. There is no battle handling: a run ends when the event goes inactive, warps or reaches
// the cap.
class HomeTownEvents : public ::testing::Test {
protected:
    // The three vectors are filled together, so one index gives the text, type and faces of the
    // same row.
    struct Played {
        std::vector<std::string> lines;  // each row's three lines joined by '/', Shift-JIS
        std::vector<CommandType> types;
        std::vector<FaceRow> faces;
        bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
        // Matches all three positions exactly: {0, 16, 0} is not found in a row showing {15, 16,
        // 17}.
        bool shows(FaceRow row) const { return std::find(faces.begin(), faces.end(), row) != faces.end(); }
    };

    // Tests call this again between cases to drop flags and party members; whatever a case needs
    // must be set after it.
    void SetUp() override {
        world_state = WorldState{};
        event_flags = EventFlags{};
        for (CharacterRecord& record : roster) record = CharacterRecord{};
        for (int16_t& slot : world_state.party) slot = empty_slot;
        world_state.party[0] = 0;
        init_character(0, roster[0]);
        world_state.map_number = 1;
    }

    // Plays a case as the runner does, until the event ends or warps.
    Played play(int16_t case_number) {
        Played played;
        clear_command();
        home_town_events(case_number, event_command);
        for (int calls = 0; event_command.active && calls < 100; ++calls) {
            std::string text = event_command.line1;
            if (event_command.line2[0] != '\0') text += std::string("/") + event_command.line2;
            if (event_command.line3[0] != '\0') text += std::string("/") + event_command.line3;
            played.lines.push_back(text);
            played.types.push_back(event_command.type);
            played.faces.push_back({event_command.face1, event_command.face2, event_command.face3});
            // Stops before the next case, so silent can still be read from the warp row
            // afterwards.
            if (event_command.type == CommandType::Warp) break;
            home_town_events(event_command.next_case, event_command);
        }
        return played;
    }

    void expect_on(int16_t map, int16_t x, int16_t y) {
        EXPECT_EQ(world_state.map_number, map);
        for (int i = 0; i < trail_length; ++i) {
            EXPECT_EQ(world_state.trail_x[i], x);
            EXPECT_EQ(world_state.trail_y[i], y);
        }
    }
};

// The scenes form a chain of flags: the attack sets 500, the recovery 501 and the departure 502.
// Nothing is reset between them, because each one opens on what the one before it left.
TEST_F(HomeTownEvents, TheOpeningPlaysItsThreeScenesInTurn) {
    EXPECT_TRUE(play(6).types.empty()) << "the recovery waits for the attack";
    EXPECT_TRUE(play(7).types.empty()) << "the departure waits for the recovery";

    Played attack = play(5);
    EXPECT_EQ(std::string(music_track), "Sound\\Battle01.mid");
    EXPECT_EQ(attack.types.front(), CommandType::Pause);
    EXPECT_TRUE(attack.has("「パアァァァァァ！！」"));
    auto boom = std::find(attack.lines.begin(), attack.lines.end(), "ボカーーーン！！");
    ASSERT_NE(boom, attack.lines.end());
    // The distance from the start of lines is the row's index, which picks the faces shown with
    // that same text.
    EXPECT_EQ(attack.faces[boom - attack.lines.begin()], (FaceRow{25, 26, 27}));
    // The warp is a row too and takes the last place, so the last words before it are second from
    // the end.
    EXPECT_EQ(attack.lines[attack.lines.size() - 2], "バタッ");
    EXPECT_EQ(attack.types.back(), CommandType::Warp);
    EXPECT_EQ(event_command.silent, 1);
    expect_on(1, 14, 13);
    EXPECT_TRUE(flag_is_set(500));
    EXPECT_EQ(world_state.check_pending, 1);
    EXPECT_TRUE(play(5).types.empty()) << "the attack happens once";

    // Cleared so that the recovery has to raise it again by itself.
    world_state.check_pending = 0;
    Played recovery = play(6);
    // The three friends appear together once and also one by one, each keeping the same position
    // as in the group.
    for (FaceRow friends : {FaceRow{15, 16, 17}, FaceRow{15, 0, 0}, FaceRow{0, 16, 0}, FaceRow{0, 0, 17}})
        EXPECT_TRUE(recovery.shows(friends));
    EXPECT_TRUE(recovery.shows(FaceRow{0, 19, 0}));
    EXPECT_EQ(recovery.types.back(), CommandType::Warp);
    expect_on(1, 14, 16);
    EXPECT_TRUE(flag_is_set(501));
    EXPECT_EQ(world_state.check_pending, 1);

    Played departure = play(7);
    EXPECT_EQ(departure.types.front(), CommandType::Pause);
    const std::vector<std::string> controls = {
        "操作方法/　方向キーでキャラを/　移動させることができます",
        "人の上に乗って止まるか/その場で決定キーを押すと/話をすることができます",
        "キャンセルキーを押すと/メニュー画面が表示されます",
        "それではどうぞ",
    };
    // Stops a short scene here, since end() - 4 would otherwise reach before the start of the
    // vector.
    ASSERT_GE(departure.lines.size(), controls.size());
    EXPECT_EQ(std::vector<std::string>(departure.lines.end() - 4, departure.lines.end()), controls);
    EXPECT_EQ(departure.types.back(), CommandType::Message) << "the departure ends where the hero stands";
    EXPECT_TRUE(flag_is_set(502));
    EXPECT_TRUE(play(7).types.empty());
}

TEST_F(HomeTownEvents, RozalAnswersByTheStoryAndTheSwordAwakensEveryWeapon) {
    // flags are set on a fresh state before the talk; rows is the exact number of rows expected in
    // answer.
    struct Mood {
        std::vector<int16_t> flags;
        FaceRow first_face;
        size_t rows;
    };
    const Mood moods[] = {
        {{}, {0, 6, 0}, 1},
        {{508}, {0, 10, 0}, 2},  // and where the way west leads
        {{59, 60}, {0, 9, 0}, 1},
    };
    for (const Mood& mood : moods) {
        SetUp();
        for (int16_t flag : mood.flags) set_flag(flag);
        Played played = play(8);
        EXPECT_EQ(played.faces.front(), mood.first_face);
        EXPECT_EQ(played.lines.size(), mood.rows);
    }
    // The loop resets at the start of a pass and not at its end, so flags 59 and 60 from the last
    // mood still hold here.
    EXPECT_EQ(play(8).lines.front(), "「・・・」");
    SetUp();
    set_flag(508);
    const std::string slayer_rumour = "ロザル「西の森の町には、/頭に剣が刺さった剣士が/いるそうだ。痛そうだな」";
    EXPECT_TRUE(play(8).has(slayer_rumour)) << "スレイヤ's town, once the way is open";
    set_flag(504);
    EXPECT_FALSE(play(8).has(slayer_rumour)) << "and no more once he is met";

    SetUp();
    for (int character : {1, 2, 3}) add_party_member(character);
    // Characters 1 to 3 filled slots 1 to 3, so emptying slot 2 takes out character 2 and leaves
    // his record in the roster.
    world_state.party[2] = empty_slot;  // ウィン away: his scythe stays as it is
    int16_t win_weapon = roster[2].weapon;
    set_flag(508);
    // 59 without 60 is what starts the sword scene. The scene sets 60 itself, so the talk at the
    // end of this test gets the later mood.
    set_flag(59);
    Played sword = play(8);
    EXPECT_TRUE(sword.has("ナフタリスは/ロザルの頭に/伝説の剣を突き立てた"));
    EXPECT_TRUE(sword.has("伝説の剣は/真の力を解放し/ロザリエンへと進化した"));
    EXPECT_TRUE(flag_is_set(60));
    EXPECT_TRUE(flag_is_set(517));
    // Weapons are read from the roster: characters 0, 1 and 3 get new ones, while 2, absent from
    // the party, must keep the number noted before the scene.
    EXPECT_EQ(roster[0].weapon, 6);
    EXPECT_EQ(roster[1].weapon, 8);
    EXPECT_EQ(roster[2].weapon, win_weapon);
    EXPECT_EQ(roster[3].weapon, 20);
    EXPECT_EQ(play(8).faces, std::vector<FaceRow>{FaceRow({0, 9, 0})});
}

// The visit needs character 1 in the party and flag 59 unset. Each condition is tried alone before
// the visit is allowed to play.
TEST_F(HomeTownEvents, MelenasVisitFellsTheSpiderAndOpensTheWay) {
    EXPECT_TRUE(play(15).types.empty()) << "without メレナ";
    add_party_member(1);
    set_flag(59);
    EXPECT_TRUE(play(15).types.empty()) << "the sword scene has the stage";
    // Clears flag 59, and the party with it, which is why she has to be added a second time.
    SetUp();
    add_party_member(1);
    Played visit = play(15);
    EXPECT_TRUE(visit.shows(FaceRow{0, 24, 0}));
    EXPECT_TRUE(visit.shows(FaceRow{0, 14, 0}));
    EXPECT_EQ(visit.lines.back(), "どこかが通れるように/なった気がする・・・");
    // The same flag changes ロザル's answer in the test above, so this visit is what moves his talk
    // on.
    EXPECT_TRUE(flag_is_set(508));
    EXPECT_TRUE(flag_is_set(517));
    EXPECT_TRUE(play(15).types.empty());
}

TEST_F(HomeTownEvents, NeighboursComeOutAfterTheAttackAndFollowTheStory) {
    EXPECT_TRUE(play(10).types.empty());
    set_flag(500);
    // Flag 500, set by the attack, is enough for all five neighbours to speak.
    for (int16_t neighbour = 10; neighbour <= 14; ++neighbour) EXPECT_FALSE(play(neighbour).lines.empty()) << neighbour;

    std::string before_gate = play(10).lines.front();
    // 51 is also the flag the gate cave's guardian sets in the caves tests, so this neighbour's
    // words follow that fight.
    set_flag(51);
    EXPECT_NE(play(10).lines.front(), before_gate);

    // 14 and 15 are the two sides of the limit: the words must change exactly when character 0
    // reaches level 15.
    roster[0].level = 14;
    std::string green = play(11).lines.front();
    roster[0].level = 15;
    EXPECT_NE(play(11).lines.front(), green);
}

TEST_F(HomeTownEvents, ExitsAndGatesWarpWithoutACheckOnArrival) {
    // needs is the flag that opens a gate, 0 for the two exits that are always open. For the gates
    // it follows the map number: 518 leads to map 2, and so on up to 522 for map 6.
    struct Way {
        int16_t object, needs;
        int16_t map, x, y;
    };
    const Way ways[] = {
        {1, 0, 0, 28, 28},   {4, 0, 0, 28, 28},    {16, 518, 2, 5, 3},  {17, 519, 3, 3, 3},
        {18, 520, 4, 6, 17}, {19, 521, 5, 11, 17}, {20, 522, 6, 17, 8},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.object);
        SetUp();
        if (way.needs != 0) {
            // Tried while closed first; a closed gate must give no row at all, not even a message.
            EXPECT_TRUE(play(way.object).types.empty()) << "before the town's own gate is used";
            set_flag(way.needs);
        }
        EXPECT_EQ(play(way.object).types, std::vector<CommandType>{CommandType::Warp});
        EXPECT_EQ(event_command.silent, 1);
        // SetUp starts on map 1, which no way in the table leads to, so the map number must have
        // been written by the warp.
        expect_on(way.map, way.x, way.y);
        EXPECT_EQ(world_state.check_pending, 0);
    }
}

}  // namespace
