// Map 9, the western cave of the undead: the guardian of 風のハープ that スレイヤ asked for,
// a chest of 300 gold, and メレナ learning what lives here.
#include "events/scripts/scripts.h"

#include "events/scripts/cave_kit.h"

using namespace cave_kit;

namespace {

constexpr int16_t entrance_x = 10, entrance_y = 25;  // on the world map

constexpr int16_t wind_harp = 53, quest_remark = 537;
constexpr CommandEntry guardian_rows[] = {
    message(no_faces, "アイテム「風のハープ」を", "守る敵出現！"),
    message(no_faces, "「グオオオオ！！」"),
    message(hero, "ナフタリス「ゾンビの親玉！？", "剣って効くのかな・・・」"),
    battle_row(24),
};
// With the harp in hand メレナ has nothing left to say about スレイヤ's errand in his town.
constexpr Guardian harp_guardian{wind_harp, rows_of(guardian_rows), quest_remark};

constexpr GoldChest chest{300, 524, message(no_faces, "３００Ｇ手に入れた")};

constexpr CommandEntry zombie_rows[] = {
    message(melena, "メレナ「うっ・・・", "なんなの、このにおい」"),
    message(hero, "ナフタリス「この洞窟には", "ゾンビが出るんだって」"),
    message(melena, "メレナ「し、知ってるわよ！", "でも、においまでするなんて", "聞いてないわよ！」"),
    message(hero, "ナフタリス「ゾンビだからね。", "においばかりは", "どうしようもないよ」"),
    message(melena, "メレナ「・・・ねえ、もし", "あたしがゾンビになったら", "どうする？」"),
    message(hero, "ナフタリス「えっ？うーん・・・", "それでも一緒に", "旅をするよ」"),
    message(melena, "メレナ「・・・バカ。", "そこは『絶対にそうはさせない』", "って言うところでしょ」"),
    message(hero, "ナフタリス「あ、そっか」"),
    message(melena, "メレナ「まったくもう・・・", "ほら、さっさと行くわよ！", "ハープは一番奥のはずよ」"),
};
constexpr PartyTalk zombie_talk{melena_joined, 538, rows_of(zombie_rows)};

}  // namespace

int west_cave_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 0: leave_for_world_map(case_number, command, entrance_x, entrance_y); break;
    case 1: face_guardian(case_number, command, harp_guardian); break;
    case 2: open_chest(case_number, command, chest); break;
    case 3:
    case 4:
    case 5:
    case 6: talk_once(case_number, command, zombie_talk); break;
    default:
        if (case_number < 0) end_script(command);
        break;
    }
    return 0;
}
