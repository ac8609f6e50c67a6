// The field menu: its keys and depths, the item grid, the status page's numbers and healing on the field.
#include "app/config.h"
#include "app/input.h"
#include "app/random.h"
#include "audio/effects.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "gfx/surface.h"
#include "menu/field_menu.h"
#include "menu/key_items.h"
#include "menu/menu_pages.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>

namespace {

// Drives the menu one frame at a time through simulated keys, then checks its depth, cursors,
// roster records, drawn pixels and the time of the last sound. The fixture builds small surfaces
// and a two-member party, and its helpers turn key presses into walks down the menu. Depth 0 is
// the top list, 1 the members or the item grid, 2 a member's skills or status, 3 the target choice
// and 4 the message after a skill. The menu, roster, party and flags are globals, so the fixture
// resets the game data before each test, and the looping tests clear what an earlier case left
// behind.
constexpr int32_t decide = 90, cancel = 88;
constexpr int16_t heal = 4, gift_of_plants = 11, face_laser = 3;  // ヒール, 草木の恵み (whole party), フェイスレーザー

// The first seed whose next draw gives this heal roll (random mod 40).
uint32_t seed_rolling(int roll) {
    // The search has no end of its own, so a roll of 40 or more would loop forever. Testing a seed
    // uses up its draw, so the caller must seed again with the result before the code under test
    // draws.
    for (uint32_t seed = 0;; ++seed) {
        seed_random(seed);
        if (random_number() % 40 == roll) return seed;
    }
}

class Menu : public ::testing::Test {
protected:
    // Character records are zeroed before init_character fills the two members. A 0 in a party
    // slot means character 0, so unused slots must be set to empty_slot rather than left at zero.
    void SetUp() override {
        scale = 1;
        for (Surface* surface : surfaces()) create_surface(*surface, 320, 240);
        // The cursor draws as a black square, so the shown picture tells where it went.
        fill_rect(cursor_mask.dc, 0, 0, 32, 32, pure_white);
        fill_rect(cursor_sheet.dc, 0, 0, 32, 32, pure_black);
        init_input(decide, cancel);
        std::memset(roster, 0, sizeof roster);
        world_state = WorldState{};
        event_flags = EventFlags{};
        for (int16_t& slot : world_state.party) slot = empty_slot;
        world_state.party[0] = 0;
        world_state.party[1] = 1;
        init_character(0, roster[0]);
        init_character(1, roster[1]);
    }
    // Also undoes the global state that would reach later tests: the held keys are cleared and
    // scale goes back to 2.
    void TearDown() override {
        for (Surface* surface : surfaces()) release_surface(*surface);
        set_held_keys(nullptr, 0);
        scale = 2;
    }
    // Three global surfaces and the fixture's own five, listed once so that creation and release
    // cannot drift apart.
    std::array<Surface*, 8> surfaces() {
        return {&back_buffer, &work_surface, &screen_copy, &magnified, &pieces, &cursor_sheet, &cursor_mask, &icons};
    }
    void open() { open_field_menu(pieces, magnified, cursor_sheet, cursor_mask, icons); }
    // One frame with exactly these keys newly down.
    int frame(std::initializer_list<int32_t> keys) {
        // The sample without keys ends any earlier hold. Without it, two calls with the same key
        // would look like one long hold, and the second would not count as a fresh press.
        set_held_keys(nullptr, 0);
        sample_input();
        set_held_keys(keys.begin(), int(keys.size()));
        sample_input();
        return run_field_menu_frame();
    }
    // One frame with these keys down since long before it: held, never freshly pressed.
    int held_frame(std::initializer_list<int32_t> keys) {
        set_held_keys(keys.begin(), int(keys.size()));
        // The first of these samples still sees a fresh press, but the menu runs after the last
        // one, when the key is long held.
        for (int i = 0; i < hold_count_limit; ++i) sample_input();
        return run_field_menu_frame();
    }
    void give_skill(int character, int slot, int16_t skill, int16_t uses) {
        roster[character].skills[slot] = skill;
        roster[character].skill_uses[slot] = uses;
        // The maximum is kept at 1 or more even when no uses are given; with uses of 2 the skill
        // stands at 2 of 2.
        roster[character].skill_uses_max[slot] = uses > 0 ? uses : 1;
    }
    // Top list → member → skill row, leaving the menu in the skill list.
    void to_skill_list(int member, int row) {
        // Rows count the listed skills, not the record's slots: character 0 has a skill in slot 2
        // from the start, so one given in slot 3 is row 1. The ASSERT at the end leaves this
        // helper but does not stop the calling test.
        open();
        frame({decide});
        for (int i = 0; i < member; ++i) frame({vk::down});
        frame({decide});
        for (int i = 0; i < row; ++i) frame({vk::down});
        ASSERT_EQ(field_menu.menu_depth, 2);
    }
    uint32_t shown_pixel(int32_t x, int32_t y) {
        int32_t width = 0, height = 0;
        // Pixels lie row after row, so (x, y) is at y * width + x. The mask drops the top byte,
        // leaving a plain red-green-blue value to compare.
        return context_pixels(back_buffer.dc, &width, &height)[y * width + x] & 0xFFFFFF;
    }
    Surface magnified{}, pieces{}, cursor_sheet{}, cursor_mask{}, icons{};
};

// Two decides go from depth 0 to 2, so two cancels return 0 while climbing back and the third,
// pressed at the top, reports the close.
TEST_F(Menu, CancelWalksBackUpAndClosesAtTheTop) {
    open();
    frame({decide});
    frame({decide});
    EXPECT_EQ(field_menu.menu_depth, 2);
    EXPECT_EQ(frame({cancel}), 0);
    EXPECT_EQ(frame({cancel}), 0);
    EXPECT_EQ(field_menu.menu_depth, 0);
    EXPECT_EQ(frame({cancel}), field_menu_closed);
}

TEST_F(Menu, ItemGridWrapsAroundBothWays) {
    // The grid has 18 slots in rows of six, and moves wrap modulo 18: up from 2 is 2 - 6 + 18 =
    // 14, and down from 15 is 21 - 18 = 3.
    struct Case {
        int16_t from;
        int32_t key;
        int16_t to;
    } cases[] = {{0, vk::left, 17}, {2, vk::up, 14}, {17, vk::right, 0}, {15, vk::down, 3}, {5, vk::right, 6}, {8, vk::up, 2}};
    open();
    frame({vk::down});
    frame({vk::down});
    frame({decide});
    ASSERT_EQ(field_menu.menu_depth, 1);
    for (const Case& c : cases) {
        // Places the cursor directly, so each case tests one move whatever the case before it did.
        field_menu.menu_cursor[1] = c.from;
        frame({c.key});
        EXPECT_EQ(field_menu.menu_cursor[1], c.to) << c.from;
    }
    frame({decide});  // nothing is used from the grid
    EXPECT_EQ(field_menu.menu_depth, 1);
    frame({cancel});
    EXPECT_EQ(field_menu.menu_depth, 0);
}

TEST_F(Menu, SharedSlotsShowTheFirstOwnedItem) {
    // Several flags can share one slot, and the order of preference is not the order of the
    // numbers alone: slot 3 shows the item of flag 58 over that of 54. Slot 18 is one past the
    // last cell and gives null even with a flag set.
    struct Case {
        std::initializer_list<int16_t> flags;
        int slot;
        const char* shown;  // null: the empty icon
    } cases[] = {
        {{}, 3, nullptr},          {{54}, 3, "タイガーボール"},   {{54, 58}, 3, "奇跡の玉"},
        {{59}, 7, "伝説の剣"},     {{59, 60}, 7, "ロザリエン"},   {{61}, 8, "神の浮き輪"},
        {{61, 71}, 8, "女神の翼"}, {{70}, 17, "戦士のよろい"},   {{51}, 18, nullptr},
    };
    for (const Case& c : cases) {
        event_flags = EventFlags{};
        for (int16_t flag : c.flags) set_flag(flag);
        const KeyItem* item = key_item_in_slot(c.slot);
        // Null is expected for an empty slot; otherwise a missing item is compared as an empty
        // string, so the test reports a failure instead of reading through null.
        if (c.shown == nullptr)
            EXPECT_EQ(item, nullptr) << c.slot;
        else
            EXPECT_STREQ(item ? item->name : "", c.shown) << c.slot;
    }
}

TEST_F(Menu, TheGridCopiesEachSlotsIconCell) {
    // The whole sheet is blue except for one green cell, so any icon other than the expected one
    // shows up as blue.
    fill_rect(icons.dc, 0, 0, 320, 240, Colour{0, 0, 255});
    fill_rect(icons.dc, 0, 32, 32, 32, Colour{0, 255, 0});  // 奇跡の玉
    set_flag(58);
    open();
    frame({vk::down});
    frame({vk::down});
    frame({decide});
    // Cells are 32 pixels wide from x = 68, so slot 3 starts at 164 and the sample is taken at
    // 180, 61.
    EXPECT_EQ(shown_pixel(68 + 3 * 32 + 16, 53 + 8), 0x00FF00u);  // slot 3, away from the cursor
    EXPECT_EQ(shown_pixel(68 + 4 * 32 + 16, 53 + 8), 0x0000FFu);  // slot 4 holds nothing
}

TEST_F(Menu, StatusBonusesFollowTheKeyItems) {
    // Bonuses depend on the character as well as the flags: flag 59 gives 30 attack to character 0
    // and nothing to character 1. With 62, 63 and 64 added, character 0 gets 30 + 35 = 65.
    struct Case {
        std::initializer_list<int16_t> flags;
        int character;
        int16_t attack, defence, speed;
    } cases[] = {
        {{59}, 0, 30, 0, 0},
        {{59}, 1, 0, 0, 0},
        {{59, 60}, 0, 35, 0, 0},  // ロザリエン replaces the sword, never adds to it
        {{60}, 1, 35, 0, 0},
        {{59, 62, 63, 64}, 0, 65, 0, 0},
        {{65, 66, 67, 68, 69, 70}, 1, 0, 26, 35},
    };
    for (const Case& c : cases) {
        event_flags = EventFlags{};
        for (int16_t flag : c.flags) set_flag(flag);
        StatusBonus bonus = key_item_bonus(c.character);
        EXPECT_EQ(bonus.attack, c.attack) << c.character;
        EXPECT_EQ(bonus.defence, c.defence);
        EXPECT_EQ(bonus.speed, c.speed);
    }
}

TEST_F(Menu, NextShowsWhatIsLeftAndDashesAtTheTopLevel) {
    char text[32];
    next_level_text(roster[0], text, sizeof text);
    // The number is right-aligned in ten columns, as are the dashes at the highest level.
    EXPECT_STREQ(text, "         5");
    // A damaged save's experience far below zero: the whole difference, as for any other value.
    for (auto [experience, shown] : {std::pair{-2147483647, "2147483652"}, std::pair{-2147483647 - 1, "2147483653"}}) {
        // The difference does not fit in 32 signed bits: 5 - (-2147483647) is 2147483652. The
        // lowest value is written as -2147483647 - 1 because 2147483648 is no int literal, and the
        // pairs would then differ in type.
        roster[0].experience = experience;
        next_level_text(roster[0], text, sizeof text);
        EXPECT_STREQ(text, shown);
    }
    roster[0].level = highest_level;
    roster[0].experience = 10000000;
    next_level_text(roster[0], text, sizeof text);
    EXPECT_STREQ(text, "      ----");
}

TEST_F(Menu, StatusPageStepsThroughMembersAndShowsNoCursor) {
    open();
    frame({vk::down});
    frame({decide});
    frame({decide});
    ASSERT_EQ(field_menu.menu_depth, 2);
    EXPECT_EQ(field_menu_member(), 0);
    // On the status page the arrows move the member cursor one level up, and with two members up
    // from 0 wraps to 1.
    frame({vk::up});
    EXPECT_EQ(field_menu.menu_cursor[1], 1);
    EXPECT_EQ(field_menu_member(), 1);
    frame({vk::down});
    EXPECT_EQ(field_menu_member(), 0);
    frame({decide});  // the deepest level of ステータス
    EXPECT_EQ(field_menu.menu_depth, 2);
}

TEST_F(Menu, HealRaisesHpByTwentyEightToFortyOneOnDismissal) {
    // Roll 0 gives 28 points and roll 39 gives 41; flag 57 doubles the latter to 82.
    struct Case {
        int roll;
        bool courage;
        int16_t gained;
    } cases[] = {{0, false, 28}, {39, false, 41}, {39, true, 82}};
    for (const Case& c : cases) {
        event_flags = EventFlags{};
        if (c.courage) set_flag(57);
        give_skill(0, 3, heal, 2);
        // The maximum is raised so that even 10 + 82 = 92 stays below it and the gain is not cut
        // off.
        roster[1].max_hp = 200;
        roster[1].hp = 10;
        to_skill_list(0, 1);
        frame({decide});
        ASSERT_EQ(field_menu.menu_depth, 3);
        frame({vk::down});
        frame({decide});
        ASSERT_EQ(field_menu.menu_depth, 4);
        EXPECT_EQ(roster[1].hp, 10);  // the message comes first
        // Seeded right before the dismissing frame, because that is where the roll is drawn; a
        // draw in an earlier frame would shift it.
        seed_random(seed_rolling(c.roll));
        frame({cancel});
        EXPECT_EQ(roster[1].hp, 10 + c.gained) << c.roll;
        EXPECT_EQ(roster[0].skill_uses[3], 1);
        EXPECT_EQ(field_menu.menu_depth, 3);  // a use is left: another target
    }
}

TEST_F(Menu, TheLastUseReturnsToTheSkillListAndFullHealthCostsNothing) {
    give_skill(0, 3, heal, 1);
    roster[1].hp = 0;  // fallen members are healed too
    to_skill_list(0, 1);
    frame({decide});
    frame({decide});  // target 0: already at full health
    // Two decides on a member at full health end at the target choice with the use unspent.
    frame({decide});
    EXPECT_EQ(field_menu.menu_depth, 3);
    EXPECT_EQ(roster[0].skill_uses[3], 1);
    EXPECT_EQ(roster[0].hp, roster[0].max_hp);
    frame({vk::down});
    frame({decide});
    // This press dismisses the message and applies the heal. It spends the last use, so the menu
    // goes back to depth 2 rather than to the targets.
    frame({decide});
    EXPECT_GT(roster[1].hp, 0);
    EXPECT_LE(roster[1].hp, roster[1].max_hp);
    EXPECT_EQ(roster[0].skill_uses[3], 0);
    EXPECT_EQ(field_menu.menu_depth, 2);
    frame({decide});  // no use left: the skill cannot be chosen
    EXPECT_EQ(field_menu.menu_depth, 2);
}

// The message and the item grid wait for a fresh press: a held key must never spend a skill unseen.
TEST_F(Menu, TheSkillMessageAndTheItemGridIgnoreAHeldDecideOrCancel) {
    give_skill(0, 3, heal, 2);
    roster[1].hp = 10;
    // The message is never dismissed in the first pass, so both uses and the 10 HP are still there
    // when the second key starts again from the top.
    for (int32_t key : {decide, cancel}) {
        to_skill_list(0, 1);
        frame({decide});
        frame({vk::down});
        frame({decide});
        ASSERT_EQ(field_menu.menu_depth, skill_used_depth);
        // Set a second into the past so that a sound played during the frame would show as a
        // change. The comparison needs clock_ms to stand still across the frame.
        last_effect_time = clock_ms() - 1000;
        held_frame({key});
        EXPECT_EQ(field_menu.menu_depth, skill_used_depth) << key;
        EXPECT_EQ(roster[1].hp, 10) << key;
        EXPECT_EQ(last_effect_time, clock_ms() - 1000) << key;
    }
    for (int32_t key : {decide, cancel}) {
        open();
        // Up from the first entry wraps to the last, which opens the item grid.
        frame({vk::up});
        frame({decide});
        ASSERT_EQ(field_menu.menu_depth, 1);
        last_effect_time = clock_ms() - 1000;
        held_frame({key});
        EXPECT_EQ(field_menu.menu_depth, 1) << key;
        EXPECT_EQ(last_effect_time, clock_ms() - 1000) << key;
    }
    held_frame({vk::right});  // the grid's arrows still repeat
    EXPECT_EQ(field_menu.menu_cursor[1], 1);
}

TEST_F(Menu, AWholePartyHealPointsAtEveryRowAndSpendsOneUse) {
    give_skill(0, 3, gift_of_plants, 3);
    roster[0].hp = 1;
    roster[1].hp = 1;
    to_skill_list(0, 1);
    frame({decide});
    EXPECT_EQ(field_menu.menu_cursor[3], whole_party);
    frame({vk::down});
    frame({vk::up});
    EXPECT_EQ(field_menu.menu_cursor[3], whole_party);
    // Samples at x = 222 and y = 55 and 70, where a black pixel means the cursor is drawn beside
    // that row.
    for (int row = 0; row < 2; ++row) EXPECT_EQ(shown_pixel(214 + 8, 39 + 15 * row + 16), 0u) << row;
    frame({decide});
    frame({decide});
    EXPECT_GT(roster[0].hp, 1);
    EXPECT_GT(roster[1].hp, 1);
    // Both members were healed, yet the count falls by one, from 3 to 2.
    EXPECT_EQ(roster[0].skill_uses[3], 2);
}

TEST_F(Menu, AnAttackSkillOnlyPlaysTheDecideSound) {
    roster[0].hp = 1;
    // The test relies on the character's starting skills; if slot 2 held something else, row 0
    // would not test an attack.
    ASSERT_EQ(roster[0].skills[2], face_laser);
    to_skill_list(0, 0);
    last_effect_time = clock_ms() - 1000;
    frame({decide});
    // The sound time moved from a second ago to now, while the depth, the use count and the HP
    // stay as they were.
    EXPECT_EQ(last_effect_time, clock_ms());
    EXPECT_EQ(field_menu.menu_depth, 2);
    EXPECT_EQ(roster[0].skill_uses[2], 1);
    EXPECT_EQ(roster[0].hp, 1);
}

TEST_F(Menu, ADamagedPartyIsListedWithoutItsGaps) {
    world_state.party[0] = empty_slot;  // only member: character 1 in slot 1
    world_state.party[2] = 500;         // names no roster record
    open();
    frame({decide});
    EXPECT_EQ(field_menu.menu_count[1], 1);
    // Cursor 0 stands for the first listed member, not for party slot 0, so it leads to character
    // 1.
    EXPECT_EQ(field_menu_member(), 1);
    for (int16_t& slot : world_state.party) slot = empty_slot;
    open();
    frame({decide});
    // With an empty list, up must leave the cursor at 0 rather than wrap to -1.
    frame({vk::up});
    frame({decide});  // nobody to show
    EXPECT_EQ(field_menu.menu_depth, 1);
    EXPECT_EQ(field_menu.menu_cursor[1], 0);
}

}  // namespace
