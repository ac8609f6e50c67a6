// Command input on a party whose records came from a damaged save.
#include "app/input.h"
#include "battle/battle_scene.h"
#include "battle/battle_state.h"
#include "battle/command_input.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "gfx/surface.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(CommandInput, UpOnAMemberWithNoSkillsKeepsTheCursorOnTheList) {
    for (Surface* surface : {&back_buffer, &work_surface, &screen_copy}) create_surface(*surface, 640, 480);
    world_state = WorldState{};
    for (int16_t& slot : world_state.party) slot = empty_slot;
    world_state.party[0] = 0;
    init_character(0, roster[0]);
    std::memset(roster[0].skills, 0, sizeof roster[0].skills);
    clear_command();
    init_input(90, 88);  // no key left held or pressed by a test before
    event_command.active = 1;
    event_command.type = CommandType::Battle;
    event_command.battle_group = 4;
    start_battle();
    set_battle_state(BattleState::Commands);
    command_step();  // the enemies choose
    command_step();  // the hero is asked
    ASSERT_EQ(battle.window.skill_count, 0);
    input_state.pressed[KeyUp] = 1;
    command_step();
    input_state.pressed[KeyUp] = 0;
    EXPECT_EQ(battle.window.skill_cursor, 1);
    end_battle();
    for (Surface* surface : {&back_buffer, &work_surface, &screen_copy}) release_surface(*surface);
}

}  // namespace
