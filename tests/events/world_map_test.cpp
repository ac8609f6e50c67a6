// The world map's scripts: entrances, ゴッド's interlude, the road talks, the dark doubles and their gifts.
#include "app/scene.h"
#include "battle/battle_scene.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "events/scripts/scripts.h"
#include "field/maps/map_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Plays the world map's handler outside the running game and checks its warps, its road talks, and
// the fights against the doubles with the gifts that follow. play() steps one case through its
// rows, and the tests then read the flags, roster, world_state and current_scene that the script
// changed. A case that starts a battle really switches the scene, so TearDown() has to end that
// battle before another case is played or SetUp() makes a fresh state.
class WorldMapEvents : public ::testing::Test {
protected:
    // A battle adds an entry to types but none to the other two lists, so types is then one longer
    // than they are.
    struct Played {
        std::vector<std::string> lines;  // every row's first line, Shift-JIS as the window gets it
        std::vector<CommandType> types;
        std::vector<int16_t> middle_faces;
    };

    void SetUp() override {
        world_state = WorldState{};
        event_flags = EventFlags{};
        for (CharacterRecord& record : roster) record = CharacterRecord{};
        for (int16_t& slot : world_state.party) slot = empty_slot;
        world_state.party[0] = 0;
        init_character(0, roster[0]);
        // Visible from the start, so that the 0 found after the interlude shows the script hid the
        // party.
        world_state.party_visible = 1;
        current_scene = Scene::Field;
    }
    void TearDown() override {
        if (current_scene == Scene::Battle) end_battle();
        current_scene = Scene::Field;
    }

    // Plays a case as the runner does, until the event ends, warps or goes into battle.
    Played play(int16_t case_number) {
        Played played;
        clear_command();
        world_map_events(case_number, event_command);
        for (int calls = 0; event_command.active && calls < 100; ++calls) {
            played.lines.emplace_back(event_command.line1);
            played.types.push_back(event_command.type);
            played.middle_faces.push_back(event_command.face2);
            if (event_command.type == CommandType::Warp) break;
            world_map_events(event_command.next_case, event_command);
        }
        // A battle row switches scenes inside the call, and the battle takes the row over.
        if (current_scene == Scene::Battle) played.types.push_back(CommandType::Battle);
        return played;
    }
};

TEST_F(WorldMapEvents, EntrancesWarpToTheirArrivalTilesAndAskForNoCheck) {
    struct Case {
        int16_t entrance, from_x, from_y;
        int16_t map, x, y;
    };
    // The party stands on (30, 30); it came from previous_x/previous_y.
    const Case cases[] = {
        {0, 30, 31, 1, 13, 22},  {12, 30, 31, 13, 11, 16}, {18, 30, 31, 13, 7, 48},
        {9, 30, 31, 10, 13, 24}, {9, 30, 29, 10, 29, 10},   // map 10: arriving upwards or not
        {13, 31, 30, 14, 19, 6}, {13, 29, 30, 14, 3, 6},    // map 14: arriving leftwards or not
    };
    for (const Case& c : cases) {
        SetUp();
        for (int i = 0; i < trail_length; ++i) world_state.trail_x[i] = world_state.trail_y[i] = 30;
        world_state.previous_x = c.from_x;
        world_state.previous_y = c.from_y;
        Played played = play(c.entrance);
        SCOPED_TRACE(c.entrance);
        EXPECT_EQ(played.types, std::vector<CommandType>{CommandType::Warp});
        EXPECT_EQ(event_command.silent, 1);
        EXPECT_EQ(world_state.map_number, c.map);
        EXPECT_EQ(world_state.trail_x[7], c.x);
        EXPECT_EQ(world_state.trail_y[7], c.y);
        EXPECT_EQ(world_state.check_pending, 0);
    }
}

TEST_F(WorldMapEvents, MeanwhileTakesTheStoryToGodsHallOnceWinHasWithdrawn) {
    EXPECT_TRUE(play(17).types.empty());
    set_flag(506);
    Played played = play(17);
    EXPECT_EQ(played.lines.front(), std::string("その頃・・・"));
    EXPECT_EQ(played.types.back(), CommandType::Warp);
    EXPECT_EQ(world_state.map_number, 13);
    EXPECT_EQ(world_state.trail_x[0], 11);
    EXPECT_EQ(world_state.trail_y[0], 8);
    EXPECT_EQ(world_state.party_visible, 0);
    // Unlike the entrances, this warp does ask for a check on arrival.
    EXPECT_EQ(world_state.check_pending, 1);
    // Flag 506 opens the interlude and 507 closes it; playing case 17 is not relied on to set 507,
    // so the test does it.
    set_flag(507);
    EXPECT_TRUE(play(17).types.empty());
}

TEST_F(WorldMapEvents, EachRoadTalkPlaysOnceAfterItsMemberJoins) {
    // Every tile of a conversation must end it by the flag that removes that tile: the map's own hide flag.
    for (int16_t object = 19; object <= 33; ++object) {
        SCOPED_TRACE(object);
        // The object number serves both as the index into the map's objects and as the case number
        // for the handler.
        const ObjectDescription& tile = world_map_source.objects[object];
        SetUp();
        EXPECT_TRUE(play(object).types.empty()) << "before the member joins";
        set_flag(tile.show_flag);
        Played played = play(object);
        EXPECT_GE(played.lines.size(), 5u);
        EXPECT_TRUE(flag_is_set(tile.hide_flag));
        // The fifteen tiles share the flags 529 to 533. A tile may set its own hide flag and none
        // of the others in that range, or it would end a talk that was never heard.
        for (int16_t flag = 529; flag <= 533; ++flag) EXPECT_EQ(flag_is_set(flag), flag == tile.hide_flag) << flag;
        EXPECT_TRUE(play(object).types.empty()) << "already heard";
    }
    SetUp();
    set_flag(11);
    EXPECT_EQ(play(19).lines[2], std::string("メレナ「はい、アイスコーヒー。"));
}

TEST_F(WorldMapEvents, EachMemberFightsHisOwnDoubleWithTheFlagSetFirst) {
    struct Double {
        int16_t object, joined, defeated, group, face;
    };
    const Double doubles[] = {{34, 0, 552, 65, 1}, {35, 11, 553, 66, 2}, {36, 12, 554, 67, 3}, {37, 13, 555, 68, 4}};
    for (const Double& d : doubles) {
        SCOPED_TRACE(d.object);
        SetUp();
        if (d.joined != 0) {
            EXPECT_TRUE(play(d.object).types.empty()) << "before the member joins";
            set_flag(d.joined);
        }
        Played played = play(d.object);
        ASSERT_EQ(played.types.back(), CommandType::Battle);
        EXPECT_EQ(current_scene, Scene::Battle);
        EXPECT_EQ(event_command.battle_group, d.group);
        EXPECT_TRUE(flag_is_set(d.defeated));
        EXPECT_EQ(world_state.check_pending, 1);
        EXPECT_NE(std::find(played.middle_faces.begin(), played.middle_faces.end(), d.face), played.middle_faces.end());
        TearDown();
        EXPECT_TRUE(play(d.object).types.empty()) << "defeated";
    }
    SetUp();
    Played hero = play(34);
    EXPECT_NE(std::find(hero.lines.begin(), hero.lines.end(), std::string("ダークナフタリス「俺はお前だ」")), hero.lines.end());
    TearDown();
    SetUp();
    set_flag(13);
    Played hermit = play(37);
    // The hermit's double says nothing; the hero has the last word before the fight.
    size_t last_message = hermit.middle_faces.size() - 1;
    EXPECT_EQ(hermit.middle_faces[last_message], 1);
    EXPECT_EQ(hermit.lines[1], std::string("ダーク男前「・・・・・・」"));
}

TEST_F(WorldMapEvents, EachVictoryPowersItsMemberUpOnce) {
    struct PowerUp {
        int16_t object, defeated, given;
        int character;
        int16_t armour;
    };
    const PowerUp power_ups[] = {{38, 552, 556, 0, 2}, {39, 553, 557, 1, 8}, {40, 554, 558, 2, 14}, {41, 555, 559, 3, 20}};
    for (const PowerUp& p : power_ups) {
        SCOPED_TRACE(p.object);
        SetUp();
        // Only character 0 stands in a party slot here; the others are prepared in the roster
        // alone, and the gift must reach them there.
        init_character(p.character, roster[p.character]);
        // A copy taken before the gift, to compare the weapon and skill with afterwards.
        CharacterRecord before = roster[p.character];
        EXPECT_TRUE(play(p.object).types.empty()) << "before the victory";
        set_flag(p.defeated);
        Played played = play(p.object);
        std::string name = character_name(before.name_number);
        EXPECT_NE(std::find(played.lines.begin(), played.lines.end(), name + "はパワーアップした"), played.lines.end());
        EXPECT_EQ(roster[p.character].armor, p.armour);
        // Only the hero gets a new skill in this slot, 68; the other three keep the one they had.
        EXPECT_EQ(roster[p.character].skills[2], p.character == 0 ? 68 : before.skills[2]);
        EXPECT_EQ(roster[p.character].weapon, before.weapon);
        EXPECT_TRUE(flag_is_set(p.given));
        EXPECT_TRUE(play(p.object).types.empty()) << "given";
    }
    // The power-up row's second line, as the window shows it.
    SetUp();
    set_flag(552);
    // play() keeps only line1, so the case is stepped by hand: the first call brings in the
    // opening row, the second the power-up row whose line2 is wanted.
    clear_command();
    world_map_events(38, event_command);
    world_map_events(38, event_command);
    EXPECT_EQ(std::string(event_command.line2), std::string("※能力が約１．５倍に"));
}

}  // namespace
