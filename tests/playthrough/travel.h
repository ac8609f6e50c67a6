// Getting about: from map to map over the world, onto people and things, to inns and shops.
#pragma once

#include "playthrough/player.h"

// Walks out and over the world until the party stands on `map`.
void go_to_map(Player& player, int map);
// Goes to `map` and onto its object `index` (examining it), and sees what follows through; false when the
// object is not there (gone already, or not yet shown).
bool visit(Player& player, int map, int index);
// Rests at the nearest inn the party can pay for when someone is hurt or short of skill uses: badly, or at
// all before a fight.
void rest_if_tired(Player& player, bool before_a_fight);
// Walks up beside object `index` of `map`, going back to rest until the party gets there fresh.
void approach(Player& player, int map, int index);
// Starts the player's notes of every shop's goods, for the report.
void note_the_shops(Player& player);
// Buys every shop's goods the party can afford and has not bought yet.
void buy_what_we_can(Player& player);
// Fights what comes near the world-map entrance of `map` until the whole party reaches `level`.
void train_to(Player& player, int level, int map);
