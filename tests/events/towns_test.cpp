// The five towns' scripts: exits and gates, メレナ's trial, スレイヤ's quest and sword, the king's reward,
// the hermit's training and end, the temple sage's counsel, and the services and townsfolk of each.
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "events/scripts/scripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Handler = int (*)(int16_t, EventCommand&);
using FaceRow = std::array<int16_t, 3>;

// Runs the five town handlers case by case, without the field scene, and checks the rows they
// give, the flags they set and where they leave the party. TownEvents::play() feeds a handler its
// own next_case until the event stops and collects the rows in a Played; a case with nothing to
// say gives an empty one. The scripts work on the globals world_state, event_flags and roster, so
// one play() changes what the next one hears, and tests call SetUp() again to begin a new story.
// The three vectors here run in parallel: index i is the same row in each.
struct Played {
    std::vector<std::string> lines;  // each row's three lines joined by '/', Shift-JIS
    std::vector<CommandType> types;
    std::vector<FaceRow> faces;
    // Compares the whole joined row, so a row of two lines has to be given with its '/'.
    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    bool mentions(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // Takes the first row that matches. A missing row gives {-1, -1, -1}, which equals none of the
    // expected face rows, so the check fails instead of reading past the end.
    FaceRow face_of(const std::string& line) const {
        auto at = std::find(lines.begin(), lines.end(), line);
        return at == lines.end() ? FaceRow{-1, -1, -1} : faces[at - lines.begin()];
    }
};

class TownEvents : public ::testing::Test {
protected:
    // Builds the same start each time: no flags, a blank roster, and every party slot empty but
    // the first, which holds a freshly initialised character 0. Tests also call it halfway
    // through, so state a script changes in these globals must be reset here; event_command is
    // left to play(), which clears it.
    void SetUp() override {
        world_state = WorldState{};
        event_flags = EventFlags{};
        for (CharacterRecord& record : roster) record = CharacterRecord{};
        for (int16_t& slot : world_state.party) slot = empty_slot;
        world_state.party[0] = 0;
        init_character(0, roster[0]);
    }

    void set_flags(std::initializer_list<int16_t> flags) {
        for (int16_t flag : flags) set_flag(flag);
    }

    // Plays a case as the runner does, until the event ends or warps; a Choice is answered with `answer`.
    Played play(Handler handler, int16_t case_number, uint8_t answer = ChoiceNo) {
        // The first call brings in the first row, and each later call passes the next_case found
        // in the row before. If the first call leaves the command inactive, the loop never runs
        // and Played stays empty, which is how the tests recognise a silent case.
        Played played;
        clear_command();
        handler(case_number, event_command);
        // The limit keeps a script that never ends from hanging the run. Such a script leaves
        // active set, and the townspeople test looks for that.
        for (int calls = 0; event_command.active && calls < 100; ++calls) {
            std::string text = event_command.line1;
            if (event_command.line2[0] != '\0') text += std::string("/") + event_command.line2;
            if (event_command.line3[0] != '\0') text += std::string("/") + event_command.line3;
            played.lines.push_back(text);
            played.types.push_back(event_command.type);
            played.faces.push_back({event_command.face1, event_command.face2, event_command.face3});
            // A Warp or Save row is recorded and then stops the play without another handler call,
            // so event_command still holds that row for the caller. Whatever a test finds in
            // world_state after a warp was therefore written by the time the row came in.
            if (event_command.type == CommandType::Warp || event_command.type == CommandType::Save) break;
            // The next handler call is the one that can act on the answer, so it has to be in
            // place before it.
            if (event_command.type == CommandType::Choice) event_command.choice = answer;
            handler(event_command.next_case, event_command);
        }
        return played;
    }

    // Checks the whole trail and not just its first entry: after a warp every entry must hold the
    // new tile, with none of the old positions left.
    void expect_on(int16_t map, int16_t x, int16_t y) {
        EXPECT_EQ(world_state.map_number, map);
        for (int i = 0; i < trail_length; ++i) {
            EXPECT_EQ(world_state.trail_x[i], x);
            EXPECT_EQ(world_state.trail_y[i], y);
        }
    }
};

TEST_F(TownEvents, ExitsGatesAndTheSecretWayWarpWhereTheyShould) {
    struct Way {
        const char* name;
        Handler handler;
        int16_t object, needs, map, x, y;
        int16_t sets;  // the gate's flag, 0 for none
    };
    // The magicians gate reads: object 12 does nothing until flag 51 is set, then warps to map 1
    // at (21, 7) and sets flag 518. Where a place has two exit objects, such as 0 and 3, both must
    // lead to the same tile.
    const Way ways[] = {
        {"magicians exit", magicians_town_events, 0, 0, 0, 36, 32, 0},
        {"magicians exit", magicians_town_events, 3, 0, 0, 36, 32, 0},
        {"magicians gate", magicians_town_events, 12, 51, 1, 21, 7, 518},
        {"slayer exit", slayer_town_events, 0, 0, 0, 17, 29, 0},
        {"slayer exit", slayer_town_events, 3, 0, 0, 17, 29, 0},
        {"slayer gate", slayer_town_events, 9, 51, 1, 19, 7, 519},
        {"castle exit", castle_town_events, 0, 0, 0, 48, 23, 0},
        {"castle exit", castle_town_events, 6, 0, 0, 48, 23, 0},
        {"castle gate", castle_town_events, 24, 51, 1, 23, 7, 520},
        {"behind the throne", castle_town_events, 29, 0, 19, 4, 14, 0},
        {"hermit exit", hermit_house_events, 0, 0, 0, 48, 3, 0},
        {"hermit exit", hermit_house_events, 1, 0, 0, 48, 3, 0},
        {"hermit gate", hermit_house_events, 13, 51, 1, 20, 7, 521},
        {"temple exit", temple_town_events, 0, 0, 0, 27, 49, 0},
        {"temple exit", temple_town_events, 2, 0, 0, 27, 49, 0},
        {"temple gate", temple_town_events, 13, 51, 1, 22, 7, 522},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(std::string(way.name) + " " + std::to_string(way.object));
        SetUp();
        // A needs of 0 marks a way that is open from the start, so only the gates are first tried
        // without their flag.
        if (way.needs != 0) {
            EXPECT_TRUE(play(way.handler, way.object).types.empty()) << "a gate needs 次元の扉";
            set_flag(way.needs);
        }
        EXPECT_EQ(play(way.handler, way.object).types, std::vector<CommandType>{CommandType::Warp});
        // play() stopped at the Warp row, so silent still has that row's value.
        EXPECT_EQ(event_command.silent, 1);
        expect_on(way.map, way.x, way.y);
        EXPECT_EQ(world_state.check_pending, 0) << "no way in or out checks on arrival";
        if (way.sets != 0) {
            EXPECT_TRUE(flag_is_set(way.sets));
        }
    }
}

TEST_F(TownEvents, MelenaJoinsAfterHerTrialIsAgreed) {
    Played directions = play(magicians_town_events, 4);
    EXPECT_EQ(directions.lines.back(), "男「北の洞窟だぞ！/気をつけて行って来い」");

    world_state.party[1] = 3;  // a taken slot: メレナ goes to the first free one
    Played trial = play(magicians_town_events, 6);
    EXPECT_EQ(trial.lines.back(), "メレナが仲間になった");
    EXPECT_TRUE(trial.mentions("北の洞窟"));
    EXPECT_TRUE(flag_is_set(503));
    EXPECT_TRUE(flag_is_set(11));
    // Slots 0 and 1 are taken, by the hero and by the 3 put in above, so character 1 lands in slot
    // 2.
    EXPECT_EQ(world_state.party[2], 1);
    EXPECT_EQ(roster[1].joined, 1);
    EXPECT_EQ(world_state.check_pending, 1);
    EXPECT_TRUE(play(magicians_town_events, 6).types.empty()) << "the trial is agreed once";

    set_flag(52);
    Played praise = play(magicians_town_events, 4);
    EXPECT_FALSE(praise.mentions("北の洞窟だぞ")) << "with the mirror he congratulates instead";
    EXPECT_TRUE(praise.mentions("魔力の鏡"));
}

// The northern cave may be cleared before the trial: then the trial, and メレナ's talk in that cave,
// must not send the party for the mirror it already holds, and she still joins.
TEST_F(TownEvents, MelenasTrialAndHerCaveTalkFitAMirrorFetchedFirst) {
    Played usual_trial = play(magicians_town_events, 6);
    set_flag(11);
    Played usual_cave_talk = play(north_cave_events, 3);

    SetUp();
    set_flag(52);
    Played trial = play(magicians_town_events, 6);
    EXPECT_NE(trial.lines, usual_trial.lines);
    EXPECT_EQ(trial.lines.back(), "メレナが仲間になった");
    EXPECT_TRUE(flag_is_set(503));
    EXPECT_TRUE(flag_is_set(11));
    EXPECT_EQ(world_state.party[1], 1);

    Played cave_talk = play(north_cave_events, 3);
    EXPECT_FALSE(cave_talk.lines.empty());
    EXPECT_NE(cave_talk.lines, usual_cave_talk.lines);
    EXPECT_TRUE(flag_is_set(536));
    EXPECT_TRUE(play(north_cave_events, 4).types.empty()) << "heard once";
}

// Case 4 carries the whole story, and the flags pick the part: 504 the quest is given, 53 the harp
// is found, 54 the ball is handed over, 57 the heart of courage is found, 59 the sword is out.
// When several parts are due they come as introduction, ball, sword; the introduction and the ball
// can share one talk, but the sword waits for the next. The first half walks through that order,
// and each later block starts again with the flags arriving differently.
TEST_F(TownEvents, SlayerGivesTheQuestTheBallAndAtLastTheSword) {
    Played meeting = play(slayer_town_events, 4);
    EXPECT_EQ(meeting.faces.front(), (FaceRow{0, 11, 0}));
    EXPECT_TRUE(meeting.mentions("風のハープ"));
    EXPECT_TRUE(flag_is_set(504));

    Played reminder = play(slayer_town_events, 4);
    EXPECT_NE(reminder.lines, meeting.lines);
    EXPECT_FALSE(flag_is_set(54));

    set_flag(53);
    Played reward = play(slayer_town_events, 4);
    EXPECT_TRUE(reward.has("タイガーボールを手に入れた"));
    EXPECT_TRUE(reward.mentions("７億個"));
    EXPECT_TRUE(flag_is_set(54));
    EXPECT_TRUE(flag_is_set(509));

    Played afterwards = play(slayer_town_events, 4);
    EXPECT_TRUE(afterwards.mentions("海沿いの道の先の砦")) << "he sends the party on to ウィン's fortress";
    EXPECT_FALSE(afterwards.has("タイガーボールを手に入れた"));
    set_flag(505);
    EXPECT_FALSE(play(slayer_town_events, 4).mentions("海沿いの道の先の砦")) << "and no more once ウィン is met";

    // The ball is settled by now, so nothing stands before the sword in this talk.
    set_flag(57);
    Played sword = play(slayer_town_events, 4);
    // The middle face turns from 11 to 12 with this row and is still 12 in the talk after it.
    EXPECT_EQ(sword.face_of("ズポン！/伝説の剣を手に入れた"), (FaceRow{0, 12, 0}));
    EXPECT_TRUE(flag_is_set(59));
    EXPECT_EQ(roster[0].weapon, 5);

    Played dazed = play(slayer_town_events, 4);
    EXPECT_EQ(dazed.lines, std::vector<std::string>{"スレイヤ「・・・」"});
    EXPECT_EQ(dazed.faces.front(), (FaceRow{0, 12, 0}));

    // The harp brought home late still earns the ball before the sword comes out.
    SetUp();
    // Kept from init_character(), to show that the ball's talk leaves the weapon alone and the
    // sword waits for the next one.
    int16_t old_weapon = roster[0].weapon;
    set_flags({504, 53, 57});
    EXPECT_TRUE(play(slayer_town_events, 4).has("タイガーボールを手に入れた"));
    EXPECT_FALSE(flag_is_set(59));
    EXPECT_EQ(roster[0].weapon, old_weapon);
    EXPECT_TRUE(play(slayer_town_events, 4).has("ズポン！/伝説の剣を手に入れた"));

    // Brought after the sword has come out, it earns the ball all the same, from a man with no words left.
    SetUp();
    set_flags({504, 57});
    // With 504 and 57 but not 53, no ball is due yet, so the sword comes out in the first talk.
    play(slayer_town_events, 4);
    ASSERT_TRUE(flag_is_set(59));
    set_flag(53);
    Played late = play(slayer_town_events, 4);
    EXPECT_TRUE(late.has("タイガーボールを手に入れた"));
    EXPECT_FALSE(late.mentions("ワッハッハ"));
    EXPECT_TRUE(flag_is_set(54));
    EXPECT_TRUE(flag_is_set(509));
    EXPECT_EQ(play(slayer_town_events, 4).lines, std::vector<std::string>{"スレイヤ「・・・」"});

    // Met for the first time with the harp already found: he introduces himself, then thanks at once.
    SetUp();
    set_flag(53);
    Played unasked = play(slayer_town_events, 4);
    // meeting holds its own copies of the lines, so it can still be compared after SetUp() has
    // wiped the story it came from.
    EXPECT_EQ(unasked.lines.front(), meeting.lines.front());
    EXPECT_TRUE(unasked.has("タイガーボールを手に入れた"));
    EXPECT_FALSE(unasked.mentions("行ってきます"));
    for (int16_t flag : {504, 54, 509}) EXPECT_TRUE(flag_is_set(flag)) << flag;

    // Met for the first time with the heart of courage: the errand first, then the sword.
    SetUp();
    set_flag(57);
    EXPECT_EQ(play(slayer_town_events, 4).lines, meeting.lines);
    EXPECT_FALSE(flag_is_set(59));
    EXPECT_TRUE(play(slayer_town_events, 4).has("ズポン！/伝説の剣を手に入れた"));
}

TEST_F(TownEvents, MelenaRemarksOnTheQuestOnceWhenSheIsAlong) {
    EXPECT_TRUE(play(slayer_town_events, 14).types.empty()) << "before the quest";
    set_flag(504);
    EXPECT_TRUE(play(slayer_town_events, 14).types.empty()) << "without メレナ";
    // Passing by without her must not use the remark up: flag 537 may be set only when it is
    // really spoken, since it silences the case for good.
    EXPECT_FALSE(flag_is_set(537));

    add_party_member(1);
    Played remark = play(slayer_town_events, 14);
    EXPECT_EQ(remark.faces.front(), (FaceRow{0, 2, 0}));
    EXPECT_TRUE(flag_is_set(537));
    EXPECT_TRUE(play(slayer_town_events, 14).types.empty());
}

TEST_F(TownEvents, TheKingRewardsTheFortressOnceAndTheTownThanks) {
    Played plea = play(castle_town_events, 7);
    EXPECT_TRUE(plea.mentions("南の砦"));
    // Keeps the opening words of object 16 from before the rescue, as they must differ once the
    // king has given his reward.
    std::string before = play(castle_town_events, 16).lines.front();
    EXPECT_FALSE(flag_is_set(56));

    set_flag(515);
    Played reward = play(castle_town_events, 7);
    EXPECT_TRUE(reward.mentions("光の衣を手に入れた"));
    EXPECT_TRUE(flag_is_set(56));
    EXPECT_NE(play(castle_town_events, 16).lines.front(), before);

    // With flag 56 set, the king is down to two rows and hands out nothing more.
    Played afterwards = play(castle_town_events, 7);
    EXPECT_EQ(afterwards.lines.size(), 2u);
    EXPECT_FALSE(afterwards.mentions("手に入れた"));
}

TEST_F(TownEvents, TheVoicePutsThePartyBackWhereItCameFrom) {
    for (int16_t object : {2, 3}) {
        SetUp();
        world_state.map_number = 5;
        // The trail at (6, 6) and the previous tile at (6, 7) differ so that the result can tell
        // them apart: a party that was not moved would still show y = 6 in expect_on().
        for (int i = 0; i < trail_length; ++i) world_state.trail_x[i] = world_state.trail_y[i] = 6;
        world_state.previous_x = 6;
        world_state.previous_y = 7;
        Played voice = play(hermit_house_events, object);
        EXPECT_EQ(voice.lines, std::vector<std::string>{"（（そ・・・そこへ/入ってはいかん！！））"});
        expect_on(5, 6, 7);
    }
}

// Cases 8 to 12 are played in story order, each leaving a flag behind: 8 sets 512, 9 sets 513, 10
// sets 514 and 11 sets 55. The first three checks try the later cases too early, when they must
// give no row at all.
TEST_F(TownEvents, TheMasterTrainsTheHeroAndLeavesHisKeepsake) {
    EXPECT_TRUE(play(hermit_house_events, 9).types.empty()) << "training waits for the meeting";
    EXPECT_TRUE(play(hermit_house_events, 10).types.empty());
    EXPECT_TRUE(play(hermit_house_events, 11).types.empty()) << "no grave while he lives";

    Played meeting = play(hermit_house_events, 8);
    EXPECT_EQ(meeting.faces.front(), (FaceRow{0, 22, 0}));
    EXPECT_EQ(meeting.types.back(), CommandType::Warp);
    expect_on(5, 8, 9);
    EXPECT_TRUE(flag_is_set(512));
    EXPECT_EQ(world_state.check_pending, 1);

    // The meeting has left this at 1. Without the reset, the check after the training would pass
    // even if the training never set it.
    world_state.check_pending = 0;
    Played training = play(hermit_house_events, 9);
    EXPECT_EQ(training.types.front(), CommandType::Pause);
    EXPECT_TRUE(training.has("男前仙人/「グッ・・・グハッ！！！」"));
    EXPECT_EQ(training.face_of("ボカーーーン！！"), (FaceRow{25, 26, 27}));
    EXPECT_EQ(training.types.back(), CommandType::Warp);
    expect_on(5, 8, 8);
    EXPECT_TRUE(flag_is_set(513));
    EXPECT_EQ(world_state.check_pending, 1);

    // 68 is the skill that the hero's power-up on the world map puts in this slot; the farewell
    // must replace it with 37.
    roster[0].skills[2] = 68;
    Played farewell = play(hermit_house_events, 10);
    EXPECT_EQ(farewell.lines.back(), "ナフタリス「師匠・・・/あなたのことは/忘れない・・・」");
    EXPECT_TRUE(flag_is_set(514));
    EXPECT_EQ(roster[0].skills[2], 37);
    EXPECT_TRUE(play(hermit_house_events, 10).types.empty());

    EXPECT_TRUE(play(hermit_house_events, 12).types.empty()) << "the plain grave comes with the keepsake";
    EXPECT_TRUE(play(hermit_house_events, 11).mentions("師匠の形見を手に入れた"));
    EXPECT_TRUE(flag_is_set(55));
    EXPECT_TRUE(play(hermit_house_events, 11).types.empty());
    EXPECT_EQ(play(hermit_house_events, 12).lines.front(), "墓がある");

    // Without the doubles' strong laser, the master's end leaves the hero's skills alone.
    SetUp();
    // Setting the flags by hand skips the meeting and the training, and skills[2] stays as
    // init_character() made it.
    set_flags({512, 513});
    int16_t laser = roster[0].skills[2];
    play(hermit_house_events, 10);
    EXPECT_EQ(roster[0].skills[2], laser);
}

TEST_F(TownEvents, TheTempleSageCounselsByProgress) {
    // The '/' stands where play() joins two lines, so the phrase is matched across the line break.
    const std::string volcano = "北の火山にそのヒントが/隠されている」";
    struct Stage {
        std::vector<int16_t> flags;
        bool points_to_volcano;
    };
    // The flags pile up from stage to stage, and the volcano may be named only in the first,
    // before flag 57.
    const Stage stages[] = {{{}, true}, {{57}, false}, {{57, 59}, false}, {{57, 59, 60}, false}};
    std::vector<std::vector<std::string>> heard;
    for (const Stage& stage : stages) {
        SetUp();
        for (int16_t flag : stage.flags) set_flag(flag);
        Played counsel = play(temple_town_events, 3);
        // The number of flags, 0 to 3, is different for each stage, so printing it tells which one
        // failed.
        EXPECT_EQ(counsel.mentions(volcano), stage.points_to_volcano) << stage.flags.size();
        // Compares complete lists of lines: two stages may share single rows, but not the whole
        // counsel.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), counsel.lines), 0) << "each stage has its own part";
        heard.push_back(counsel.lines);
    }
}

// Where to go next, for the places nobody else points to: each word waits for its part of the story.
TEST_F(TownEvents, HintsPointToTheSideQuestsWhenTheyAreDue) {
    struct Hint {
        const char* place;
        Handler handler;
        int16_t object;
        std::vector<int16_t> flags;
        std::string words;
        bool said;
    };
    // The first two rows differ in flag 60 alone: with 57 and 59 the doubles must not be mentioned
    // yet, and with 60 added they must.
    const Hint hints[] = {
        {"the dark doubles, not yet", temple_town_events, 3, {57, 59}, "己の影", false},
        {"the dark doubles", temple_town_events, 3, {57, 59, 60}, "己の影", true},
        {"behind the throne", castle_town_events, 8, {}, "玉座の裏", true},
    };
    for (const Hint& hint : hints) {
        SCOPED_TRACE(hint.place);
        SetUp();
        for (int16_t flag : hint.flags) set_flag(flag);
        EXPECT_EQ(play(hint.handler, hint.object).mentions(hint.words), hint.said);
    }
}

TEST_F(TownEvents, ServicesSellTheirOwnGoods) {
    struct Shop {
        Handler handler;
        int16_t object;
        int32_t price;
        int16_t flag;
    };
    const Shop shops[] = {
        {slayer_town_events, 11, 500, 68},   {castle_town_events, 26, 1500, 63},  {castle_town_events, 27, 1000, 66},
        {temple_town_events, 15, 10000, 64}, {temple_town_events, 16, 24000, 70},
    };
    for (const Shop& shop : shops) {
        SCOPED_TRACE(shop.flag);
        SetUp();
        // Gold equal to the price must be enough, and the sale must take all of it: 500 - 500 = 0.
        world_state.gold = shop.price;
        // play() answers No unless told otherwise, so buying has to ask for Yes.
        play(shop.handler, shop.object, ChoiceYes);
        EXPECT_TRUE(flag_is_set(shop.flag));
        EXPECT_EQ(world_state.gold, 0);
    }

    struct Desk {
        Handler handler;
        int16_t object;
        CommandType last;  // an inn asks; a save point opens the save screen
    };
    const Desk desks[] = {
        {magicians_town_events, 14, CommandType::Choice}, {magicians_town_events, 15, CommandType::Save},
        {slayer_town_events, 10, CommandType::Choice},    {slayer_town_events, 12, CommandType::Save},
        {castle_town_events, 25, CommandType::Choice},    {castle_town_events, 28, CommandType::Save},
        {hermit_house_events, 14, CommandType::Save},     {temple_town_events, 14, CommandType::Choice},
        {temple_town_events, 17, CommandType::Save},
    };
    for (const Desk& desk : desks) {
        SCOPED_TRACE(desk.object);
        SetUp();
        Played played = play(desk.handler, desk.object);
        // An ASSERT, because front() on an empty list further down would be undefined.
        ASSERT_FALSE(played.types.empty());
        if (desk.last == CommandType::Choice)
            EXPECT_EQ(played.lines.front(), "「回復しますか？/料金は１人５Ｇです」");
        else
            EXPECT_EQ(played.types, (std::vector<CommandType>{CommandType::Message, CommandType::Save}));
    }
}

TEST_F(TownEvents, EveryTownspersonSpeaksAndTheRestStaySilent) {
    struct Town {
        Handler handler;
        std::vector<int16_t> speakers;
        std::vector<int16_t> silent;
    };
    const Town towns[] = {
        {magicians_town_events, {4, 7, 8, 9, 10, 11, 13, 16}, {5, 17, 99}},
        {slayer_town_events, {4, 5, 6, 7, 8, 13}, {15, 99}},
        {castle_town_events, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, {30, 99}},
        {hermit_house_events, {4, 5, 6, 7, 8}, {15, 99}},
        {temple_town_events, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {18, 99}},
    };
    for (const Town& town : towns) {
        for (int16_t object : town.speakers) {
            SCOPED_TRACE(object);
            SetUp();
            set_flag(51);  // the gate keeper stands only beside a working gate
            Played played = play(town.handler, object);
            ASSERT_FALSE(played.types.empty());
            EXPECT_EQ(played.types.front(), CommandType::Message);
            // play() stops when active is cleared, or breaks off on a Warp or Save row with active
            // possibly still set. Active together with a last row of type Message therefore means
            // that the limit of 100 rows was reached.
            EXPECT_FALSE(event_command.active && played.types.back() == CommandType::Message) << "ends by itself";
        }
        // No SetUp() comes between, so these objects run on the state the last speaker left.
        for (int16_t object : town.silent) EXPECT_TRUE(play(town.handler, object).types.empty()) << object;
        // Case -1 has to close a running event. After a silent play active would already be 0 and
        // the check would prove nothing, so it is raised first.
        event_command.active = 1;
        town.handler(-1, event_command);
        EXPECT_EQ(event_command.active, 0);
    }
}

}  // namespace
