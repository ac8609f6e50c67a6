// Map 2, the magicians' town: メレナ's trial and her joining, townsfolk who know their magic, the gate and the inn.
#include "events/scripts/scripts.h"

#include "data/saved_state.h"
#include "events/script_kit.h"
#include "events/services.h"

namespace {

// Answers the event cases of map 2 with conversations, a warp, a gate, an inn stay or a save
// point. The dispatcher at the end hands the special cases to their own calls and the rest to
// talk, which finds the words in the townsfolk table. Progress through a conversation travels in
// the EventCommand from call to call. Story flags tie the parts together: finishing the trial sets
// trial_accepted, which keeps it from starting again and changes what the elder and the girl say.
constexpr int16_t world_map = 0, home_town = 1;
constexpr int16_t town_entrance_x = 36, town_entrance_y = 32;  // on the world map
constexpr int16_t home_gate_x = 21, home_gate_y = 7;           // this town's twin gate in the home town

constexpr Faces hero{0, 1, 0}, melena{0, 2, 0};

// The mirror's 52 is also the number given to the guardian in north_cave.cpp; change one and the
// man of case 4 no longer matches the cave.
constexpr int16_t gate_item = 51, mirror = 52, trial_accepted = 503, gate_used = 518;
constexpr int melena_character = 1;

// ---- メレナ's trial ----

constexpr CommandEntry trial_opening_rows[] = {
    message(melena, "メレナ「だから、一人で", "平気だって言ってるでしょ！」"),
    message(no_faces, "長老「ならん！北の洞窟の", "魔物は見習いの手には負えん。", "相棒を連れて行け」"),
    message(melena, "メレナ「相棒って言っても、", "町のみんなは怖がって", "誰も来てくれないのよ！」"),
    message(hero, "ナフタリス「あの・・・", "何かあったんですか？」"),
    message(melena, "メレナ「・・・誰？あなた」"),
    message(hero, "ナフタリス「ナフタリスです。", "ゴッドを止めるために", "旅をしています」"),
    message(no_faces, "長老「ほう、ゴッドを・・・", "この子はメレナ。", "修行の仕上げの最中でな」"),
    message(no_faces, "長老「北の洞窟から", "魔力の鏡を持ち帰れば", "一人前と認めるのだが・・・」"),
};
constexpr CommandEntry trial_offer_rows[] = {
    message(hero, "ナフタリス「だったら俺が", "一緒に行きます！」"),
    message(melena, "メレナ「えっ、ほんとに！？」"),
    message(no_faces, "長老「うむ、よい目をしておる。", "メレナを頼んだぞ」"),
};
// The party may have been to the northern cave before it came here: the mirror is already in its bag.
constexpr CommandEntry mirror_in_hand_rows[] = {
    message(hero, "ナフタリス「魔力の鏡って・・・", "もしかして、これですか？」"),
    message(no_faces, "長老「な、なんと！", "北の洞窟の魔物を", "倒してきたというのか！？」"),
    message(melena, "メレナ「ちょっと！", "それ、あたしの試験の", "鏡なんですけど！」"),
    message(no_faces, "長老「ふうむ・・・", "ならば最後の修行は", "別のものにしよう」"),
    message(no_faces, "長老「メレナよ、この者と", "旅をして世の中を見てまいれ。", "それを最後の修行とする」"),
    message(hero, "ナフタリス「メレナ、", "俺と一緒に行こう！」"),
};
constexpr CommandEntry trial_closing_rows[] = {
    message(melena, "メレナ「べ、別に", "頼んだわけじゃないけど！", "足は引っぱらないでよね」"),
    message(melena, "メレナ「あたしはメレナ。", "魔法なら任せて！", "よろしくね、ナフタリス」"),
    message(no_faces, "メレナが仲間になった"),
};

void trial(int16_t case_number, EventCommand& command) {
    if (!may_start(command, 0, trial_accepted)) return;
    Rows middle = flag_is_set(mirror) ? rows_of(mirror_in_hand_rows) : rows_of(trial_offer_rows);
    if (play_in_turn(command, case_number, {rows_of(trial_opening_rows), middle, rows_of(trial_closing_rows)})) return;
    set_flag(trial_accepted);
    add_party_member(melena_character);
}

// ---- the townsfolk ----

constexpr CommandEntry north_cave_rows[] = {
    message(no_faces, "男「この町の魔法使いはな、", "一人前になる前に", "北の洞窟へ行くのが習わしだ」"),
    message(no_faces, "男「奥には魔力の鏡があって、", "それを守る魔物がいる。", "生半可な腕じゃ返り討ちだ」"),
    message(no_faces, "男「北の洞窟だぞ！", "気をつけて行って来い」"),
};
// Replaces all three cave rows once flag 52 is set, rather than following them.
constexpr CommandEntry mirror_praise_rows[] = {
    message(no_faces, "男「なにっ、魔力の鏡を", "取ってきただと！？", "たいしたもんだ！」"),
    message(no_faces, "男「その鏡があれば", "魔法で受けるダメージが", "半分で済む。大事にしろよ」"),
};

constexpr CommandEntry elder_worried_rows[] = {
    message(no_faces, "長老「メレナのやつ、", "一人で北の洞窟へ行くと", "言って聞かんのじゃ」"),
    message(no_faces, "長老「あの子の腕は確かじゃが、", "北の洞窟の魔物は手ごわい。", "相棒がおれば安心なのじゃが」"),
};
constexpr CommandEntry elder_trusting_rows[] = {
    message(no_faces, "長老「メレナを頼んだぞ。", "あの子は口は悪いが、", "根は優しい子なのじゃ」"),
};
constexpr CommandEntry elder_proud_rows[] = {
    message(no_faces, "長老「おお、魔力の鏡を", "持ち帰ったか！", "メレナも、これで一人前じゃ」"),
};
// Until the party has been home with her, he sends it there: where the story goes on.
constexpr CommandEntry elder_home_rows[] = {
    message(no_faces, "長老「旅を続ける前に一度、", "家の者に顔を見せてやれ。", "心配しておるじゃろう」"),
};
constexpr int16_t home_visited = 508;

// メレナ's master: worried for her, then trusting the hero, then proud once the mirror is home.
void elder(int16_t case_number, EventCommand& command) {
    if (!flag_is_set(trial_accepted)) {
        play_in_order(command, case_number, elder_worried_rows);
    } else if (!flag_is_set(mirror)) {
        play_in_order(command, case_number, elder_trusting_rows);
    } else {
        Rows next = flag_is_set(home_visited) ? rows_of(elder_trusting_rows) : rows_of(elder_home_rows);
        play_in_turn(command, case_number, {rows_of(elder_proud_rows), next});
    }
}
constexpr CommandEntry skill_uses_rows[] = {
    message(no_faces, "魔法使い「スキルは使うたびに", "回数が減っていくの。", "宿屋で休めば元通りよ」"),
};
constexpr CommandEntry guard_rows[] = {
    message(no_faces, "おばあさん「防御すれば、", "魔法のダメージも半分じゃ。", "覚えておきなされ」"),
    message(no_faces, "おばあさん「しかも防御は", "誰よりも先に構えられる。", "危ない時ほど使うのじゃよ」"),
};
constexpr CommandEntry girl_before_rows[] = {
    message(no_faces, "女の子「メレナお姉ちゃんは", "すっごく強いんだよ！", "怒るともっと強いけど」"),
};
constexpr CommandEntry girl_after_rows[] = {
    message(no_faces, "女の子「お姉ちゃんを", "よろしくね！", "怒らせちゃダメだよ！」"),
};
constexpr CommandEntry school_rows[] = {
    message(no_faces, "先生「ムーンは月の光で", "敵を撃つ魔法です。", "メレナの得意技ですね」"),
    message(no_faces, "先生「回復の魔法なら、", "キャンセルキーのメニューから", "町の外でも使えますよ」"),
};
constexpr CommandEntry speed_rows[] = {
    message(no_faces, "男の子「すばやい敵には", "先に攻撃されちゃうんだ。", "素早さを上げる道具もあるよ！」"),
};
constexpr CommandEntry gatekeeper_rows[] = {
    message(no_faces, "門番「その扉に入れば、", "お前さんの故郷へ", "ひとっ飛びだ」"),
    message(no_faces, "門番「一度通れば、故郷にも", "この町への扉が現れる。", "行き来が楽になるぞ」"),
};

// Townsfolk: the same words each time, or other words once the story has reached a flag.

constexpr Talk townsfolk[] = {
    {4, rows_of(north_cave_rows), mirror, rows_of(mirror_praise_rows)},
    {8, rows_of(skill_uses_rows)},
    {9, rows_of(guard_rows)},
    {10, rows_of(girl_before_rows), trial_accepted, rows_of(girl_after_rows)},
    {11, rows_of(school_rows)},
    {13, rows_of(gatekeeper_rows)},
    {16, rows_of(speed_rows)},
};

}  // namespace

int magicians_town_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 0:
    case 1:
    case 2:
    case 3:
        // Back onto the town's entrance; no check follows, so the entrance does not fire again.
        warp_to(command, case_number, world_map, town_entrance_x, town_entrance_y);
        break;
    case 6: trial(case_number, command); break;
    case 7: elder(case_number, command); break;
    case 12: use_gate(case_number, command, home_gate_x, home_gate_y, gate_used); break;
    case 13:
        if (may_start(command, gate_item, 0)) talk(case_number, command, townsfolk);
        break;
    case 14: run_inn(case_number, command, town_inn); break;
    case 15: run_save_point(case_number, command); break;
    default:
        if (case_number < 0)
            end_script(command);
        else
            talk(case_number, command, townsfolk);
        break;
    }
    return 0;
}
