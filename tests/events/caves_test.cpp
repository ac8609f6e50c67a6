// The scripts of the caves, the snowy mountain, the treasury and the volcano (maps 7 to 12):
// ways out, guardians, chests, talks heard once and the miracle of the tiger balls.
#include "app/scene.h"
#include "battle/battle_scene.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "events/scripts/scripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Handler = int (*)(int16_t, EventCommand&);

// Each test drives a script handler through the shared globals: world_state, event_flags, roster,
// event_command and current_scene. play() starts a case and go_on() follows next_case from row to
// row, noting each row in a Played. What the script left behind is then read from the globals, so
// every table entry needs its own reset.
class CaveEvents : public ::testing::Test {
protected:
    // lines and types grow together row by row, but entering a battle adds one more type with no
    // line. has() compares the whole joined text, so a two-line row matches only as
    // "first/second".
    struct Played {
        std::vector<std::string> lines;  // each row's lines joined by '/', Shift-JIS
        std::vector<CommandType> types;
        bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
        // Asks types rather than lines, because an event that goes into battle without showing a
        // row has a type and no line.
        bool nothing() const { return types.empty(); }
    };

    // Also called by hand inside the table loops, so that flags, gold and party from one entry
    // can't decide the next. The 20 gold is the base for the chest sums.
    void SetUp() override {
        world_state = WorldState{};
        event_flags = EventFlags{};
        for (CharacterRecord& record : roster) record = CharacterRecord{};
        // 0 is a real character number, so a free slot must hold empty_slot. Slot 0 then gets
        // character 0, whose record is filled by init_character.
        for (int16_t& slot : world_state.party) slot = empty_slot;
        world_state.party[0] = 0;
        init_character(0, roster[0]);
        world_state.party_visible = 1;
        world_state.gold = 20;
        current_scene = Scene::Field;
    }
    // A scene left at Battle would make go_on() add a Battle type to whatever is played next.
    // Calling this by hand is harmless to the later automatic call, which finds the scene already
    // at Field and skips end_battle().
    void TearDown() override {
        if (current_scene == Scene::Battle) end_battle();
        current_scene = Scene::Field;
    }

    // Plays a case as the runner does, until the event ends, warps or goes into battle.
    static Played play(Handler handler, int16_t case_number) {
        // Clears the last row first: go_on() looks at active, and a leftover active row would pass
        // for the answer of a handler that declined to play.
        clear_command();
        handler(case_number, event_command);
        return go_on(handler);
    }
    // Goes on with the event in progress, from the row on screen.
    static Played go_on(Handler handler) {
        Played played;
        // The cap of 100 rows keeps a script whose next_case runs in a circle from hanging the
        // test.
        for (int calls = 0; event_command.active && calls < 100; ++calls) {
            std::string text = event_command.line1;
            // Empty lines leave no separator, so "A", "B" and "" become "A/B".
            if (event_command.line2[0] != '\0') text += std::string("/") + event_command.line2;
            if (event_command.line3[0] != '\0') text += std::string("/") + event_command.line3;
            played.lines.push_back(text);
            played.types.push_back(event_command.type);
            // The warp is recorded but its next_case is not called, so event_command still holds
            // the warp row for the caller to examine.
            if (event_command.type == CommandType::Warp) break;
            // next_case is passed by value, so the handler may overwrite the command while it
            // works on that case.
            handler(event_command.next_case, event_command);
        }
        // A battle row switches scenes inside the call, and the battle takes the row over.
        if (current_scene == Scene::Battle) played.types.push_back(CommandType::Battle);
        return played;
    }
};

TEST_F(CaveEvents, WaysOutLandWhereTheyShouldWithoutACheck) {
    struct Way {
        Handler handler;
        int16_t object, map, x, y;
    };
    const Way ways[] = {
        {gate_cave_events, 0, 0, 26, 25},       {north_cave_events, 0, 0, 35, 20},
        {west_cave_events, 0, 0, 10, 25},       {treasury_maze_events, 0, 0, 44, 28},
        {volcano_events, 0, 0, 24, 43},
        // The mountain's ways out land beside its entrance; its passage joins its two mouths.
        {snowy_mountain_events, 0, 0, 46, 6},   {snowy_mountain_events, 2, 0, 46, 6},
        {snowy_mountain_events, 7, 0, 46, 4},   {snowy_mountain_events, 3, 10, 26, 26},
        {snowy_mountain_events, 4, 10, 26, 26}, {snowy_mountain_events, 5, 10, 21, 4},
        {snowy_mountain_events, 6, 10, 21, 4},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(testing::Message() << "object " << way.object << " to " << way.x << ", " << way.y);
        SetUp();
        // 7 is neither 0 nor 10, the two maps in the table, so the map check below passes only if
        // the script wrote the number itself.
        world_state.map_number = 7;
        Played played = play(way.handler, way.object);
        // Exactly one row: the way out warps at once, with no message before it.
        EXPECT_EQ(played.types, std::vector<CommandType>{CommandType::Warp});
        EXPECT_EQ(event_command.silent, 1);
        EXPECT_EQ(world_state.map_number, way.map);
        // Every trail entry must be on the landing tile; one left over would keep a position from
        // the map just left.
        for (int i = 0; i < trail_length; ++i) {
            EXPECT_EQ(world_state.trail_x[i], way.x);
            EXPECT_EQ(world_state.trail_y[i], way.y);
        }
        EXPECT_EQ(world_state.check_pending, 0);
    }
}

TEST_F(CaveEvents, EachGuardianFightsForItsItemOnceWithTheFlagSetFirst) {
    // item is also the number of the flag that marks the item as taken. also_settled names a
    // second flag the same fight must set, or 0 where there is none; only the west cave has one.
    struct Guardian {
        Handler handler;
        int16_t object, item, group;
        std::string announced, cry;
        int16_t also_settled;
    };
    const Guardian guardians[] = {
        {gate_cave_events, 1, 51, 7, "アイテム「次元の扉」を/守る敵出現！", "「グオオオオ！！」", 0},
        {north_cave_events, 1, 52, 16, "アイテム「魔力の鏡」を/守る敵出現！", "「グオオオオ！！」", 0},
        {west_cave_events, 1, 53, 24, "アイテム「風のハープ」を/守る敵出現！", "「グオオオオ！！」", 537},
        {snowy_mountain_events, 1, 67, 33, "アイテム「天使の翼」を/守る敵出現！", "「ウニャー！！」", 0},
        {volcano_events, 1, 57, 51, "勇気の心を手に入れた/※回復力が２倍になります", "「グオオオオ！！」", 0},
    };
    for (const Guardian& guardian : guardians) {
        SCOPED_TRACE(guardian.group);
        SetUp();
        Played played = play(guardian.handler, guardian.object);
        ASSERT_EQ(current_scene, Scene::Battle);
        EXPECT_EQ(played.types.back(), CommandType::Battle);
        EXPECT_EQ(event_command.battle_group, guardian.group);
        EXPECT_TRUE(played.has(guardian.announced));
        auto cry = std::find(played.lines.begin(), played.lines.end(), guardian.cry);
        // Must stop here if the cry is missing: cry would be end(), and the order check below
        // would then pass for any announcement found.
        ASSERT_NE(cry, played.lines.end());
        EXPECT_LT(std::find(played.lines.begin(), played.lines.end(), guardian.announced), cry);
        // Read while the battle is still the current scene, which shows that the flag doesn't wait
        // for the outcome.
        EXPECT_TRUE(flag_is_set(guardian.item));
        if (guardian.also_settled != 0) {
            EXPECT_TRUE(flag_is_set(guardian.also_settled));
        }
        EXPECT_EQ(world_state.check_pending, 1);
        // Leaves the battle but keeps the flags. Without it the second play would report a Battle
        // type even though the script declined.
        TearDown();
        EXPECT_TRUE(play(guardian.handler, guardian.object).nothing()) << "the item is the party's";
    }
}

TEST_F(CaveEvents, ChestsAndTheFeatherAreTakenOnce) {
    // gold is what the find adds to the purse; 0 marks the feather, which is an item.
    struct Find {
        Handler handler;
        int16_t object, flag;
        int32_t gold;
        std::string found;
    };
    const Find finds[] = {
        {gate_cave_events, 2, 523, 50, "５０Ｇ手に入れた"},
        {west_cave_events, 2, 524, 300, "３００Ｇ手に入れた"},
        {treasury_maze_events, 21, 525, 500, "５００Ｇ手に入れた"},
        {treasury_maze_events, 22, 526, 600, "６００Ｇ手に入れた"},
        {treasury_maze_events, 23, 527, 400, "４００Ｇ手に入れた"},
        {treasury_maze_events, 24, 528, 700, "７００Ｇ手に入れた"},
        {north_cave_events, 2, 65, 0, "軽い羽根を手に入れた"},
    };
    for (const Find& find : finds) {
        SCOPED_TRACE(find.flag);
        SetUp();
        Played played = play(find.handler, find.object);
        ASSERT_FALSE(played.nothing());
        // Only the first row is compared, since the feather may have more to say after it.
        EXPECT_EQ(played.lines.front(), find.found);
        EXPECT_EQ(world_state.gold, 20 + find.gold);
        EXPECT_TRUE(flag_is_set(find.flag));
        // A chest is a single row and asks for a check. The feather is held to neither.
        if (find.gold != 0) {
            EXPECT_EQ(played.lines.size(), 1u);
            EXPECT_EQ(world_state.check_pending, 1);
        }
        EXPECT_TRUE(play(find.handler, find.object).nothing());
        EXPECT_EQ(world_state.gold, 20 + find.gold) << "the gold comes once";
    }
}

TEST_F(CaveEvents, TalksWaitForTheirMemberAndPlayOnce) {
    // needs is the flag that lets the talk play, 0 if it is open from the start; heard is the flag
    // the talk sets to silence itself.
    struct Talk {
        Handler handler;
        int16_t object, twin;  // a second tile of the same talk, or the object itself
        int16_t needs, heard;
    };
    const Talk talks[] = {
        {gate_cave_events, 3, 3, 0, 534},          {gate_cave_events, 4, 5, 0, 535},
        {north_cave_events, 3, 4, 11, 536},        {west_cave_events, 3, 6, 11, 538},
        {snowy_mountain_events, 8, 9, 11, 539},    {snowy_mountain_events, 10, 10, 12, 540},
        {treasury_maze_events, 25, 25, 11, 541},   {treasury_maze_events, 26, 26, 12, 542},
        {volcano_events, 2, 2, 11, 543},           {volcano_events, 3, 3, 12, 544},
        {volcano_events, 4, 4, 13, 545},
    };
    for (const Talk& talk : talks) {
        SCOPED_TRACE(talk.heard);
        SetUp();
        if (talk.needs != 0) {
            EXPECT_TRUE(play(talk.handler, talk.object).nothing()) << "before the member joins";
            // Setting the flag is enough for the talk to play; nobody is added to the party here.
            set_flag(talk.needs);
        }
        Played played = play(talk.handler, talk.object);
        EXPECT_GE(played.lines.size(), 3u);
        EXPECT_TRUE(std::all_of(played.types.begin(), played.types.end(),
                                [](CommandType type) { return type == CommandType::Message; }));
        EXPECT_TRUE(flag_is_set(talk.heard));
        // The second play uses the twin tile, which proves that both share one flag: in the gate
        // cave object 4 plays, sets 535, and object 5 then stays silent.
        EXPECT_TRUE(play(talk.handler, talk.twin).nothing()) << "already heard";
    }
}

// Walks one story without a reset, so the order matters: no ball, then flag 54 with nothing
// happening yet, then flag 514, which turns the same tile into the miracle.
TEST_F(CaveEvents, TheTigerBallsBringTheMasterBackOnceHeHasDied) {
    const int16_t hall_middle = 1, a_pile = 2, last_pile = 19;
    EXPECT_TRUE(play(treasury_maze_events, hall_middle).nothing()) << "without a tiger ball";
    Played pile = play(treasury_maze_events, last_pile);
    EXPECT_EQ(pile.lines, (std::vector<std::string>{"たくさんのタイガーボールが/置かれている", "全部で７億個くらい/ありそうだ"}));

    set_flag(54);
    Played waiting = play(treasury_maze_events, hall_middle);
    EXPECT_EQ(waiting.lines.back(), "まだ何も起こらないようだ・・・");
    EXPECT_FALSE(flag_is_set(516));
    EXPECT_FALSE(flag_is_set(13));

    // メレナ joined, ウィン's slot left empty: the master takes the first free one.
    add_party_member(1);
    // Zeroed so that the 1 expected at the end can only come from the miracle.
    world_state.check_pending = 0;
    set_flag(514);
    clear_command();
    // Called directly instead of through play() to stop at the first row. Flags 516 and 13 must
    // already be set there, while slot 2 is still empty.
    treasury_maze_events(hall_middle, event_command);
    EXPECT_TRUE(flag_is_set(516));
    EXPECT_TRUE(flag_is_set(13)) << "the scene counts him in as it starts";
    EXPECT_EQ(world_state.party[2], empty_slot);

    Played miracle = go_on(treasury_maze_events);
    EXPECT_EQ(miracle.lines.front(), "タイガーボールがいきなり/光りだした");
    // The ending is ten characters of two bytes each in Shift-JIS, hence 20. The size test comes
    // first because a shorter line would make the unsigned subtraction wrap and compare() throw.
    EXPECT_TRUE(std::any_of(miracle.lines.begin(), miracle.lines.end(), [](const std::string& line) {
        return line.size() >= 20 && line.compare(line.size() - 20, 20, "という奇跡が起こった") == 0;
    }));
    EXPECT_EQ(miracle.lines.back(), "男前仙人が仲間になった");
    // Slot and character number differ: character 0 is in slot 0 and character 1 in slot 1, so
    // character 3 lands in slot 2.
    EXPECT_EQ(world_state.party[2], 3);
    EXPECT_EQ(roster[3].joined, 1);
    // SetUp blanked this record, so a positive maximum shows that the scene filled it in as well
    // as giving him a slot.
    EXPECT_GT(roster[3].max_hp, 0);
    EXPECT_TRUE(flag_is_set(58));
    EXPECT_EQ(world_state.check_pending, 1);

    EXPECT_TRUE(play(treasury_maze_events, hall_middle).nothing());
    EXPECT_TRUE(play(treasury_maze_events, a_pile).nothing()) << "the balls went into the miracle";
}

TEST_F(CaveEvents, SomeLocalsChangeTheirWordsOnceTheirFlagIsSet) {
    struct Local {
        Handler handler;
        int16_t object, flag;
    };
    // 57 is the flag the volcano's guardian sets in the test above, so three of these locals
    // answer to that fight.
    const Local locals[] = {
        {treasury_maze_events, 20, 56}, {volcano_events, 6, 57}, {volcano_events, 10, 57}, {volcano_events, 14, 57}};
    for (const Local& local : locals) {
        SCOPED_TRACE(local.object);
        SetUp();
        Played before = play(local.handler, local.object);
        // Played twice before the flag changes, so the difference found later comes from the flag
        // and not from having talked already.
        Played again = play(local.handler, local.object);
        EXPECT_FALSE(before.nothing());
        EXPECT_EQ(before.lines, again.lines) << "nothing is used up by talking";
        set_flag(local.flag);
        Played after = play(local.handler, local.object);
        EXPECT_FALSE(after.nothing());
        EXPECT_NE(after.lines, before.lines);
    }
}

}  // namespace
