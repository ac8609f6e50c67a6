// Face pictures for the message window and the status page: five sheets of six 100 x 120 busts.
//
// Face n is cell (n - 1) % 6 (three columns, two rows) of sheet "KAO%03d" numbered (n - 1) / 6 + 1;
// the status page shows face `graphic`, so faces 1 to 4 are the four party members.
//
//  face  sheet   cell  who
//   1    KAO001  0     ナフタリス, the hero
//   2    KAO001  1     メレナ
//   3    KAO001  2     ウィン
//   4    KAO001  3     男前仙人 as a ghost (silent member after his death; also his dark double)
//   5    KAO001  4     アルシア, the hero's mother
//   6    KAO001  5     ロザル, smiling
//   7    KAO002  0     ロザル, shouting
//   8    KAO002  1     ロザル, startled (spare expression)
//   9    KAO002  2     ロザル, dazed and silent after the sword scene
//  10    KAO002  3     ロザル, wounded: the knife in his head
//  11    KAO002  4     スレイヤ with the legendary sword in his head
//  12    KAO002  5     スレイヤ without it
//  13    KAO003  0     ナフタリス in a burst of light
//  14    KAO003  1     the knife striking the poison spider
//  15    KAO003  2     friend in the video letter: boy with a cap
//  16    KAO003  3     friend in the video letter: girl with pigtails
//  17    KAO003  4     friend in the video letter: boy with glasses
//  18    KAO003  5     ウィン powered up
//  19    KAO004  0     ナフタリス in bed, awake
//  20    KAO004  1     ゴッド
//  21    KAO004  2     ゴッド with a fresh perm
//  22    KAO004  3     男前仙人
//  23    KAO004  4     ナフタリス asleep
//  24    KAO004  5     the poison spider asleep
//  25-27 KAO005  0-2   one explosion spread over the three face positions
//  28    KAO005  3     ナフタリス's dark double (spare)
//  29    KAO005  4     メレナ's dark double (spare)
//  30    KAO005  5     ウィン's dark double (spare)

#include "art/faces/faces.h"
#include "art/generator.h"
#include "art/sheet_grid.h"

#include <cstdio>
#include <string>
#include <vector>

namespace face_art {
namespace {

constexpr SheetGrid face_cells{cell_width, cell_height, 3};

using FaceDrawer = void (*)(Pen&);

void draw_sheet(Canvas& sheet, const std::vector<FaceDrawer>& faces) {
    for (size_t k = 0; k < faces.size(); ++k) {
        if (faces[k] == nullptr) continue;
        Pen pen(sheet, face_cells.x(int(k)), face_cells.y(int(k)));
        faces[k](pen);
    }
}

}  // namespace
}  // namespace face_art

int main(int argc, char** argv) {
    return run_generator(argc, argv, [](const std::string& folder) {
        using namespace face_art;
        const std::vector<std::vector<FaceDrawer>> sheets = {
            {face_hero, face_melena, face_win, face_hermit_ghost, face_mother, face_father_smile},
            {face_father_shout, face_father_startled, face_father_dazed, face_father_wounded, face_slayer_sword, face_slayer_bare},
            {face_hero_light, face_knife_and_spider, face_friend_cap, face_friend_pigtails, face_friend_glasses, face_win_powered},
            {face_hero_awake, face_god_plain, face_god_permed, face_hermit, face_hero_asleep, face_spider_asleep},
            {nullptr, nullptr, nullptr, face_dark_hero, face_dark_melena, face_dark_win},
        };
        for (size_t i = 0; i < sheets.size(); ++i) {
            Canvas sheet(320, 240);
            draw_sheet(sheet, sheets[i]);
            if (i == 4) {
                Pen blast(sheet, 0, 0, 3 * cell_width, cell_height);
                draw_explosion(blast);
            }
            char name[16];
            std::snprintf(name, sizeof name, "KAO%03d", int(i) + 1);
            save_sheet(folder, name, sheet, true);
        }
    });
}
