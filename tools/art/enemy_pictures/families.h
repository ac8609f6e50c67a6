// Every enemy picture, by family: the enemies' generator lays them out on the two battle sheets, and the
// field sprites shrink the guardians' to stand on the maps.
// Each draws one enemy facing left, towards the party, into a picture of its cells' size.
#pragma once

#include "art/picture.h"

namespace enemies {

// beasts.cpp
void onezu(Pic& pic);
void chuchu(Pic& pic);
void dark_nezu(Pic& pic);
void gaoon(Pic& pic);
void nyaon(Pic& pic);
void wandaho(Pic& pic);
void nyandaho(Pic& pic);
void polar_bear(Pic& pic);
void battot(Pic& pic);
void usanyan(Pic& pic);

// dragons.cpp
void ice_dragon(Pic& pic);
void fire_dragon(Pic& pic);
void red_dragon(Pic& pic);

// people.cpp
void strongman(Pic& pic);
void knife_man(Pic& pic);
void super_knife_man(Pic& pic);
void little_wizard(Pic& pic);
void claw_man(Pic& pic);
void long_nails_man(Pic& pic);
void flower_lady(Pic& pic);
void ice_man(Pic& pic);
void pirorin(Pic& pic);
void piropiron(Pic& pic);
void wind_spirit(Pic& pic);
void good_mage(Pic& pic);
void bad_mage(Pic& pic);
void koishigure_green(Pic& pic);
void koishigure_yellow(Pic& pic);
void koishigure_red(Pic& pic);
void gossoosan(Pic& pic);

// rivals.cpp
void win_rival(Pic& pic);
void win_powered(Pic& pic);
void petit_otokomae(Pic& pic);
void dark_naftaris(Pic& pic);
void dark_melena(Pic& pic);
void dark_win(Pic& pic);
void dark_otokomae(Pic& pic);
void god_perm(Pic& pic);

// undead.cpp
void skeltone(Pic& pic);
void ghost_skeleton(Pic& pic);
void skull_mage(Pic& pic);
void skull_head(Pic& pic);
void zombie_man(Pic& pic);
void otsumamy(Pic& pic);
void vampire_zombie(Pic& pic);
void skarin(Pic& pic);

// round_things.cpp
void hazukappy(Pic& pic);
void super_hazukappy(Pic& pic);
void petit_tomato(Pic& pic);
void iron_tomato(Pic& pic);
void heartful(Pic& pic);
void loverin(Pic& pic);
void fura_flower(Pic& pic);
void dark_starfish(Pic& pic);
void marukoro(Pic& pic);

// sky_and_sea.cpp
void utsuujin(Pic& pic);
void utsuujin_ex(Pic& pic);
void yuupoo(Pic& pic);
void pika_fish(Pic& pic);
void sea_creature(Pic& pic);
void choki_crab(Pic& pic);
void ikaan(Pic& pic);
void odd_namamono(Pic& pic);

// odd_things.cpp
void odd_insect(Pic& pic);
void odd_bug(Pic& pic);
void fire_cocktail(Pic& pic);
void odd_creature(Pic& pic);
void shadow_dweller(Pic& pic);
void thunder_seed(Pic& pic);
void petit_typhoon(Pic& pic);
void jumping_firework(Pic& pic);
void yamasan(Pic& pic);

}  // namespace enemies
