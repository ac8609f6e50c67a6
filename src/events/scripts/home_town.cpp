// Map 1, the home town: the opening, the exits, the inn, the shop and the save point.
#include "events/scripts/scripts.h"

#include "data/saved_state.h"
#include "events/script_kit.h"
#include "events/services.h"

namespace {

constexpr int16_t world_map = 0;
constexpr int16_t town_entrance_x = 28, town_entrance_y = 28;  // on the world map

// The opening, until the story's own scenes are written: it only marks each scene done.
constexpr CommandEntry opening_rows[] = {
    message(Faces{0, 1, 0}, "ここはナフタリスの住む町。", "旅立ちの日がやってきた。"),
};

constexpr CommandEntry controls_rows[] = {
    message(no_faces, "操作方法", "　方向キーでキャラを", "　移動させることができます"),
    message(no_faces, "人の上に乗るか", "決定キーを押すと話ができます"),
    message(no_faces, "キャンセルキーを押すと", "メニュー画面が表示されます"),
    message(no_faces, "それではどうぞ"),
};

// Leaves the town for the world map, onto its entrance; no check follows, so the entrance does not fire again.
void leave_town(int16_t case_number, EventCommand& command) {
    warp_to(command, case_number, world_map, town_entrance_x, town_entrance_y);
}

void scene_done(EventCommand& command, int16_t flag) {
    set_flag(flag);
    world_state.check_pending = 1;
    end_script(command);
}

}  // namespace

int home_town_events(int16_t case_number, EventCommand& command) {
    switch (case_number) {
    case 1:
    case 2:
    case 3:
    case 4: leave_town(case_number, command); break;
    case 5:
        if (!play_in_order(command, case_number, opening_rows)) scene_done(command, 500);
        break;
    case 6: scene_done(command, 501); break;
    case 7:
        if (!play_in_order(command, case_number, controls_rows)) scene_done(command, 502);
        break;
    case 21: run_inn(case_number, command, town_inn); break;
    case 22: run_shop(case_number, command, power_wrist_shop); break;
    case 23: run_save_point(case_number, command); break;
    default:
        if (case_number < 0) end_script(command);
        break;
    }
    return 0;
}
