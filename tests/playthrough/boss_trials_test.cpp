// One scripted battle fought over and over by the automated player, at levels set by hand: how the curve
// looks at a boss without playing the whole way there. Only on asking, as a tool for tuning:
//   ROZAL_BOSS_GROUP=38 ROZAL_BOSS_LEVELS=11/11/1 ROZAL_BOSS_FLAGS=52,53,62,65,68 ROZAL_BOSS_SEEDS=10
// The levels are shown ones, one per member in joining order (ナフタリス, メレナ, ウィン, 男前仙人).
#include "playthrough/player.h"

#include "data/characters.h"
#include "data/saved_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::vector<int> list_of(const char* name, char separator) {
    std::vector<int> found;
    std::stringstream in(std::getenv(name) ? std::getenv(name) : "");
    for (std::string item; std::getline(in, item, separator);)
        if (!item.empty()) found.push_back(std::atoi(item.c_str()));
    return found;
}

// A character at a shown level with every skill it has learned by then, as battles would have left it.
CharacterRecord grown(int character, int shown_level) {
    CharacterRecord record{};
    init_character(character, record);
    GrowthRow row{};
    growth_row(record.growth_class, shown_level - 1, row);
    if (row.experience_needed > record.experience) record.experience = row.experience_needed;
    apply_level_ups(record);
    record.hp = record.max_hp;  // rested, as a level-up alone never heals
    for (int slot = 0; slot < skill_slots; ++slot) record.skill_uses[slot] = record.skill_uses_max[slot];
    record.joined = 1;
    return record;
}

struct Trial {
    bool won = false;
    int rounds = 0, lowest_pct = 100, foes_lowest_pct = 100;
    double minutes = 0;
    std::string levels_after;
};

Trial fight_once(int group, const std::vector<int>& levels, const std::vector<int>& flags, int seed) {
    std::filesystem::path folder = fresh_folder("boss_trials");
    DriverProcess game(folder, {"--seed", std::to_string(seed)});
    game.send("run 2");
    for (size_t c = 1; c < levels.size(); ++c) game.send("join " + std::to_string(c));
    for (int flag : flags) game.send("flag " + std::to_string(flag));
    game.send("save 1 0");
    {
        std::fstream save(folder / "SAVE000001" / "000", std::ios::in | std::ios::out | std::ios::binary);
        for (size_t c = 0; c < levels.size(); ++c) {
            CharacterRecord record = grown(int(c), levels[c]);
            save.seekp(std::streamoff(sizeof(CharacterRecord) * c));
            save.write(reinterpret_cast<const char*>(&record), sizeof record);
        }
    }
    Player player(game);
    player.restarts_allowed = 0;
    tap(player, "down");  // つづきから, its first slot
    tap(player, "decide");
    tap(player, "decide");
    game.send("run 42");
    game.send("fight " + std::to_string(group));
    game.send("run 1");
    try {
        fight(player);
    } catch (const Outmatched&) {
    }
    Trial trial;
    const BossFight& boss = player.bosses.back();
    trial.won = boss.won;
    trial.rounds = boss.rounds;
    trial.lowest_pct = boss.lowest_pct;
    trial.foes_lowest_pct = boss.foes_lowest_pct;
    trial.minutes = boss.frames / 1800.0;
    refresh(player);
    trial.levels_after = party_levels(player);
    game.send("quit");
    return trial;
}

TEST(Playthrough, BossTrials) {
    const char* group_text = std::getenv("ROZAL_BOSS_GROUP");
    if (!group_text) GTEST_SKIP() << "set ROZAL_BOSS_GROUP (and ROZAL_BOSS_LEVELS, _FLAGS, _SEEDS) to fight a boss by hand";
    std::vector<int> levels = list_of("ROZAL_BOSS_LEVELS", '/');
    if (levels.empty()) levels = {10};
    std::vector<int> flags = list_of("ROZAL_BOSS_FLAGS", ',');
    int seeds = std::getenv("ROZAL_BOSS_SEEDS") ? std::atoi(std::getenv("ROZAL_BOSS_SEEDS")) : 5;
    int first = std::getenv("ROZAL_BOSS_FIRST_SEED") ? std::atoi(std::getenv("ROZAL_BOSS_FIRST_SEED")) : 1;
    int wins = 0;
    for (int seed = first; seed < first + seeds; ++seed) {
        Trial trial = fight_once(std::atoi(group_text), levels, flags, seed);
        wins += trial.won;
        std::printf("[boss] seed %2d  %-4s %3d rounds  lowest %3d%%  foes down to %3d%%  %4.1f min  Lv after %s\n", seed,
                    trial.won ? "won" : "lost", trial.rounds, trial.lowest_pct, trial.foes_lowest_pct, trial.minutes,
                    trial.levels_after.c_str());
    }
    std::printf("[boss] group %s at Lv %s: won %d of %d\n", group_text, std::getenv("ROZAL_BOSS_LEVELS"), wins, seeds);
}

}  // namespace
