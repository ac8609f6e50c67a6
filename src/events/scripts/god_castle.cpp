// Map 13, ゴッド's castle: his scene with ウィン while the party is away, the chest by the main gate,
// the talks on the way up, the inn and the save point, ゴッド himself and his last words.
#include "events/scripts/scripts.h"

#include "app/scene.h"
#include "data/saved_state.h"
#include "events/script_kit.h"
#include "events/services.h"

namespace {

constexpr int16_t world_map = 0, ending_map = 18;
constexpr Faces hero{0, 1, 0}, melena{0, 2, 0}, win{0, 3, 0}, hermit{0, 4, 0}, win_powered{0, 18, 0}, god{0, 20, 0},
    god_and_win{20, 0, 18};

constexpr int16_t win_withdrew = 506, god_and_win_seen = 507, god_beaten = 560, ending_reached = 561,
                  float_ring = 61;

// Plays the rows, then a warp; true on the call that warps, for the caller to add the scene's effects.
template <int n>
bool play_then_warp(int16_t case_number, EventCommand& command, const CommandEntry (&rows)[n], int16_t map, int16_t x,
                    int16_t y) {
    if (command.step < n) {
        play_in_order(command, case_number, rows);
        return false;
    }
    if (command.step > n) {
        end_script(command);
        return false;
    }
    warp_to(command, case_number, map, x, y);
    return true;
}

// The gates put the party onto their own entrances with no check, so the entrance does not fire again.
constexpr int16_t main_gate = 0, back_gate = 6;
constexpr int16_t main_entrance_x = 6, main_entrance_y = 34, back_entrance_x = 52, back_entrance_y = 56;

void leave(int16_t case_number, EventCommand& command) {
    if (case_number == back_gate)
        warp_to(command, case_number, world_map, back_entrance_x, back_entrance_y);
    else
        warp_to(command, case_number, world_map, main_entrance_x, main_entrance_y);
}

// ---- meanwhile: the party is away, only ゴッド and ウィン are on stage ----

constexpr CommandEntry empowerment_rows[] = {
    message(god, "ゴッド「・・・で？", "おめおめと", "逃げ帰ってきたというわけか」"),
    message(win, "ウィン「も、申し訳ありません", "ゴッド様・・・！」"),
    message(win, "ウィン「ナフタリスのヤツ、", "思ったよりも", "腕を上げていて・・・」"),
    message(god, "ゴッド「言い訳は聞かん。", "・・・と言いたいところだが", "お前にはまだ使い道がある」"),
    message(god, "ゴッド「特別に、私の力を", "少しだけ分けてやろう」"),
    message(god, "ゴッド「ハアァァァッ！！」"),
    message(win_powered, "ウィン「おお・・・！", "力が・・・力が", "みなぎってくる！」"),
    message(win_powered, "ウィン「これなら", "ナフタリスなど", "敵ではない！」"),
    message(god, "ゴッド「北の海峡の砦で", "ナフタリスを待ち受けよ。", "今度こそ仕留めるのだ」"),
    message(god, "ゴッド「期待しているぞ。", "・・・フッフッフ」"),
    message(god_and_win, "「ワーッハッハッハ！！」"),
};
constexpr int16_t fortress_entrance_x = 32, fortress_entrance_y = 36;  // on the world map, where the party left off

void empowerment(int16_t case_number, EventCommand& command) {
    if (!may_start(command, win_withdrew, god_and_win_seen)) return;
    if (!play_then_warp(case_number, command, empowerment_rows, world_map, fortress_entrance_x, fortress_entrance_y))
        return;
    world_state.party_visible = 1;
    set_flag(god_and_win_seen);
    world_state.check_pending = 0;  // the party is back on the fortress's entrance and must not walk in
}

// ---- the chest in the east wing, which is all the main gate leads to ----

constexpr CommandEntry letter_rows[] = {
    message(no_faces, "宝箱の中に", "手紙が入っている・・・"),
    message(no_faces, "残念だったな", "正面の門からは", "私の玉座へは行けないのだ"),
    message(no_faces, "玉座へ続く裏門は", "海の向こうの島にある"),
    message(no_faces, "泳いで来られても困るので", "浮き輪を入れておいた"),
    message(no_faces, "せいぜい溺れないように", "がんばりたまえ", "　　　　　　　ゴッド"),
    message(no_faces, "神の浮き輪を手に入れた", "※海の上を移動できます"),
    message(hero, "ナフタリス「くっ・・・", "バカにしやがって！", "・・・でも、使わせてもらう」"),
};
constexpr int ring_found_row = 5;

void letter_chest(int16_t case_number, EventCommand& command) {
    if (!may_start(command, 0, float_ring)) return;
    if (command.step == ring_found_row) set_flag(float_ring);
    play_in_order(command, case_number, letter_rows);
}

// ---- the talks: a first round on the way up, a second before the throne ----

constexpr CommandEntry melena_first_rows[] = {
    message(melena, "メレナ「いよいよ", "ゴッドの城ね・・・」"),
    message(melena, "メレナ「ねえナフタリス。", "初めて会った時のこと", "覚えてる？」"),
    message(hero, "ナフタリス「うん。", "メレナが長老さんと", "ケンカしてたよね」"),
    message(melena, "メレナ「ケンカじゃないわよ！", "ちょっとした話し合いよ」"),
    message(melena, "メレナ「あの時、あなたが", "一緒に行くって言ってくれて", "本当はうれしかったんだ」"),
    message(melena, "メレナ「・・・さ、行くわよ！", "負けたら承知しないんだから！」"),
};
constexpr CommandEntry win_first_rows[] = {
    message(win, "ウィン「・・・この城に", "来るのは久しぶりだ」"),
    message(hero, "ナフタリス「ウィンは", "ここにいたんだよな」"),
    message(win, "ウィン「ああ。", "強くなりたい一心で", "ゴッドに仕えていた」"),
    message(win, "ウィン「今ならわかる。", "あいつの下にいても", "本当の強さは手に入らん」"),
    message(win, "ウィン「フン、しゃべりすぎた。", "さっさと行くぞ」"),
};
constexpr CommandEntry hermit_first_rows[] = {
    message(hero, "ナフタリス「師匠・・・", "いよいよです」"),
    message(hermit, "男前仙人「・・・・・・」"),
    message(hero, "ナフタリス「教わったこと、", "全部ぶつけてきます！」"),
    message(hermit, "男前仙人「・・・・・・」"),
    message(no_faces, "男前仙人は", "なぜか前髪を整えている・・・"),
    message(hero, "ナフタリス「（師匠・・・", "ゴッドに会うから", "気合いを入れてるのかな）」"),
};
constexpr CommandEntry melena_second_rows[] = {
    message(melena, "メレナ「この先に", "ゴッドがいるのね」"),
    message(melena, "メレナ「回復はあたしに任せて。", "あなたは前だけ見てて」"),
    message(hero, "ナフタリス「ありがとう。", "頼りにしてるよ」"),
    message(melena, "メレナ「お礼は全部", "終わってからでいいわ。", "アイスコーヒーでね」"),
};
constexpr CommandEntry win_second_rows[] = {
    message(win, "ウィン「ゴッドは強い。", "俺がもらった力など", "ほんの一部だった」"),
    message(win, "ウィン「だが、今の俺たちなら", "負けはせん」"),
    message(hero, "ナフタリス「ウィン・・・", "ああ、一緒に勝とう！」"),
    message(win, "ウィン「勘違いするな。", "お前を倒すのは俺だ。", "ゴッドなどに譲るものか」"),
};
constexpr CommandEntry hermit_second_rows[] = {
    message(hermit, "男前仙人「・・・・・・」"),
    message(hero, "ナフタリス「師匠、", "見ていてください」"),
    message(hermit, "男前仙人「・・・・・・」"),
    message(no_faces, "男前仙人が", "親指を立てた気がした"),
};

struct PartyTalk {
    int16_t case_number;
    int16_t member_joined, heard;
    const CommandEntry* rows;
    int count;
};
template <int n>
constexpr PartyTalk talk(int16_t case_number, int16_t member_joined, int16_t heard, const CommandEntry (&rows)[n]) {
    return PartyTalk{case_number, member_joined, heard, rows, n};
}
constexpr int16_t melena_joined = 11, win_joined = 12, hermit_joined = 13;
constexpr PartyTalk talks[] = {
    talk(8, melena_joined, 546, melena_first_rows),   talk(9, win_joined, 547, win_first_rows),
    talk(10, hermit_joined, 548, hermit_first_rows),  talk(11, melena_joined, 549, melena_second_rows),
    talk(12, win_joined, 550, win_second_rows),       talk(13, hermit_joined, 551, hermit_second_rows),
};

void party_talk(const PartyTalk& t, EventCommand& command) {
    if (!may_start(command, t.member_joined, t.heard)) return;
    if (!play_in_order(command, t.case_number, t.rows, t.count)) set_flag(t.heard);
}

// ---- ゴッド ----

constexpr CommandEntry god_rows[] = {
    message(god, "ゴッド「フッフッフ", "よく来たな」"),
    message(god, "ゴッド「私の浮き輪の", "使い心地はどうだった？」"),
    message(hero, "ナフタリス「ゴッド！", "お前の好きにはさせない！」"),
    message(god, "ゴッド「威勢がいいな。", "さすがは、あの男の息子だ」"),
    message(hero, "ナフタリス「あの男・・・？", "父さんのことか！？」"),
    message(god, "ゴッド「知りたければ", "私を倒してみるがいい！」"),
    battle_row(76),
};
constexpr int god_battle_row = 6;

// The flag goes in before the battle: it removes him and brings in his last words.
void god_fight(int16_t case_number, EventCommand& command) {
    if (!may_start(command, 0, god_beaten)) return;
    if (command.step != god_battle_row) {
        play_in_order(command, case_number, god_rows);
        return;
    }
    const CommandEntry& row = god_rows[god_battle_row];
    play_row(command, case_number, row);
    set_flag(god_beaten);
    command.battle_group = row.group;
    world_state.check_pending = 1;
    switch_scene(Scene::Battle);
}

constexpr CommandEntry last_words_rows[] = {
    message(god, "ゴッド「グフッ・・・", "まさか、この私が・・・」"),
    message(god, "ゴッド「ナフタリスよ・・・", "最後に、頼みがある」"),
    message(god, "ゴッド「このビデオレターを", "ロザルに・・・", "渡してくれ・・・」"),
    message(hero, "ナフタリス「やっぱり", "父さんを知ってるのか！？」"),
    message(god, "ゴッド「フッフッフ・・・", "それは見てのお楽しみだ。", "グフッ・・・」"),
    message(god, "ゴッド「ああ、それと・・・", "玉座のクッションは", "なかなか、ふかふかだぞ」"),
    message(god, "ゴッド「それから・・・", "パーマはぬれたまま寝ると", "くずれるから注意しろ・・・」"),
    message(hero, "ナフタリス「・・・・・・」"),
    message(no_faces, "ゴッドは", "やっと息絶えた"),
    message(no_faces, "そして・・・"),
};
constexpr int16_t ending_x = 25, ending_y = 15;

// The hero walks the last stairway alone: the companions' slots are emptied together.
void last_words(int16_t case_number, EventCommand& command) {
    if (!may_start(command, god_beaten, ending_reached)) return;
    if (!play_then_warp(case_number, command, last_words_rows, ending_map, ending_x, ending_y)) return;
    for (int slot = 1; slot <= 3; ++slot) world_state.party[slot] = empty_slot;
    set_flag(ending_reached);
    world_state.check_pending = 1;
}

}  // namespace

int god_castle_events(int16_t case_number, EventCommand& command) {
    if (case_number < 0) {
        end_script(command);
        return 0;
    }
    for (const PartyTalk& t : talks)
        if (t.case_number == case_number) party_talk(t, command);
    switch (case_number) {
    case main_gate:
    case back_gate: leave(case_number, command); break;
    // 1 and 2 are ゴッド and ウィン on stage during the interlude, 14 a brazier: nothing to say.
    case 3: empowerment(case_number, command); break;
    case 4: run_inn(case_number, command, fortress_inn); break;
    case 5: run_save_point(case_number, command); break;
    case 7: letter_chest(case_number, command); break;
    case 15: god_fight(case_number, command); break;
    case 16: last_words(case_number, command); break;
    }
    return 0;
}
