// Map 4, the king's castle town: the king and 光の衣, the queen, guards and townsfolk who point to the
// snowy mountain and its hermit, the gate, the secret way behind the throne, the inn and two shops.
#include "events/scripts/scripts.h"

#include "data/saved_state.h"
#include "events/script_kit.h"
#include "events/services.h"

namespace {

// Map numbers, as warp_to expects them.
constexpr int16_t world_map = 0, home_town = 1, secret_dungeon = 19;
constexpr int16_t town_entrance_x = 48, town_entrance_y = 23;  // on the world map
// Must match the twin's place on map 1, since use_gate sets the party down on exactly this tile.
constexpr int16_t home_gate_x = 23, home_gate_y = 7;           // this town's twin gate in the home town
constexpr int16_t below_throne_x = 4, below_throne_y = 14;

// These share one numbering of flags. The robe's flag also records that the king has paid his
// reward, so there is no separate flag for the scene.
constexpr int16_t gate_item = 51, robe_of_light = 56, fortress_cleared = 515, gate_used = 520;

// ---- the king ----

constexpr CommandEntry plea_rows[] = {
    message(no_faces, "王「おお、旅の者よ。", "よくぞ参った」"),
    message(no_faces, "王「実は南の砦に", "恐ろしい魔物が住みつき、", "民が困っておるのじゃ」"),
    message(no_faces, "王「どうか魔物を退治してくれ。", "礼ははずむぞ」"),
};
// The last row announces the robe, but its flag follows on the call after that row. A scene left
// before then starts again from the king's thanks.
constexpr CommandEntry reward_rows[] = {
    message(no_faces, "王「おお、南の砦の魔物を", "倒してくれたか！", "礼を言うぞ」"),
    message(no_faces, "王「これは王家に伝わる宝じゃ。", "受け取ってくれ」"),
    message(no_faces, "光の衣を手に入れた", "※受けるダメージが", "半分になります"),
};
// Played on every later visit, as no flag is set at its end.
constexpr CommandEntry after_reward_rows[] = {
    message(no_faces, "王「光の衣はどうじゃ？", "よく似合っておるぞ」"),
    message(no_faces, "王「ところで、わしの宝物庫を", "見たかね？", "自慢のコレクションじゃ」"),
};

// Tests the latest stage first. The fortress flag is not cleared here, so with the order reversed
// the king would hand over the robe again on each visit.
void talk_to_king(int16_t case_number, EventCommand& command) {
    if (flag_is_set(robe_of_light)) {
        play_in_order(command, case_number, after_reward_rows);
    } else if (flag_is_set(fortress_cleared)) {
        // Steps 0 to 2 play the three rows, and step 3 returns false and sets the flag. Set any
        // earlier, it would send the next call into after_reward_rows in the middle of the scene.
        if (!play_in_order(command, case_number, reward_rows)) set_flag(robe_of_light);
    } else {
        play_in_order(command, case_number, plea_rows);
    }
}

// ---- the queen, the guards and the townsfolk ----

constexpr CommandEntry queen_rows[] = {
    message(no_faces, "王妃「王様は珍しい物を", "集めるのが趣味なの。", "宝物庫はもういっぱいよ」"),
    message(no_faces, "王妃「同じ玉ばかり", "何億個も集めて、", "何が楽しいのかしら」"),
    message(no_faces, "王妃「それに玉座の裏にも", "何か隠しているのよ。", "私にも見せてくれないの」"),
};
constexpr CommandEntry castle_guard_rows[] = {
    message(no_faces, "兵士「ここは王様の城だ。", "くれぐれも失礼のないようにな」"),
};
constexpr CommandEntry blocked_south_rows[] = {
    message(no_faces, "兵士「南の砦の魔物のせいで", "南へ抜けられんのだ。", "誰か退治してくれんものか」"),
};
constexpr CommandEntry open_south_rows[] = {
    message(no_faces, "兵士「南の砦の魔物が", "いなくなったおかげで", "やっと南へ抜けられるぞ」"),
};
constexpr CommandEntry hermit_rumour_rows[] = {
    message(no_faces, "大臣「北の雪山のてっぺんに", "仙人が住んでいるそうです」"),
    message(no_faces, "大臣「なんでも世界一の", "男前なのだとか・・・」"),
};
constexpr CommandEntry flattery_rows[] = {
    message(no_faces, "メイド「雪山の仙人様は", "弟子を取らないんですって。", "でも、ほめると弱いらしいわ」"),
};
constexpr CommandEntry mountain_monsters_rows[] = {
    message(no_faces, "兵士「雪山の魔物は手ごわいぞ。", "ＨＰの回復を忘れずにな」"),
};
// The route is plain text here, not taken from the map data, so a change to the mountain's
// entrance or path needs new words too.
constexpr CommandEntry mountain_way_rows[] = {
    message(no_faces, "兵士「雪山の入り口は", "城の北にある。", "頂上への道は一本だけだ」"),
};
constexpr CommandEntry mirror_gazer_rows[] = {
    message(no_faces, "メイド「仙人様って、一日中", "鏡を見ているそうですよ。", "王妃様といい勝負ですわ」"),
};
// Case 16 until the fortress flag is set; thanks_rows then replaces the table as a whole.
constexpr CommandEntry ashamed_soldier_rows[] = {
    message(no_faces, "兵士「南の砦の魔物には", "わが軍も歯が立たなかった。", "情けない話だ」"),
};
// May be longer than the table it replaces, because each Rows carries its own count.
constexpr CommandEntry thanks_rows[] = {
    message(no_faces, "兵士「南の砦の魔物を", "倒してくれたそうだな！", "心から礼を言うぞ！」"),
    message(no_faces, "兵士「これで南の道も", "また通れるようになる」"),
};
// Describes what case 26 sells, so the words and the shop's goods have to agree.
constexpr CommandEntry glove_rows[] = {
    message(no_faces, "男「パワーグローブは高いが、", "攻撃力がぐっと上がるぞ」"),
};
// The same tie holds between these words and the shop of case 27.
constexpr CommandEntry boots_rows[] = {
    message(no_faces, "女「ウィングブーツを履くと", "足が速くなるのよ。", "先手を取りやすくなるわ」"),
};
constexpr CommandEntry old_rival_rows[] = {
    message(no_faces, "老人「雪山の仙人はな、", "若い頃はわしと同じくらい", "男前じゃった」"),
    message(no_faces, "老人「・・・なんじゃ、", "その目は」"),
};
constexpr CommandEntry view_rows[] = {
    message(no_faces, "女の子「雪山のてっぺんって、", "とってもきれいなんだって！", "いつか行ってみたいな」"),
};
constexpr CommandEntry treasury_rows[] = {
    message(no_faces, "兵士「王様の宝物庫は", "城壁の下にある。", "王様の自慢の場所だ」"),
};
constexpr CommandEntry warm_clothes_rows[] = {
    message(no_faces, "農夫「雪山に登るなら、", "あったかい格好で行けよ。", "オラも昔、鼻が凍ったべ」"),
};
constexpr CommandEntry temple_rows[] = {
    message(no_faces, "学者「ゴッドの城の近くにも", "町があるそうだ。", "賢者の集まる神殿の町だとか」"),
};

// Townsfolk: the same words each time, or other words once the story has reached a flag.

constexpr Talk townsfolk[] = {
    {8, rows_of(queen_rows)},
    {9, rows_of(castle_guard_rows)},
    {10, rows_of(blocked_south_rows), fortress_cleared, rows_of(open_south_rows)},
    {11, rows_of(hermit_rumour_rows)},
    {12, rows_of(flattery_rows)},
    {13, rows_of(mountain_monsters_rows)},
    {14, rows_of(mountain_way_rows)},
    {15, rows_of(mirror_gazer_rows)},
    {16, rows_of(ashamed_soldier_rows), fortress_cleared, rows_of(thanks_rows)},
    {17, rows_of(glove_rows)},
    {18, rows_of(boots_rows)},
    {19, rows_of(old_rival_rows)},
    {20, rows_of(view_rows)},
    {21, rows_of(treasury_rows)},
    {22, rows_of(warm_clothes_rows)},
    {23, rows_of(temple_rows)},
};

// ---- ways out ----

// Down behind the throne; the dungeon's warning plays at the first step there.
void take_secret_way(int16_t case_number, EventCommand& command) {
    // Asks for no check on arrival and sets no flag, so the way can be taken any number of times.
    warp_to(command, case_number, secret_dungeon, below_throne_x, below_throne_y);
}

}  // namespace

// The case is the number of the object touched, and play_row stores it in next_case so that the
// following rows come back to the same branch. Progress within a scene is kept in command.step,
// not here.
int castle_town_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    // Seven exit objects share one destination.
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        // Back onto the town's entrance; no check follows, so the entrance does not fire again.
        warp_to(command, case_number, world_map, town_entrance_x, town_entrance_y);
        break;
    case 7: talk_to_king(case_number, command); break;
    // Without flag 51 nothing plays and the command stays as it was; with it, the warp also sets
    // flag 520.
    case 24: use_gate(case_number, command, home_gate_x, home_gate_y, gate_used); break;
    case 25: run_inn(case_number, command, town_inn); break;
    case 26: run_shop(case_number, command, power_glove_shop); break;
    case 27: run_shop(case_number, command, wing_boots_shop); break;
    case 28: run_save_point(case_number, command); break;
    case 29: take_secret_way(case_number, command); break;
    // Townsfolk hold cases 8 to 23. A number from 30 up matches nobody, and talk then returns
    // false with the command untouched.
    default:
        // A negative case is a request to stop, so it must not reach the search.
        if (case_number < 0)
            end_script(command);
        else
            talk(case_number, command, townsfolk);
        break;
    }
    return 0;
}
