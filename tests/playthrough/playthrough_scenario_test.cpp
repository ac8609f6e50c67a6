// The whole game played through the driver by the automated player: from a new game to the first
// ending, then from the save made before the last fight to the second; and the natural run.
#include "playthrough/route.h"
#include "playthrough/travel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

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

// The bosses one to a line, then the totals; player time is at the normal speed of 30 frames a second.
void print_report(Player& player) {
    int64_t frames = refresh(player)["frame"];
    std::printf("[playthrough] %-12s %5s %6s %6s %8s %7s  %s\n", "Lv", "tries", "rounds", "lowest", "foe left", "minutes", "boss");
    for (const BossFight& boss : player.bosses)
        std::printf("[playthrough] %-12s %5d %6d %5d%% %7d%% %7.1f  %s%s\n", boss.levels.c_str(), boss.restarts + 1, boss.rounds,
                    boss.lowest_pct, boss.won ? 0 : boss.foes_lowest_pct, boss.frames / 30.0 / 60, boss.foes.c_str(),
                    boss.won ? "" : " (not beaten)");
    // Each shop's goods: how long after first walking into its town the party could pay for them.
    for (const Purchase& goods : player.purchases) {
        std::printf("[playthrough] %6dG on map %-2d", goods.price, goods.map);
        if (goods.entered_frame >= 0) std::printf("  first in town at %5.1f min with %6dG", goods.entered_frame / 1800.0, goods.gold_on_entering);
        if (goods.afforded_frame >= 0) std::printf("  could pay at %5.1f min", goods.afforded_frame / 1800.0);
        if (goods.bought_frame >= 0) std::printf("  bought at %5.1f min with %6dG", goods.bought_frame / 1800.0, goods.gold_on_buying);
        std::printf("\n");
    }
    std::printf("[playthrough] %d random and %d scripted battles, %d lost, %d tries to run; %lld frames (%.0f minutes), %dG in hand\n",
                player.random_battles, player.scripted_battles, player.losses, player.flights, (long long)frames,
                frames / 30.0 / 60, player.gold);
    std::printf("[playthrough] the longest random battle %.1f minutes (%s); %d over a minute\n", player.longest_random_frames / 1800.0,
                player.longest_random_foes.c_str(), player.random_over_a_minute);
    std::fflush(stdout);
}

int seed() {
    // By hand: ROZAL_PLAYTHROUGH_SEED picks another seed, ROZAL_PLAYTHROUGH_SHOTS=FOLDER keeps a picture of every step.
    const char* text = std::getenv("ROZAL_PLAYTHROUGH_SEED");
    return text ? std::atoi(text) : 5;
}

// ROZAL_PLAYTHROUGH_ORDER picks another order of the story than its own.
std::vector<Goal> chosen_journey() {
    const char* order = std::getenv("ROZAL_PLAYTHROUGH_ORDER");
    std::vector<Goal> goals = journey(order ? order : "story");
    if (goals.empty()) ADD_FAILURE() << "no order " << order << "; there are " << order_names();
    return goals;
}

TEST(Playthrough, FromANewGameToBothEndings) {
    DriverProcess game(fresh_folder("playthrough"), {"--seed", std::to_string(seed())});
    Player player(game);
    note_the_shops(player);
    const std::vector<Goal> goals = chosen_journey();
    try {
        new_game(player);
        see_through(player);
        ASSERT_TRUE(has_flag(refresh(player), 502)) << "the opening did not play";
        for (const Goal& goal : goals) reach(player, goal);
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

// The first ending played as a first-time player would, without training, to see where the curve breaks.
// Long, so only on asking: ROZAL_PLAYTHROUGH_NATURAL=1. A boss that wins too often ends the run: a finding.
TEST(Playthrough, NaturalRun) {
    if (!std::getenv("ROZAL_PLAYTHROUGH_NATURAL")) GTEST_SKIP() << "set ROZAL_PLAYTHROUGH_NATURAL=1 to play it";
    DriverProcess game(fresh_folder("natural_run"), {"--seed", std::to_string(seed())});
    Player player(game);
    player.trains = false;
    player.restarts_allowed = 10;
    note_the_shops(player);
    const std::vector<Goal> goals = chosen_journey();
    size_t goal = 0;
    try {
        new_game(player);
        see_through(player);
        for (; goal < goals.size(); ++goal) reach(player, goals[goal]);
        last_fight_and_ending(player, 6);
        print_report(player);
    } catch (const Outmatched& outmatched) {
        print_report(player);
        std::printf("[playthrough] stopped at goal %zu of %zu: %s\n", goal + 1, goals.size() + 1, outmatched.what());
    } catch (const Stuck& stuck) {
        print_report(player);
        FAIL() << "stuck: " << stuck.what();
    }
    EXPECT_EQ(game.send("quit"), "ok");
}

}  // namespace
