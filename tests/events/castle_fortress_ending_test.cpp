// The last stretch of the story: ゴッド's castle, the four fortresses, the ending and the secret dungeon.
#include "app/random.h"
#include "app/scene.h"
#include "battle/battle_scene.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "events/scripts/scripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using Handler = int (*)(int16_t, EventCommand&);
using FaceRow = std::array<int16_t, 3>;

// Plays event cases without the field or a message window. A test prepares flags, party and
// position, calls play with a handler and an object number, and then looks at the recorded rows
// and at the globals the handler changed. event_command still holds the last row afterwards, which
// is how tests read battle_group and silent.
class StrongholdEvents : public ::testing::Test {
protected:
    // One entry per row in each of the three lists, with the same index. When the event ends in a
    // battle, types gets one extra entry that has no line or face, so the lists may differ in
    // length by one.
    struct Played {
        std::vector<std::string> lines;  // each row's lines joined by '/', Shift-JIS as the window gets them
        std::vector<CommandType> types;
        std::vector<FaceRow> faces;
        bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
        bool has_line_starting(const std::string& start) const {
            return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
        }
        // Looks in all three face positions of each row, for tests where the side a speaker stands
        // on does not matter.
        bool shows_face(int16_t face) const {
            for (const FaceRow& row : faces)
                if (std::find(row.begin(), row.end(), face) != row.end()) return true;
            return false;
        }
        // Tests types and not lines, because an event that goes straight into battle leaves no
        // line but is not nothing.
        bool nothing() const { return types.empty(); }
    };

    // Tests that loop over cases also call this themselves, so that flags, gold and party from one
    // case do not reach the next.
    void SetUp() override {
        world_state = WorldState{};
        event_flags = EventFlags{};
        for (CharacterRecord& record : roster) record = CharacterRecord{};
        // A 0 in a slot means character 0, so unused slots have to be marked as empty explicitly.
        // The hero then goes into the first one.
        for (int16_t& slot : world_state.party) slot = empty_slot;
        world_state.party[0] = 0;
        init_character(0, roster[0]);
        world_state.party_visible = 1;
        current_scene = Scene::Field;
    }
    // A test may end with a battle still open, which would carry over into the next one.
    void TearDown() override { leave_battle(); }
    // Has to be called between a battle and the next play. While the scene is still Battle, play
    // adds a Battle entry even for a silent event, and nothing() would be false. The check on the
    // scene makes it harmless when no battle is running.
    void leave_battle() {
        if (current_scene == Scene::Battle) end_battle();
        current_scene = Scene::Field;
    }

    // Plays a case as the runner does, answering every question with `answer`, until the event
    // ends, warps or goes into battle.
    Played play(Handler handler, int16_t case_number, uint8_t answer = ChoiceYes) {
        Played played;
        // Removes the row of an earlier event, so an object that does nothing leaves the command
        // inactive and the loop does not start.
        clear_command();
        handler(case_number, event_command);
        // The limit of 100 rows stops an event whose cases lead back to each other; the test then
        // fails on its contents instead of hanging.
        for (int calls = 0; event_command.active && calls < 100; ++calls) {
            std::string text = event_command.line1;
            if (event_command.line2[0] != '\0') text += std::string("/") + event_command.line2;
            if (event_command.line3[0] != '\0') text += std::string("/") + event_command.line3;
            played.lines.push_back(text);
            played.types.push_back(event_command.type);
            played.faces.push_back({event_command.face1, event_command.face2, event_command.face3});
            // The warp row is recorded first, so it counts as the last entry of lines too. The
            // party has been moved by then, and the next case is not played.
            if (event_command.type == CommandType::Warp) break;
            // The answer has to be in place before the next call, which is when the handler reads
            // it.
            if (event_command.type == CommandType::Choice) event_command.choice = answer;
            // The row just recorded names the case that follows, so the handler is driven from one
            // row to the next through next_case.
            handler(event_command.next_case, event_command);
        }
        // A battle row switches scenes inside the call, and the battle takes the row over.
        if (current_scene == Scene::Battle) played.types.push_back(CommandType::Battle);
        return played;
    }

    // Fills the whole trail, not just its first place, so that the party stands together on one
    // spot.
    void stand_on(int16_t map, int16_t x, int16_t y) {
        world_state.map_number = map;
        for (int i = 0; i < trail_length; ++i) {
            world_state.trail_x[i] = x;
            world_state.trail_y[i] = y;
        }
    }
    // Checks the whole trail as well: after a warp or a step back, no place may keep an old
    // position.
    void expect_on(int16_t map, int16_t x, int16_t y) {
        EXPECT_EQ(world_state.map_number, map);
        for (int i = 0; i < trail_length; ++i) {
            EXPECT_EQ(world_state.trail_x[i], x);
            EXPECT_EQ(world_state.trail_y[i], y);
        }
    }
    void join(int character) { add_party_member(character); }
};

TEST_F(StrongholdEvents, ExitsLandBesideTheirEntrancesAndCheckOnlyFromTheFortresses) {
    // The last field tells whether the exit must leave check_pending set. SetUp clears it before
    // each case, so a 1 can come just from the exit.
    struct Case {
        Handler handler;
        int16_t object;
        int16_t map, x, y;
        bool checks;
    };
    const Case cases[] = {
        {god_castle_events, 0, 0, 6, 34, false},         {god_castle_events, 6, 0, 52, 56, false},
        {fortress_gate_events, 0, 0, 31, 36, true},      {fortress_gate_events, 1, 0, 33, 36, true},
        {fortress_passage_events, 0, 0, 22, 36, true},   {fortress_passage_events, 1, 0, 24, 36, true},
        {fortress_tower_events, 0, 0, 30, 12, true},     {fortress_tower_events, 1, 0, 32, 12, true},
        {southern_fortress_events, 0, 0, 47, 25, true},  {southern_fortress_events, 1, 0, 47, 27, true},
        {secret_dungeon_events, 0, 4, 12, 3, false},  // onto the secret way, which must not fire again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.map << "," << c.x << "," << c.y);
        SetUp();
        Played played = play(c.handler, c.object);
        // One row in all: an exit shows no text before the warp.
        EXPECT_EQ(played.types, std::vector<CommandType>{CommandType::Warp});
        EXPECT_EQ(event_command.silent, 1);
        expect_on(c.map, c.x, c.y);
        EXPECT_EQ(world_state.check_pending, c.checks ? 1 : 0);
    }
}

TEST_F(StrongholdEvents, TheFirstDuelPlaysAsWrittenAndWinWithdrawsAfterIt) {
    Played duel = play(fortress_gate_events, 2);
    const std::vector<std::string> lines = {
        "ウィン「来たか・・・！」",
        "ナフタリス「俺と/勝負だ！」",
        "ウィン「いいだろう」",
        "ナフタリス「お前を倒し・・・/そしてゴッドも俺が倒す！」",
    };
    // Stops the test if there are fewer than four rows, since the next line copies exactly that
    // many.
    ASSERT_GE(duel.lines.size(), lines.size());
    EXPECT_EQ(std::vector<std::string>(duel.lines.begin(), duel.lines.begin() + 4), lines);
    // ウィン has face 3 and speaks first, in the middle position; the reply comes from face 1, ナフタリス.
    EXPECT_EQ(duel.faces[0], (FaceRow{0, 3, 0}));
    EXPECT_EQ(duel.faces[1][1], 1);
    EXPECT_EQ(duel.types.back(), CommandType::Battle);
    EXPECT_EQ(event_command.battle_group, 8);
    EXPECT_EQ(event_command.step, 5);
    // Flag 505 is set as the battle starts, not after it. It silences object 2 and lets object 3
    // play the withdrawal, and check_pending asks for that scene once the field is back. The
    // withdrawal then sets 506 and silences itself.
    EXPECT_TRUE(flag_is_set(505));
    EXPECT_EQ(world_state.check_pending, 1);
    leave_battle();

    EXPECT_TRUE(play(fortress_gate_events, 2).nothing()) << "ウィン is gone";
    Played withdrawal = play(fortress_gate_events, 3);
    EXPECT_EQ(withdrawal.lines,
              (std::vector<std::string>{"ウィン「うおお！/こうなったら、引き上げだ！」", "ウィンは引き上げた"}));
    EXPECT_TRUE(flag_is_set(506));
    EXPECT_TRUE(play(fortress_gate_events, 3).nothing());
}

TEST_F(StrongholdEvents, GodStrengthensWinWhileThePartyIsAwayThenSendsItBack) {
    EXPECT_TRUE(play(god_castle_events, 3).nothing()) << "before ウィン withdraws";
    set_flag(506);
    // The scene runs without the party in view, on map 13. The test sets up that state by hand and
    // then checks that the scene itself undoes it.
    world_state.party_visible = 0;
    stand_on(13, 11, 8);
    Played scene = play(god_castle_events, 3);
    EXPECT_TRUE(scene.shows_face(20));
    EXPECT_TRUE(scene.shows_face(18));
    EXPECT_TRUE(scene.has_line_starting("ゴッド「北の海峡の砦で")) << "where the party will find him next";
    EXPECT_EQ(scene.types.back(), CommandType::Warp);
    // The party comes back to map 0, visible again. Flag 507 keeps the scene from repeating, and
    // no check is left pending because nothing follows directly.
    expect_on(0, 32, 36);
    EXPECT_EQ(world_state.party_visible, 1);
    EXPECT_TRUE(flag_is_set(507));
    EXPECT_EQ(world_state.check_pending, 0);
    EXPECT_TRUE(play(god_castle_events, 3).nothing());
}

TEST_F(StrongholdEvents, ScriptedBattlesSetTheirFlagFirstAndHappenOnce) {
    // Each row reads: object, flag it waits for, battle group, flag it sets. The tower's object 3
    // stays silent until 506 is set, then starts group 29 and sets 510.
    struct Case {
        Handler handler;
        int16_t object;
        int16_t needs;  // 0: none
        int16_t group, flag;
        bool scene_follows;  // the pending check must start it when the field is back
    };
    const Case cases[] = {
        {fortress_gate_events, 2, 0, 8, 505, true},      {fortress_tower_events, 3, 506, 29, 510, true},
        {southern_fortress_events, 2, 0, 38, 515, false}, {god_castle_events, 15, 0, 76, 560, true},
        {secret_dungeon_events, 6, 0, 88, 568, false},   {secret_dungeon_events, 7, 0, 87, 569, false},
        {secret_dungeon_events, 8, 0, 86, 570, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        SetUp();
        if (c.needs != 0) {
            // For objects that wait for a flag, the silent case is tried first, before the flag is
            // set.
            EXPECT_TRUE(play(c.handler, c.object).nothing()) << "too early";
            set_flag(c.needs);
        }
        Played played = play(c.handler, c.object);
        ASSERT_EQ(played.types.back(), CommandType::Battle);
        EXPECT_EQ(event_command.battle_group, c.group);
        EXPECT_TRUE(flag_is_set(c.flag));
        // Checked just where a scene has to follow the battle; the other cases say nothing about
        // check_pending.
        if (c.scene_follows) {
            EXPECT_EQ(world_state.check_pending, 1);
        }
        leave_battle();
        EXPECT_TRUE(play(c.handler, c.object).nothing()) << "already beaten";
    }
    // The two quoted openings.
    SetUp();
    EXPECT_EQ(play(god_castle_events, 15).lines.front(), "ゴッド「フッフッフ/よく来たな」");
    leave_battle();
    // SetUp has cleared the flags again, so the tower duel needs 506 once more.
    set_flag(506);
    Played win = play(fortress_tower_events, 3);
    EXPECT_EQ(win.lines.front(), "ウィン/「クックック！」");
    EXPECT_TRUE(win.lines.back().ends_with("勝負だ！」"));
}

TEST_F(StrongholdEvents, WinJoinsAfterTheSecondDuelInTheFirstFreeSlot) {
    // With another member in slot 1, the first free slot is 2.
    join(1);
    EXPECT_TRUE(play(fortress_tower_events, 4).nothing()) << "before the duel";
    set_flag(510);
    // Cleared first, so the 1 expected below must come from the joining scene.
    world_state.check_pending = 0;
    Played played = play(fortress_tower_events, 4);
    EXPECT_EQ(played.lines.back(), "ウィンが仲間になった");
    EXPECT_EQ(world_state.party[2], 2);
    EXPECT_EQ(roster[2].joined, 1);
    EXPECT_TRUE(flag_is_set(511));
    // Flag 12 is the one his epilogue depends on in the ending, and 511 the one that clears the
    // tower's obstacle, object 2.
    EXPECT_TRUE(flag_is_set(12));
    EXPECT_EQ(world_state.check_pending, 1);
    EXPECT_TRUE(play(fortress_tower_events, 4).nothing());
    EXPECT_TRUE(play(fortress_tower_events, 2).nothing()) << "the boulder goes with him";
}

TEST_F(StrongholdEvents, ObstaclesPutThePartyBackUntilTheyAreCleared) {
    struct Case {
        Handler handler;
        int16_t object, map, cleared_by;
    };
    const Case cases[] = {
        {fortress_passage_events, 2, 15, 517}, {fortress_tower_events, 2, 16, 511}, {secret_dungeon_events, 3, 19, 568},
        {secret_dungeon_events, 4, 19, 569},   {secret_dungeon_events, 5, 19, 570},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        SetUp();
        stand_on(c.map, 8, 5);
        // The party stands on the obstacle at (8, 5) and came from (7, 5), which is where it has
        // to be put back.
        world_state.previous_x = 7;
        world_state.previous_y = 5;
        Played played = play(c.handler, c.object);
        ASSERT_EQ(played.types, std::vector<CommandType>{CommandType::Message});
        EXPECT_TRUE(played.lines[0].starts_with("ここは通れない"));
        expect_on(c.map, 7, 5);
        // With the flag set the object is silent and the party may stay at (8, 5). In the secret
        // dungeon these are the flags that battles 6, 7 and 8 set: 568 opens object 3, 569 object
        // 4 and 570 object 5.
        set_flag(c.cleared_by);
        stand_on(c.map, 8, 5);
        EXPECT_TRUE(play(c.handler, c.object).nothing());
        expect_on(c.map, 8, 5);
    }
    // The man at the passage sees the boulder gone.
    SetUp();
    Played before = play(fortress_passage_events, 3);
    set_flag(517);
    Played after = play(fortress_passage_events, 3);
    EXPECT_NE(before.lines, after.lines);
    // Both sets of lines could differ with one of them empty, so the first is also required to say
    // something.
    EXPECT_FALSE(before.nothing());
}

TEST_F(StrongholdEvents, TreasuresAreFoundOnce) {
    struct Case {
        Handler handler;
        int16_t object, flag;
        const char* found;
    };
    const Case cases[] = {
        {god_castle_events, 7, 61, "神の浮き輪を手に入れた/※海の上を移動できます"},
        {fortress_tower_events, 8, 69, "戦士のかぶとを手に入れた/※全員の守備力＋８"},
        {secret_dungeon_events, 10, 71, "女神の翼を手に入れた/※全ての障害物を/通り抜ける事ができます"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        SetUp();
        Played played = play(c.handler, c.object);
        EXPECT_TRUE(played.has(c.found));
        EXPECT_TRUE(flag_is_set(c.flag));
        // The flag set on the first visit is what silences the second.
        EXPECT_TRUE(play(c.handler, c.object).nothing());
    }
    // The same object again from a fresh state, now for the letter that comes with the find.
    SetUp();
    Played letter = play(god_castle_events, 7);
    EXPECT_TRUE(letter.has_line_starting("残念だったな"));
    EXPECT_TRUE(std::any_of(letter.lines.begin(), letter.lines.end(),
                            [](const std::string& l) { return l.ends_with("がんばりたまえ/　　　　　　　ゴッド"); }));
}

TEST_F(StrongholdEvents, CastleTalksNeedTheirMemberAndPlayOnce) {
    struct Talk {
        int16_t object, member, heard;
    };
    const Talk talks[] = {{8, 1, 546}, {9, 2, 547}, {10, 3, 548}, {11, 1, 549}, {12, 2, 550}, {13, 3, 551}};
    for (const Talk& t : talks) {
        SCOPED_TRACE(t.object);
        SetUp();
        EXPECT_TRUE(play(god_castle_events, t.object).nothing()) << "before the member joins";
        join(t.member);
        Played played = play(god_castle_events, t.object);
        EXPECT_GE(played.lines.size(), 4u);
        // Faces of the party are numbered one above the character: member 1 shows face 2.
        EXPECT_TRUE(played.shows_face(int16_t(t.member + 1)));
        // Goes through all six flags, so a talk that sets a neighbour's flag is caught as well as
        // one that forgets its own.
        for (int16_t flag = 546; flag <= 551; ++flag) EXPECT_EQ(flag_is_set(flag), flag == t.heard) << flag;
        EXPECT_TRUE(play(god_castle_events, t.object).nothing()) << "already heard";
    }
}

TEST_F(StrongholdEvents, GodsLastWordsLeaveTheHeroAloneOnTheEndingMap) {
    EXPECT_TRUE(play(god_castle_events, 16).nothing()) << "before the fight";
    join(1);
    join(2);
    join(3);
    set_flag(560);
    // Cleared so that the pending check at the end is known to come from this scene; it is what
    // lets the next one start on the ending map.
    world_state.check_pending = 0;
    Played played = play(god_castle_events, 16);
    EXPECT_TRUE(played.has("ゴッドは/やっと息絶えた"));
    // The warp row comes last in lines, so the final words are the entry before it.
    EXPECT_EQ(played.lines[played.lines.size() - 2], "そして・・・");
    EXPECT_EQ(played.types.back(), CommandType::Warp);
    expect_on(18, 25, 15);
    EXPECT_EQ(world_state.party[0], 0);
    // All three companions were added above and have to be gone, with their slots marked empty
    // rather than 0, which would mean the hero.
    for (int slot = 1; slot < party_slots; ++slot) EXPECT_EQ(world_state.party[slot], empty_slot) << slot;
    EXPECT_TRUE(flag_is_set(561));
    EXPECT_EQ(world_state.check_pending, 1);
}

TEST_F(StrongholdEvents, TheGalleryIntroducesTheCastInOrder) {
    const struct {
        const char* name;
        int16_t face;
    } cast[] = {{"ナフタリス", 1}, {"メレナ", 2}, {"ウィン", 3}, {"男前仙人", 22},
                {"アルシア", 5},   {"ロザル", 6}, {"スレイヤ", 11}, {"ゴッド", 20}};
    for (int16_t object = 3; object <= 10; ++object) {
        SCOPED_TRACE(object);
        Played played = play(southern_fortress_events, object);
        ASSERT_GE(played.lines.size(), 3u);
        EXPECT_TRUE(played.lines[0].starts_with(std::string(cast[object - 3].name) + "/"));
        // Objects 3 to 10 match entries 0 to 7 of the cast, hence the subtraction; the portrait is
        // in the middle position.
        EXPECT_EQ(played.faces[0][1], cast[object - 3].face);
        EXPECT_TRUE(played.lines[1].starts_with("性格/"));
    }
    EXPECT_EQ(play(southern_fortress_events, 3).lines[0], "ナフタリス/１６歳　性別：男");
    Played god = play(southern_fortress_events, 10);
    EXPECT_EQ(god.lines.back(), "知らない間に/ちゃっかりパーマを/あてていたりする");
    // His portrait changes from 20 to 21 by the last row.
    EXPECT_EQ(god.faces.back()[1], 21);
}

TEST_F(StrongholdEvents, TheRematchKeeperDrawsABossOrLetsThePartyGo) {
    Played declined = play(southern_fortress_events, 11, ChoiceNo);
    EXPECT_EQ(declined.lines.back(), "「また、お越しください」");
    EXPECT_NE(std::find(declined.types.begin(), declined.types.end(), CommandType::Choice), declined.types.end());
    EXPECT_EQ(current_scene, Scene::Field);

    // The fifteen groups the keeper may draw. A group added to or removed from the draw has to be
    // changed here too.
    const std::set<int16_t> allowed = {7, 8, 16, 24, 29, 33, 38, 51, 65, 66, 67, 68, 86, 87, 88};
    std::set<int16_t> drawn;
    // The seeds are fixed, so each run gives the same draws. 400 of them are about 27 for each of
    // the fifteen groups if the draw is even, enough for all to turn up.
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SetUp();
        // Seeded after SetUp, so the setup cannot use up numbers from the sequence.
        seed_random(seed);
        Played accepted = play(southern_fortress_events, 11, ChoiceYes);
        ASSERT_EQ(accepted.types.back(), CommandType::Battle) << seed;
        EXPECT_EQ(accepted.lines.back(), "「グオオオオ！！」");
        drawn.insert(event_command.battle_group);
        EXPECT_EQ(world_state.check_pending, 0) << "the keeper must not ask again at once";
        leave_battle();
    }
    // Comparing the sets catches both a group that must not be drawn and one that did not come up.
    EXPECT_EQ(drawn, allowed);
}

TEST_F(StrongholdEvents, EpiloguesFollowWhoJoinedAndWhatWasFound) {
    struct Case {
        int16_t object, needs, seen;
        const char* title;
    };
    const Case cases[] = {
        {0, 60, 562, "ロザルのその後・・・"}, {1, 59, 563, "スレイヤのその後・・・"},
        {2, 13, 564, "男前仙人のその後・・・"}, {3, 12, 565, "ウィンのその後・・・"},
        {4, 11, 566, "メレナのその後・・・"}, {5, 0, 567, "アルシアのその後・・・"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        SetUp();
        // アルシア has no condition, marked by 0. The others have to stay silent until the flag for
        // joining or finding is set, and each epilogue then sets its own flag so that it plays
        // once.
        if (c.needs != 0) {
            EXPECT_TRUE(play(ending_events, c.object).nothing());
            set_flag(c.needs);
        }
        Played played = play(ending_events, c.object);
        EXPECT_EQ(played.lines.front(), c.title);
        EXPECT_TRUE(flag_is_set(c.seen));
        EXPECT_TRUE(play(ending_events, c.object).nothing());
    }
    SetUp();
    set_flag(60);
    EXPECT_TRUE(play(ending_events, 0).has("ロザルは正気を取り戻した"));
}

TEST_F(StrongholdEvents, BothEndingsReturnToTheTitleWithANewGame) {
    // The flag that God's last words leave behind. It also serves as a marker: finding it cleared
    // afterwards shows that the new game reset the flags.
    set_flag(561);
    stand_on(18, 15, 14);
    Played home = play(ending_events, 6);
    EXPECT_EQ(home.lines.front(), "ナフタリスのその後・・・");
    EXPECT_EQ(home.lines.back(), "ＴＨＥ　ＥＮＤ/※タイトル画面に戻るよ");
    EXPECT_EQ(current_scene, Scene::Title);
    EXPECT_FALSE(flag_is_set(561));
    EXPECT_EQ(world_state.map_number, 1);
    // The event has to be over, or its next row would still be waiting on the title screen.
    EXPECT_EQ(event_command.active, 0);

    // Flag 71 comes from the treasure in the secret dungeon. With it the hero flies, without it he
    // takes the short cut, and each version must leave out the other's line.
    for (bool wings : {false, true}) {
        SCOPED_TRACE(wings);
        SetUp();
        EXPECT_TRUE(play(ending_events, 7).nothing()) << "メレナ never came";
        join(1);
        if (wings) set_flag(71);
        Played melena = play(ending_events, 7);
        EXPECT_EQ(melena.lines.front(), "メレナが自転車で/故郷に帰る少し前・・・");
        EXPECT_TRUE(melena.has("そして二人は幸せになった/めでたしめでたし"));
        EXPECT_EQ(melena.lines.back(), "ＴＨＥ　ＥＮＤ/※タイトル画面に戻るよ");
        EXPECT_EQ(melena.has("ナフタリスは女神の翼で/メレナの故郷へ飛んだ"), wings);
        EXPECT_EQ(melena.has_line_starting("ナフタリスは近道を"), !wings);
        EXPECT_EQ(current_scene, Scene::Title);
        EXPECT_FALSE(flag_is_set(11));
    }
}

TEST_F(StrongholdEvents, TheSecretDungeonWarnsOnce) {
    Played warning = play(secret_dungeon_events, 9);
    EXPECT_EQ(warning.lines.front(), "ナフタリス「な・・・/なんだ、ここは・・・」");
    EXPECT_TRUE(flag_is_set(571));
    EXPECT_TRUE(play(secret_dungeon_events, 9).nothing());
}

TEST_F(StrongholdEvents, InnsChargeTheirOwnPriceAndSavePointsOpenTheSaveScreen) {
    struct Inn {
        Handler handler;
        int16_t object;
        int32_t price;
    };
    const Inn inns[] = {
        {god_castle_events, 4, 1000}, {southern_fortress_events, 12, 5000}, {secret_dungeon_events, 2, 10000}};
    for (const Inn& inn : inns) {
        SCOPED_TRACE(inn.price);
        SetUp();
        join(1);
        // The price is per member and two are in the party, so at 1000 the stay costs 2000 and
        // leaves exactly 0.
        world_state.gold = 2 * inn.price;
        roster[0].hp = 1;
        Played played = play(inn.handler, inn.object);
        EXPECT_EQ(played.lines.back(), "「回復しておきました」");
        EXPECT_EQ(world_state.gold, 0);
        EXPECT_EQ(roster[0].hp, roster[0].max_hp);
    }
    for (Handler handler : {god_castle_events, secret_dungeon_events}) {
        SetUp();
        // The save point has a different object number in each place: 5 in the castle and 1 in the
        // dungeon.
        int16_t object = handler == god_castle_events ? 5 : 1;
        EXPECT_EQ(play(handler, object).types, (std::vector<CommandType>{CommandType::Message, CommandType::Save}));
    }
}

}  // namespace
