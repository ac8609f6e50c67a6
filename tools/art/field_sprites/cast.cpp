// The story's people; see cast.h.
#include "art/field_sprites/cast.h"

namespace field_art {

// Describes the figure as plain data for the drawing functions to read. Designated initialisers
// must follow the order in which Person declares its fields, and a field left out takes its
// default.
Person hero() {
    return Person{.hair = hair_brown, .hair_shade = hair_brown_shade, .cloth = cloth_blue, .cloth_shade = cloth_blue_shade,
                  .lower = brown, .lower_shade = brown_shade, .hair_style = Hair::spiky, .body = Body::tunic,
                  .held = Held::sword, .scarf = true};
}

Person melena() {
    return Person{.hair = hair_blond, .hair_shade = hair_blond_shade, .cloth = cloth_rose, .cloth_shade = cloth_rose_shade,
                  .trim = cloth_red_shade, .hat = cloth_red, .hat_shade = cloth_red_shade, .hair_style = Hair::ponytail,
                  .hat_style = Hat::ribbon, .eyes = Eyes::lashes, .body = Body::dress, .held = Held::knife};
}

// Narrow eyes draw their brows in hair_shade, so changing that colour also changes the stare.
Person win() {
    return Person{.hair = hair_black, .hair_shade = hair_black_shade, .cloth = cloth_green, .cloth_shade = cloth_green_shade,
                  .lower = shirt_white, .lower_shade = shirt_white_shade, .trim = wood_shade, .hat = cloth_red,
                  .hat_shade = cloth_red_shade, .hair_style = Hair::swept, .hat_style = Hat::headband,
                  .eyes = Eyes::narrow, .body = Body::vest, .held = Held::scythe, .smirk = true};
}

// The brows are painted in the beard colour, so beard colours more than the beard itself, and a
// long beard makes draw_eyes leave out the mouth.
Person hermit() {
    return Person{.hair = hair_white, .hair_shade = hair_grey, .cloth = cloth_purple, .cloth_shade = cloth_purple_shade,
                  .trim = gold, .beard = hair_white, .hair_style = Hair::bald, .eyes = Eyes::closed,
                  .facial = Facial::long_beard, .body = Body::robe, .held = Held::staff, .brows = true};
}

Person god() {
    return Person{.hair = hair_blond, .hair_shade = Rgb{192, 136, 48}, .cloth = cream, .cloth_shade = cream_shade,
                  .trim = gold, .hair_style = Hair::perm, .eyes = Eyes::smug, .body = Body::robe};
}

Person slayer() {
    return Person{.skin = skin_tan, .skin_shade = skin_tan_shade, .hair = hair_red, .hair_shade = darker(hair_red),
                  .cloth = orange, .cloth_shade = orange_shade, .lower = brown, .lower_shade = brown_shade,
                  .hair_style = Hair::short_neat, .eyes = Eyes::narrow, .body = Body::tunic};
}

Person rozal() {
    return Person{.hair = rozal_hair, .hair_shade = rozal_hair_shade, .cloth = rozal_vest, .cloth_shade = rozal_vest_shade,
                  .lower = rozal_shirt, .lower_shade = rozal_shirt_shade, .beard = rozal_hair,
                  .hair_style = Hair::short_neat, .facial = Facial::handlebar, .body = Body::vest};
}

Person alsia() {
    return Person{.hair = alsia_hair, .hair_shade = alsia_hair_shade, .cloth = cloth_green, .cloth_shade = cloth_green_shade,
                  .trim = cloth_green_shade, .hair_style = Hair::bun, .eyes = Eyes::lashes, .body = Body::dress};
}

void collar_and_hair_tie(const Pen& pen, const Frame& f) {
    pen.grid(11, f.body_top, {"CCCC..CCCC", ".CCCcCCcc.", "....RR...."}, {{'C', cream}, {'c', cream_shade}, {'R', cloth_red}});
    pen.rect(15, f.head_top - 1, 2, 2, cloth_red);
}

// p is a copy, so the caller's Person stays as it was. In draw_eyes the flag switches the eyes to
// dark_eye and drops the glints and blush; the dimming itself is darken_frame's work on the
// finished frame, which spares that colour.
Person shadow_of(Person p) {
    p.shadow_self = true;
    return p;
}

void sword_in_head(const Pen& pen, const Frame& f) {
    int t = f.head_top;
    pen.line(19, t + 3, 22, t, metal);  // the little of the blade that is still out
    pen.line(20, t + 3, 23, t, metal_shade);
    pen.line(20, t - 3, 25, t + 2, gold);  // the guard, across the blade
    pen.line(21, t - 3, 26, t + 2, gold_shade);
    pen.line(24, t - 1, 27, t - 4, cloth_blue);
    pen.line(25, t - 1, 28, t - 4, cloth_blue_shade);
    // The pommel takes rows t - 5 and t - 4; with head_top at 4 its upper row would be -1, which
    // Pen::dot drops.
    pen.rect(28, t - 5, 2, 2, gold);
}

// Spans the head's columns 8 to 23 on rows where hair also falls, so it has to be drawn after
// draw_front_hair to show.
void bandage(const Pen& pen, const Frame& f) {
    pen.rect(8, f.head_top + 3, 16, 2, cream);
    pen.rect(20, f.head_top + 3, 4, 2, cream_shade);
    pen.rect(16, f.head_top + 1, 3, 2, cloth_red);
}

void laurel(const Pen& pen, const Frame& f) {
    pen.grid(8, f.head_top + 2, {".G.G.G.G.G.G.G.G", "GgGgGgGgGgGgGgGg"}, {{'G', grass}, {'g', grass_shade}});
}

void twinkle(const Pen& pen, int frame) {
    if (frame == 0) return;
    pen.grid(2, 4, {"..Y..", "..Y..", "YYLYY", "..Y..", "..Y.."}, {{'Y', gold}, {'L', near_white}});
}

}  // namespace field_art
