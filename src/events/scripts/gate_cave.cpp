// Map 7, the cave by the home town: the guardian of 次元の扉, a chest of 50 gold, and the hero's
// first steps alone in a dungeon.
#include "events/scripts/scripts.h"

#include "events/scripts/cave_kit.h"

using namespace cave_kit;

namespace {

constexpr int16_t entrance_x = 26, entrance_y = 25;  // on the world map

constexpr CommandEntry guardian_rows[] = {
    message(no_faces, "アイテム「次元の扉」を", "守る敵出現！"),
    message(no_faces, "「グオオオオ！！」"),
    message(hero, "ナフタリス「で、でかい・・・！", "でも、ここで逃げたら", "ゴッドなんて止められない！」"),
    battle_row(7),
};
// 51 is the number home_town.cpp and hermit_house.cpp call gate_item, and a neighbour at home
// changes his words on it, so it has to change in all of them together.
constexpr Guardian gate_guardian{51, rows_of(guardian_rows)};

// The amount stands twice, as the number 50 and as full-width digits in the message; the text is
// not built from the number, so change both.
constexpr GoldChest chest{50, 523, message(no_faces, "５０Ｇ手に入れた")};

constexpr CommandEntry chest_remark_rows[] = {
    message(hero, "ナフタリス「あっ、あれは", "宝箱かな？」"),
    message(hero, "ナフタリス「こんな洞窟の奥に", "誰が置いたんだろう」"),
    message(hero, "ナフタリス「・・・まあいいか。", "洞窟の宝箱は", "見つけた人のものだよな！」"),
};
constexpr PartyTalk chest_remark{0, 534, rows_of(chest_remark_rows)};

constexpr CommandEntry guardian_remark_rows[] = {
    message(hero, "ナフタリス「・・・この先から", "すごい気配がする」"),
    message(hero, "ナフタリス「何かを守るように", "じっと待ち構えている・・・」"),
    message(hero, "ナフタリス「（ゴクリ）", "父さん、母さん、", "俺、がんばるよ！」"),
};
constexpr PartyTalk guardian_remark{0, 535, rows_of(guardian_remark_rows)};

}  // namespace

int gate_cave_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 0: leave_for_world_map(case_number, command, entrance_x, entrance_y); break;
    case 1: face_guardian(case_number, command, gate_guardian); break;
    case 2: open_chest(case_number, command, chest); break;
    case 3: talk_once(case_number, command, chest_remark); break;
    // Objects 4 and 5 hand over the same guardian_remark with its number 535, so they share one
    // talk; chest_remark has its own number, 534.
    case 4:
    case 5: talk_once(case_number, command, guardian_remark); break;
    default:
        if (case_number < 0) end_script(command);
        break;
    }
    return 0;
}
