// Field sprites: the people, things and world-map entrances that stand on the maps.
//
// CHAR001 holds sprites 0..34, CHAR002 sprites 35..69 (sprite n is cell n - 35 there). Cells are
// 64 x 32, five to a row: the left 32 x 32 is frame 0, the right frame 1. Everybody faces the
// player; frame 1 is the other step of the walk (or a flicker for still things). What each number
// shows is listed in src/field/maps/sprite_catalogue.md, and the table at the bottom of this file.
//
// People are built from parts (person.h), things and entrances drawn whole (things.h, entrances.h), and
// the guardians are their battle pictures shrunk (guardians.h).

#include "art/field_sprites/cast.h"
#include "art/field_sprites/entrances.h"
#include "art/field_sprites/guardians.h"
#include "art/field_sprites/things.h"
#include "art/enemy_pictures/families.h"
#include "art/generator.h"
#include "art/sheet_grid.h"

#include <functional>
#include <string>
#include <vector>

namespace field_art {

// A sprite's cell holds its two frames side by side.
constexpr SheetGrid sprite_cells{64, 32, 5};

using Draw = std::function<void(const Pen&, int frame)>;

Draw guardian(BattlePicture picture) {
    return [picture](const Pen& pen, int frame) { draw_guardian(pen, frame, picture); };
}

// Wraps a Person as a Draw for the table. The lambda holds copies of p and extra, because the
// Person variables in sprites() are gone by the time main calls it. Without an extra it stores an
// empty function, which draw_person skips.
Draw person(Person p, std::function<void(const Pen&, const Frame&)> extra = {}) {
    return [p, extra](const Pen& pen, int frame) { draw_person(pen, frame, p, extra); };
}

// One table row. The number alone decides sheet and cell, and main expects 0 to 69; draw is called
// twice, with frame 0 and then 1.
struct Sprite {
    int number;
    Draw draw;
};

std::vector<Sprite> sprites() {
    Person townsman{.hair = hair_brown, .hair_shade = darker(hair_brown), .cloth = cloth_green, .cloth_shade = cloth_green_shade};
    Person townswoman{.hair = hair_brown, .hair_shade = darker(hair_brown), .cloth = cloth_blue, .cloth_shade = cloth_blue_shade,
                      .trim = cloth_blue_shade, .hair_style = Hair::long_straight, .eyes = Eyes::lashes, .body = Body::dress};
    Person old_man{.hair = hair_grey, .hair_shade = darker(hair_grey), .cloth = brown, .cloth_shade = brown_shade,
                   .trim = wood_shade, .beard = hair_grey, .hair_style = Hair::bald, .eyes = Eyes::closed,
                   .facial = Facial::beard, .body = Body::robe, .held = Held::cane, .brows = true};
    Person girl{.hair = hair_brown, .hair_shade = darker(hair_brown), .cloth = cloth_yellow, .cloth_shade = cloth_yellow_shade,
                .trim = cloth_red, .hair_style = Hair::pigtails, .eyes = Eyes::lashes, .body = Body::dress, .child = true};
    Person old_woman{.hair = hair_grey, .hair_shade = darker(hair_grey), .cloth = cloth_purple, .cloth_shade = cloth_purple_shade,
                     .trim = cloth_purple_shade, .hair_style = Hair::bun, .eyes = Eyes::closed, .body = Body::dress,
                     .held = Held::cane};
    Person boy{.hair = hair_black, .hair_shade = darker(hair_black, 0.2), .cloth = cloth_red, .cloth_shade = cloth_red_shade,
               .lower = cloth_blue, .lower_shade = cloth_blue_shade, .hat = cloth_blue, .hat_shade = cloth_blue_shade,
               .hair_style = Hair::short_neat, .hat_style = Hat::cap, .child = true};
    Person young_woman{.hair = hair_red, .hair_shade = darker(hair_red), .cloth = cloth_green,
                       .cloth_shade = cloth_green_shade, .trim = cloth_green_shade, .hair_style = Hair::long_straight,
                       .eyes = Eyes::lashes, .body = Body::dress};
    Person farmer{.skin = skin_tan, .skin_shade = skin_tan_shade, .hair = hair_brown, .hair_shade = darker(hair_brown),
                  .cloth = cloth_blue, .cloth_shade = cloth_blue_shade, .lower = cloth_blue_shade, .lower_shade = navy_shade,
                  .hair_style = Hair::short_neat, .hat_style = Hat::straw};
    Person king{.hair = hair_grey, .hair_shade = darker(hair_grey), .cloth = cloth_red, .cloth_shade = cloth_red_shade,
                .trim = gold, .beard = hair_grey, .hair_style = Hair::short_neat, .hat_style = Hat::crown,
                .facial = Facial::beard, .body = Body::robe, .ermine = true};
    Person queen{.hair = hair_blond, .hair_shade = darker(hair_blond, 0.25), .cloth = cloth_purple,
                 .cloth_shade = cloth_purple_shade, .trim = gold, .hair_style = Hair::long_straight, .hat_style = Hat::tiara,
                 .eyes = Eyes::lashes, .body = Body::robe, .ermine = true};
    Person guard{.cloth = cloth_blue, .cloth_shade = cloth_blue_shade, .lower = navy, .lower_shade = navy_shade,
                 .hair_style = Hair::none, .hat_style = Hat::helmet, .body = Body::armour, .held = Held::spear};
    Person soldier{.cloth = cloth_red, .cloth_shade = cloth_red_shade, .lower = brown, .lower_shade = brown_shade,
                   .hat = cloth_red, .hat_shade = cloth_red_shade, .hair_style = Hair::none, .hat_style = Hat::plume_helmet,
                   .body = Body::armour, .held = Held::sword};
    Person shopkeeper{.hair = hair_brown, .hair_shade = darker(hair_brown), .cloth = orange, .cloth_shade = orange_shade,
                      .lower = brown, .lower_shade = brown_shade, .hat = teal, .hat_shade = teal_shade, .beard = hair_brown,
                      .hair_style = Hair::short_neat, .hat_style = Hat::bandana, .facial = Facial::mustache, .apron = true};
    Person sage{.cloth = Rgb{96, 112, 160}, .cloth_shade = Rgb{64, 76, 120}, .trim = gold, .hat = Rgb{96, 112, 160},
                .hat_shade = Rgb{64, 76, 120}, .beard = hair_white, .hair_style = Hair::none, .hat_style = Hat::hood,
                .eyes = Eyes::closed, .facial = Facial::long_beard, .body = Body::robe, .held = Held::staff, .brows = true};
    Person magician{.hair = hair_black, .hair_shade = darker(hair_black, 0.2), .cloth = cloth_purple,
                    .cloth_shade = cloth_purple_shade, .trim = gold, .hat = cloth_purple, .hat_shade = cloth_purple_shade,
                    .hair_style = Hair::short_neat, .hat_style = Hat::wizard, .body = Body::robe, .held = Held::wand};
    Person priestess{.hair = hair_brown, .cloth = cream, .cloth_shade = cream_shade, .trim = gold, .hat = navy,
                     .hat_shade = navy_shade, .hair_style = Hair::none, .hat_style = Hat::veil,
                     .eyes = Eyes::lashes, .body = Body::robe};
    auto chains = [](const Pen& pen, const Frame& f) {
        for (int x = 9; x <= 22; ++x) pen.dot(x, f.waist + 1, x % 2 ? metal : metal_shade);
    };
    Person captive{.hair = hair_brown, .hair_shade = darker(hair_brown), .cloth = grey_cloth, .cloth_shade = grey_cloth_shade,
                   .lower = grey_cloth_shade, .lower_shade = darker(grey_cloth_shade), .trim = grey_cloth_shade,
                   .hair_style = Hair::spiky, .eyes = Eyes::closed, .body = Body::rags};
    Person adventurer{.skin = skin_tan, .skin_shade = skin_tan_shade, .hair = hair_black, .hair_shade = darker(hair_black, 0.2),
                      .cloth = brown, .cloth_shade = brown_shade, .lower = cloth_green_shade, .lower_shade = tree_shade,
                      .hat = cloth_green, .hat_shade = cloth_green_shade, .hair_style = Hair::short_neat,
                      .hat_style = Hat::bandana, .held = Held::sword};
    Person innkeeper{.hair = hair_red, .hair_shade = darker(hair_red), .cloth = teal, .cloth_shade = teal_shade,
                     .trim = teal_shade, .hat = cloth_red, .hat_shade = cloth_red_shade, .hair_style = Hair::bob,
                     .hat_style = Hat::bandana, .eyes = Eyes::lashes, .body = Body::dress, .apron = true};
    Person scholar{.hair = hair_white, .hair_shade = hair_grey, .cloth = cloth_green, .cloth_shade = cloth_green_shade,
                   .trim = gold, .beard = hair_white, .hair_style = Hair::short_neat, .facial = Facial::beard,
                   .body = Body::robe, .brows = true};
    Person maid{.hair = hair_brown, .hair_shade = darker(hair_brown), .cloth = black_cloth, .cloth_shade = black_cloth_shade,
                .trim = black_cloth_shade, .hat = cream, .hat_shade = cream_shade, .hair_style = Hair::bob,
                .hat_style = Hat::headband, .eyes = Eyes::lashes, .body = Body::dress, .apron = true};
    Person minister{.hair = hair_black, .hair_shade = darker(hair_black, 0.2), .cloth = teal, .cloth_shade = teal_shade,
                    .trim = gold, .beard = hair_black, .hair_style = Hair::short_neat, .facial = Facial::mustache,
                    .body = Body::robe};
    Person woman_bob{.hair = hair_black, .hair_shade = darker(hair_black, 0.2), .cloth = orange, .cloth_shade = orange_shade,
                     .trim = orange_shade, .hair_style = Hair::bob, .eyes = Eyes::lashes, .body = Body::dress};
    Person traveller{.skin = skin_tan, .skin_shade = skin_tan_shade, .cloth = cloth_yellow, .cloth_shade = cloth_yellow_shade,
                     .lower = cloth_red, .lower_shade = cloth_red_shade, .trim = cloth_red_shade, .hat = cream,
                     .hat_shade = cream_shade, .beard = hair_black, .hair_style = Hair::none, .hat_style = Hat::turban,
                     .facial = Facial::beard, .body = Body::tunic};
    Person dazed_rozal = rozal();
    dazed_rozal.eyes = Eyes::dazed;

    return {
        {1, person(hero())},
        {2, person(melena())},
        {3, person(win())},
        {4, [](const Pen& pen, int frame) {
             draw_person(pen, frame, hermit());
             twinkle(pen, frame);
         }},
        {5, person(god(), laurel)},
        {6, person(slayer(), sword_in_head)},
        {7, person(townsman)},
        {8, person(townswoman)},
        {9, person(rozal())},
        {10, person(old_man)},
        {11, person(girl)},
        {12, person(old_woman)},
        {13, person(boy)},
        {14, person(alsia(), collar_and_hair_tie)},
        {15, person(young_woman)},
        {16, person(farmer)},
        {17, person(king)},
        {18, person(queen)},
        {19, person(guard)},
        {20, person(soldier)},
        {21, person(shopkeeper)},
        {22, person(sage)},
        {23, person(magician)},
        {24, person(priestess)},
        {25, draw_exit_sign},
        {26, draw_chest},
        {27, guardian({enemies::yuupoo, 2, 1})},
        {28, draw_grave},
        {29, draw_tiger_balls},
        {30, guardian({enemies::strongman, 1, 1})},
        {31, person(captive, chains)},
        {32, person(adventurer)},
        {33, draw_boulder},
        {34, draw_barrier},
        {35, person(shadow_of(hero()))},
        {36, person(shadow_of(melena()))},
        {37, person(shadow_of(win()))},
        {38, person(shadow_of(hermit()))},
        {39, [](const Pen& pen, int frame) { draw_town(pen, frame, cloth_red, cloth_red_shade, false); }},
        {40, draw_cave},
        {41, [](const Pen& pen, int frame) { draw_castle(pen, frame, stone, stone_shade, cloth_blue, cloth_blue_shade, window_blue); }},
        {42, draw_tower},
        {43, draw_gate},
        {44, person(innkeeper)},
        {45, draw_fortress},
        {46, draw_save_point},
        {47, person(slayer())},
        {48, draw_hut},
        {49, draw_volcano},
        {50, [](const Pen& pen, int frame) {
             draw_castle(pen, frame, Rgb{88, 72, 104}, Rgb{60, 48, 76}, cloth_purple_shade, Rgb{56, 28, 80},
                         frame == 0 ? lava : lava_light);
         }},
        {51, draw_snow_mountain},
        {52, [](const Pen& pen, int frame) { draw_town(pen, frame, cloth_purple, cloth_purple_shade, true); }},
        {53, person(dazed_rozal, bandage)},
        {54, guardian({enemies::gossoosan, 2, 2})},
        {55, person(scholar)},
        {56, person(maid)},
        {57, person(minister)},
        {58, [](const Pen& pen, int frame) { draw_animal(pen, frame, Rgb{200, 152, 96}, Rgb{152, 104, 64}, false); }},
        {59, [](const Pen& pen, int frame) { draw_animal(pen, frame, grey_cloth, grey_cloth_shade, true); }},
        {60, guardian({enemies::usanyan, 2, 2})},
        {61, draw_sparkle},
        {62, draw_brazier},
        {63, guardian({enemies::koishigure_green, 1, 2})},
        {64, guardian({enemies::koishigure_yellow, 1, 2})},
        {65, guardian({enemies::red_dragon, 2, 2})},
        {66, guardian({enemies::vampire_zombie, 2, 2})},
        {67, guardian({enemies::koishigure_red, 1, 2})},
        {68, person(woman_bob)},
        {69, person(traveller)},
    };
}

}  // namespace field_art

int main(int argc, char** argv) {
    return run_generator(argc, argv, [](const std::string& folder) {
        // Five cells of 64 make the width of 320; 35 cells fill seven rows of 32, or 224, so the
        // bottom 16 rows are not drawn on.
        Canvas first(320, 240), second(320, 240);
        for (const field_art::Sprite& s : field_art::sprites()) {
            Canvas& sheet = s.number < 35 ? first : second;
            // Numbers from 35 on restart at cell 0 of the second sheet: sprite 47 is cell 12,
            // third column and third row, so its frames start at x 128 and 160, y 64. Number 70
            // would wrap to cell 0 and paint over sprite 35, so a bigger cast needs a third sheet.
            int cell = s.number % 35;
            for (int frame = 0; frame < 2; ++frame)
                s.draw(field_art::Pen{sheet, field_art::sprite_cells.x(cell) + 32 * frame, field_art::sprite_cells.y(cell)}, frame);
        }
        // Saved after the loop, since the table needn't be sorted and either sheet can still
        // change until the last row is drawn.
        save_sheet(folder, "CHAR001", first, true);
        save_sheet(folder, "CHAR002", second, true);
    });
}
