// Map 3, スレイヤ's town in the forest: his quest for 風のハープ, the tiger ball, the sword on his head,
// the townsfolk, the gate, the inn, the shop and the save point.
#include "events/scripts/scripts.h"

#include "data/saved_state.h"
#include "events/script_kit.h"
#include "events/services.h"

namespace {

constexpr int16_t world_map = 0, home_town = 1;
constexpr int16_t town_entrance_x = 17, town_entrance_y = 29;  // on the world map
constexpr int16_t home_gate_x = 19, home_gate_y = 7;           // this town's twin gate in the home town

constexpr Faces hero{0, 1, 0}, melena{0, 2, 0}, slayer{0, 11, 0}, slayer_bare{0, 12, 0};

constexpr int16_t melena_joined = 11, gate_item = 51, harp = 53, tiger_ball = 54, heart_of_courage = 57,
                  sword_taken = 59;
constexpr int16_t quest_given = 504, reward_given = 509, quest_talk_heard = 537, gate_used = 519;
constexpr int16_t legendary_sword = 5;

// ---- スレイヤ ----

constexpr CommandEntry first_meeting_rows[] = {
    message(slayer, "スレイヤ「おう、旅の者か！", "オレはスレイヤ。", "この町一番の剣士だ！」"),
    message(hero, "ナフタリス「（頭に剣が", "刺さってる・・・）」"),
    message(slayer, "スレイヤ「ん？どうした、", "オレの顔に何かついてるか？」"),
    message(hero, "ナフタリス「い、いえ・・・", "何でもないです」"),
    message(slayer, "スレイヤ「ところで、これを", "見てくれ！タイガーボールだ。", "オレの宝物なんだ」"),
    message(slayer, "スレイヤ「お前の腕を", "試させてもらおう。", "西の洞窟は知っているか？」"),
    message(slayer, "スレイヤ「その奥にある", "風のハープを取ってきたら、", "この玉をお前にやろう！」"),
    message(hero, "ナフタリス「風のハープ・・・", "わかりました、", "行ってきます！」"),
    message(slayer, "スレイヤ「あの洞窟は", "死人の魔物だらけだ。", "気をつけて行けよ！」"),
};
constexpr int meeting_until_the_ball = 5;  // the greeting and his treasure, before the errand
// Met for the first time with the harp already in hand: no errand left to give.
constexpr CommandEntry harp_shown_rows[] = {
    message(hero, "ナフタリス「あの、西の洞窟で", "こんなハープを", "見つけたんですけど・・・」"),
};
constexpr CommandEntry reminder_rows[] = {
    message(slayer, "スレイヤ「風のハープは", "西の洞窟の奥だ。", "まだ見つからんのか？」"),
    message(slayer, "スレイヤ「タイガーボールは", "逃げやしない。", "あせらず行ってこい！」"),
};
constexpr CommandEntry reward_rows[] = {
    message(slayer, "スレイヤ「おお、風のハープ！", "ちょっと弾かせてくれ」"),
    message(no_faces, "ポロロローン♪"),
    message(slayer, "スレイヤ「いい音だ・・・", "満足した！返すぞ」"),
    message(slayer, "スレイヤ「ハープの礼だ。", "オレの宝物をやろう！」"),
    message(no_faces, "タイガーボールを手に入れた"),
    message(slayer, "スレイヤ「ちなみにその玉、", "世界に７億個あるらしい」"),
    message(hero, "ナフタリス「７億個！？", "・・・それ、宝物なんですか？」"),
    message(slayer, "スレイヤ「ワッハッハ！", "数じゃない、", "大事なのは心だ！」"),
};
constexpr CommandEntry after_reward_rows[] = {
    message(slayer, "スレイヤ「タイガーボール、", "大切にしてくれよ」"),
    message(slayer, "スレイヤ「最近どうも", "頭が重くてな。", "肩こりかな？ワッハッハ！」"),
};
// Until ウィン has been met in his fortress, スレイヤ knows where he is.
constexpr int16_t win_duel_won = 505;
constexpr CommandEntry fortress_rumour_rows[] = {
    message(slayer, "スレイヤ「そういえば、", "海沿いの道の先の砦に", "目つきの悪い男がいたぞ」"),
    message(hero, "ナフタリス「それって・・・", "まさか、ウィンか！？」"),
};
constexpr CommandEntry sword_rows[] = {
    message(hero, "ナフタリス「スレイヤさん、", "その頭の剣・・・", "ずっと気になってたんです」"),
    message(slayer, "スレイヤ「頭？剣？", "何のことだ？」"),
    message(hero, "ナフタリス「（勇気の心が", "背中を押してくれる・・・！）」"),
    message(hero, "ナフタリス「ごめんなさい！", "ちょっと失礼します！」"),
    message(slayer_bare, "ズポン！", "伝説の剣を手に入れた"),
    message(hero, "ナフタリス「これが・・・", "伝説の剣！」"),
    message(slayer_bare, "スレイヤ「・・・」"),
    message(hero, "ナフタリス「ス、スレイヤさん？", "大丈夫ですか？」"),
    message(slayer_bare, "スレイヤ「・・・」"),
};
constexpr int pulling_row = 4;
constexpr CommandEntry dazed_rows[] = {
    message(slayer_bare, "スレイヤ「・・・」"),
};
// Without the sword he has no words left, but a promise is a promise.
constexpr CommandEntry dazed_reward_rows[] = {
    message(hero, "ナフタリス「スレイヤさん、", "風のハープを", "持ってきました」"),
    message(slayer_bare, "スレイヤ「・・・」"),
    message(no_faces, "スレイヤは黙って", "タイガーボールを差し出した"),
    message(no_faces, "タイガーボールを手に入れた"),
    message(hero, "ナフタリス「（約束は", "覚えてたんだ・・・）」"),
};

enum class SlayerTalk { FirstMeeting, Reminder, HarpInHand, Reward, DazedReward, AfterReward, Sword, Dazed };

// What スレイヤ has to say, by how far the story has gone. A harp brought home earns its ball
// before anything else, even after the sword is gone, so the ball (which the treasury's miracle
// needs) can never be missed, whichever of the cave and the volcano comes first. He introduces
// himself before anything but the harp, so the sword is never pulled from a stranger.
SlayerTalk slayer_talk() {
    if (flag_is_set(harp) && !flag_is_set(reward_given)) {
        if (flag_is_set(sword_taken)) return SlayerTalk::DazedReward;
        return flag_is_set(quest_given) ? SlayerTalk::Reward : SlayerTalk::HarpInHand;
    }
    if (flag_is_set(sword_taken)) return SlayerTalk::Dazed;
    if (!flag_is_set(quest_given)) return SlayerTalk::FirstMeeting;
    if (flag_is_set(heart_of_courage)) return SlayerTalk::Sword;
    if (flag_is_set(reward_given)) return SlayerTalk::AfterReward;
    return SlayerTalk::Reminder;
}

bool play_reward(int16_t case_number, EventCommand& command, SlayerTalk part) {
    switch (part) {
    case SlayerTalk::HarpInHand:
        return play_in_turn(command, case_number,
                            {Rows{first_meeting_rows, meeting_until_the_ball}, rows_of(harp_shown_rows), rows_of(reward_rows)});
    case SlayerTalk::DazedReward: return play_in_order(command, case_number, dazed_reward_rows);
    default: return play_in_order(command, case_number, reward_rows);
    }
}

void talk_to_slayer(int16_t case_number, EventCommand& command) {
    SlayerTalk part = slayer_talk();
    switch (part) {
    case SlayerTalk::FirstMeeting:
        if (!play_in_order(command, case_number, first_meeting_rows)) set_flag(quest_given);
        break;
    case SlayerTalk::Reminder: play_in_order(command, case_number, reminder_rows); break;
    case SlayerTalk::HarpInHand:
    case SlayerTalk::Reward:
    case SlayerTalk::DazedReward:
        if (play_reward(case_number, command, part)) break;
        set_flag(quest_given);  // nothing is left to ask of the party
        set_flag(tiger_ball);
        set_flag(reward_given);
        break;
    case SlayerTalk::AfterReward:
        if (flag_is_set(win_duel_won))
            play_in_order(command, case_number, after_reward_rows);
        else
            play_in_turn(command, case_number, {rows_of(after_reward_rows), rows_of(fortress_rumour_rows)});
        break;
    case SlayerTalk::Sword:
        if (command.step == pulling_row) play_scene_effect(Effect::Ken);
        if (play_in_order(command, case_number, sword_rows)) break;
        set_flag(sword_taken);
        roster[0].weapon = legendary_sword;
        break;
    case SlayerTalk::Dazed: play_in_order(command, case_number, dazed_rows); break;
    }
}

// メレナ has her doubts about the quest, once, the first time the party passes after it is given.
constexpr CommandEntry quest_talk_rows[] = {
    message(melena, "メレナ「ねえ、あの人の頭、", "剣が刺さってたよね？」"),
    message(hero, "ナフタリス「うん・・・", "本人は気づいてないみたい」"),
    message(melena, "メレナ「タイガーボールなんて", "聞いたことないわ。", "本当に宝物なのかしら」"),
    message(melena, "メレナ「まあいいわ。", "西の洞窟のハープね。", "魔法でガンガン行くわよ！」"),
};

void quest_talk(int16_t case_number, EventCommand& command) {
    // Without メレナ there is nobody to remark on it; the spot waits until she is along.
    if (command.step == 0 && !flag_is_set(melena_joined)) return;
    if (!may_start(command, quest_given, quest_talk_heard)) return;
    if (!play_in_order(command, case_number, quest_talk_rows)) set_flag(quest_talk_heard);
}

// ---- the townsfolk ----

constexpr CommandEntry swordsman_rows[] = {
    message(no_faces, "男「スレイヤさんは強いけど、", "ちょっと抜けてるんだよな」"),
};
constexpr CommandEntry undead_rows[] = {
    message(no_faces, "女「西の洞窟には", "動く死体が出るんですって。", "こわいわねえ」"),
};
constexpr CommandEntry sword_lore_rows[] = {
    message(no_faces, "おばあさん「あの頭の剣かい？", "あれは伝説の剣だって", "うわさだよ」"),
    message(no_faces, "おばあさん「でも、", "誰にも抜けなかったのさ。", "よほどの勇気がいるんだろうね」"),
};
constexpr CommandEntry shield_rows[] = {
    message(no_faces, "女の子「ねえねえ、", "戦士のたてって知ってる？", "守りがかたくなるんだって！」"),
};
constexpr CommandEntry training_rows[] = {
    message(no_faces, "農夫「強い敵にてこずったら、", "町の近くで戦って", "レベルを上げるのが一番だ」"),
};

constexpr Talk townsfolk[] = {
    {5, rows_of(swordsman_rows)}, {6, rows_of(undead_rows)},  {7, rows_of(sword_lore_rows)},
    {8, rows_of(shield_rows)},    {13, rows_of(training_rows)},
};

}  // namespace

int slayer_town_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 0:
    case 1:
    case 2:
    case 3:
        // Back onto the town's entrance; no check follows, so the entrance does not fire again.
        warp_to(command, case_number, world_map, town_entrance_x, town_entrance_y);
        break;
    case 4: talk_to_slayer(case_number, command); break;
    case 9: use_gate(case_number, command, home_gate_x, home_gate_y, gate_used); break;
    case 10: run_inn(case_number, command, town_inn); break;
    case 11: run_shop(case_number, command, warrior_shield_shop); break;
    case 12: run_save_point(case_number, command); break;
    case 14: quest_talk(case_number, command); break;
    default:
        if (case_number < 0)
            end_script(command);
        else
            talk(case_number, command, townsfolk);
        break;
    }
    return 0;
}
