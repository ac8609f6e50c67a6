// The face of a head: its shape, the eyes and the beard.
#include "art/field_sprites/person.h"

#include <string>
#include <vector>

namespace field_art {

namespace {

const std::vector<std::string> head_rows = {
    "....SSSSSSSS....",
    "..SSSSSSSSSSSS..",
    ".SSSSSSSSSSSSSs.",
    ".SSSSSSSSSSSSSs.",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSss",
    ".SSSSSSSSSSSSSs.",
    ".sSSSSSSSSSSSss.",
    "..ssSSSSSSSsss..",
    "....ssssssss....",
};

}  // namespace

void draw_head(const Pen& pen, const Person& p, int top) {
    pen.grid(8, top, head_rows, {{'S', p.skin}, {'s', p.skin_shade}});
    pen.dot(7, top + 7, p.skin);
    pen.dot(7, top + 8, p.skin_shade);
    pen.dot(24, top + 7, p.skin_shade);
    pen.dot(24, top + 8, p.skin_shade);
}

void draw_eyes(const Pen& pen, const Person& p, int top) {
    Rgb eye = p.shadow_self ? dark_eye : eye_dark;
    int y = top + 7;
    switch (p.eyes) {
    case Eyes::round:
    case Eyes::lashes:
        for (int x : {12, 18}) {
            pen.rect(x, y, 2, 3, eye);
            if (!p.shadow_self) pen.dot(x + 1, y, lighter(eye_dark, 0.8));
        }
        if (p.eyes == Eyes::lashes) {
            pen.dot(11, y, eye);
            pen.dot(20, y, eye);
            if (!p.shadow_self) {
                pen.dot(10, y + 3, blush);
                pen.dot(11, y + 3, blush);
                pen.dot(20, y + 3, blush);
                pen.dot(21, y + 3, blush);
            }
        }
        break;
    case Eyes::narrow:  // a hard stare under straight brows
        pen.rect(11, y, 3, 1, p.hair_shade);
        pen.rect(18, y, 3, 1, p.hair_shade);
        pen.rect(12, y + 1, 2, 2, eye);
        pen.rect(18, y + 1, 2, 2, eye);
        pen.dot(11, y - 1, p.hair_shade);
        pen.dot(20, y - 1, p.hair_shade);
        break;
    case Eyes::closed:
        pen.rect(11, y + 1, 3, 1, eye);
        pen.rect(18, y + 1, 3, 1, eye);
        break;
    case Eyes::smug:  // heavy lids, looking down his nose and off to the side
        pen.rect(11, y, 4, 1, eye);
        pen.rect(17, y, 4, 1, eye);
        pen.rect(12, y + 1, 2, 2, eye);
        pen.rect(18, y + 1, 2, 2, eye);
        pen.dot(13, y + 1, p.skin_shade);
        pen.dot(19, y + 1, p.skin_shade);
        break;
    case Eyes::dazed:  // tiny dots staring at nothing
        pen.dot(12, y + 1, eye);
        pen.dot(19, y + 1, eye);
        break;
    }
    if (p.brows) {
        pen.rect(10, y - 1, 4, 1, p.beard);
        pen.rect(18, y - 1, 4, 1, p.beard);
        pen.dot(10, y, p.beard);
        pen.dot(21, y, p.beard);
    }
    // The mouth: a smirk for the smug, a small line for the rest.
    if (p.facial == Facial::none || p.facial == Facial::mustache || p.facial == Facial::handlebar) {
        if (p.eyes == Eyes::dazed) {
            pen.rect(15, top + 12, 2, 1, mouth_red);  // hanging open, under any moustache
        } else if (p.eyes == Eyes::smug || p.smirk) {
            pen.rect(16, top + 11, 2, 1, mouth_red);
            pen.dot(18, top + 10, mouth_red);
        } else {
            pen.rect(15, top + 11, 2, 1, mouth_red);
        }
    }
}

void draw_facial(const Pen& pen, const Person& p, const Frame& f, int frame) {
    Rgb b = p.beard, bs = darker(p.beard, 0.2);
    int top = f.head_top;
    switch (p.facial) {
    case Facial::none: break;
    case Facial::mustache:  // a row of skin under the eyes, or it reads as a mask
        pen.rect(13, top + 11, 6, 1, b);
        pen.dot(12, top + 12, b);
        pen.dot(19, top + 12, bs);
        break;
    case Facial::handlebar:  // ロザル's: wide, its ends curling up past the cheeks
        pen.grid(10, top + 9, {"b..........b", "Bb........bB", ".BBBBBBBBBb.", "..BB....bb.."}, {{'B', b}, {'b', bs}});
        break;
    case Facial::beard:
        pen.grid(9, top + 11, {".BB..BBBBBB..BB.", ".BBBBBBBBBBBBBb.", "..BBBBBBBBBBbb..", "....BBBBBBbb....", ".....bBBBb......"},
                 {{'B', b}, {'b', bs}});
        break;
    case Facial::long_beard: {
        // Down over the chest; its tip swings with the step.
        int sway = frame == 0 ? 0 : 1;
        pen.grid(9, top + 11, {"BBB..BBBBBB..BBB", "BBBBBBBBBBBBBBBb", ".BBBBBBBBBBBBBb.", "..BBBBBBBBBBbb..", "..BBBBBBBBBBbb.."},
                 {{'B', b}, {'b', bs}});
        pen.grid(11 + sway, f.body_top + 2, {"BBBBBBBbb", ".BBBBBbb.", ".BBBBBbb.", "..BBBbb..", "...Bb...."}, {{'B', b}, {'b', bs}});
        break;
    }
    }
}

}  // namespace field_art
