// Map 11, the castle's treasury: seven hundred million tiger balls, the miracle that brings
// 男前仙人 back as a silent companion, a guard, four chests and two talks on the way to the hall.
#include "events/scripts/scripts.h"

#include "audio/effects.h"
#include "data/saved_state.h"
#include "events/scripts/cave_kit.h"

#include <iterator>

using namespace cave_kit;

namespace {

constexpr int16_t entrance_x = 44, entrance_y = 28;  // on the world map

// ---- the tiger balls ----

constexpr CommandEntry tiger_ball_rows[] = {
    message(no_faces, "たくさんのタイガーボールが", "置かれている"),
    message(no_faces, "全部で７億個くらい", "ありそうだ"),
};

// Flag numbers. This scene only reads tiger_ball and master_died; play_miracle sets miracle_seen
// when it starts and miracle_ball when it ends.
constexpr int16_t tiger_ball = 54, master_died = 514, miracle_seen = 516, miracle_ball = 58;
constexpr int16_t hermit_character = 3;

// No flag is set after these rows, so the warm ball can be felt again until master_died is set.
constexpr CommandEntry not_yet_rows[] = {
    message(no_faces, "持っているタイガーボールが", "ほんのり温かくなった"),
    message(no_faces, "まだ何も起こらないようだ・・・"),
};

constexpr CommandEntry miracle_rows[] = {
    message(no_faces, "タイガーボールがいきなり", "光りだした"),
    message(hero, "ナフタリス「な、なんだ！？", "ボールが・・・！」"),
    message(no_faces, "７億個の光がひとつに集まり", "天高く昇っていく・・・"),
    message(hermit, "なんと、死んだはずの", "男前仙人がよみがえる", "という奇跡が起こった"),
    message(hero, "ナフタリス「師匠！！", "本当に師匠なんですね！」"),
    message(hermit, "男前仙人「・・・・・・」"),
    message(no_faces, "男前仙人は何も言わない。", "だが、その髪型だけは", "生前よりキマっている・・・"),
    message(hero, "ナフタリス「しゃべれなくても", "いいんです。", "師匠、一緒に行きましょう！」"),
    message(hermit, "男前仙人「・・・・・・」"),
    message(no_faces, "ナフタリスの", "タイガーボールは", "奇跡の玉に変わった"),
    message(no_faces, "※経験値が２倍になります"),
    message(hermit, "男前仙人が仲間になった"),
};
// The sound and the first two flags belong to this row, so it must stay the first one shown.
constexpr int miracle_glow_row = 0;

// Runs once per step. The first step marks the scene as begun, play_in_order then shows the rows,
// and the rewards follow when it has none left.
void play_miracle(int16_t case_number, EventCommand& command) {
    if (command.step == miracle_glow_row) {
        set_flag(miracle_seen);
        set_flag(hermit_joined);
        play_effect(effect(Effect::Kyun));
    }
    // A true result means a row is still being shown, so the lines below run only after the last
    // one has announced the new member.
    if (play_in_order(command, case_number, miracle_rows)) return;
    add_party_member(hermit_character);
    set_flag(miracle_ball);
    world_state.check_pending = 1;
}

// The middle of the hall: nothing without a tiger ball, a warm ball while the master lives,
// and the miracle once he is gone. The miracle's flag, set as it starts, says which is playing.
void hall_middle(int16_t case_number, EventCommand& command) {
    bool starting = command.step == 0;
    // Tested on arrival only: from step 1 on, miracle_seen is already set by the running scene and
    // would cut it short.
    if (starting && (flag_is_set(miracle_seen) || !flag_is_set(tiger_ball))) return;
    // With master_died set, step 0 enters play_miracle, which sets miracle_seen, and that flag
    // alone brings step 1 back here. With the master alive both tests fail at each step, and
    // not_yet_rows plays through.
    if (flag_is_set(miracle_seen) || (starting && flag_is_set(master_died)))
        play_miracle(case_number, command);
    else
        play_in_order(command, case_number, not_yet_rows);
}

// ---- the guard and the chests ----

constexpr CommandEntry guard_rows[] = {
    message(no_faces, "兵士「ここは王様の宝物庫だ。", "王様は珍しい物を", "集めるのがご趣味でな」"),
    message(no_faces, "兵士「南の砦の魔物を倒せば、", "王様がここの宝から", "褒美をくださるそうだぞ」"),
};
constexpr CommandEntry guard_after_reward_rows[] = {
    message(no_faces, "兵士「その光の衣は、", "この宝物庫で一番の宝だ。", "大事に使ってくれよ」"),
};
// Flag 56 decides between the two sets of rows: the guard's hint about the reward first, his words
// about the robe afterwards.
constexpr Speaker guard{56, rows_of(guard_rows), rows_of(guard_after_reward_rows)};

constexpr int16_t first_chest = 21;
// Position matters: case 23 is chests[23 - 21], the 400 G one. The amount stands both as a number
// and in the message, so change the two together.
constexpr GoldChest chests[] = {
    {500, 525, message(no_faces, "５００Ｇ手に入れた")},
    {600, 526, message(no_faces, "６００Ｇ手に入れた")},
    {400, 527, message(no_faces, "４００Ｇ手に入れた")},
    {700, 528, message(no_faces, "７００Ｇ手に入れた")},
};

// ---- on the way to the hall ----

constexpr CommandEntry melena_rows[] = {
    message(melena, "メレナ「ここが王様の", "宝物庫かぁ・・・」"),
    message(melena, "メレナ「ねえ、ちょっとくらい", "持って帰っても", "バレないんじゃない？」"),
    message(hero, "ナフタリス「ダメだよ！", "泥棒になっちゃう！」"),
    message(melena, "メレナ「冗談よ、冗談。", "・・・半分くらいは」"),
    message(hero, "ナフタリス「・・・半分は", "本気なんだね」"),
    message(melena, "メレナ「この奥の広間に", "タイガーボールが", "山ほどあるらしいわよ」"),
};
// Needs melena_joined; 541 is this talk's own flag, apart from the 542 of win_talk.
constexpr PartyTalk melena_talk{melena_joined, 541, rows_of(melena_rows)};

constexpr CommandEntry win_rows[] = {
    message(win, "ウィン「フン、宝物庫か。", "ガラクタばかりだな」"),
    message(hero, "ナフタリス「この奥には", "タイガーボールが", "たくさんあるらしいよ」"),
    message(win, "ウィン「タイガーボール？", "あの何の役にも立たない", "オモチャか」"),
    message(win, "ウィン「・・・だが、", "７億個も集まれば", "何か起こるかもしれんな」"),
    message(hero, "ナフタリス「何かって？」"),
    message(win, "ウィン「知るか！", "ただの勘だ」"),
};
constexpr PartyTalk win_talk{win_joined, 542, rows_of(win_rows)};

}  // namespace

int treasury_maze_events(int16_t case_number, EventCommand& command) {
    if (case_number < 0) {
        end_script(command);
        return 0;
    }
    // Eighteen cases share one text, and it falls silent once miracle_seen is set. The 0 means
    // that no flag is needed first.
    if (case_number >= 2 && case_number <= 19) {
        if (may_start(command, 0, miracle_seen)) play_in_order(command, case_number, tiger_ball_rows);
        return 0;
    }
    // The table's size sets the upper end: 21 + 4 = 25, so 25 is left for the switch. A fifth
    // chest would swallow the case of melena_talk.
    if (case_number >= first_chest && case_number < first_chest + int16_t(std::size(chests))) {
        open_chest(case_number, command, chests[case_number - first_chest]);
        return 0;
    }
    switch (case_number) {
    case 0: leave_for_world_map(case_number, command, entrance_x, entrance_y); break;
    case 1: hall_middle(case_number, command); break;
    case 20: speak(case_number, command, guard); break;
    case 25: talk_once(case_number, command, melena_talk); break;
    case 26: talk_once(case_number, command, win_talk); break;
    }
    return 0;
}
