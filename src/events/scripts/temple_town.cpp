// Map 6, the temple town nearest ゴッド's castle: the elder who knows what comes next, the other sages,
// the townsfolk, the gate, the inn, two shops and the save point.
#include "events/scripts/scripts.h"

#include "data/saved_state.h"
#include "events/script_kit.h"
#include "events/services.h"

namespace {

constexpr int16_t world_map = 0, home_town = 1;
constexpr int16_t town_entrance_x = 27, town_entrance_y = 49;  // on the world map
constexpr int16_t home_gate_x = 22, home_gate_y = 7;           // this town's twin gate in the home town

constexpr int16_t gate_item = 51, heart_of_courage = 57, sword_taken = 59, sword_awakened = 60, gate_used = 522;

// ---- the temple's elder: each part of his counsel waits for the one before it ----

constexpr CommandEntry volcano_rows[] = {
    message(no_faces, "長老「ゴッドを倒すには、", "伝説の剣の力がいる」"),
    message(no_faces, "長老「剣を手にする方法・・・", "北の火山にそのヒントが", "隠されている」"),
};
constexpr CommandEntry courage_rows[] = {
    message(no_faces, "長老「おお、それは勇気の心。", "火山で見つけたのじゃな」"),
    message(no_faces, "長老「伝説の剣は、ある剣士の", "頭に刺さっておる。", "抜くには勇気がいるのじゃ」"),
    message(no_faces, "長老「森の町のスレイヤという", "男を訪ねるがよい」"),
};
constexpr CommandEntry sleeping_sword_rows[] = {
    message(no_faces, "長老「伝説の剣を手にしたか。", "だが、まだ眠っておる」"),
    message(no_faces, "長老「その剣は人の頭に", "刺さることで目覚めるという。", "故郷の者が何か知っておろう」"),
};
constexpr CommandEntry awakened_rows[] = {
    message(no_faces, "長老「ロザリエン・・・", "目覚めた伝説の剣じゃな」"),
    message(no_faces, "長老「じゃが、その前に・・・", "南の荒れ地や沼の奥では", "己の影が待っておるという」"),
    message(no_faces, "長老「影に打ち勝てば、", "さらなる力が得られよう。", "仲間の影もまたしかりじゃ」"),
    message(no_faces, "長老「今こそゴッドの城へ", "向かう時じゃ。", "世界を頼んだぞ」"),
};

Rows counsel() {
    if (flag_is_set(sword_awakened)) return rows_of(awakened_rows);
    if (flag_is_set(sword_taken)) return rows_of(sleeping_sword_rows);
    if (flag_is_set(heart_of_courage)) return rows_of(courage_rows);
    return rows_of(volcano_rows);
}

// ---- the other sages and the townsfolk ----

constexpr CommandEntry prankster_rows[] = {
    message(no_faces, "賢者「ゴッドは昔、", "ただのいたずら好きの", "子供じゃったそうな」"),
    message(no_faces, "賢者「それがなぜ、あのように", "なってしもうたのか・・・」"),
};
constexpr CommandEntry robe_rows[] = {
    message(no_faces, "賢者「王家には光の衣という", "宝が伝わっておる。", "受ける傷を半分にするそうじゃ」"),
};
constexpr CommandEntry float_rows[] = {
    message(no_faces, "賢者「ゴッドの城のどこかに", "海を渡るための宝が", "眠っておるという」"),
};
constexpr CommandEntry angel_wing_rows[] = {
    message(no_faces, "賢者「天使の翼は雪山に", "あると聞く。", "素早さがぐんと上がるそうじゃ」"),
};
constexpr CommandEntry nervous_rows[] = {
    message(no_faces, "男「ここはゴッドの城に", "一番近い町さ。", "みんなビクビクしてるよ」"),
};
constexpr CommandEntry goods_rows[] = {
    message(no_faces, "女「パワーアームは高いけど、", "攻撃力が２０も上がるのよ」"),
    message(no_faces, "女「戦士のよろいなら", "守りもバッチリ。", "２４０００Ｇするけどね」"),
};
constexpr CommandEntry rest_first_rows[] = {
    message(no_faces, "おばあさん「ゴッドの城へ", "行くなら、宿屋で", "しっかり休んでからにおし」"),
};
constexpr CommandEntry cat_rows[] = {
    message(no_faces, "ネコ「ニャーン」"),
    message(no_faces, "（ゴッドの城のほうを", "じっと見つめている・・・）"),
};
constexpr CommandEntry perm_rows[] = {
    message(no_faces, "女の子「ゴッドってね、", "パーマをあててるんだって！", "おしゃれさんなのかな？」"),
};

constexpr Talk townsfolk[] = {
    {4, rows_of(prankster_rows)}, {5, rows_of(robe_rows)},   {6, rows_of(float_rows)},
    {7, rows_of(angel_wing_rows)}, {8, rows_of(nervous_rows)}, {9, rows_of(goods_rows)},
    {10, rows_of(rest_first_rows)}, {11, rows_of(cat_rows)},  {12, rows_of(perm_rows)},
};

}  // namespace

int temple_town_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 0:
    case 1:
    case 2:
        // Back onto the town's entrance; no check follows, so the entrance does not fire again.
        warp_to(command, case_number, world_map, town_entrance_x, town_entrance_y);
        break;
    case 3: {
        Rows rows = counsel();
        play_in_order(command, case_number, rows.rows, rows.count);
        break;
    }
    case 13: use_gate(case_number, command, home_gate_x, home_gate_y, gate_used); break;
    case 14: run_inn(case_number, command, town_inn); break;
    case 15: run_shop(case_number, command, power_arm_shop); break;
    case 16: run_shop(case_number, command, warrior_armour_shop); break;
    case 17: run_save_point(case_number, command); break;
    default:
        if (case_number < 0)
            end_script(command);
        else
            talk(case_number, command, townsfolk);
        break;
    }
    return 0;
}
