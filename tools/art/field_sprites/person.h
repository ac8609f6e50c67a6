// People built from parts (head, hair, hat, face, body, held thing), so that a whole town of them
// comes from short descriptions; only the few special ones add hand-drawn extras.
#pragma once

#include "art/canvas.h"
#include "art/field_sprites/frame.h"
#include "art/palette.h"

#include <functional>

namespace field_art {

enum class Hair { none, spiky, short_neat, swept, long_straight, ponytail, bob, pigtails, bun, bald, perm };
enum class Hat { none, crown, tiara, helmet, plume_helmet, hood, wizard, straw, headband, bandana, veil, ribbon, cap, turban };
enum class Eyes { round, narrow, closed, lashes, smug, dazed };
enum class Facial { none, mustache, handlebar, beard, long_beard };
enum class Body { tunic, vest, dress, robe, armour, rags };
enum class Held { none, sword, knife, scythe, staff, spear, cane, wand };

struct Person {
    Rgb skin = palette::skin, skin_shade = palette::skin_shade;
    Rgb hair = hair_brown, hair_shade = darker(hair_brown);
    Rgb cloth = cloth_green, cloth_shade = cloth_green_shade;  // the top (or the whole dress or robe)
    Rgb lower = brown, lower_shade = brown_shade;              // trousers, or a vest's shirt
    Rgb trim = wood_shade;                                     // belt, collar, hem
    Rgb hat = cloth_red, hat_shade = cloth_red_shade;
    Rgb beard = hair_white;
    Hair hair_style = Hair::short_neat;
    Hat hat_style = Hat::none;
    Eyes eyes = Eyes::round;
    Facial facial = Facial::none;
    Body body = Body::tunic;
    Held held = Held::none;
    bool child = false;
    bool apron = false;
    bool scarf = false;
    bool ermine = false;  // the king's white fur hem
    bool brows = false;   // bushy old brows in the beard's colour
    bool smirk = false;   // the proud half smile, whatever the eyes
    bool shadow_self = false;
};

// Where the parts go: children are shorter in the body, never smaller in the head.
struct Frame {
    int head_top, body_top, waist, legs_top;
};

void draw_person(const Pen& pen, int frame, const Person& p, const std::function<void(const Pen&, const Frame&)>& extra = {});
// The head's parts, drawn by head.cpp, hair.cpp and hats.cpp.
void draw_head(const Pen& pen, const Person& p, int top);
void draw_eyes(const Pen& pen, const Person& p, int top);
void draw_facial(const Pen& pen, const Person& p, const Frame& f, int frame);

// Hair that hangs behind the head and body: drawn first, so everything else covers it.
void draw_back_hair(const Pen& pen, const Person& p, const Frame& f, int frame);

void draw_front_hair(const Pen& pen, const Person& p, const Frame& f, int frame);
void draw_hat(const Pen& pen, const Person& p, const Frame& f, int frame);

}  // namespace field_art
