// Map 19, the secret dungeon under the king's throne: a warning on arrival, three seals with their
// guardians, 女神の翼 past the last one, and an inn and a save point for the brave.
#include "events/scripts/scripts.h"

#include "app/scene.h"
#include "data/saved_state.h"
#include "events/script_kit.h"
#include "events/services.h"

namespace {

constexpr Faces hero{0, 1, 0};
constexpr int16_t warning_heard = 571, goddess_wings = 71;

// Back up to the king's castle, onto the secret way behind the throne. No check there: the way
// itself would fire and send the party straight back down.
constexpr int16_t castle_map = 4, throne_x = 12, throne_y = 3;

void leave(int16_t case_number, EventCommand& command) {
    warp_to(command, case_number, castle_map, throne_x, throne_y);
}

constexpr CommandEntry warning_rows[] = {
    message(hero, "ナフタリス「な・・・", "なんだ、ここは・・・」"),
    message(no_faces, "（（よくぞ来た・・・", "ここは玉座の裏に", "隠された試練の地））"),
    message(no_faces, "（（奥には三つの封印と", "それを守る魔物がおる。", "どれもゴッドより強いぞ））"),
    message(no_faces, "（（自信のない者は", "今すぐ引き返すがよい））"),
    message(hero, "ナフタリス「・・・王様、", "自分の城の下に", "何を集めてるんだ・・・」"),
};

void warning(int16_t case_number, EventCommand& command) {
    if (command.step == 0 && flag_is_set(warning_heard)) return;
    if (!play_in_order(command, case_number, warning_rows)) set_flag(warning_heard);
}

// ---- the seals and their guardians ----

constexpr CommandEntry seal_rows[] = {
    message(no_faces, "ここは通れない", "不思議な封印が道をふさいでいる"),
};

constexpr CommandEntry first_guardian_rows[] = {
    message(no_faces, "第一の封印を守る者が", "目を覚ました！"),
    message(no_faces, "「グオオオオ！！」"),
    battle_row(86),
};
constexpr CommandEntry second_guardian_rows[] = {
    message(no_faces, "第二の封印を守る者が", "目を覚ました！"),
    message(no_faces, "「グオオオオ！！」"),
    battle_row(87),
};
constexpr CommandEntry last_guardian_rows[] = {
    message(no_faces, "最後の封印を守る者が", "目を覚ました！"),
    message(no_faces, "「グオオオオ！！」"),
    battle_row(88),
};
constexpr int guardian_battle_row = 2;

struct Guardian {
    int16_t guardian_case, seal_case;
    int16_t beaten;  // removes the guardian and its seal
    const CommandEntry* rows;
};
// The last guardian stands nearest the start; the way runs from the first to it.
constexpr Guardian guardians[] = {
    {6, 3, 568, last_guardian_rows},
    {7, 4, 569, second_guardian_rows},
    {8, 5, 570, first_guardian_rows},
};

const Guardian* guardian_of(int16_t case_number) {
    for (const Guardian& guardian : guardians)
        if (guardian.guardian_case == case_number || guardian.seal_case == case_number) return &guardian;
    return nullptr;
}

// The party bounces off a seal back onto the tile it came from.
void seal(const Guardian& guardian, int16_t case_number, EventCommand& command) {
    if (command.step == 0) {
        if (flag_is_set(guardian.beaten)) return;
        put_party_back();
    }
    play_in_order(command, case_number, seal_rows);
}

// The flag goes in before the battle: a guardian cannot be fled, so it is beaten once the field is back.
void guardian_fight(const Guardian& guardian, int16_t case_number, EventCommand& command) {
    if (command.step == 0 && flag_is_set(guardian.beaten)) return;
    if (command.step != guardian_battle_row) {
        play_in_order(command, case_number, guardian.rows, guardian_battle_row + 1);
        return;
    }
    const CommandEntry& row = guardian.rows[guardian_battle_row];
    play_row(command, case_number, row);
    set_flag(guardian.beaten);
    command.battle_group = row.group;
    switch_scene(Scene::Battle);
}

constexpr CommandEntry wings_rows[] = {
    message(no_faces, "宝箱の中で", "白い翼が光っている・・・"),
    message(no_faces, "女神の翼を手に入れた", "※全ての障害物を", "通り抜ける事ができます"),
    message(no_faces, "※山も海も町の柵も", "自由に越えられます"),
    message(hero, "ナフタリス「これがあれば", "どこへだって", "飛んで行けるぞ！」"),
};
constexpr int wings_found_row = 1;

void wings(int16_t case_number, EventCommand& command) {
    if (command.step == 0 && flag_is_set(goddess_wings)) return;
    if (command.step == wings_found_row) set_flag(goddess_wings);
    play_in_order(command, case_number, wings_rows);
}

}  // namespace

int secret_dungeon_events(int16_t case_number, EventCommand& command) {
    if (case_number < 0) {
        end_script(command);
        return 0;
    }
    switch (case_number) {
    case 0: leave(case_number, command); return 0;
    case 1: run_save_point(case_number, command); return 0;
    case 2: run_inn(case_number, command, secret_dungeon_inn); return 0;
    case 9: warning(case_number, command); return 0;
    case 10: wings(case_number, command); return 0;
    }
    if (const Guardian* guardian = guardian_of(case_number)) {
        if (case_number == guardian->seal_case)
            seal(*guardian, case_number, command);
        else
            guardian_fight(*guardian, case_number, command);
    }
    return 0;
}
