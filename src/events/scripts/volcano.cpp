// Map 12, the volcano: the flame spirit who gives 勇気の心 and then fights for it, each member's
// words on the climb, and the treasure hunters who dig its slopes.
#include "events/scripts/scripts.h"

#include "events/scripts/cave_kit.h"

#include <iterator>

using namespace cave_kit;

namespace {

constexpr int16_t entrance_x = 24, entrance_y = 43;  // on the world map
// The elder in temple_town.cpp reads the same flag number, 57, to move on to his advice about the
// sword, so the two must agree.
constexpr int16_t brave_heart = 57;

// The spirit hands the heart over first; the fight is its way of seeing whether the party deserves it.
constexpr CommandEntry keeper_rows[] = {
    message(no_faces, "炎の精「よくぞここまで来た、", "勇気ある者たちよ」"),
    message(no_faces, "炎の精「この勇気の心は", "お前たちにこそふさわしい。", "受け取るがよい」"),
    message(no_faces, "勇気の心を手に入れた", "※回復力が２倍になります"),
    message(hero, "ナフタリス「本当ですか！？", "ありがとうございます！」"),
    message(no_faces, "炎の精「・・・では、", "その心が本物かどうか", "確かめさせてもらおう！」"),
    message(hero, "ナフタリス「えっ！？", "くれるんじゃなかったの！？」"),
    message(no_faces, "「グオオオオ！！」"),
    battle_row(51),
};
// The rows must end with the battle row, since the talk leads straight into the fight. The flag is
// the one that also changes what three of the hunters say.
constexpr Guardian keeper{brave_heart, rows_of(keeper_rows)};

// ---- the party on the climb ----

constexpr CommandEntry melena_rows[] = {
    message(melena, "メレナ「あつい・・・", "とけちゃう・・・」"),
    message(hero, "ナフタリス「寒いよりは", "いいんじゃない？」"),
    message(melena, "メレナ「よくないわよ！", "髪はボサボサになるし、", "お化粧は流れるし・・・」"),
    message(melena, "メレナ「そうだ、魔法で", "氷を出すから、", "あなたの頭に乗せといて」"),
    message(hero, "ナフタリス「なんで", "俺の頭に！？」"),
    message(melena, "メレナ「あたしの手が", "冷たくなるからに", "決まってるでしょ」"),
    message(no_faces, "ナフタリスの頭の上で", "氷がどんどん溶けていく・・・"),
};
// The three talks on the climb have separate flags, 543 to 545, so hearing one leaves the others
// to be heard.
constexpr PartyTalk melena_talk{melena_joined, 543, rows_of(melena_rows)};

constexpr CommandEntry win_rows[] = {
    message(win, "ウィン「フン、この程度の暑さ、", "どうということはない」"),
    message(hero, "ナフタリス「でもウィン、", "汗だくだよ」"),
    message(win, "ウィン「これは汗ではない。", "・・・気合いだ」"),
    message(win, "ウィン「頂上の炎の精とやらは", "相当な強さだと聞く。", "俺の獲物だ、手を出すなよ」"),
    message(hero, "ナフタリス「いや、", "みんなで戦おうよ！」"),
};
constexpr PartyTalk win_talk{win_joined, 544, rows_of(win_rows)};

constexpr CommandEntry hermit_rows[] = {
    message(hero, "ナフタリス「師匠、", "暑くないですか？」"),
    message(hermit, "男前仙人「・・・・・・」"),
    message(hero, "ナフタリス「汗ひとつ", "かいていない・・・", "さすが師匠だ！」"),
    message(no_faces, "よく見ると男前仙人の", "髪型だけは", "まったく崩れていない"),
    message(hero, "ナフタリス「師匠に教わった力で", "頂上の敵も", "きっと倒してみせます！」"),
    message(hermit, "男前仙人「・・・・・・」"),
};
// hermit_joined is the flag play_miracle in treasury_maze.cpp sets, so his silence here carries on
// from that scene.
constexpr PartyTalk hermit_talk{hermit_joined, 545, rows_of(hermit_rows)};

// ---- the treasure hunters ----

constexpr CommandEntry camp_merchant_rows[] = {
    message(no_faces, "商人「宝を求めて", "人が集まるから、", "商売になると思ったんだがね」"),
    message(no_faces, "商人「みんな掘るのに夢中で", "何も買ってくれないよ」"),
};
constexpr CommandEntry heart_rumour_rows[] = {
    message(no_faces, "冒険者「この火山の頂上には", "勇気の心という宝が", "眠っているらしい」"),
    message(no_faces, "冒険者「だが、炎の精が", "守っていて、誰も", "手に入れられないんだ」"),
};
constexpr CommandEntry heart_won_rows[] = {
    message(no_faces, "冒険者「勇気の心を", "手に入れたって！？", "あんたら、本物だな」"),
};
constexpr CommandEntry healing_rumour_rows[] = {
    message(no_faces, "冒険者「勇気の心を持つと", "回復の力が", "２倍になるんだってさ」"),
};
constexpr CommandEntry digging_rows[] = {
    message(no_faces, "冒険者「掘っても掘っても", "出てくるのは", "焼けた石ばかりだ・・・」"),
};
constexpr CommandEntry resting_rows[] = {
    message(no_faces, "冒険者「あっちぃ・・・", "水筒の水が", "お湯になっちまった」"),
};
constexpr CommandEntry sword_rumour_rows[] = {
    message(no_faces, "冒険者「昔から言われている。", "勇気の心を持つ者だけが", "伝説の剣を抜けるってな」"),
    message(no_faces, "冒険者「その剣は今、", "スレイヤという男の", "頭に刺さってるそうだ」"),
};
constexpr CommandEntry sword_hint_rows[] = {
    message(no_faces, "冒険者「勇気の心があるなら、", "スレイヤの頭の剣を", "抜いてやったらどうだ？」"),
};
constexpr CommandEntry fortress_rumour_rows[] = {
    message(no_faces, "商人「南の砦に行くなら、", "南の広間の壁を", "よく見てみな」"),
    message(no_faces, "商人「４本目の柱の裏に", "隠し通路があるって噂だ」"),
};
constexpr CommandEntry lava_rows[] = {
    message(no_faces, "冒険者「溶岩に落ちたら", "一巻の終わりだ。", "足元に気をつけな」"),
};
constexpr CommandEntry stranded_merchant_rows[] = {
    message(no_faces, "商人「ここまで登ってくるとは、", "お客さん、物好きだね」"),
    message(no_faces, "商人「え、わしかい？", "わしはただ、", "下りられなくなっただけさ」"),
};
// Foretells the order of keeper_rows, gift first and attack second.
constexpr CommandEntry spirit_warning_rows[] = {
    message(no_faces, "冒険者「この上が頂上だ。", "炎の精は気まぐれでな」"),
    message(no_faces, "冒険者「宝をくれると思ったら", "いきなり襲ってくるぞ。", "気を抜くなよ」"),
};
// Depends on brave_heart like the other changed lines, so that one flag stands for both holding
// the heart and having beaten the spirit.
constexpr CommandEntry spirit_beaten_rows[] = {
    message(no_faces, "冒険者「あの炎の精に", "勝ったのか！", "いやあ、大したもんだ」"),
};

// Cases 1 to 4 lie below this number and belong to the switch in volcano_events.
constexpr int16_t first_hunter = 5;
// An entry's place is its case number less 5: case 10 reaches hunters[5], the sword rumour.
// Inserting one in the middle shifts each hunter after it. Where the flag is 0 there is no second
// set of rows, and the hunter keeps to the first.
constexpr Speaker hunters[] = {
    {0, rows_of(camp_merchant_rows), {}},                        //  5
    {brave_heart, rows_of(heart_rumour_rows), rows_of(heart_won_rows)},  //  6
    {0, rows_of(healing_rumour_rows), {}},                        //  7
    {0, rows_of(digging_rows), {}},                               //  8
    {0, rows_of(resting_rows), {}},                               //  9
    {brave_heart, rows_of(sword_rumour_rows), rows_of(sword_hint_rows)},  // 10
    {0, rows_of(fortress_rumour_rows), {}},                       // 11
    {0, rows_of(lava_rows), {}},                                  // 12
    {0, rows_of(stranded_merchant_rows), {}},                     // 13
    {brave_heart, rows_of(spirit_warning_rows), rows_of(spirit_beaten_rows)},  // 14
};

}  // namespace

int volcano_events(int16_t case_number, EventCommand& command) {
    // Has to be handled apart: a negative number matches neither the hunters' range nor the
    // switch, and the script would not be ended.
    if (case_number < 0) {
        end_script(command);
        return 0;
    }
    // With ten hunters the range is 5 to 14. Both ends are checked before the subtraction, so the
    // index stays within the table.
    if (case_number >= first_hunter && case_number < first_hunter + int16_t(std::size(hunters))) {
        speak(case_number, command, hunters[case_number - first_hunter]);
        return 0;
    }
    // Cases from 15 up find no match here and do nothing.
    switch (case_number) {
    case 0: leave_for_world_map(case_number, command, entrance_x, entrance_y); break;
    case 1: face_guardian(case_number, command, keeper); break;
    case 2: talk_once(case_number, command, melena_talk); break;
    case 3: talk_once(case_number, command, win_talk); break;
    case 4: talk_once(case_number, command, hermit_talk); break;
    }
    return 0;
}
