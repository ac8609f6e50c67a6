// How the player fights: heal the hurt, strike where it counts, and keep limited skills for when
// they matter. Each member's choice is made with the keys, as the command window takes them.
#include "playthrough/player.h"

#include "data/saved_state.h"
#include "data/skills.h"

#include <algorithm>

using nlohmann::json;

namespace {

constexpr int choose_skill_phase = 2, choose_target_phase = 4, menu_phase = 51;

struct Action {
    int slot = -1;      // 0-based skill slot
    int target = 0;     // 1-based position, -1 for a whole side
    double value = 0;   // hit points taken from the enemies or given back to the party
};

// What the player has planned this round, so that two members do not finish or heal the same one twice.
struct Plan {
    int damage[4] = {};
    int healing[4] = {};
};

bool alive(const json& who) { return who["present"] == 1 && who["hp"] > 0; }

const SkillRecord& skill_of(const json& state, int position, int slot) {
    int character = state["party"][position];
    int number = state["roster"][character]["skills"][slot];
    return skill_table[(number % skill_count + skill_count) % skill_count];
}

bool usable(const json& state, int position, int slot) {
    int character = state["party"][position];
    return skill_of(state, position, slot).name[0] != '\0' &&
           (state["roster"][character]["skill_uses_max"][slot] == 0 || state["battle"]["party"][position]["skill_uses"][slot] > 0);
}

bool limited(const json& state, int position, int slot) {
    return state["roster"][int(state["party"][position])]["skill_uses_max"][slot] != 0;
}

bool damages(const SkillRecord& skill) { return (skill.kind == 1 || (skill.kind >= 8 && skill.kind <= 17)) && skill.kind != 16; }

// The damage one use does to one enemy, before the game's spread.
double damage_to(const SkillRecord& skill, const json& user, const json& enemy) {
    double each = skill.special ? skill.power
                                : skill.power / 100.0 * std::max(0, int(user["attack"]) - (skill.kind == 14 ? 0 : int(enemy["defence"])));
    return each * skill.attack_pct / 100.0 * skill.hits;
}

Action best_strike(const json& state, int position, const Plan& plan, bool spend_limited) {
    const json& enemies = state["battle"]["enemies"];
    const json& user = state["battle"]["party"][position];
    Action best;
    for (int slot = 0; slot < skill_slots; ++slot) {
        const SkillRecord& skill = skill_of(state, position, slot);
        if (!usable(state, position, slot) || !damages(skill) || (limited(state, position, slot) && !spend_limited)) continue;
        if (skill.target & target_all) {
            double total = 0;
            for (int e = 0; e < 4; ++e)
                if (alive(enemies[e])) total += std::min<double>(damage_to(skill, user, enemies[e]), int(enemies[e]["hp"]) - plan.damage[e]);
            if (total > best.value) best = {slot, -1, total};
            continue;
        }
        for (int e = 0; e < 4; ++e) {
            int left = int(enemies[e]["hp"]) - plan.damage[e];
            if (!alive(enemies[e]) || left <= 0) continue;
            double done = damage_to(skill, user, enemies[e]);
            double value = std::min<double>(done, left) * (done >= left ? 1.5 : 1.0);  // a kill stops its blows
            if (value > best.value) best = {slot, e + 1, value};
        }
    }
    return best;
}

// The worst off of the party: the fallen first, then the lowest share of health; -1 when no one needs help.
int most_hurt(const json& state, const Plan& plan, double threshold, int& count) {
    const json& party = state["battle"]["party"];
    int worst = -1;
    double worst_share = threshold;
    count = 0;
    for (int p = 0; p < 4; ++p) {
        if (party[p]["present"] != 1) continue;
        double share = (int(party[p]["hp"]) + plan.healing[p]) / double(int(party[p]["max_hp"]));
        if (share >= threshold) continue;
        ++count;
        if (share < worst_share || (int(party[p]["hp"]) <= 0 && worst >= 0 && int(party[worst]["hp"]) > 0)) {
            worst = p;
            worst_share = share;
        }
    }
    return worst;
}

Action best_heal(const json& state, int position, const Plan& plan, double threshold) {
    int count = 0;
    int worst = most_hurt(state, plan, threshold, count);
    Action best;
    if (worst < 0) return best;
    for (int slot = 0; slot < skill_slots; ++slot) {
        const SkillRecord& skill = skill_of(state, position, slot);
        if (!usable(state, position, slot) || skill.kind != 2) continue;
        bool whole = skill.target & target_all;
        double value = skill.power * (whole ? count : 1);
        if (value > best.value) best = {slot, whole ? -1 : worst + 1, value};
    }
    return best;
}

Action choose(const json& state, int position, Plan& plan) {
    bool boss = state["battle"]["scripted"] == 1;
    Action heal = best_heal(state, position, plan, boss ? 0.55 : 0.4);
    if (heal.slot >= 0) {
        const SkillRecord& skill = skill_of(state, position, heal.slot);
        for (int p = 0; p < 4; ++p)
            if (heal.target == -1 || heal.target == p + 1) plan.healing[p] += skill.power;
        return heal;
    }
    // Limited skills are for bosses, and for crowds the plain blows would take long to wear down.
    double plain_round = 0, enemy_health = 0;
    for (int p = 0; p < 4; ++p)
        if (alive(state["battle"]["party"][p])) plain_round += best_strike(state, p, Plan{}, false).value;
    for (const json& enemy : state["battle"]["enemies"])
        if (alive(enemy)) enemy_health += int(enemy["hp"]);
    bool spend = boss || enemy_health > 2.5 * plain_round;
    Action strike = best_strike(state, position, plan, spend);
    if (strike.slot < 0) strike = best_strike(state, position, Plan{}, spend);  // all seem done for: make sure
    if (strike.slot < 0) strike = best_strike(state, position, Plan{}, true);
    if (strike.slot < 0) return Action{0, -1, 0};  // nothing does harm: the first skill at whatever it aims
    const SkillRecord& skill = skill_of(state, position, strike.slot);
    for (int e = 0; e < 4; ++e)
        if (strike.target == -1 || strike.target == e + 1)
            plan.damage[e] += int(damage_to(skill, state["battle"]["party"][position], state["battle"]["enemies"][e]));
    return strike;
}

// Presses the arrow until `read` gives `wanted`; false when it never does.
template <typename Read>
bool move_cursor(Player& player, const std::string& key, int wanted, Read read) {
    for (int press = 0; press < 12; ++press) {
        if (read(refresh(player)) == wanted) return true;
        tap(player, key);
    }
    return read(refresh(player)) == wanted;
}

void give_command(Player& player, Plan& plan) {
    const json& s = player.state;
    int position = s["battle"]["member"];
    Action action = choose(s, position, plan);
    if (!move_cursor(player, "down", action.slot + 1, [](const json& now) { return int(now["battle"]["skill_cursor"]); }))
        stuck(player, "the skill cursor would not reach slot " + std::to_string(action.slot + 1));
    tap(player, "decide");
    player.game.send("run 1");
    if (refresh(player)["battle"]["phase"] != choose_target_phase) return;
    if (action.target != -1 &&
        !move_cursor(player, "down", action.target, [](const json& now) { return int(now["battle"]["target_cursor"]); }))
        stuck(player, "the target cursor would not reach position " + std::to_string(action.target));
    tap(player, "decide");
}

double health_share(const json& state, const char* side = "party") {
    int hp = 0, max_hp = 0;
    for (const json& member : state["battle"][side])
        if (member["present"] == 1) hp += int(member["hp"]), max_hp += int(member["max_hp"]);
    return max_hp > 0 ? double(hp) / max_hp : 0;
}

// A random battle going badly, or lost once already, is better run from, as a person at the keys would.
bool better_fled(const json& state, int losses) {
    return state["battle"]["scripted"] != 1 && (losses > 0 || health_share(state) < 1.0 / 3);
}

std::string enemy_names(const json& state) {
    std::string names;
    for (const json& enemy : state["battle"]["enemies"])
        if (enemy["present"] == 1) names += (names.empty() ? "" : ", ") + std::string(enemy["name"]);
    return names;
}

}  // namespace

void fight(Player& player) {
    const json& first = refresh(player);
    bool scripted = first["battle"]["scripted"] == 1;
    ++(scripted ? player.scripted_battles : player.random_battles);
    BossFight record{enemy_names(first), party_levels(player)};
    int64_t first_frame = first["frame"];
    if (scripted) say(player, "a fight with " + record.foes);
    Plan plan;
    bool planning = false, in_turn = false;
    double lowest_share = 1, foes_lowest_share = 1;
    for (int i = 0; i < 100000; ++i) {
        const json& s = refresh(player);
        record.lowest_pct = int(100 * lowest_share);
        record.foes_lowest_pct = int(100 * foes_lowest_share);
        record.frames = int64_t(s["frame"]) - first_frame;
        if (s["scene"] != "Battle") {
            record.won = true;
            if (scripted) {
                player.bosses.push_back(record);
            } else {
                if (record.frames > player.longest_random_frames)
                    player.longest_random_frames = record.frames, player.longest_random_foes = record.foes + " at Lv " + record.levels;
                player.random_over_a_minute += record.frames > 1800;
            }
            return;
        }
        const json& battle = s["battle"];
        std::string state = battle["state"];
        int phase = battle["phase"];
        if (battle["restarts"] > record.restarts) {  // wiped out: the battle began again
            ++record.restarts;
            ++player.losses;
            // The battle begins again as often as it is lost; past this, the player is clearly outmatched.
            if (record.restarts > player.restarts_allowed) {
                std::string why = "lost " + std::to_string(record.restarts) + " times to " + record.foes + " at Lv " + record.levels;
                if (!scripted) stuck(player, why);
                player.bosses.push_back(record);
                outmatched(player, why);
            }
        }
        if (state == "Commands" && phase == choose_skill_phase) {
            if (!planning) plan = Plan{};
            planning = true;
            give_command(player, plan);
            continue;
        }
        if (state == "Turn" && !in_turn) ++record.rounds;
        in_turn = state == "Turn";
        if (state == "Turn") planning = false;
        lowest_share = std::min(lowest_share, health_share(s));
        foes_lowest_share = std::min(foes_lowest_share, health_share(s, "enemies"));
        if (state == "Opening" && phase >= menu_phase) {
            int wanted = better_fled(s, record.restarts) ? 2 : 1;
            if (battle["menu_cursor"] == wanted) {
                if (wanted == 2) ++player.flights;
                tap(player, "decide");
            } else {
                tap(player, "up");
            }
        } else if (state == "Turn" || state == "Results" || (state == "Commands" && phase == choose_target_phase))
            tap(player, "decide");
        else
            player.game.send("run 1");
    }
    stuck(player, "a battle that never ends");
}
