// Battle pictures: the backgrounds, the party's battle looks and the skill effects.
//
// BATTLE_BG001, 64 x 64 cells, each tiled over the whole battle screen (so each wraps onto itself):
//   (0, 0)    grass field in daylight (always among the choices)
//   (64, 0)   dry wasteland: cracked earth, pebbles, dead tufts
//   (128, 0)  meadow at night: blue-green grass and glowing blossoms
//   (0, 64)   cave floor: grey cobbles with moss in the joints
//   (64, 64)  dark ground split by glowing lava veins, for scripted and boss battles
//
// BATTLE_CHAR001, 32 x 32 cells (column = cell mod 10, row = cell / 10), all facing right at the enemies:
//   1  よろい: the swordsman in a steel breastplate and red cape
//   2  衣: blonde girl, ponytail tied with a red bow, in a rose dress-robe, knife in hand
//   3  ベスト: dark hair and a red headband, green vest over a shirt, scythe held upright
//   4  ローブ: the bald, white-bearded old master in a purple robe with a staff
//   5  服 and 鉄のよろい (both use it): the swordsman in dark iron plate and an open-faced helm
//   6  聖なる衣: the dress-robe in white and gold with a circlet
//   7  鉄のベスト: the vest as an iron plate with rivets
//   8  良いローブ: the same robe in midnight blue with gold trim and stars
//
// BATTLE_SKILL001, 32 x 32 cells 1..69 as listed in src/data/skill_sheet_cells.md. Every effect is drawn
// as if flying from the party on the left to the enemies on the right (enemies get a mirrored copy).

#include "art/battle/sheets.h"
#include "art/generator.h"

#include <string>

int main(int argc, char** argv) {
    return run_generator(argc, argv, [](const std::string& folder) {
        make_sheet(folder, "BATTLE_BG001", battle_art::draw_backgrounds, false);
        make_sheet(folder, "BATTLE_SKILL001", battle_art::draw_skills, true);
        make_sheet(folder, "BATTLE_CHAR001", battle_art::draw_looks, true);
    });
}
