// The player's senses and hands: reading the state, pressing keys, and seeing scenes through.
#include "playthrough/player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

using nlohmann::json;

// Reads the game's state through the driver and answers it with key presses, waits and fights
// until the party can walk again. The helpers share player.state: refresh overwrites it and
// returns a reference to it, so a reference into its parts must not be kept across another
// refresh. On the title the gold stays as last seen in play, for the report. A purchase's frames
// start at -1 and are written once, so the first sighting stands.
const json& refresh(Player& player) {
    player.state = player.game.state();
    if (player.state["scene"] != "Title") player.gold = player.state["gold"];
    if (player.state["scene"] == "Field")
        for (Purchase& goods : player.purchases) {
            if (goods.entered_frame < 0 && goods.map == player.state["map"]) {
                goods.entered_frame = player.state["frame"];
                goods.gold_on_entering = player.gold;
            }
            if (goods.afforded_frame < 0 && player.gold >= goods.price) goods.afforded_frame = player.state["frame"];
        }
    return player.state;
}

namespace {

// The reason, the map and position, the scene and the last message read.
std::string where_and_why(Player& player, const std::string& why) {
    const json& s = refresh(player);
    const json& event = s["event"];
    std::string message = why + " on map " + std::to_string(int(s["map"])) + " at (" + std::to_string(int(s["trail"][0][0])) +
                          ", " + std::to_string(int(s["trail"][0][1])) + "), " + std::string(s["scene"]) + "/" +
                          std::string(s["field_mode"]) + ", last message: " + std::string(event["lines"][0]) + " " +
                          std::string(event["lines"][1]) + " " + std::string(event["lines"][2]);
    if (s["scene"] == "Battle") message += ", battle: " + s["battle"].dump();
    return message;
}

}  // namespace

void stuck(Player& player, const std::string& why) { throw Stuck(where_and_why(player, why)); }

void outmatched(Player& player, const std::string& why) {
    throw Outmatched(why + " on map " + std::to_string(int(refresh(player)["map"])));
}

void say(Player& player, const std::string& line) {
    const json& s = refresh(player);
    std::cout << "[playthrough] frame " << s["frame"] << ", map " << s["map"] << ", Lv " << party_levels(player) << ", "
              << s["gold"] << "G: " << line << std::endl;
    if (const char* folder = std::getenv("ROZAL_PLAYTHROUGH_SHOTS")) {  // a picture at every step, to look at by hand
        char name[16];
        // Sixteen bytes just hold a slash, ten digits, .png and the closing null, enough for a
        // count from 0; picture 7 is /0007.png.
        std::snprintf(name, sizeof name, "/%04d.png", player.shots++);
        player.game.send("shot " + std::string(folder) + name);
    }
}

bool has_flag(const json& state, int flag) {
    return std::find(state["flags"].begin(), state["flags"].end(), flag) != state["flags"].end();
}

void tap(Player& player, const std::string& key) {
    player.game.send("hold " + key);
    player.game.send("run 1");
    player.game.send("hold");
    player.game.send("run 1");
}

// Works from the last state read, so refresh comes first, as in say. Levels are stored from 0:
// stored 4, 3 and 2 give 5/4/3. A negative member is an empty place.
std::string party_levels(Player& player) {
    std::string text;
    for (const json& member : player.state["party"]) {
        if (member < 0) continue;
        if (!text.empty()) text += "/";
        text += std::to_string(int(player.state["roster"][int(member)]["level"]) + 1);
    }
    return text;
}

int lowest_level(Player& player) {
    const json& s = refresh(player);
    // Stays 99 when the party has no one, which train_to takes as trained enough.
    int lowest = 99;
    for (const json& member : s["party"])
        if (member >= 0) lowest = std::min(lowest, int(s["roster"][int(member)]["level"]) + 1);
    return lowest;
}

void see_through(Player& player) {
    int calm = 0;
    for (int i = 0; i < 20000; ++i) {
        const json& s = refresh(player);
        if (s["scene"] == "Title") return;
        if (s["scene"] == "Battle") {
            fight(player);
            calm = 0;
            continue;
        }
        std::string mode = s["field_mode"];
        if (mode == "Walk") {
            // One Walk may be only a gap between two scenes, so it takes three readings in a row,
            // two frames apart; another mode or a battle sets the count back to 0.
            if (++calm == 3) return;  // and stays so: no scene waits on the next frames
            player.game.send("run 2");
            continue;
        }
        calm = 0;
        if (mode == "SaveScreen") {
            tap(player, "decide");  // the first slot of the first page
            tap(player, "cancel");
        } else if (mode == "Menu") {
            tap(player, "cancel");
        } else if (mode == "Step") {
            player.game.send("run 1");
        } else {
            tap(player, "decide");
        }
    }
    stuck(player, "a scene that never ends");
}

WalkRules walk_rules(Player& player) {
    const json& s = refresh(player);
    WalkRules rules;
    // Tiles numbered below the limit can be walked on, as within_reach reads it. Flag 71 is asked
    // first, so with both flags set the limit is 80, not 40; rules made before a flag changes keep
    // the old limit.
    rules.walk_limit = has_flag(s, 71) ? 80 : has_flag(s, 61) ? 40 : 30;
    rules.cross_touch_objects = true;
    // Holds player by reference, so the rules must not outlive it.
    rules.see_through = [&player](DriverProcess&) {
        see_through(player);
        return true;
    };
    return rules;
}
