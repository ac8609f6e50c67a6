// Map 18, the ending: the hero walks down the stairway of light past everyone whose story goes on,
// and at its fork chooses his own ending. Both go back to the title; nothing is saved.
#include "events/scripts/scripts.h"

#include "app/scene.h"
#include "data/saved_state.h"
#include "events/script_kit.h"

namespace {

// Each face sits in the middle place, and the 0 on either side draws nothing.
constexpr Faces hero{0, 1, 0}, melena{0, 2, 0}, win{0, 3, 0}, hermit_silent{0, 4, 0}, alsia{0, 5, 0}, rozal{0, 6, 0},
    rozal_stern{0, 7, 0}, rozal_dazed{0, 9, 0}, rozal_wounded{0, 10, 0}, slayer{0, 11, 0}, slayer_bare{0, 12, 0},
    god{0, 20, 0}, hermit{0, 22, 0};

// ---- the epilogues on the stairway ----

constexpr CommandEntry rozal_rows[] = {
    message(no_faces, "ロザルのその後・・・"),
    message(rozal_dazed, "ロザル「・・・」"),
    message(no_faces, "伝説の剣が刺さって以来、", "ロザルはずっと", "上の空だった"),
    message(no_faces, "そして、ある朝・・・"),
    message(rozal_wounded, "ロザル「ギャアアアア！！", "い、痛い！", "頭が痛いぞーー！！」"),
    message(no_faces, "ロザルは正気を取り戻した"),
    message(rozal, "ロザル「・・・はて。", "わしは今まで", "何をしておったのだ？」"),
};
constexpr CommandEntry slayer_rows[] = {
    message(no_faces, "スレイヤのその後・・・"),
    message(slayer_bare, "スレイヤ「頭がスースーする。", "どうも落ち着かん・・・」"),
    message(no_faces, "旅を終えたナフタリスが", "伝説の剣を返しに来た"),
    message(no_faces, "ズポッ！"),
    message(slayer, "スレイヤ「おお・・・これだ！", "この重さだよ！", "やっぱり頭には剣がないとな」"),
    message(no_faces, "伝説の剣は", "スレイヤの頭に戻った"),
};
constexpr CommandEntry hermit_rows[] = {
    message(no_faces, "男前仙人のその後・・・"),
    message(hermit_silent, "男前仙人「・・・・・・」"),
    message(no_faces, "旅を終えた男前仙人は", "自分の墓の前に立っていた"),
    message(hermit, "男前仙人「ナフタリスよ・・・", "よくぞゴッドを倒した」"),
    message(hermit, "男前仙人「これでわしも", "安心して眠れる。", "男前のまま、な」"),
    message(no_faces, "男前仙人は満足そうに笑うと", "静かに墓へ帰っていった"),
    message(no_faces, "墓石にはいつの間にか", "「男前」と", "彫り足されていた"),
};
// The treasure he hears of lies behind the king's throne, where case 29 of the castle town leads
// down.
constexpr CommandEntry win_rows[] = {
    message(no_faces, "ウィンのその後・・・"),
    message(win, "ウィン「ゴッドは倒れた。", "だが、俺の修行は", "まだ終わらん」"),
    message(win, "ウィン「王の玉座の裏に", "とんでもない宝が", "眠っているという噂がある」"),
    message(win, "ウィン「俺はそれを探しに行く。", "ナフタリス、", "次に会う時は勝負だ！」"),
    message(no_faces, "ウィンは王の城へと", "旅立っていった"),
};
// The bicycle ride is what the second ending builds on, and its sound row returns there.
constexpr CommandEntry melena_rows[] = {
    message(no_faces, "メレナのその後・・・"),
    message(melena, "メレナ「さてと、", "あたしもそろそろ", "故郷に帰らなくちゃ」"),
    message(melena, "メレナ「ナフタリス、", "ちゃんとごはん食べるのよ。", "・・・またね！」"),
    message(no_faces, "メレナは自転車に乗って", "故郷へ帰っていった"),
    message(no_faces, "キコキコキコ・・・"),
};
// Its last row, with her still waiting, leads into the ending at home.
constexpr CommandEntry alsia_rows[] = {
    message(no_faces, "アルシアのその後・・・"),
    message(alsia, "アルシア「今日はナフタリスが", "帰ってくる日だから", "ごちそうを作らなくちゃ」"),
    message(alsia, "アルシア「あの子の好きな", "シチューと・・・", "ケーキも焼こうかしら」"),
    message(no_faces, "アルシアは今日も", "ナフタリスの帰りを", "待っている"),
};

struct Epilogue {
    int16_t needs;  // what made this person's story: a companion or an item (0: always)
    int16_t seen;
    const CommandEntry* rows;
    int count;
};
// Takes the table by reference so the count comes from the array itself and follows when rows are
// added.
template <int n>
constexpr Epilogue epilogue(int16_t needs, int16_t seen, const CommandEntry (&rows)[n]) {
    return Epilogue{needs, seen, rows, n};
}
// Objects 0..5 in the order the stairway passes them.
constexpr Epilogue epilogues[] = {
    epilogue(60, 562, rozal_rows), epilogue(59, 563, slayer_rows), epilogue(13, 564, hermit_rows),
    epilogue(12, 565, win_rows),   epilogue(11, 566, melena_rows), epilogue(0, 567, alsia_rows),
};
// Six, which is also the case of the home ending. A seventh epilogue would take case 6 for itself,
// so the endings would have to be renumbered with it.
constexpr int epilogue_count = sizeof epilogues / sizeof epilogues[0];

// Indexes the table directly with the case, so the caller must keep it within 0 to 5.
void play_epilogue(int16_t case_number, EventCommand& command) {
    const Epilogue& story = epilogues[case_number];
    // Checked at step 0 alone, so a story that has begun runs to its end. With flag 11 clear, case
    // 4 returns here and the stairway passes without a word.
    if (command.step == 0 && ((story.needs != 0 && !flag_is_set(story.needs)) || flag_is_set(story.seen))) return;
    // Seen is set once the last row is over, and from then on walking past the same person plays
    // nothing.
    if (!play_in_order(command, case_number, story.rows, story.count)) set_flag(story.seen);
}

// ---- the two endings ----

constexpr CommandEntry home_ending_rows[] = {
    message(no_faces, "ナフタリスのその後・・・"),
    message(hero, "ナフタリス「ただいま！」"),
    message(alsia, "アルシア「おかえりなさい、", "ナフタリス！」"),
    message(rozal, "ロザル「おお、よく帰った！", "・・・ん？", "手に持っているのは何だ？」"),
    message(hero, "ナフタリス「ゴッドから", "父さんあてに", "ビデオレターを預かったんだ」"),
    message(rozal_stern, "ロザル「ゴッドから・・・？", "どれ、見てみるか」"),
    message(god, "ゴッド「やあ、ロザル。", "久しぶりだな。", "子供の頃以来か」"),
    message(god, "ゴッド「覚えているか？", "お前が昼寝している間に", "頭に卵をのせたことを」"),
    message(god, "ゴッド「あれは実は", "毒グモの卵だったのだ」"),
    message(god, "ゴッド「そろそろ孵って", "お前の頭の上で", "昼寝をしている頃だろう」"),
    message(god, "ゴッド「いたずらは", "私の勝ちだな。", "フッフッフ・・・」"),
    message(rozal_wounded, "ロザル「あいつの", "仕業だったのかーー！！」"),
    message(hero, "ナフタリス「（父さんとゴッド、", "幼なじみだったんだ・・・）」"),
    message(alsia, "アルシア「あらあら。", "さあ、ごはんにしましょう」"),
    message(no_faces, "ＴＨＥ　ＥＮＤ", "※タイトル画面に戻るよ"),
};

// Either way he beats her home; the wings only make it easier.
constexpr CommandEntry melena_ending_rows[] = {
    message(no_faces, "メレナが自転車で", "故郷に帰る少し前・・・"),
    message(hero, "ナフタリス「やっぱり、", "このままお別れなんて嫌だ！」"),
    message(no_faces, "ナフタリスは女神の翼で", "メレナの故郷へ飛んだ"),
    message(no_faces, "ナフタリスは近道を", "メレナの故郷まで", "全力で走った"),
    message(no_faces, "キコキコキコ・・・"),
    message(melena, "メレナ「ふう、やっと着いた。", "・・・って、ええっ！？」"),
    message(hero, "ナフタリス「おかえり、メレナ」"),
    message(melena, "メレナ「な、なんであなたが", "先に着いてるのよ！", "３日もこいできたのに！」"),
    message(hero, "ナフタリス「迎えに来たんだ。", "これからもずっと", "一緒にいてほしい」"),
    message(melena, "メレナ「・・・バカ。", "そういうことは", "もっと早く言いなさいよ」"),
    message(melena, "メレナ「・・・うん。", "よろしくね、ナフタリス」"),
    message(no_faces, "そして二人は幸せになった", "めでたしめでたし"),
    message(no_faces, "ＴＨＥ　ＥＮＤ", "※タイトル画面に戻るよ"),
};
// Positions in melena_ending_rows, counted from 0. A row added or removed above them shifts both.
constexpr int by_wings_row = 2, on_foot_row = 3;
// Flag 11 is the one her epilogue needs too, so her story and this ending open together.
constexpr int16_t goddess_wings = 71, melena_joined = 11;

// The reset waits for the call after the last row, so the closing message stays up until the
// player moves on. Until then each call returns early.
template <int n>
void play_ending(int16_t case_number, EventCommand& command, const CommandEntry (&rows)[n]) {
    if (play_in_order(command, case_number, rows)) return;
    new_game_reset();
}

void melena_ending(int16_t case_number, EventCommand& command) {
    // Without her the choice does nothing: the command is left untouched and the reset is not
    // reached.
    if (command.step == 0 && !flag_is_set(melena_joined)) return;
    // Of the two ways there, only the one that fits is shown.
    bool by_wings = flag_is_set(goddess_wings);
    // With the wings, step 2 plays and step 3 is raised to 4. On foot, step 2 is raised to 3,
    // which fits, and 4 follows. One skip is therefore enough, and 12 of the 13 rows are shown.
    // This must come before play_ending, which reads the step to pick the row.
    if ((command.step == by_wings_row && !by_wings) || (command.step == on_foot_row && by_wings)) ++command.step;
    play_ending(case_number, command, melena_ending_rows);
}

}  // namespace

// Cases 0 to 5 are the people on the stairway, 6 and 7 the two ways at the fork; a higher number
// changes nothing.
int ending_events(int16_t case_number, EventCommand& command) {
    // Negative cases have to leave first, since they would pass the test below and index the
    // epilogues out of range.
    if (case_number < 0) {
        end_script(command);
        return 0;
    }
    if (case_number < epilogue_count)
        play_epilogue(case_number, command);
    else if (case_number == 6)
        play_ending(case_number, command, home_ending_rows);
    else if (case_number == 7)
        melena_ending(case_number, command);
    return 0;
}
