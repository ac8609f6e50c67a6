// The chibi figure most enemy people are built on: a Person says what they wear and hold, a Frame
// where they stand and how big they are, and person() draws them whole, facing left. A picture that
// needs a different pose draws the same parts in its own order.
#pragma once

#include "art/enemy_pictures/tone.h"
#include "art/picture.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace enemies {

// Where a figure stands and how big it is: coordinates below are for a 32 x 32 figure.
struct Frame {
    double ox = 0, oy = 0, s = 1;
    double x(double v) const { return ox + v * s; }
    double y(double v) const { return oy + v * s; }
    double r(double v) const { return v * s; }
    Point p(double px, double py) const { return {x(px), y(py)}; }
    std::vector<Point> pts(std::initializer_list<Point> list) const {
        std::vector<Point> out;
        for (auto [px, py] : list) out.push_back(p(px, py));
        return out;
    }
    Shade shade() const { return {int(std::lround(2 * s)), int(std::lround(2 * s)), 1, true, tone::ink}; }
    Shade thin() const { return {int(std::lround(s)), int(std::lround(s)), 1, true, tone::ink}; }
};

enum class Hair { none, spiky, long_hair, bald_beard, bandana, hood, pointed_hat, mohawk, shaggy, flower };
enum class Outfit { tunic, armour, dress, cloak, robe, bare_chest, rags, suit };
enum class Held { none, sword, knife, scythe, staff, two_knives, claws, nails, star_wand, horn };

// A chibi figure in the party's proportions, facing left.
struct Person {
    Ramp skin = tone::skin;
    Ramp hair = tone::brown_fur;
    Ramp top = tone::red;      // shirt, armour, dress or robe
    Ramp bottom = tone::denim;  // trousers
    Ramp boots = tone::wood;
    Ramp extra = tone::red;     // cape, cloak, sash or bandana
    Ramp weapon = tone::metal;
    Hair hair_style = Hair::spiky;
    Outfit outfit = Outfit::tunic;
    Held held = Held::none;
    Rgb eyes = tone::eye;
    bool glowing_eyes = false;
    bool angry = false;
    bool mask = false;  // a dark domino mask over the eyes
    bool cape = false;
    bool beard = false;  // a long white beard, under a hood too
    bool thin = false;   // a narrow chest
    double head_dx = 0, head_dy = 0;  // hunched figures carry the head forward and low
};

void person(Pic& pic, const Person& w, const Frame& f = {});

// The parts, back to front as person() paints them.
void person_back_hair(Pic& pic, const Frame& f, const Person& w);
void person_back_arm(Pic& pic, const Frame& f, const Person& w);
void person_legs(Pic& pic, const Frame& f, const Person& w);
void person_body(Pic& pic, const Frame& f, const Person& w);
// The head with hair; the hair behind the body is drawn first, by person_back_hair.
void person_head(Pic& pic, const Frame& body_frame, const Person& w);
// The front hand ends at (7, 20) for every weapon.
void person_weapon(Pic& pic, const Frame& f, const Person& w);
void person_front_arm(Pic& pic, const Frame& f, const Person& w);

}  // namespace enemies
