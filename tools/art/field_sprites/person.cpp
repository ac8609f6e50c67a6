// How a person is put together from its parts; see person.h.
#include "art/field_sprites/person.h"

#include <functional>

namespace field_art {

namespace {

// Rows inside the 32-pixel cell. Head to body is 14 rows in both cases (18 - 4 and 22 - 8), so a
// child keeps the full-sized head while the torso shrinks from 6 rows to 3. Keep legs_top at waist
// + 1: draw_body counts on that single row for the belt.
Frame frame_of(const Person& p) {
    return p.child ? Frame{8, 22, 25, 26} : Frame{4, 18, 24, 25};
}

// The body from the neck down; frame 0 and 1 are the two steps.
void draw_legs(const Pen& pen, const Frame& f, int frame, Rgb leg, Rgb leg_shade, Rgb boot) {
    // The planted boot fills rows 29 and 30 for adult and child alike, which keeps everybody on
    // the same ground line; the lifted one sits a row higher.
    for (int side = 0; side < 2; ++side) {
        int x = side == 0 ? 12 : 17;
        bool lifted = side == frame;  // frame 0 lifts the left foot, frame 1 the right
        int foot = lifted ? 28 : 29;
        pen.rect(x, f.legs_top, 3, foot - f.legs_top, side == 0 ? leg : leg_shade);
        pen.rect(side == 0 ? x - 1 : x, foot, 4, 2, boot);
        pen.dot(side == 0 ? x - 1 : x + 3, foot, darker(boot, 0.25));
    }
}

void draw_arms(const Pen& pen, const Person& p, const Frame& f, int frame, Rgb sleeve, Rgb sleeve_shade) {
    // These five are the shafts that draw_held_behind stands at the right side. Sword and knife
    // hang at the hip, so they leave the arm free to swing.
    bool holding = p.held == Held::scythe || p.held == Held::staff || p.held == Held::spear || p.held == Held::cane ||
                   p.held == Held::wand;
    // The hand comes out at waist + swing: for an adult, row 24 at rest, 23 on the swinging side
    // and 22 when it holds a shaft, which matches the waist - 2 that draw_held_behind uses for the
    // cane.
    int length = f.waist - f.body_top - 1;
    for (int side = 0; side < 2; ++side) {
        int x = side == 0 ? 9 : 21;
        int swing = (side == frame) ? -1 : 0;
        if (side == 1 && holding) swing = -2;  // holding the shaft out in front
        pen.rect(x, f.body_top + 1, 2, length + swing, side == 0 ? sleeve : sleeve_shade);
        pen.rect(x, f.body_top + 1 + length + swing, 2, 2, side == 0 ? p.skin : p.skin_shade);
    }
}

void draw_torso(const Pen& pen, const Frame& f, Rgb main, Rgb shade) {
    int rows = f.waist - f.body_top;
    // Main colour first, then the shaded right edge and the lit left column over it. The rows stop
    // at waist - 1, so the waist row is left to the caller.
    pen.rect(11, f.body_top, 10, rows, main);
    pen.rect(19, f.body_top, 2, rows, shade);
    pen.rect(11, f.body_top, 1, rows, lighter(main, 0.15));
}

void draw_body(const Pen& pen, const Person& p, const Frame& f, int frame) {
    Rgb c = p.cloth, cs = p.cloth_shade;
    int sway = frame == 0 ? 0 : 1;
    switch (p.body) {
    case Body::tunic:
    case Body::rags:
        draw_legs(pen, f, frame, p.lower, p.lower_shade, p.body == Body::rags ? p.skin_shade : wood_shade);
        draw_torso(pen, f, c, cs);
        pen.rect(11, f.waist, 10, 1, p.trim);
        if (p.body == Body::tunic) pen.rect(15, f.waist, 2, 1, gold);
        if (p.body == Body::rags) {  // torn hem
            pen.dot(12, f.waist, c);
            pen.dot(15, f.waist + 1, c);
            pen.dot(19, f.waist, cs);
            pen.dot(13, f.body_top + 3, cs);
            pen.dot(18, f.body_top + 2, darker(cs));
        }
        draw_arms(pen, p, f, frame, c, cs);
        break;
    case Body::vest:
        draw_legs(pen, f, frame, brown, brown_shade, wood_shade);
        draw_torso(pen, f, p.lower, p.lower_shade);
        pen.rect(11, f.body_top, 4, f.waist - f.body_top, c);  // open over a strip of shirt, as on the faces
        pen.rect(17, f.body_top, 4, f.waist - f.body_top, cs);
        pen.rect(11, f.waist, 10, 1, p.trim);
        draw_arms(pen, p, f, frame, p.lower, p.lower_shade);
        break;
    case Body::armour:
        draw_legs(pen, f, frame, p.lower, p.lower_shade, metal_shade);
        draw_torso(pen, f, metal, metal_shade);
        pen.rect(13, f.body_top + 1, 6, f.waist - f.body_top, c);  // the tabard over the mail
        pen.rect(17, f.body_top + 1, 2, f.waist - f.body_top, cs);
        pen.rect(15, f.body_top + 2, 2, 2, gold);
        draw_arms(pen, p, f, frame, metal, metal_shade);
        pen.rect(8, f.body_top, 4, 2, metal);  // shoulder plates
        pen.rect(20, f.body_top, 4, 2, metal_shade);
        pen.dot(8, f.body_top, near_white);
        break;
    case Body::dress: {
        // Shoes under a skirt that sways from side to side.
        pen.rect(12, frame == 0 ? 29 : 28, 3, 2, p.trim);
        pen.rect(17, frame == 0 ? 28 : 29, 3, 2, darker(p.trim, 0.2));
        draw_torso(pen, f, c, cs);
        int skirt_rows = 29 - f.waist;
        for (int r = 0; r < skirt_rows; ++r) {
            int grow = (r + 1) / 2;
            int left = 11 - grow + (r > 2 ? sway : 0), right = 20 + grow + (r > 2 ? sway : 0);
            pen.rect(left, f.waist + r, right - left + 1, 1, c);
            pen.rect(right - 2 - grow / 2, f.waist + r, 3 + grow / 2, 1, cs);
            pen.dot(left, f.waist + r, lighter(c, 0.15));
        }
        int hem = f.waist + skirt_rows - 1, grow = skirt_rows / 2;
        pen.rect(11 - grow + sway, hem, 10 + 2 * grow, 1, p.trim);
        pen.rect(11, f.waist, 10, 1, darker(c, 0.15));
        draw_arms(pen, p, f, frame, c, cs);
        break;
    }
    case Body::robe: {
        pen.rect(frame == 0 ? 12 : 17, 30, 3, 1, p.trim);  // a toe peeks out in turn
        draw_torso(pen, f, c, cs);
        for (int y = f.waist; y < 30; ++y) {
            int grow = (y - f.waist + 2) / 3;
            int left = 11 - grow + ((y > 26) ? sway : 0), right = 20 + grow + ((y > 26) ? sway : 0);
            pen.rect(left, y, right - left + 1, 1, c);
            pen.rect(right - 2, y, 3, 1, cs);
        }
        pen.rect(15, f.body_top + 1, 2, 29 - f.body_top, p.trim);  // the seam down the front
        pen.rect(11, f.waist, 10, 1, p.trim);
        if (p.ermine) {
            for (int x = 8; x <= 24; ++x) pen.dot(x + sway, 29, (x % 3 == 0) ? black_cloth : cream);
            for (int x = 8; x <= 24; ++x) pen.dot(x + sway, 28, cream);
        }
        // Wide sleeves.
        int length = f.waist - f.body_top;
        for (int side = 0; side < 2; ++side) {
            int x = side == 0 ? 8 : 21;
            int swing = side == frame ? -1 : 0;
            if (side == 1 && p.held != Held::none && p.held != Held::sword && p.held != Held::knife) swing = -2;
            pen.rect(x, f.body_top + 1, 3, length + swing, side == 0 ? c : cs);
            pen.rect(x, f.body_top + length + swing - 1, 3, 1, p.trim);
            pen.rect(x + (side == 0 ? 1 : 0), f.body_top + length + swing, 2, 2, side == 0 ? p.skin : p.skin_shade);
        }
        break;
    }
    }
    if (p.apron) {
        int bottom = p.body == Body::dress ? 27 : f.waist + 2;
        pen.rect(12, f.body_top + 2, 8, bottom - f.body_top - 1, cream);
        pen.rect(18, f.body_top + 2, 2, bottom - f.body_top - 1, cream_shade);
        pen.rect(12, f.body_top, 1, 2, cream);
        pen.rect(19, f.body_top, 1, 2, cream_shade);
    }
    if (p.scarf) {
        pen.rect(11, f.body_top, 10, 2, cloth_red);
        pen.rect(18, f.body_top, 3, 2, cloth_red_shade);
        pen.rect(17 + sway, f.body_top + 2, 2, 4, cloth_red);
        pen.rect(18 + sway, f.body_top + 5, 2, 1, cloth_red_shade);
    }
}

// Things carried: tall ones stand in the right hand (the viewer's right), short ones hang at the hip.
void draw_held_behind(const Pen& pen, const Person& p, const Frame& f, int frame) {
    // Row 22 for an adult, 23 for a child; it sets the cane's height. The long shafts ignore it.
    int hand = f.waist - 2;
    switch (p.held) {
    case Held::spear:
        pen.rect(24, 3, 1, 28, wood);
        pen.rect(25, 3, 1, 28, wood_shade);
        pen.grid(22, 0, {"..M...", ".MMm..", "MMMmm.", ".MMm..", "..m..."}, {{'M', metal}, {'m', metal_shade}});
        pen.grid(23, 4 + frame, {"R..", "RR.", "R.."}, {{'R', cloth_red}});
        break;
    case Held::staff:
        pen.rect(24, 5, 1, 26, wood);
        pen.rect(25, 5, 1, 26, wood_shade);
        pen.ellipse(24, 3, 2, 2, wood);
        pen.dot(24, 3, frame == 0 ? glow_blue : glow_light);
        pen.dot(23, 2, lighter(wood, 0.4));
        break;
    case Held::wand:
        pen.rect(24, 6, 1, 25, wood);
        pen.rect(25, 6, 1, 25, wood_shade);
        pen.grid(21, 0, {"...Y...", "..YYY..", "YYYLYYy", ".YYYYy.", ".Yy.Yy.", "Y.....y"},
                 {{'Y', gold}, {'y', gold_shade}, {'L', frame == 0 ? near_white : lighter(gold, 0.5)}});
        break;
    case Held::scythe:
        // The shaft alone: draw_held_front adds the blade after the head, so hair and hat can't
        // cover it.
        pen.line(25, 4, 25, 30, wood_shade);
        pen.line(24, 4, 24, 30, wood);
        break;
    case Held::cane:
        pen.rect(24, hand, 1, 31 - hand, wood);
        pen.grid(22, hand - 2, {".ww.", "w..w"}, {{'w', wood}});
        break;
    default: break;
    }
}

void draw_held_front(const Pen& pen, const Person& p, const Frame& f, int frame) {
    switch (p.held) {
    case Held::sword:  // sheathed at the left hip, hilt up
        pen.line(8, f.waist - 1, 6, f.waist + 4, wood_shade);
        pen.line(9, f.waist - 1, 7, f.waist + 4, brown);
        pen.rect(8, f.waist - 2, 3, 1, gold);
        pen.rect(9, f.waist - 4, 1, 2, gold_shade);
        break;
    case Held::scythe:  // the blade hooks outwards over the shaft's top, so nobody takes it for a spear
        pen.grid(22, 0, {".MMMMMM...", "MMLLLLMMM.", "...mm.MMMm", ".......MMm", "........Mm", ".........m"},
                 {{'M', metal}, {'m', metal_shade}, {'L', near_white}});
        if (frame == 1) pen.dot(28, 1, near_white);
        break;
    case Held::knife:
        pen.rect(20, f.waist, 1, 3, metal);
        pen.rect(19, f.waist, 3, 1, gold);
        break;
    default: break;
    }
}

}  // namespace

void draw_person(const Pen& pen, int frame, const Person& p, const std::function<void(const Pen&, const Frame&)>& extra) {
    Frame f = frame_of(p);
    // Call order is depth: later parts paint over earlier ones, so a shaft goes behind the body
    // and the hip weapons end up in front.
    draw_held_behind(pen, p, f, frame);
    draw_back_hair(pen, p, f, frame);
    draw_body(pen, p, f, frame);
    draw_head(pen, p, f.head_top);
    draw_eyes(pen, p, f.head_top);
    draw_front_hair(pen, p, f, frame);
    draw_facial(pen, p, f, frame);
    draw_hat(pen, p, f, frame);
    draw_held_front(pen, p, f, frame);
    // An empty std::function throws when called, and empty is the default, hence the test. The
    // extra comes before rim so that its pixels belong to the figure rim works on.
    if (extra) extra(pen, f);
    rim(pen);
    // Comes after rim, so it works on the finished figure, extras included.
    if (p.shadow_self) darken_frame(pen);
}

}  // namespace field_art
