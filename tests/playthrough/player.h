// The automated player: plays the game through the driver alone, as a person at the keys would,
// from a new game to its endings. It keeps its own notes of the journey for the report.
#pragma once

#include "support/walker.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// One scripted battle as the player fought it.
struct BossFight {
    std::string foes;
    std::string levels;  // the party's on arrival, as "5/4/3"
    int restarts = 0;    // times the party was wiped out and the battle began again
    int rounds = 0;      // over every try
    int lowest_pct = 100;  // of the party's health, over the fight
    int foes_lowest_pct = 100;  // of the enemies' health, over every try
    int64_t frames = 0;
    bool won = false;
};

// One shop's goods as the player came to them: the gold in hand on first walking into the shop's town,
// when the purse first held their price, and when the goods were bought.
struct Purchase {
    int map = 0, price = 0;
    int64_t entered_frame = -1, afforded_frame = -1, bought_frame = -1;
    int gold_on_entering = 0, gold_on_buying = 0;
};

struct Player {
    explicit Player(DriverProcess& driver) : game(driver) {}
    DriverProcess& game;
    nlohmann::json state;  // the last one read
    // Whether the party trains to each goal's level first; the natural player, as a first-time player
    // would, fights only what it meets on the way.
    bool trains = true;
    // Restarts of one battle past which the party is outmatched and the playthrough ends there.
    int restarts_allowed = 7;
    int random_battles = 0;
    int scripted_battles = 0;
    int losses = 0;
    int flights = 0;  // attempts to run
    int64_t longest_random_frames = 0;  // the longest random battle, from its start to the field
    std::string longest_random_foes;
    int random_over_a_minute = 0;
    int gold = 0;     // in hand when last seen in play (the title forgets it)
    std::vector<BossFight> bosses;
    std::vector<Purchase> purchases;  // one per shop's goods, in the order of the shops
    int shots = 0;  // pictures taken for ROZAL_PLAYTHROUGH_SHOTS
    int door = -1;  // the world-map object the party last went in by
    int map_arrived = -1, arrived_x = 0, arrived_y = 0;  // where the party came into the map it is on
};

// The player can go no further; the text says where it stands and what it last read.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A boss the party cannot beat at the levels it has: what the natural run is there to find.
struct Outmatched : Stuck {
    using Stuck::Stuck;
};

const nlohmann::json& refresh(Player& player);
[[noreturn]] void stuck(Player& player, const std::string& why);
[[noreturn]] void outmatched(Player& player, const std::string& why);
void say(Player& player, const std::string& line);
bool has_flag(const nlohmann::json& state, int flag);
// Down for one frame, up for one frame: one press as the game counts them.
void tap(Player& player, const std::string& key);
// The shown levels of the party, as "5/4/3".
std::string party_levels(Player& player);
int lowest_level(Player& player);

// Plays the battle under way to its end, choosing each member's skill and target.
void fight(Player& player);
// Messages read, questions answered yes, save screens saved on and closed, battles fought: until the party walks.
void see_through(Player& player);
WalkRules walk_rules(Player& player);
