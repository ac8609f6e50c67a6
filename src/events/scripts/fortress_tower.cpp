// Map 16, the tall fortress: ウィン's second duel and his joining, three captives, 戦士のかぶと,
// and the boulder that keeps the east hall shut until he is one of us.
#include "events/scripts/scripts.h"

#include "app/scene.h"
#include "data/saved_state.h"
#include "events/script_kit.h"

namespace {

constexpr Faces hero{0, 1, 0}, win{0, 3, 0}, win_powered{0, 18, 0};
constexpr int16_t win_withdrew = 506, rematch_won = 510, win_joined_here = 511, warrior_helmet = 69;
constexpr int win_character = 2;

// Beside the world-map entrance, never on it, so the check on arrival does not walk the party back in.
constexpr Tile exits[] = {{30, 12}, {32, 12}};  // object 0 west, object 1 east

constexpr CommandEntry boulder_rows[] = {
    message(no_faces, "ここは通れない", "大きな岩が道をふさいでいる"),
};

// ---- ウィン, with ゴッド's power in him ----

constexpr CommandEntry rematch_rows[] = {
    message(win_powered, "ウィン", "「クックック！」"),
    message(hero, "ナフタリス「ウィン！", "また会ったな！」"),
    message(win_powered, "ウィン「この前の俺と", "同じだと思うなよ。", "ゴッド様に力をもらったのだ」"),
    message(hero, "ナフタリス「何度来ても同じだ！", "俺は負けない！」"),
    message(win_powered, "ウィン「ほざけ！", "今度こそ決着をつけてやる。", "勝負だ！」"),
    battle_row(29),
};
constexpr int rematch_battle_row = 5;

// The flag goes in before the battle: it removes him and brings in the scene after the fight.
void rematch(int16_t case_number, EventCommand& command) {
    if (!may_start(command, win_withdrew, rematch_won)) return;
    if (command.step != rematch_battle_row) {
        play_in_order(command, case_number, rematch_rows);
        return;
    }
    const CommandEntry& row = rematch_rows[rematch_battle_row];
    play_row(command, case_number, row);
    set_flag(rematch_won);
    command.battle_group = row.group;
    world_state.check_pending = 1;
    switch_scene(Scene::Battle);
}

constexpr CommandEntry joining_rows[] = {
    message(win, "ウィン「ぐっ・・・", "ゴッドの力をもらっても", "勝てんとは・・・」"),
    message(hero, "ナフタリス「ウィン、", "お前はなぜ", "ゴッドに従うんだ？」"),
    message(win, "ウィン「・・・強くなるためだ。", "だが、力を借りた俺が", "お前に負けた」"),
    message(win, "ウィン「借り物の力では", "本当の強さは手に入らん。", "そういうことか・・・」"),
    message(win, "ウィン「ナフタリス、", "俺もお前について行く」"),
    message(hero, "ナフタリス「えっ！？」"),
    message(win, "ウィン「勘違いするな。", "お前を倒すのは俺だ。", "それまで死なれては困る」"),
    message(hero, "ナフタリス「・・・ああ！", "よろしくな、ウィン！」"),
    message(no_faces, "ウィンが仲間になった"),
};

void joining(int16_t case_number, EventCommand& command) {
    if (!may_start(command, rematch_won, win_joined_here)) return;
    if (play_in_order(command, case_number, joining_rows)) return;
    set_flag(win_joined_here);  // the boulder goes with it
    add_party_member(win_character);
}

// ---- the captives and the storeroom ----

// Each captive's first words are the same thanks; what follows is theirs.
constexpr CommandEntry first_captive_rows[] = {
    message(no_faces, "「ありがとう」"),
    message(no_faces, "「助けに来てくれたんだな！", "でも気をつけろ。下の広間で", "ウィンという男が待っている」"),
};
constexpr CommandEntry first_captive_after_rows[] = {
    message(no_faces, "「ありがとう」"),
    message(no_faces, "「ウィンを倒したのか！", "・・・え？そいつが仲間に！？", "ど、どうなってるんだ？」"),
};
constexpr CommandEntry second_captive_rows[] = {
    message(no_faces, "「ありがとう」"),
    message(no_faces, "「これでやっと家に帰れるわ。", "近くの物置に、見張りが", "宝物をしまっていたわよ」"),
};
constexpr CommandEntry third_captive_rows[] = {
    message(no_faces, "「ありがとう」"),
    message(no_faces, "「もうダメかと思ったよ。", "東の出口の前の大岩は", "見張りにしか動かせんらしい」"),
};

void captive(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 5:
        if (flag_is_set(win_joined_here))
            play_in_order(command, case_number, first_captive_after_rows);
        else
            play_in_order(command, case_number, first_captive_rows);
        break;
    case 6: play_in_order(command, case_number, second_captive_rows); break;
    case 7: play_in_order(command, case_number, third_captive_rows); break;
    }
}

constexpr CommandEntry helmet_rows[] = {
    message(no_faces, "戦士のかぶとを手に入れた", "※全員の守備力＋８"),
};

void helmet(int16_t case_number, EventCommand& command) {
    if (!may_start(command, 0, warrior_helmet)) return;
    if (command.step == 0) set_flag(warrior_helmet);
    play_in_order(command, case_number, helmet_rows);
}

}  // namespace

int fortress_tower_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 0:
    case 1: leave_beside_entrance(case_number, command, exits[case_number]); break;
    case 2: block_until(case_number, command, win_joined_here, rows_of(boulder_rows)); break;
    case 3: rematch(case_number, command); break;
    case 4: joining(case_number, command); break;
    case 5:
    case 6:
    case 7: captive(case_number, command); break;
    case 8: helmet(case_number, command); break;
    default:
        if (case_number < 0) end_script(command);
        break;
    }
    return 0;
}
