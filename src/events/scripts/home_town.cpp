// Map 1, the home town: the opening, the family and the neighbours, the gates, the inn, the shop and the save point.
#include "events/scripts/scripts.h"

#include "audio/music.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "events/script_kit.h"
#include "events/services.h"

namespace {

constexpr int16_t home_town = 1, world_map = 0;
constexpr int16_t town_entrance_x = 28, town_entrance_y = 28;  // on the world map

constexpr Faces hero{0, 1, 0}, melena{0, 2, 0}, win{0, 3, 0}, alsia{0, 5, 0}, rozal{0, 6, 0}, rozal_stern{0, 7, 0},
    rozal_dazed{0, 9, 0}, rozal_wounded{0, 10, 0}, hero_in_bed{0, 19, 0};

// Flags of the story as this town sees it.
constexpr int16_t melena_joined = 11, gate_item = 51, sword_taken = 59, sword_awakened = 60;
// 517 is tested in fortress_passage.cpp, where it removes the boulder's message and changes the
// stuck man's words. Each script declares the number for itself, so the copies must agree.
constexpr int16_t attack_seen = 500, recovery_seen = 501, departure_seen = 502, spider_seen = 508,
                  passage_opened = 517;

// Plays the rows, then a warp to another spot of this town where the next scene takes over.
template <int n>
void play_then_move(int16_t case_number, EventCommand& command, const CommandEntry (&rows)[n], int16_t x, int16_t y,
                    int16_t flag) {
    // Steps 0 to n-1 are rows, step n is the warp, and a later step ends the script. With the 15
    // rows of attack_rows, steps 0 to 14 play and step 15 warps.
    if (command.step < n) {
        play_in_order(command, case_number, rows);
        return;
    }
    if (command.step > n) {
        end_script(command);
        return;
    }
    warp_to(command, case_number, home_town, x, y);
    // The flag closes this scene and is also what the next one asks for: recovery needs
    // attack_seen, departure needs recovery_seen. Without it the party would arrive and nothing
    // would start.
    set_flag(flag);
    // Asks for the check on the tile just reached, which is how the next scene begins without a
    // key press. leave_town warps without this line for the opposite reason.
    world_state.check_pending = 1;
}

// ---- the opening ----

constexpr CommandEntry attack_rows[] = {
    pause_row(),
    message(win, "ウィン「見つけたぞ、", "ナフタリス！」"),
    message(hero, "ナフタリス「ウィン・・・！", "なぜ町を襲うんだ！」"),
    message(win, "ウィン「フン、理由などいらん。", "貴様の中に眠る力が", "目障りなだけだ」"),
    message(win, "ウィン「町の連中は黙らせた。", "残るは貴様だけだ！」"),
    message(hero, "ナフタリス「くっ・・・", "みんなに手を出すな！」"),
    message(win, "ウィン「弱い、弱すぎる！", "これで終わりだ！」"),
    message(hero, "ナフタリス「（か、体が・・・", "熱い・・・！）」"),
    message(Faces{0, 13, 0}, "「パアァァァァァ！！」"),
    message(win, "ウィン「な、なんだ", "この光は！？」"),
    message(Faces{25, 26, 27}, "ボカーーーン！！"),
    message(win, "ウィン「ぐおっ・・・！", "ちっ、覚えていろ！」"),
    message(no_faces, "ウィンは去っていった"),
    message(hero, "ナフタリス「はぁ・・・", "はぁ・・・", "今のは、いったい・・・」"),
    message(no_faces, "バタッ"),
};
// Index into attack_rows counted from 0, with the opening pause as row 0. Adding or removing a row
// before the blast means moving this number too, as nothing ties the two together.
constexpr int attack_explosion_row = 10;
// The attack ends at the bed, where recovery takes over, and recovery ends at the door, where
// departure takes over. These spots must match where objects 6 and 7 stand on the map.
constexpr int16_t bed_x = 14, bed_y = 13, home_door_x = 14, home_door_y = 16;

void attack(int16_t case_number, EventCommand& command) {
    if (!may_start(command, 0, attack_seen)) return;
    // Row 0 is the pause, so the battle music is already asked for before ウィン's first words.
    if (command.step == 0) play_music("Sound\\Battle01.mid");
    if (command.step == attack_explosion_row) play_scene_effect(Effect::Bago);
    play_then_move(case_number, command, attack_rows, bed_x, bed_y, attack_seen);
}

// Each friend keeps one place in the picture: 15 first, 16 second, 17 third. When one speaks alone
// the other two places are 0, so nobody shifts between the group rows and the single ones.
constexpr Faces three_friends{15, 16, 17};
constexpr CommandEntry recovery_rows[] = {
    message(no_faces, "それから３日後・・・"),
    message(Faces{0, 23, 0}, "ナフタリス「ぐー・・・", "ぐー・・・」"),
    message(hero_in_bed, "ナフタリス「・・・はっ！", "ここは・・・俺の家？」"),
    message(alsia, "アルシア「ナフタリス！", "やっと目を覚ましたのね！", "３日も眠ったままだったのよ」"),
    message(rozal, "ロザル「おお、起きたか！", "まったく、心配させおって」"),
    message(hero_in_bed, "ナフタリス「父さん・・・", "ウィンは？", "町のみんなは無事なの！？」"),
    message(rozal_stern, "ロザル「ああ、お前のおかげで", "ケガ人だけで済んだ。", "あの男も逃げていったよ」"),
    message(alsia, "アルシア「そうそう、あなたの", "お友達から", "ビデオレターが届いてるわよ」"),
    message(three_friends, "「ナフタリスー！", "元気してるかー！」"),
    message(Faces{15, 0, 0}, "ケン「町が襲われたって", "聞いてビックリしたぞ！」"),
    message(Faces{0, 16, 0}, "ミナ「ケガしたんだって？", "早く元気になってね！」"),
    message(Faces{0, 0, 17}, "ゴロー「オレたち、", "遠くから応援してるからな！", "今度メシおごれよ！」"),
    message(three_friends, "「がんばれよーー！！」"),
    message(hero_in_bed, "ナフタリス「みんな・・・", "（ありがとう・・・）」"),
    message(rozal, "ロザル「さあ、体が動くなら", "起きてこい。", "大事な話がある」"),
};

constexpr CommandEntry departure_rows[] = {
    pause_row(),
    message(rozal_stern, "ロザル「ナフタリス。", "あのウィンという男は", "ゴッドの手下らしい」"),
    message(rozal_stern, "ロザル「ゴッドは世界を", "我が物にしようとしておる。", "いずれまた、ここへ来るだろう」"),
    message(hero, "ナフタリス「ゴッド・・・！", "だったら俺が", "こっちから止めに行く！」"),
    message(alsia, "アルシア「そう言うと思ったわ。", "一度決めたら聞かないところ、", "お父さんにそっくり」"),
    message(alsia, "アルシア「気をつけてね。", "つらくなったら、いつでも", "帰ってきていいのよ」"),
    message(rozal, "ロザル「町の外には魔物が出る。", "ケガをしたら宿屋で休め。", "無理はするなよ」"),
    message(hero, "ナフタリス「うん。", "父さん、母さん・・・", "行ってきます！」"),
    message(no_faces, "操作方法", "　方向キーでキャラを", "　移動させることができます"),
    message(no_faces, "人の上に乗って止まるか", "その場で決定キーを押すと", "話をすることができます"),
    message(no_faces, "キャンセルキーを押すと", "メニュー画面が表示されます"),
    message(no_faces, "それではどうぞ"),
};

void departure(int16_t case_number, EventCommand& command) {
    if (!may_start(command, recovery_seen, departure_seen)) return;
    // The last scene of the opening has no warp, so the party stays where it stands. The flag goes
    // in only on the call where play_in_order reports that no row is left.
    if (!play_in_order(command, case_number, departure_rows)) set_flag(departure_seen);
}

// ---- the family ----

constexpr CommandEntry dazed_rozal_rows[] = {
    message(rozal_dazed, "「・・・」"),
};
constexpr CommandEntry sword_rows[] = {
    message(hero, "ナフタリス「父さん、", "伝説の剣を手に入れたよ」"),
    message(rozal_stern, "ロザル「おお、それが・・・！", "実はな、この町には", "古い言い伝えがあってな」"),
    message(rozal_stern, "ロザル「伝説の剣は", "人の頭に刺さることで", "真の力に目覚めるという」"),
    message(hero, "ナフタリス「・・・・・・」"),
    message(rozal, "ロザル「・・・なぜ、", "わしの頭を見る」"),
    message(no_faces, "ナフタリスは", "ロザルの頭に", "伝説の剣を突き立てた"),
    message(rozal_wounded, "ロザル「ギャアアアア！！」"),
    message(Faces{0, 13, 0}, "伝説の剣は", "真の力を解放し", "ロザリエンへと進化した"),
    message(no_faces, "その光を浴びて", "仲間の武器も", "強くなった！"),
    message(rozal_wounded, "ロザル「そ・・・そうか・・・", "よかった・・・な・・・」"),
};
constexpr CommandEntry cheer_after_spider_rows[] = {
    message(rozal_wounded, "ロザル「頭の傷なら平気だ。", "わしのことは気にせず", "行ってこい！」"),
};
// The way west is open now; until the party has been there, ロザル knows who lives there, and what is stuck in his head.
constexpr CommandEntry slayer_rumour_rows[] = {
    message(rozal_wounded, "ロザル「西の森の町には、", "頭に剣が刺さった剣士が", "いるそうだ。痛そうだな」"),
};
constexpr int16_t slayer_met = 504;
constexpr CommandEntry cheer_rows[] = {
    message(rozal, "ロザル「ゴッドの城は遠い。", "あせらず、少しずつ", "力をつけるんだぞ」"),
};

// What ロザリエン's light gives each member, by character number.
constexpr int16_t awakened_weapons[character_count] = {6, 8, 14, 20};

// Goes through the party's slots and not the whole roster, so a member who is not in the party
// keeps the old weapon. The range test comes before either array is indexed, which skips a slot
// without a valid character. The weapon held is overwritten whatever it was: ウィン, character 2 in
// fortress_tower.cpp, gets 14.
void awaken_weapons() {
    for (int slot = 0; slot < party_slots; ++slot) {
        int character = party_character(slot);
        if (character >= 0 && character < character_count) roster[character].weapon = awakened_weapons[character];
    }
}

// The latest stage of the story is tested first. Nothing here clears the earlier flags, so
// sword_taken is still set after the awakening; if it were tested before sword_awakened, the sword
// scene would play again at every talk.
void talk_to_rozal(int16_t case_number, EventCommand& command) {
    if (flag_is_set(sword_awakened)) {
        play_in_order(command, case_number, dazed_rozal_rows);
    } else if (flag_is_set(sword_taken)) {
        // True means rows are still playing. The flags and weapons below wait for the end, so they
        // come once, after the words that announce them.
        if (play_in_order(command, case_number, sword_rows)) return;
        set_flag(sword_awakened);
        // spider_scene will not begin once the sword is in hand, so a party that skipped メレナ's
        // visit has the passage opened here instead. After the visit, setting it again changes
        // nothing.
        set_flag(passage_opened);
        awaken_weapons();
    } else if (flag_is_set(spider_seen) && flag_is_set(slayer_met)) {
        play_in_order(command, case_number, cheer_after_spider_rows);
    } else if (flag_is_set(spider_seen)) {
        play_in_turn(command, case_number, {rows_of(cheer_after_spider_rows), rows_of(slayer_rumour_rows)});
    } else {
        play_in_order(command, case_number, cheer_rows);
    }
}

constexpr CommandEntry alsia_rows[] = {
    message(alsia, "アルシア「ちゃんとごはん", "食べてる？", "無理しちゃダメよ」"),
};

// メレナ's first visit: a poison spider on ロザル's head, and a knife quicker than words.
constexpr CommandEntry spider_rows[] = {
    message(alsia, "アルシア「あら、おかえり。", "そちらのお嬢さんは？」"),
    message(melena, "メレナ「はじめまして！", "メレナです」"),
    message(rozal, "ロザル「ほう、ナフタリスが", "女の子を連れてくるとはな」"),
    message(hero, "ナフタリス「ち、違うよ父さん！", "旅の仲間だって！」"),
    message(melena, "メレナ「・・・あっ！", "おじさま、動かないで！」"),
    message(rozal, "ロザル「ん？どうした？」"),
    message(Faces{0, 24, 0}, "ロザルの頭の上で", "毒グモが眠っている・・・"),
    message(melena, "メレナ「えいっ！！」"),
    message(Faces{0, 14, 0}, "グサッ！！"),
    message(rozal_wounded, "ロザル「ぎゃああああ！！」"),
    message(melena, "メレナ「やった！", "毒グモ退治、完了よ！」"),
    message(hero, "ナフタリス「父さんの頭ごと", "刺さってるけど・・・」"),
    message(rozal_wounded, "ロザル「だ・・・大丈夫だ・・・", "ちょっと痛いだけだ・・・」"),
    message(alsia, "アルシア「あらあら、", "お薬持ってくるわね」"),
    message(no_faces, "どこかが通れるように", "なった気がする・・・"),
};

void spider_scene(int16_t case_number, EventCommand& command) {
    // Once the sword is in hand, the sword scene has this house's stage.
    if (command.step == 0 && flag_is_set(sword_taken)) return;
    // Needs メレナ in the story and plays until spider_seen is set. The sword test above looks at
    // step 0 only, so it can keep the scene from starting but does not cut one short.
    if (!may_start(command, melena_joined, spider_seen)) return;
    if (play_in_order(command, case_number, spider_rows)) return;
    set_flag(passage_opened);
    // Besides closing this scene, spider_seen moves ロザル on from cheer_rows to the words of a man
    // with a wounded head.
    set_flag(spider_seen);
}

// ---- the neighbours ----

constexpr CommandEntry gate_rumour_rows[] = {
    message(no_faces, "男「町の近くの洞窟に", "宝を守る魔物が", "住みついているらしいぜ」"),
    message(no_faces, "男「不思議な扉の宝だそうだ。", "まあ、オレには", "関係ない話だけどな」"),
};
constexpr CommandEntry gate_use_rows[] = {
    message(no_faces, "男「次元の扉を手に入れたのか！", "それがあれば", "各町の扉が使えるぞ」"),
    message(no_faces, "男「一度使った町の扉は", "この町にも現れる。", "行き来が楽になるな」"),
};

constexpr CommandEntry doubting_rows[] = {
    message(no_faces, "女「ウィンを追い払ったって", "本当？あなた、そんなに", "強そうに見えないけど・・・」"),
};
constexpr CommandEntry admiring_rows[] = {
    message(no_faces, "女「たくましくなったわね！", "見違えちゃった」"),
};
constexpr int16_t seasoned_level = 14;  // the level field, one below the level shown

constexpr CommandEntry magician_rumour_rows[] = {
    message(no_faces, "女「魔法使いの町には、", "腕の立つ女の子がいるそうよ。", "仲間になってくれるかもね」"),
};
constexpr CommandEntry magician_met_rows[] = {
    message(no_faces, "女「あら、その子が", "魔法使いの町の女の子？", "かわいい子じゃない！」"),
};
constexpr CommandEntry little_girl_rows[] = {
    message(no_faces, "女の子「お兄ちゃん、", "ピカーッて光ってたよね！", "あれ、もう一回やって！」"),
};
constexpr int16_t wristband_bought = 62;
constexpr CommandEntry old_man_advice_rows[] = {
    message(no_faces, "老人「旅に出る前に、", "道具屋でパワーリストを", "買っておくとよいぞ」"),
};
constexpr CommandEntry old_man_wristband_rows[] = {
    message(no_faces, "老人「おお、パワーリストを", "つけておるな。", "よう似合っとるぞ」"),
};
constexpr CommandEntry old_man_inn_rows[] = {
    message(no_faces, "老人「ケガをしたら宿屋じゃ。", "ひとり５Ｇで", "元気になれるぞい」"),
};

// The old man's advice, until the wristband he speaks of is bought.
void old_man(int16_t case_number, EventCommand& command) {
    Rows first = flag_is_set(wristband_bought) ? rows_of(old_man_wristband_rows) : rows_of(old_man_advice_rows);
    play_in_turn(command, case_number, {first, rows_of(old_man_inn_rows)});
}

// Both lengths are deduced from the arrays, so the two sets may differ in size. The choice is made
// anew on every call, so the condition passed as second should not change while a talk is running.
template <int a, int b>
void either(int16_t case_number, EventCommand& command, bool second, const CommandEntry (&first_rows)[a],
            const CommandEntry (&second_rows)[b]) {
    if (second)
        play_in_order(command, case_number, second_rows);
    else
        play_in_order(command, case_number, first_rows);
}

void neighbour(int16_t case_number, EventCommand& command) {
    if (!may_start(command, attack_seen, 0)) return;
    switch (case_number) {
    case 10: either(case_number, command, flag_is_set(gate_item), gate_rumour_rows, gate_use_rows); break;
    case 11: either(case_number, command, roster[0].level > seasoned_level, doubting_rows, admiring_rows); break;
    case 12: either(case_number, command, flag_is_set(melena_joined), magician_rumour_rows, magician_met_rows); break;
    case 13: play_in_order(command, case_number, little_girl_rows); break;
    case 14: old_man(case_number, command); break;
    }
}

// ---- ways out ----

// Leaves the town for the world map, onto its entrance; no check follows, so the entrance does not fire again.
void leave_town(int16_t case_number, EventCommand& command) {
    warp_to(command, case_number, world_map, town_entrance_x, town_entrance_y);
}

struct Gate {
    int16_t used_once;  // set by the town's own gate; it brings this twin out
    // The town's map number and the tile to land on there.
    int16_t map, x, y;
};
// Gates 16..20 lead back to the towns they came from. No check on arrival: the party lands by the town's gate.
constexpr Gate gates[] = {
    {518, 2, 5, 3}, {519, 3, 3, 3}, {520, 4, 6, 17}, {521, 5, 11, 17}, {522, 6, 17, 8},
};
// The table is indexed by case number less 16, so its order is the order of the objects. Case 19
// gives index 3: flag 521, which hermit_house.cpp calls gate_used, and map 5 at 11, 17.
constexpr int16_t first_gate = 16;

// Expects a case number from 16 to 20, which the switch below ensures. A new gate needs a row at
// the end of the table and a case label as well.
void use_gate(int16_t case_number, EventCommand& command) {
    const Gate& gate = gates[case_number - first_gate];
    if (!may_start(command, gate.used_once, 0)) return;
    warp_to(command, case_number, gate.map, gate.x, gate.y);
}

}  // namespace

int home_town_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 1:
    case 2:
    case 3:
    case 4: leave_town(case_number, command); break;
    case 5: attack(case_number, command); break;
    case 6:
        // Has no function of its own: it waits for attack_seen, plays at the bed and hands over to
        // departure at the door.
        if (may_start(command, attack_seen, recovery_seen))
            play_then_move(case_number, command, recovery_rows, home_door_x, home_door_y, recovery_seen);
        break;
    case 7: departure(case_number, command); break;
    case 8: talk_to_rozal(case_number, command); break;
    // No may_start here, so アルシア has the same words at every stage of the story.
    case 9: play_in_order(command, case_number, alsia_rows); break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14: neighbour(case_number, command); break;
    case 15: spider_scene(case_number, command); break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 20: use_gate(case_number, command); break;
    case 21: run_inn(case_number, command, town_inn); break;
    case 22: run_shop(case_number, command, power_wrist_shop); break;
    case 23: run_save_point(case_number, command); break;
    default:
        // A negative number ends the script. Other numbers without a case, 0 among them, do
        // nothing.
        if (case_number < 0) end_script(command);
        break;
    }
    return 0;
}
