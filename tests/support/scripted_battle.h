// A battle set up in-process as a script asks for one: the hero alone, fresh from a new game, against a group.
#pragma once

#include "app/scene.h"
#include "battle/battle_state.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "gfx/surface.h"

#include <initializer_list>

inline void start_scripted_battle(int16_t group) {
    for (Surface* surface : {&back_buffer, &work_surface, &screen_copy}) create_surface(*surface, 640, 480);
    world_state = WorldState{};
    event_flags = EventFlags{};
    for (int16_t& slot : world_state.party) slot = empty_slot;
    world_state.party[0] = 0;
    init_character(0, roster[0]);
    clear_command();
    event_command.active = 1;
    event_command.type = CommandType::Battle;
    event_command.battle_group = group;
    current_scene = Scene::Battle;  // as the scene switch does before it starts the battle
    start_battle();
}
