// Map 17, the southern fortress: the monster the king wants gone, and behind a hidden way the gallery
// of the cast, the keeper who lets old bosses fight again, and the inn.
#include "events/scripts/scripts.h"

#include "app/random.h"
#include "app/scene.h"
#include "data/saved_state.h"
#include "events/script_kit.h"
#include "events/services.h"

namespace {

constexpr int16_t monster_beaten = 515;

// A row above or below the world-map entrance, never on it, so the check on arrival does not walk
// the party back in.
constexpr Tile exits[] = {{47, 25}, {47, 27}};  // object 0 north, object 1 south

void fight(int16_t case_number, EventCommand& command, CommandEntry row) {
    play_row(command, case_number, row);
    command.battle_group = row.group;
    switch_scene(Scene::Battle);
}

constexpr CommandEntry monster_rows[] = {
    message(no_faces, "「ガルルルル・・・！！」"),
    message(no_faces, "行く手を阻む", "敵が現れた！"),
    battle_row(38),
};
constexpr int monster_battle_row = 2;

// The flag goes in before the battle: the monster cannot be fled, so it is beaten once the field is back.
void monster(int16_t case_number, EventCommand& command) {
    if (command.step == 0 && flag_is_set(monster_beaten)) return;
    if (command.step != monster_battle_row) {
        play_in_order(command, case_number, monster_rows);
        return;
    }
    set_flag(monster_beaten);
    world_state.check_pending = 1;
    fight(case_number, command, monster_rows[monster_battle_row]);
}

// ---- the gallery of the cast ----

constexpr Faces hero{0, 1, 0}, melena{0, 2, 0}, win{0, 3, 0}, alsia{0, 5, 0}, rozal{0, 6, 0},
    rozal_wounded{0, 10, 0}, slayer{0, 11, 0}, god{0, 20, 0}, god_permed{0, 21, 0}, hermit{0, 22, 0};

constexpr CommandEntry hero_profile[] = {
    message(hero, "ナフタリス", "１６歳　性別：男"),
    message(hero, "性格", "まっすぐで熱血。", "ちょっとだけ天然"),
    message(hero, "ナフタリス「ゴッドは", "俺が倒す！」"),
};
constexpr CommandEntry melena_profile[] = {
    message(melena, "メレナ", "１５歳　性別：女"),
    message(melena, "性格", "明るくてしっかり者。", "怒らせると誰よりも怖い"),
    message(melena, "メレナ「文句があるなら", "返して」"),
};
constexpr CommandEntry win_profile[] = {
    message(win, "ウィン", "１８歳　性別：男"),
    message(win, "性格", "プライドが高く負けず嫌い。", "実は意外と親切"),
    message(win, "ウィン「勘違いするな。", "お前を倒すのは俺だ」"),
};
constexpr CommandEntry hermit_profile[] = {
    message(hermit, "男前仙人", "年齢不明　性別：男"),
    message(hermit, "性格", "豪快で、自分の顔が", "何より好き"),
    message(hermit, "男前仙人「わしの男前ぶりに", "見とれておるな？」"),
};
constexpr CommandEntry alsia_profile[] = {
    message(alsia, "アルシア", "３９歳　性別：女"),
    message(alsia, "性格", "おっとりしているが芯は強い。", "料理は町いちばん"),
    message(alsia, "アルシア「ちゃんとごはん", "食べてる？」"),
};
constexpr CommandEntry rozal_profile[] = {
    message(rozal, "ロザル", "４２歳　性別：男"),
    message(rozal, "性格", "がんこで心配性。", "なぜか頭によく何かが刺さる"),
    message(rozal_wounded, "ロザル「ギャアアアア！！」"),
};
constexpr CommandEntry slayer_profile[] = {
    message(slayer, "スレイヤ", "３５歳　性別：男"),
    message(slayer, "性格", "頭に伝説の剣が刺さった男。", "本人は気に入っている"),
    message(slayer, "スレイヤ「この剣か？", "物心ついた時から", "ずっと刺さってるんだ」"),
};
constexpr CommandEntry god_profile[] = {
    message(god, "ゴッド", "４２歳　性別：男"),
    message(god, "性格", "自信家でいやみ。", "いたずらが大好き"),
    message(god, "ゴッド「フッフッフ", "よく来たな」"),
    message(god_permed, "知らない間に", "ちゃっかりパーマを", "あてていたりする"),
};

struct Profile {
    const CommandEntry* rows;
    int count;
};
template <int n>
constexpr Profile profile_of(const CommandEntry (&rows)[n]) {
    return Profile{rows, n};
}
// Objects 3..10, one scholar for each of the cast.
constexpr int16_t first_scholar = 3;
constexpr Profile gallery[] = {
    profile_of(hero_profile),  profile_of(melena_profile), profile_of(win_profile),    profile_of(hermit_profile),
    profile_of(alsia_profile), profile_of(rozal_profile),  profile_of(slayer_profile), profile_of(god_profile),
};

void scholar(int16_t case_number, EventCommand& command) {
    const Profile& profile = gallery[case_number - first_scholar];
    play_in_order(command, case_number, profile.rows, profile.count);
}

// ---- the rematch keeper ----

constexpr CommandEntry keeper_rows[] = {
    message(no_faces, "「よくぞ隠し通路を", "見つけましたね。", "ここは強者の集う部屋です」"),
    choice(no_faces, "「私と戦いますか？", "どのボスキャラと戦うかは", "ランダムです」"),
    message(no_faces, "「グオオオオ！！」"),
    battle_row(0),  // the group is drawn when the battle starts
    message(no_faces, "「また、お越しください」"),
};
enum KeeperStep : int16_t { KeeperQuestion = 1, KeeperRoar = 2, KeeperBattle = 3, KeeperNotNow = 4, KeeperDone = 5 };

constexpr int16_t rematch_groups[] = {7, 8, 16, 24, 29, 33, 38, 51, 65, 66, 67, 68};
constexpr int rematch_group_count = sizeof rematch_groups / sizeof rematch_groups[0];
// Map 19's guardians turn up one time in forty each; a later draw overrides an earlier one.
constexpr int16_t rare_groups[] = {86, 87, 88};
constexpr int rare_odds = 40;

int16_t draw_rematch_group() {
    int16_t group = rematch_groups[random_number() % rematch_group_count];
    for (int16_t rare : rare_groups)
        if (random_number() % rare_odds == 0) group = rare;
    return group;
}

// No flag and no check after the fight: the keeper would only ask again at once.
void keeper(int16_t case_number, EventCommand& command) {
    if (command.step == KeeperQuestion) {
        if (command.choice == ChoiceYes)
            command.step = KeeperRoar;
        else if (command.choice == ChoiceNo)
            command.step = KeeperNotNow;
        else {
            fill_command(command, keeper_rows[KeeperQuestion]);
            command.next_case = case_number;
            return;
        }
    }
    if (command.step == KeeperBattle) {
        CommandEntry row = keeper_rows[KeeperBattle];
        row.group = draw_rematch_group();
        fight(case_number, command, row);
        return;
    }
    if (command.step >= KeeperDone) {
        end_script(command);
        return;
    }
    play_row(command, case_number, keeper_rows[command.step]);
}

}  // namespace

int southern_fortress_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 0:
    case 1: leave_beside_entrance(case_number, command, exits[case_number]); break;
    case 2: monster(case_number, command); break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: scholar(case_number, command); break;
    case 11: keeper(case_number, command); break;
    case 12: run_inn(case_number, command, southern_fortress_inn); break;
    default:
        if (case_number < 0) end_script(command);
        break;
    }
    return 0;
}
