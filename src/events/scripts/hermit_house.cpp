// Map 5, 男前仙人's house on the summit: the voice that guards his rooms, his training and his end,
// the grave and his keepsake, the people of the summit, the gate and the save point.
#include "events/scripts/scripts.h"

#include "data/saved_state.h"
#include "events/script_kit.h"
#include "events/services.h"

namespace {

constexpr int16_t world_map = 0, home_town = 1, hermit_house = 5;
constexpr int16_t town_entrance_x = 48, town_entrance_y = 3;  // on the world map
constexpr int16_t home_gate_x = 20, home_gate_y = 7;          // this house's twin gate in the home town
constexpr int16_t training_x = 8, training_y = 9, farewell_x = 8, farewell_y = 8;

constexpr Faces hero{0, 1, 0}, master{0, 22, 0}, master_beyond{0, 4, 0}, explosion{25, 26, 27};

constexpr int16_t gate_item = 51, keepsake = 55;
constexpr int16_t master_met = 512, training_done = 513, master_gone = 514, gate_used = 521;

// The master's gift to the hero's face laser: the strong one gives way to his own.
constexpr int hero_laser_slot = 2;  // the third skill slot
constexpr int16_t strong_face_laser = 68, masters_face_laser = 37;

// Plays the rows, then a warp to another spot of the house where the next scene takes over.
void play_then_move(int16_t case_number, EventCommand& command, Rows scene, int16_t x, int16_t y, int16_t flag) {
    if (command.step < scene.count) {
        play_in_order(command, case_number, scene.rows, scene.count);
        return;
    }
    if (command.step > scene.count) {
        end_script(command);
        return;
    }
    warp_to(command, case_number, hermit_house, x, y);
    set_flag(flag);
    world_state.check_pending = 1;
}

// ---- the voice ----

constexpr CommandEntry forbidding_rows[] = {
    message(no_faces, "（（そ・・・そこへ", "入ってはいかん！！））"),
};

// The party steps back to where it stood; no warp, so nothing else on the map is disturbed.
void forbid(int16_t case_number, EventCommand& command) {
    if (play_in_order(command, case_number, forbidding_rows)) return;
    place_party(hermit_house, world_state.previous_x, world_state.previous_y);
}

// ---- the master ----

constexpr CommandEntry meeting_rows[] = {
    message(master, "男前仙人「ほう、こんな山奥まで", "よく来たのう」"),
    message(master, "男前仙人「わしこそ世界一の", "男前、男前仙人じゃ！", "・・・サインが欲しいか？」"),
    message(hero, "ナフタリス「い、いえ・・・", "俺を鍛えてください！", "ゴッドを倒したいんです」"),
    message(master, "男前仙人「ゴッドか・・・", "あやつの力は本物じゃ」"),
    message(master, "男前仙人「じゃが、わしは", "弟子は取らん主義でな」"),
    message(hero, "ナフタリス「そこをなんとか！", "世界一の男前の仙人様に", "鍛えてほしいんです！」"),
    message(master, "男前仙人「ほう・・・", "世界一の男前、とな？」"),
    message(hero, "ナフタリス「はい！こんな男前、", "見たことがありません！」"),
    message(master, "男前仙人「むふふ・・・", "正直な若者じゃのう」"),
    message(master, "男前仙人「よかろう！", "わしの修行は厳しいぞ。", "ついてまいれ！」"),
};

constexpr CommandEntry training_rows[] = {
    pause_row(),
    message(master, "男前仙人「修行その一！", "鏡の前で、男前の", "ポーズを百回じゃ！」"),
    message(hero, "ナフタリス「それ・・・", "修行なんですか？」"),
    message(master, "男前仙人「バカモン！", "男前の心なくして", "真の強さはないわ！」"),
    message(no_faces, "ナフタリスは", "厳しい修行に耐えた・・・"),
    message(master, "男前仙人「よくぞ耐えた。", "最後に、わしの奥義を", "見せてやろう」"),
    message(master, "男前仙人「これぞ男前の極み！", "ハンサム・・・", "フラーーッシュ！！」"),
    message(master, "男前仙人", "「グッ・・・グハッ！！！」"),
    message(hero, "ナフタリス「し、師匠！？」"),
    message(explosion, "ボカーーーン！！"),
};
constexpr int training_explosion_row = 9;

void training(int16_t case_number, EventCommand& command) {
    if (!may_start(command, master_met, training_done)) return;
    if (command.step == training_explosion_row) play_scene_effect(Effect::Bago);
    play_then_move(case_number, command, rows_of(training_rows), farewell_x, farewell_y, training_done);
}

constexpr CommandEntry farewell_rows[] = {
    message(master, "男前仙人「ぐふっ・・・", "張り切りすぎたわい・・・", "年には勝てんのう」"),
    message(hero, "ナフタリス「師匠、", "しっかりしてください！」"),
    message(master, "男前仙人「ナフタリスよ・・・", "わしの顔は・・・まだ", "男前か・・・？」"),
    message(hero, "ナフタリス「はい・・・", "世界一の男前です・・・」"),
    message(master, "男前仙人「そうか・・・", "ならば・・・", "悔いは・・・ない・・・」"),
    message(no_faces, "男前仙人は", "静かに息を引き取った"),
    message(hero, "ナフタリス「師匠・・・", "あなたのことは", "忘れない・・・」"),
};

void farewell(int16_t case_number, EventCommand& command) {
    if (!may_start(command, training_done, master_gone)) return;
    if (play_in_order(command, case_number, farewell_rows)) return;
    set_flag(master_gone);
    int16_t& laser = roster[0].skills[hero_laser_slot];
    if (laser == strong_face_laser) laser = masters_face_laser;
}

// ---- the grave ----

constexpr CommandEntry keepsake_rows[] = {
    message(no_faces, "師匠の墓がある・・・"),
    message(hero, "ナフタリス「師匠・・・", "俺、必ずゴッドを", "倒してみせます」"),
    message(master_beyond, "（（ナフタリスよ・・・", "墓の前の物を", "持っていくがよい・・・））"),
    message(no_faces, "師匠の形見を手に入れた", "※与えるダメージが", "２倍になります"),
};
constexpr CommandEntry grave_rows[] = {
    message(no_faces, "墓がある"),
    message(hero, "ナフタリス「師匠・・・", "見守っていてください」"),
};

void grave(int16_t case_number, EventCommand& command) {
    if (!may_start(command, master_gone, keepsake)) return;
    if (!play_in_order(command, case_number, keepsake_rows)) set_flag(keepsake);
}

// ---- the people of the summit ----

constexpr CommandEntry disciple_rows[] = {
    message(no_faces, "弟子「師匠は一日の半分、", "鏡を見て過ごしておられる。", "これも修行だそうです」"),
};
constexpr CommandEntry mourning_disciple_rows[] = {
    message(no_faces, "弟子「師匠・・・", "最期まで男前でした・・・」"),
};
constexpr CommandEntry hidden_passage_rows[] = {
    message(no_faces, "商人「南の砦には", "隠し通路があるらしいよ」"),
    message(no_faces, "商人「南の広間の壁に", "柱のくぼみが５つ並んでいて、", "その４つ目の奥だとか」"),
    message(no_faces, "商人「何があるのかは", "知らないけどね。", "お宝だったら山分けだよ！」"),
};
constexpr CommandEntry portrait_rows[] = {
    message(no_faces, "女「仙人様ったら、", "自分の肖像画を１００枚も", "描かせたのよ」"),
};
constexpr CommandEntry miracle_rows[] = {
    message(no_faces, "女「昔話でね、たくさんの", "タイガーボールが光って", "死んだ人が生き返ったって」"),
    message(no_faces, "女「王様の宝物庫には", "山ほどあるらしいけど・・・」"),
};
constexpr CommandEntry pose_rows[] = {
    message(no_faces, "男の子「仙人のおじいちゃん、", "ぼくにも男前のポーズ", "教えてくれたんだ！」"),
};
constexpr CommandEntry missing_master_rows[] = {
    message(no_faces, "男の子「仙人のおじいちゃん、", "どこに行っちゃったの？", "またポーズ教えてほしいのに」"),
};

// Townsfolk: the same words each time, or other words once the story has reached a flag.

constexpr Talk summit_people[] = {
    {4, rows_of(disciple_rows), master_gone, rows_of(mourning_disciple_rows)},
    {5, rows_of(portrait_rows), master_gone, rows_of(miracle_rows)},
    {6, rows_of(pose_rows), master_gone, rows_of(missing_master_rows)},
    {7, rows_of(hidden_passage_rows)},
};

}  // namespace

int hermit_house_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 0:
    case 1:
        // Back onto the house's entrance; no check follows, so the entrance does not fire again.
        warp_to(command, case_number, world_map, town_entrance_x, town_entrance_y);
        break;
    case 2:
    case 3: forbid(case_number, command); break;
    case 8:
        if (may_start(command, 0, master_met))
            play_then_move(case_number, command, rows_of(meeting_rows), training_x, training_y, master_met);
        break;
    case 9: training(case_number, command); break;
    case 10: farewell(case_number, command); break;
    case 11: grave(case_number, command); break;
    case 12:
        if (may_start(command, keepsake, 0)) play_in_order(command, case_number, grave_rows);
        break;
    case 13: use_gate(case_number, command, home_gate_x, home_gate_y, gate_used); break;
    case 14: run_save_point(case_number, command); break;
    default:
        if (case_number < 0)
            end_script(command);
        else
            talk(case_number, command, summit_people);
        break;
    }
    return 0;
}
