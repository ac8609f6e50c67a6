// Command input: the fight-or-flee menu, then a skill and a target for each party member.
#pragma once

void fight_or_flee_step();
void draw_fight_or_flee();
void command_step();
void draw_command_windows();
