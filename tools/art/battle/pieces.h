// What the effects are built from: sparkles, glows, flames, beams, bolts, claws and the like,
// each shaded with one ramp.
#pragma once

#include "art/battle/shapes.h"
#include "art/canvas.h"
#include "art/palette.h"

#include <cmath>
#include <vector>

namespace battle_art {

// Local coordinates turned by an angle: u along the object, v across it.
struct Frame {
    double x, y, angle;
    Point at(double u, double v) const {
        return {x + u * std::cos(angle) - v * std::sin(angle), y + u * std::sin(angle) + v * std::cos(angle)};
    }
};

// Four-pointed twinkle.
void sparkle(Canvas& c, double x, double y, double r, const Ramp& ramp);

void star(Canvas& c, double x, double y, double r, const Ramp& ramp, double turn = 0);

// Soft ball of light in rings, darkest outside.
void glow(Canvas& c, double x, double y, double r, const Ramp& ramp);

// Shiny sphere lit from the top left.
void orb(Canvas& c, double x, double y, double r, const Ramp& ramp);

// A flame licking upwards from a round base at (x, y).
void flame(Canvas& c, double x, double y, double w, double h, const Ramp& ramp);

// A spiky burst: the impact of a blow.
void burst(Canvas& c, double x, double y, double r, int points, const Ramp& ramp, double turn = 0.2);

// A horizontal beam from the left edge to x_end with a bright core and a flared tip.
void beam(Canvas& c, double y, double half, double x_end, const Ramp& ramp);

// Lines trailing behind something that moves to the right.
void speed_lines(Canvas& c, double x, double top, double bottom, int count, double length, Rgb colour);

// A slash from the top left down to the right.
void slash(Canvas& c, const Ramp& ramp, double width);

void heart(Canvas& c, double x, double y, double r, const Ramp& ramp);
void drop(Canvas& c, double x, double y, double r, const Ramp& ramp);

// Zigzag bolt through the given corners, thick at the top.
void bolt(Canvas& c, const std::vector<Point>& corners, double width, const Ramp& ramp);

// A halo of light around a figure, with tongues rising from it, and an emblem in the middle.
// A halo of light flaring up around a figure, hollow, with an emblem drawn in it afterwards.
// A flickering halo in the colour of the boost, with an emblem drawn in its middle afterwards.
void aura(Canvas& c, const Ramp& ramp);

void arrow_up(Canvas& c, double x, double y, double s, const Ramp& ramp);
void shield(Canvas& c, double x, double y, double s, const Ramp& face, const Ramp& rim);

// Archimedean spiral drawn with a pen that thins towards the centre.
void spiral(Canvas& c, double x, double y, double r, double turns, double width, const Ramp& ramp, double phase = 0);

void snowflake(Canvas& c, double x, double y, double r, Rgb colour);
void puff(Canvas& c, double x, double y, double r, Rgb base, Rgb light);

// Scratches from top right to bottom left, each a tapering stroke.
void claws(Canvas& c, int count, double x, double y, double length, double spacing, double bend, double width, const Ramp& ramp);

void paw(Canvas& c, int x, int y, const Ramp& ramp);
void coin(Canvas& c, double x, double y, double r, double tilt);

// Rope seen as a flattened loop, twisted in light and dark segments.
void rope_loop(Canvas& c, double x, double y, double rx, double ry, double tilt);

void chain_link(Canvas& c, double x, double y, double angle, bool edge_on, const Ramp& ramp);

// A sickle blade on a long handle, tilted so the blade cuts towards the right.
void scythe(Canvas& c, const Ramp& blade);

void knife(Canvas& c, Frame f, double length, const Ramp& blade);
void staff(Canvas& c, const Ramp& gem);

// Tentacle rising from the bottom edge, curling at the tip, with suckers on its inner side.
void tentacle(Canvas& c, double x, double sway, double height, const Ramp& ramp);

}  // namespace battle_art
