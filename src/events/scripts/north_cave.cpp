// Map 8, the northern cave: メレナ's trial. The guardian of 魔力の鏡, 軽い羽根 in the low passage,
// and メレナ's thanks on the way in.
#include "events/scripts/scripts.h"

#include "data/saved_state.h"
#include "events/scripts/cave_kit.h"

using namespace cave_kit;

namespace {

constexpr int16_t entrance_x = 35, entrance_y = 20;  // on the world map
constexpr int16_t mirror = 52;

constexpr CommandEntry guardian_rows[] = {
    message(no_faces, "アイテム「魔力の鏡」を", "守る敵出現！"),
    message(no_faces, "「グオオオオ！！」"),
    battle_row(16),
};
constexpr Guardian mirror_guardian{mirror, rows_of(guardian_rows)};

constexpr int16_t light_feather = 65;
constexpr CommandEntry feather_rows[] = {
    message(no_faces, "軽い羽根を手に入れた"),
    message(no_faces, "※全員の素早さ＋５"),
};

// The feather is the party's from its first line: the flag that hides it goes with the message.
void pick_up_feather(int16_t case_number, EventCommand& command) {
    if (!may_start(command, 0, light_feather)) return;
    if (command.step == 0) set_flag(light_feather);
    play_in_order(command, case_number, feather_rows);
}

constexpr CommandEntry thanks_rows[] = {
    message(melena, "メレナ「ねえ、ナフタリス」"),
    message(hero, "ナフタリス「ん？どうしたの？」"),
    message(melena, "メレナ「一緒に来てくれて", "ありがとね。", "一人じゃ町を出られなかったし」"),
    message(hero, "ナフタリス「お礼なんていいよ。", "俺も仲間ができて", "心強いし」"),
    message(melena, "メレナ「ふふっ、言うじゃない。", "じゃあ、ちゃんと", "あたしを守ってよね」"),
    message(melena, "メレナ「・・・あ、でも", "足を引っぱったら", "置いていくから」"),
    message(hero, "ナフタリス「ええっ！？」"),
    message(melena, "メレナ「奥の魔物は", "魔法を使うらしいわ。", "ＨＰには気をつけてね」"),
};
// Her talk stands across the only way to the guardian, so a mirror already held was fetched before
// she joined: the cave she sees is the one he cleared without her.
constexpr CommandEntry cleared_cave_rows[] = {
    message(melena, "メレナ「ここが、あなたが", "魔力の鏡を取ってきた", "洞窟なのね」"),
    message(hero, "ナフタリス「うん。", "奥の魔物は手ごわかったよ」"),
    message(melena, "メレナ「ふーん・・・", "人の試験の鏡を", "先に取っちゃうなんてね」"),
    message(hero, "ナフタリス「ご、ごめん・・・」"),
    message(melena, "メレナ「ふふっ、冗談よ。", "おかげで町を出られたんだし。", "・・・ありがとね」"),
};

void melena_in_the_cave(int16_t case_number, EventCommand& command) {
    Rows rows = flag_is_set(mirror) ? rows_of(cleared_cave_rows) : rows_of(thanks_rows);
    talk_once(case_number, command, PartyTalk{melena_joined, 536, rows});
}

}  // namespace

int north_cave_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 0: leave_for_world_map(case_number, command, entrance_x, entrance_y); break;
    case 1: face_guardian(case_number, command, mirror_guardian); break;
    case 2: pick_up_feather(case_number, command); break;
    case 3:
    case 4: melena_in_the_cave(case_number, command); break;
    default:
        if (case_number < 0) end_script(command);
        break;
    }
    return 0;
}
