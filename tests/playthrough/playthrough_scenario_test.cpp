// The whole game played through the driver by the automated player: from a new game to the first
// ending, then from the save made before the last fight to the second.
#include "playthrough/route.h"
#include "playthrough/travel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

using nlohmann::json;

void new_game(Player& player) {
    player.game.send("run 2");
    tap(player, "decide");
    player.game.send("run 42");
}

void continue_from_first_save(Player& player) {
    player.game.send("run 2");
    tap(player, "down");
    tap(player, "decide");  // the load screen
    tap(player, "decide");  // its first slot
    player.game.send("run 42");
}

void last_fight_and_ending(Player& player, int ending_object) {
    for (int i = 0; i < last_fight_length; ++i) reach(player, last_fight[i]);
    say(player, "the ending");
    visit(player, 18, ending_object);
    if (refresh(player)["scene"] != "Title") stuck(player, "the ending did not return to the title");
}

void print_report(const Player& player) {
    std::cout << "[playthrough] " << player.random_battles << " random and " << player.scripted_battles
              << " scripted battles, " << player.losses << " lost, "
              << player.flights << " tries to run" << std::endl;
    for (const std::string& boss : player.bosses) std::cout << "[playthrough]   " << boss << std::endl;
}

int seed() {
    // By hand: ROZAL_PLAYTHROUGH_SEED picks another seed, ROZAL_PLAYTHROUGH_SHOTS=FOLDER keeps a picture of every step.
    const char* text = std::getenv("ROZAL_PLAYTHROUGH_SEED");
    return text ? std::atoi(text) : 5;
}

TEST(Playthrough, FromANewGameToBothEndings) {
    DriverProcess game(fresh_folder("playthrough"), {"--seed", std::to_string(seed())});
    Player player(game);
    try {
        new_game(player);
        see_through(player);
        ASSERT_TRUE(has_flag(refresh(player), 502)) << "the opening did not play";
        for (int i = 0; i < journey_length; ++i) reach(player, journey[i]);
        last_fight_and_ending(player, 6);
        say(player, utf8(u8"back at the title: loading the save before ゴッド"));
        continue_from_first_save(player);
        ASSERT_EQ(refresh(player)["map"], 13) << "the save did not load";
        last_fight_and_ending(player, 7);
    } catch (const Stuck& stuck) {
        print_report(player);
        FAIL() << "stuck: " << stuck.what();
    }
    print_report(player);
    EXPECT_EQ(game.send("quit"), "ok");
}

}  // namespace
