// Draws the interface sheets: the title picture, the small pieces of ETC001, the key-item icons,
// the window panels of MSG001 and the window icon.
//
// ETC001 (with ETC001MASK; white is "nothing"):
//   (0, 0)        32x32  pointing glove, the cursor everywhere; its fingertip is at column 28, row 16
//   (32+8d, 16)   8x16   small digit d (HP figures); the slash at (120, 16)
//   (128+8d, 0)   8x16   damage digit d (white);  (128+8d, 16) healing digit d (green)
//   (208, 0)      32x32  gravestone: a fallen combatant
//   (0, 32)       64x64  the "VS" banner of a battle's opening
//   (128, 32)     32x32  arrow above the actor, pointing down   (128, 64) arrow left of it, pointing right
//   (160, 32)     32x32  arrow right of it, pointing left       (160, 64) arrow below it, pointing up
//                        (each head sits in the half of its cell away from the actor)
//   (0, 96)       32x32  the title's cursor: a small sword pointing right, centred on row 16
//   (0, 128)      128x16 the bar under the member choosing a command, first look; (0, 144) second look.
//                        Source x equals screen x, so the three pieces are x 0..63, 64..95 and 96..127.
//
// ITEM (opaque, every cell a slot on the patterned background; cell n at (32 (n mod 10), 32 (n div 10))):
//   0 empty slot              1 次元の扉 portal       2 魔力の鏡 hand mirror   3 風のハープ harp
//   4 タイガーボール           5 師匠の形見 amulet     6 光の衣 robe of light    7 勇気の心 heart
//   8 伝説の剣 sword           9 ロザリエン rose sword 10 奇跡の玉 orb          11 パワーリスト wristband
//   12 パワーグローブ glove    13 パワーアーム gauntlet 14 軽い羽根 feather      15 ウィングブーツ boots
//   16 天使の翼 white wings    17 戦士のたて shield     18 戦士のかぶと helmet   19 戦士のよろい armour
//   20 神の浮き輪 swim ring     21 女神の翼 golden wings; 22 and on are empty slots.

#include "art/interface/sheets.h"
#include "art/generator.h"

#include <string>

int main(int argc, char** argv) {
    return run_generator(argc, argv, [](const std::string& folder) {
        make_sheet(folder, "TITLE001", interface_art::draw_title, false);
        make_sheet(folder, "ETC001", interface_art::draw_etc, true);
        make_sheet(folder, "ITEM", interface_art::draw_items, false);
        make_sheet(folder, "MSG001", interface_art::draw_windows, false);
        make_sheet(folder, "ICON_KUMO", interface_art::draw_kumo, false, 32, 32);
    });
}
