// The story as the player walks it, in the orders its flags allow, with the levels it trains to before each boss.
#include "playthrough/route.h"

#include "playthrough/travel.h"

#include <iterator>

namespace {

enum Step {
    GateKeeper, GateChest, MelenaTrial, NorthKeeper, Feather, PoisonSpider, SlayerQuest, FirstDuel, Interlude,
    WestKeeper, WestChest, TigerBall, SecondDuel, Helmet, SnowKeeper, FortressMonster, RobeOfLight, HermitTraining,
    Keepsake, Miracle, TreasuryGold1, TreasuryGold2, TreasuryGold3, TreasuryGold4, VolcanoKeeper, LegendarySword,
    Rozarien, GodsFloat, HeroDouble, MelenaDouble, WinDouble, HermitDouble, LastSave,
};

// Every goal once, whatever the order it is met in.
const Goal goals[] = {
    //   what                                      map object flag  level
    {u8"チカラじまん, keeper of the gate cave",       7,   1,   51,   4},
    {u8"the gate cave's chest",                     7,   2,  523,   0},
    {u8"メレナ's trial",                             2,   6,  503,   0},
    {u8"ゆーぽー, keeper of the northern cave",        8,   1,   52,   7},
    {u8"the light feather",                         8,   2,   65,   0},
    {u8"the poison spider at home",                 1,  15,  508,   0},
    {u8"スレイヤ's quest",                            3,   4,  504,   0},
    {u8"the first duel with ウィン",                  14,  2,  506,   7},
    {u8"meanwhile, at ゴッド's castle",               0,  -1,  507,   0},
    {u8"スケヴァンゾンビ, keeper of the western cave",   9,   1,   53,   9},
    {u8"the western cave's chest",                  9,   2,  524,   0},
    {u8"スレイヤ's tiger ball",                       3,   4,   54,   0},
    {u8"the second duel, and ウィン joins",            16,  3,  511,  11},
    {u8"the warrior's helmet",                      16,  8,   69,   0},
    {u8"うさニャン, keeper of the snowy mountain",       10,  1,   67,  13},
    {u8"ごっそおさん of the southern fortress",          17,  2,  515,  14},
    {u8"the king's robe of light",                  4,   7,   56,   0},
    {u8"the hermit's training",                     5,   8,  514,   0},
    {u8"the master's keepsake",                     5,  11,   55,   0},
    {u8"the miracle of the tiger balls",            11,  1,  516,   0},
    {u8"the treasury's first gold",                 11, 21,  525,   0},
    {u8"the treasury's second gold",                11, 22,  526,   0},
    {u8"the treasury's third gold",                 11, 23,  527,   0},
    {u8"the treasury's fourth gold",                11, 24,  528,   0},
    {u8"レッドラ, keeper of the heart of courage",      12,  1,   57,  18},
    {u8"the legendary sword",                       3,   4,   59,   0},
    {u8"ロザリエン",                                  1,   8,   60,   0},
    {u8"the god's float",                           13,  7,   61,   0},
    {u8"the hero's double",                         0,  34,  556,  21},
    {u8"メレナ's double",                             0,  35,  557,  21},
    {u8"ウィン's double",                             0,  36,  558,  21},
    {u8"the hermit's double",                       0,  37,  559,  21},
    {u8"a save before the last fight",              13,  5,    0,  22},
};
static_assert(std::size(goals) == LastSave + 1);

struct Order {
    const char* name;
    std::vector<Step> steps;
};

// Each order is one a player may walk: the story's own, as its outline and its hints tell it, then
// others the world leaves open, each in the places where it parts from the story's.
const Order orders[] = {
    {"story",
     {GateKeeper, GateChest, MelenaTrial, NorthKeeper, Feather, PoisonSpider, SlayerQuest, WestKeeper, WestChest,
      TigerBall, FirstDuel, Interlude, SecondDuel, FortressMonster, RobeOfLight, HermitTraining, Keepsake, Miracle,
      TreasuryGold1, TreasuryGold2, TreasuryGold3, TreasuryGold4, VolcanoKeeper, LegendarySword, Rozarien, SnowKeeper,
      Helmet, GodsFloat, HeroDouble, MelenaDouble, WinDouble, HermitDouble, LastSave}},
    // ウィン's first duel before the harp.
    {"duel-first",
     {GateKeeper, GateChest, MelenaTrial, NorthKeeper, Feather, PoisonSpider, SlayerQuest, FirstDuel, Interlude,
      WestKeeper, WestChest, TigerBall, SecondDuel, FortressMonster, RobeOfLight, HermitTraining, Keepsake, Miracle,
      TreasuryGold1, TreasuryGold2, TreasuryGold3, TreasuryGold4, VolcanoKeeper, LegendarySword, Rozarien, SnowKeeper,
      Helmet, GodsFloat, HeroDouble, MelenaDouble, WinDouble, HermitDouble, LastSave}},
    // The duel first too, and the helmet and the snowy mountain before the southern fortress.
    {"snow-first",
     {GateKeeper, GateChest, MelenaTrial, NorthKeeper, Feather, PoisonSpider, SlayerQuest, FirstDuel, Interlude,
      WestKeeper, WestChest, TigerBall, SecondDuel, Helmet, SnowKeeper, FortressMonster, RobeOfLight, HermitTraining,
      Keepsake, Miracle, TreasuryGold1, TreasuryGold2, TreasuryGold3, TreasuryGold4, VolcanoKeeper, LegendarySword,
      Rozarien, GodsFloat, HeroDouble, MelenaDouble, WinDouble, HermitDouble, LastSave}},
    // The volcano and the sword before the harp, so スレイヤ gives the ball with the sword already gone.
    {"harp-last",
     {GateKeeper, GateChest, MelenaTrial, NorthKeeper, Feather, PoisonSpider, SlayerQuest, FirstDuel, Interlude,
      SecondDuel, FortressMonster, RobeOfLight, HermitTraining, Keepsake, VolcanoKeeper, LegendarySword, WestKeeper,
      WestChest, TigerBall, Miracle, TreasuryGold1, TreasuryGold2, TreasuryGold3, TreasuryGold4, Rozarien, SnowKeeper,
      Helmet, GodsFloat, HeroDouble, MelenaDouble, WinDouble, HermitDouble, LastSave}},
};

}  // namespace

std::vector<Goal> journey(const std::string& order) {
    std::vector<Goal> walked;
    for (const Order& o : orders)
        if (o.name == order)
            for (Step step : o.steps) walked.push_back(goals[step]);
    return walked;
}

std::string order_names() {
    std::string names;
    for (const Order& o : orders) names += (names.empty() ? "" : ", ") + std::string(o.name);
    return names;
}

// Kept apart from the journey because one test plays it twice, the second time from the save that
// the journey's last goal makes. The first row alone has a level to reach; the rest lie on map 18,
// which go_to_map cannot leave, so they must follow it.
const Goal last_fight[] = {
    {u8"ゴッド",                                      13, 15,  561,  22},
    {u8"ロザル, afterwards",                          18,  0,  562,   0},
    {u8"スレイヤ, afterwards",                         18,  1,  563,   0},
    {u8"the hermit, afterwards",                    18,  2,  564,   0},
    {u8"ウィン, afterwards",                           18,  3,  565,   0},
    {u8"メレナ, afterwards",                           18,  4,  566,   0},
    {u8"アルシア, afterwards",                         18,  5,  567,   0},
};
// The ending's own object is not counted; the test visits it after the last row.
const int last_fight_length = int(std::size(last_fight));

// Prepares the party, goes to the goal and reads its flag to learn whether it came about. Failure
// throws Stuck, so returning means the goal is done.
void reach(Player& player, const Goal& goal) {
    say(player, utf8(goal.what));
    // A visit may end with the flag still unset, so preparation and walk are both repeated, four
    // times at most.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Inns, shops and training ground lie on other maps, and there is no way back from map 18.
        if (goal.map != 18) {
            rest_if_tired(player, false);
            buy_what_we_can(player);
            // Goals out on the world map are met in the south, where ゴッド's castle stands.
            if (goal.level && player.trains) train_to(player, goal.level, goal.map == 0 ? 13 : goal.map);
        }
        // A goal with flag 0 counts as done at any time, so the check before the visit leaves it
        // out; otherwise the save before the last fight would be skipped.
        auto done = [&] { return goal.flag == 0 || has_flag(refresh(player), goal.flag); };
        if (goal.level && goal.object >= 0) approach(player, goal.map, goal.object);  // a boss: met rested
        if (goal.flag != 0 && done()) return;  // a scene on the way was the goal's own
        if (goal.object < 0) {
            go_to_map(player, goal.map);
            see_through(player);
        } else if (!visit(player, goal.map, goal.object) && !done()) {
            // visit is false when the object is gone or hidden, which is a failure only while the
            // flag is unset: a scene on the way may have set it.
            stuck(player, "nothing to find for " + utf8(goal.what));
        }
        if (done()) return;
    }
    stuck(player, "never came about: " + utf8(goal.what));
}
