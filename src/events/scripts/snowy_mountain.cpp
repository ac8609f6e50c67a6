// Map 10, the snowy mountain: three ways out, the passage through the ridge, the guardian of 天使の翼
// on the summit, メレナ in the cold and ウィン near the top.
#include "events/scripts/scripts.h"

#include "events/scripts/cave_kit.h"

using namespace cave_kit;

namespace {

// The ways out land beside the world-map entrance (46, 5), never on it: below it from the foot,
// above it from the far side, towards the hermit's house.
constexpr int16_t entrance_x = 46, below_entrance_y = 6, above_entrance_y = 4;

// The two mouths of the passage: each lands beside the other, not on it.
constexpr int16_t snowy_mountain = 10;
constexpr int16_t lower_mouth_x = 26, lower_mouth_y = 26, upper_mouth_x = 21, upper_mouth_y = 4;

constexpr CommandEntry guardian_rows[] = {
    message(no_faces, "アイテム「天使の翼」を", "守る敵出現！"),
    message(no_faces, "「ウニャー！！」"),
    message(hero, "ナフタリス「・・・ネコ？」"),
    battle_row(33),
};
constexpr Guardian wing_guardian{67, rows_of(guardian_rows)};

constexpr CommandEntry cold_rows[] = {
    message(melena, "メレナ「さ、さむい・・・！", "なんでこんなに寒いのよ」"),
    message(hero, "ナフタリス「雪山だからね」"),
    message(melena, "メレナ「そんなこと", "わかってるわよ！」"),
    message(melena, "メレナ「ナフタリス、", "その上着貸して」"),
    message(hero, "ナフタリス「えっ、でも", "そしたら俺が寒い・・・」"),
    message(melena, "メレナ「男の子でしょ。", "がまんしなさい」"),
    message(hero, "ナフタリス「・・・はい」"),
    message(no_faces, "ナフタリスは", "上着を取られた"),
    message(melena, "メレナ「ふふっ、あったかい。", "さ、頂上まで行くわよ！」"),
    message(hero, "ナフタリス「へ・・・", "へっくしょん！」"),
};
constexpr PartyTalk cold_talk{melena_joined, 539, rows_of(cold_rows)};

constexpr CommandEntry summit_rows[] = {
    message(win, "ウィン「・・・頂上は近いな」"),
    message(hero, "ナフタリス「ウィンは仙人に", "会ったことがあるの？」"),
    message(win, "ウィン「いや、ない。", "噂で名前を聞いただけだ」"),
    message(win, "ウィン「男前仙人・・・", "自分で男前と名乗るヤツに", "ろくなヤツはいない」"),
    message(hero, "ナフタリス「はは・・・", "（会ってみれば", "わかるよね）」"),
    message(win, "ウィン「ジジイに鍛えられる", "お前を見物するのが", "今から楽しみだ」"),
};
constexpr PartyTalk summit_talk{win_joined, 540, rows_of(summit_rows)};

}  // namespace

int snowy_mountain_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 0:
    case 2: leave_for_world_map(case_number, command, entrance_x, below_entrance_y); break;
    case 7: leave_for_world_map(case_number, command, entrance_x, above_entrance_y); break;
    case 1: face_guardian(case_number, command, wing_guardian); break;
    case 3:
    case 4: warp_to(command, case_number, snowy_mountain, lower_mouth_x, lower_mouth_y); break;
    case 5:
    case 6: warp_to(command, case_number, snowy_mountain, upper_mouth_x, upper_mouth_y); break;
    case 8:
    case 9: talk_once(case_number, command, cold_talk); break;
    case 10: talk_once(case_number, command, summit_talk); break;
    default:
        if (case_number < 0) end_script(command);
        break;
    }
    return 0;
}
