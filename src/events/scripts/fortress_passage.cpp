// Map 15, the small fortress on the road: a boulder in the only passage, and a man stuck before it.
#include "events/scripts/scripts.h"

#include "data/saved_state.h"
#include "events/script_kit.h"

namespace {

constexpr int16_t passage_opened = 517;  // set at home, by メレナ's visit or the sword

// Beside the world-map entrance, never on it, so the check on arrival does not walk the party back in.
constexpr Tile exits[] = {{22, 36}, {24, 36}};  // object 0 west, object 1 east

constexpr CommandEntry boulder_rows[] = {
    message(no_faces, "ここは通れない", "大きな岩が道をふさいでいる"),
};

constexpr CommandEntry stuck_rows[] = {
    message(no_faces, "男「この先へ行きたいんだが", "でっかい岩が", "道をふさいでいるんだ」"),
    message(no_faces, "男「なんとなくだけど、", "君が仲間を家族に会わせたら", "岩がどく気がするんだ」"),
    message(no_faces, "男「・・・いや、自分でも", "何を言ってるのか", "わからないんだけどね」"),
};
constexpr CommandEntry freed_rows[] = {
    message(no_faces, "男「あれっ！？", "岩がなくなってる！", "いつの間に・・・」"),
    message(no_faces, "男「これで先へ進めるぞ。", "・・・と思ったら急に", "行く気がなくなっちゃった」"),
};

void stuck_man(int16_t case_number, EventCommand& command) {
    if (flag_is_set(passage_opened))
        play_in_order(command, case_number, freed_rows);
    else
        play_in_order(command, case_number, stuck_rows);
}

}  // namespace

int fortress_passage_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 0:
    case 1: leave_beside_entrance(case_number, command, exits[case_number]); break;
    case 2: block_until(case_number, command, passage_opened, rows_of(boulder_rows)); break;
    case 3: stuck_man(case_number, command); break;
    default:
        if (case_number < 0) end_script(command);
        break;
    }
    return 0;
}
