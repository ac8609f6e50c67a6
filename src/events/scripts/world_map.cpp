// Map 0, the world map: the entrances, talks on the road, ゴッド's scene with ウィン, and the dark doubles.
#include "events/scripts/scripts.h"

#include "app/scene.h"
#include "data/saved_state.h"
#include "events/script_kit.h"

namespace {

// A place to warp to: the map and the tile on it where the party appears.
struct Arrival {
    int16_t map, x, y;
};

// Entrances 0..16 lead to maps 1..17; entrance 18 is map 13's second door.
constexpr Arrival arrivals[17] = {
    {1, 13, 22}, {2, 7, 29}, {3, 9, 18}, {4, 11, 42}, {5, 8, 21},   {6, 10, 29}, {7, 13, 23},  {8, 13, 18}, {9, 13, 14},
    {10, 0, 0},  {11, 18, 13}, {12, 14, 59}, {13, 11, 16}, {14, 0, 0}, {15, 0, 0},  {16, 0, 0},   {17, 0, 0},
};
// Kept out of the table because map 13 already has its entry there, entrance 12 at (11, 16).
constexpr Arrival second_castle_door = {13, 7, 48};

// Some maps have a door on each side: which one the party uses depends on where it came from.
struct TwoSidedArrival {
    // Matched against the map found in arrivals, so the order of two_sided does not matter.
    int16_t map;
    bool by_rows;  // compare rows (arriving upwards) rather than columns (arriving leftwards)
    // Both must name the same map as the field above, since the whole Arrival is returned.
    Arrival coming_that_way, otherwise;
};

// These five maps are the ones entered as 0, 0 in arrivals. Removing a row here would send the
// party to tile (0, 0) of that map.
constexpr TwoSidedArrival two_sided[] = {
    {10, true, {10, 13, 24}, {10, 29, 10}},
    {14, false, {14, 19, 6}, {14, 3, 6}},
    {15, false, {15, 13, 5}, {15, 3, 5}},
    {16, false, {16, 15, 5}, {16, 3, 8}},
    {17, true, {17, 7, 23}, {17, 7, 3}},
};

// Takes only numbers that is_entrance accepts, because the number is used directly as an index.
Arrival arrival_for(int16_t case_number) {
    // Has to come before the lookup: 18 is past the end of the 17 entries.
    if (case_number == 18) return second_castle_door;
    Arrival fixed = arrivals[case_number];
    for (const TwoSidedArrival& doors : two_sided) {
        if (doors.map != fixed.map) continue;
        // The party stands on the entrance; the tile it came from says which way it was going.
        int16_t here_x = world_state.trail_x[0], here_y = world_state.trail_y[0];
        // For map 10, a party that stood on row 30 and steps up to an entrance on row 29 gives 30
        // > 29 and arrives at (13, 24). Coming from above, or sideways along the row, it arrives
        // at (29, 10), as equal values count as the other way.
        bool that_way = doors.by_rows ? world_state.previous_y > here_y : world_state.previous_x > here_x;
        return that_way ? doors.coming_that_way : doors.otherwise;
    }
    return fixed;
}

// 17 is left out because that case is the scene in ゴッド's castle.
bool is_entrance(int16_t case_number) { return (case_number >= 0 && case_number <= 16) || case_number == 18; }

// ---- the scenes ----

constexpr Faces hero{0, 1, 0}, melena{0, 2, 0}, win{0, 3, 0}, hermit{0, 4, 0};

// While ウィン licks his wounds, the story looks in on ゴッド's castle.
constexpr int16_t win_withdrew = 506, god_and_win_seen = 507;
constexpr Arrival god_hall = {13, 11, 8};
// One row only: meanwhile counts on step 1 being the warp, so a second message would need its step
// numbers moved.
constexpr CommandEntry meanwhile_rows[] = {
    message(no_faces, "その頃・・・"),
};

// Step 0 shows the caption, step 1 moves to the castle, and a later step ends the script.
// god_and_win_seen is only read here, to keep the scene from starting again.
void meanwhile(int16_t case_number, EventCommand& command) {
    if (!may_start(command, win_withdrew, god_and_win_seen)) return;
    if (command.step < 1) {
        play_in_order(command, case_number, meanwhile_rows);
        return;
    }
    if (command.step > 1) {
        end_script(command);
        return;
    }
    warp_to(command, case_number, god_hall.map, god_hall.x, god_hall.y);
    world_state.party_visible = 0;  // only ゴッド and ウィン are on stage
    // Asks for an event check on the new map, so the scene there can begin without a step from the
    // player.
    world_state.check_pending = 1;
}

// Talks on the road: each is heard once, wherever on its stretch of road the party first steps.
constexpr CommandEntry iced_coffee_rows[] = {
    message(melena, "メレナ「ねえナフタリス、", "のど乾かない？」"),
    message(hero, "ナフタリス「うん、ちょっとね」"),
    message(melena, "メレナ「はい、アイスコーヒー。", "町で買っておいたの」"),
    message(hero, "ナフタリス「ありがとう！", "ゴクッ・・・", "・・・ぬるい」"),
    message(melena, "メレナ「歩いてるうちに", "ぬるくなっちゃったのよ。", "文句があるなら返して」"),
    message(hero, "ナフタリス「お、おいしいです」"),
    message(melena, "メレナ「よろしい。", "それと、戦いでＨＰが", "減ったら早めに回復してね」"),
    message(melena, "メレナ「倒れてからじゃ", "遅いんだから」"),
};

constexpr CommandEntry poultice_rows[] = {
    message(hero, "ナフタリス「いてて・・・", "さっきの戦いで", "腰をやっちゃった」"),
    message(melena, "メレナ「しょうがないわね。", "ほら、背中を向けて」"),
    message(melena, "ペタッ"),
    message(hero, "ナフタリス「ひゃっ！", "冷たい！」"),
    message(melena, "メレナ「魔法で冷やした", "特製の湿布よ。", "すぐに良くなるわ」"),
    message(melena, "メレナ「危ないと思ったら", "防御するのも手よ。", "受けるダメージが半分になるわ」"),
    message(hero, "ナフタリス「なるほど・・・", "ありがとう、メレナ」"),
};

constexpr CommandEntry unease_rows[] = {
    message(melena, "メレナ「・・・ねえ」"),
    message(hero, "ナフタリス「どうした？」"),
    message(melena, "メレナ「この辺り、", "空気が重いの。", "ゴッドの城が近いせいかな」"),
    message(melena, "メレナ「・・・ちょっと怖い」"),
    message(hero, "ナフタリス「大丈夫、", "俺がついてる！」"),
    message(melena, "メレナ「・・・ふふっ、", "じゃあ頼りにしてるわよ」"),
    message(melena, "メレナ「この先の敵は強いわ。", "町で装備を整えてから", "進みましょう」"),
};

constexpr CommandEntry fortress_talk_rows[] = {
    message(win, "ウィン「おい、ナフタリス。", "次はどこへ行く気だ」"),
    message(hero, "ナフタリス「うーん・・・", "どこがいいかな」"),
    message(win, "ウィン「フン、頼りないヤツだ。", "南の砦に魔物が住みつき、", "王が手を焼いていると聞く」"),
    message(win, "ウィン「倒せば王から", "褒美が出るかもしれんぞ」"),
    message(melena, "メレナ「ウィンったら、", "意外と親切なのね」"),
    message(win, "ウィン「う、うるさい！", "俺は早く強い敵と", "戦いたいだけだ！」"),
};

constexpr CommandEntry hermit_talk_rows[] = {
    message(win, "ウィン「ゴッドを倒すには、", "今のままでは力不足だ」"),
    message(hero, "ナフタリス「じゃあ、", "どうすればいいんだ？」"),
    message(win, "ウィン「雪山の頂上に", "仙人が住んでいるらしい。", "鍛えてもらうといい」"),
    message(melena, "メレナ「仙人さんかぁ。", "どんな人なんだろう」"),
    message(win, "ウィン「さあな。", "まともなジジイだと", "いいがな」"),
};

// Several neighbouring cases share one talk, so the party can meet the stretch of road at
// different points and still hear it once.
struct RoadTalk {
    // Both ends belong to the range.
    int16_t first_case, last_case;
    int16_t needs, heard;
    Rows rows;
};

// Flag numbers, not character numbers: in power_ups the same two members are characters 1 and 2.
constexpr int16_t melena_joined = 11, win_joined = 12;
// The ranges cover 19 to 33 with no gap or overlap, the same span world_map_events passes on. A
// talk added beyond it needs that test widened too.
constexpr RoadTalk road_talks[] = {
    {19, 21, melena_joined, 529, rows_of(iced_coffee_rows)},
    {22, 24, melena_joined, 530, rows_of(poultice_rows)},
    {25, 28, melena_joined, 531, rows_of(unease_rows)},
    {29, 30, win_joined, 532, rows_of(fortress_talk_rows)},
    {31, 33, win_joined, 533, rows_of(hermit_talk_rows)},
};

// Finds the one talk whose range holds the case, then plays it step by step.
void road_talk(int16_t case_number, EventCommand& command) {
    for (const RoadTalk& talk : road_talks) {
        if (case_number < talk.first_case || case_number > talk.last_case) continue;
        if (!may_start(command, talk.needs, talk.heard)) return;
        // play_in_order returns false when the rows have run out. Setting the flag only then means
        // a talk counts as heard after its last row, not its first.
        if (!play_in_order(command, case_number, talk.rows.rows, talk.rows.count)) set_flag(talk.heard);
        return;
    }
}

// The dark doubles: each member faces his or her own darkness, and wins it over in battle.
constexpr CommandEntry hero_double_rows[] = {
    message(no_faces, "ナフタリスの前に", "もう一人のナフタリスが現れた！"),
    message(hero, "ナフタリス「だ、誰だ！？」"),
    message(hero, "ダークナフタリス「俺はお前だ」"),
    message(hero, "ダークナフタリス「お前の", "心の闇、そのものさ。", "光だけの人間などいない」"),
    message(hero, "ナフタリス「闇だろうと", "なんだろうと・・・", "俺は負けない！」"),
    battle_row(65),
};

constexpr CommandEntry melena_double_rows[] = {
    message(no_faces, "メレナの前に", "もう一人のメレナが現れた！"),
    message(melena, "ダークメレナ「ふふっ、", "あたしはあなたの", "意地悪な心よ」"),
    message(melena, "メレナ「失礼ね！", "あたしはいつだって", "素直でかわいいわよ！」"),
    message(hero, "ナフタリス「（どうかな）」"),
    message(melena, "メレナ「何か言った？」"),
    message(hero, "ナフタリス「いえ、何も」"),
    message(melena, "メレナ「とにかく、", "ニセモノは退治よ！」"),
    battle_row(66),
};

constexpr CommandEntry win_double_rows[] = {
    message(no_faces, "ウィンの前に", "もう一人のウィンが現れた！"),
    message(win, "ダークウィン「よう、裏切り者」"),
    message(win, "ダークウィン「ゴッド様の下で", "最強になるはずだった", "自分を忘れたか？」"),
    message(win, "ウィン「フン、昔の俺か。", "悪いが、今の俺のほうが", "ずっと強い！」"),
    battle_row(67),
};

constexpr CommandEntry hermit_double_rows[] = {
    message(no_faces, "男前仙人の前に", "もう一人の男前仙人が現れた！"),
    message(hermit, "ダーク男前「・・・・・・」"),
    message(hero, "ナフタリス「師匠の姿をした", "ニセモノめ・・・！」"),
    message(hero, "ナフタリス「師匠は何も", "言わないけど、わかるよ。", "一緒に戦おう、師匠！」"),
    battle_row(68),
};

// Ties a member's double to the flag that lets it appear and the flag that marks it beaten.
struct DarkDouble {
    int16_t case_number;
    int16_t member_joined;  // 0: the hero, always there
    int16_t defeated;       // set before the battle; it removes the double and brings its power-up
    Rows meeting;           // ends with the battle
};

// The flags 552 to 555 come back as the first flag of each entry in power_ups; the two tables must
// keep the same pairs. The battle groups at the end of the meetings, 65 to 68, are also among the
// rematch groups in southern_fortress.cpp.
constexpr DarkDouble dark_doubles[] = {
    {34, 0, 552, rows_of(hero_double_rows)},
    {35, melena_joined, 553, rows_of(melena_double_rows)},
    {36, win_joined, 554, rows_of(win_double_rows)},
    {37, 13, 555, rows_of(hermit_double_rows)},
};

// A scripted battle ends the event; the field comes back after the victory and checks at once.
void fight(int16_t case_number, EventCommand& command, const CommandEntry& row, int16_t flag) {
    play_row(command, case_number, row);
    // From here on meet_double turns this double away and power_up accepts its gift, which is what
    // the check after the battle finds.
    set_flag(flag);
    command.battle_group = row.group;
    world_state.check_pending = 1;
    // Comes last, when the group, the flag and the pending check are all in place for the battle
    // and the return from it.
    switch_scene(Scene::Battle);
}

// Plays the meeting row by row and takes over itself at the battle row, because the flag and the
// change of scene belong to that step.
void meet_double(const DarkDouble& rival, EventCommand& command) {
    if (!may_start(command, rival.member_joined, rival.defeated)) return;
    const Rows& meeting = rival.meeting;
    // The bounds are tested before the row is read, as the step may have moved past the last row.
    // In the hero's meeting of six rows, steps 0 to 4 are messages for play_in_order and step 5
    // goes to fight.
    if (command.step >= 0 && command.step < meeting.count && meeting.rows[command.step].type == CommandType::Battle) {
        fight(rival.case_number, command, meeting.rows[command.step], rival.defeated);
        return;
    }
    play_in_order(command, rival.case_number, meeting.rows, meeting.count);
}

// After each victory the double melts into its original, who comes out stronger.
constexpr CommandEntry hero_power_rows[] = {
    message(no_faces, "ダークナフタリスは", "ナフタリスの中に消えていった"),
    message(hero, "ナフタリスはパワーアップした", "※能力が約１．５倍に"),
    message(hero, "フェイスレーザーの威力が", "大きく上がった！"),
};
constexpr CommandEntry melena_power_rows[] = {
    message(no_faces, "ダークメレナは", "メレナの中に消えていった"),
    message(melena, "メレナはパワーアップした", "※能力が約１．５倍に"),
};
constexpr CommandEntry win_power_rows[] = {
    message(no_faces, "ダークウィンは", "ウィンの中に消えていった"),
    message(win, "ウィンはパワーアップした", "※能力が約１．５倍に"),
};
constexpr CommandEntry hermit_power_rows[] = {
    message(no_faces, "ダーク男前は", "男前仙人の中に消えていった"),
    message(hermit, "男前仙人はパワーアップした", "※能力が約１．５倍に"),
};

constexpr int hero_laser_slot = 2;       // the third skill slot
// Replaces whatever skill was in the hero's third slot, in keeping with the last row of
// hero_power_rows.
constexpr int16_t strong_face_laser = 68;

// Links a beaten double to what its original gains: the flags before and after, the member's index
// in roster and the new armour number.
struct PowerUp {
    int16_t case_number;
    int16_t defeated, given;
    int16_t character, armour;
    Rows rows;
};

constexpr PowerUp power_ups[] = {
    {38, 552, 556, 0, 2, rows_of(hero_power_rows)},
    {39, 553, 557, 1, 8, rows_of(melena_power_rows)},
    {40, 554, 558, 2, 14, rows_of(win_power_rows)},
    {41, 555, 559, 3, 20, rows_of(hermit_power_rows)},
};

// Each gift is given once: for the hero, 552 must be set and 556 still clear.
void power_up(const PowerUp& gift, EventCommand& command) {
    if (!may_start(command, gift.defeated, gift.given)) return;
    // While rows remain nothing is changed; the flag and the member's record follow together after
    // the last message.
    if (play_in_order(command, gift.case_number, gift.rows.rows, gift.rows.count)) return;
    set_flag(gift.given);
    // A reference, so the changes below reach the roster itself and not a copy.
    CharacterRecord& member = roster[gift.character];
    member.armor = gift.armour;
    if (gift.character == 0) member.skills[hero_laser_slot] = strong_face_laser;
}

}  // namespace

int world_map_events(int16_t case_number, EventCommand& command) {
    if (case_number < 0) {
        end_script(command);
        return 0;
    }
    // Tested first among the cases that are not negative, so arrival_for never sees a number
    // outside its table.
    if (is_entrance(case_number)) {
        Arrival to = arrival_for(case_number);
        warp_to(command, case_number, to.map, to.x, to.y);
        return 0;
    }
    if (case_number == 17) {
        meanwhile(case_number, command);
        return 0;
    }
    if (case_number >= 19 && case_number <= 33) road_talk(case_number, command);
    // Doubles use cases 34 to 37 and gifts 38 to 41, so no case matches in both loops, and one
    // found in neither does nothing.
    for (const DarkDouble& rival : dark_doubles)
        if (rival.case_number == case_number) meet_double(rival, command);
    for (const PowerUp& gift : power_ups)
        if (gift.case_number == case_number) power_up(gift, command);
    return 0;
}
