// What the effects are built from; see pieces.h.
#include "art/battle/pieces.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace battle_art {

// Paints small effect motifs straight onto a canvas by stacking flat shapes, as a rule the widest
// and darkest first and smaller, lighter ones over them, so the order of the calls makes the
// shading. Canvas y grows downwards, so subtracting from y moves up and positive angles turn
// clockwise. Nothing is kept between calls; the canvas is the only thing changed. Some pieces
// scale around a given point, while others, such as the slash, aura, scythe and staff, have
// coordinates fixed for a 32 x 32 cell.
void sparkle(Canvas& c, double x, double y, double r, const Ramp& ramp) {
    // Half the thickness of the arms: r = 7 gives 2, and anything up to 3.5 gives the minimum of
    // 1.
    double w = std::max(1.0, r / 3.5);
    polygon(c, {{x - r, y}, {x, y - w}, {x + r, y}, {x, y + w}}, ramp.light);
    polygon(c, {{x, y - r}, {x + w, y}, {x, y + r}, {x - w, y}}, ramp.light);
    disc(c, x, y, std::max(1.0, w), ramp.core);
}

void star(Canvas& c, double x, double y, double r, const Ramp& ramp, double turn) {
    polygon(c, star_points(x, y, r, r * 0.45, 5, turn), ramp.mid);
    // The lighter star is smaller and moved up and left, which leaves a thicker band of the middle
    // shade at the lower right.
    polygon(c, star_points(x - r * 0.08, y - r * 0.1, r * 0.62, r * 0.28, 5, turn), ramp.light);
    disc(c, x - r * 0.15, y - r * 0.2, std::max(0.8, r * 0.16), ramp.core);
}

void glow(Canvas& c, double x, double y, double r, const Ramp& ramp) {
    disc(c, x, y, r, ramp.dark);
    disc(c, x, y, r * 0.78, ramp.mid);
    // The two inner discs drift slightly up and left; with r = 10 the four radii are 10, 7.8, 5.2
    // and 2.6.
    disc(c, x - r * 0.08, y - r * 0.08, r * 0.52, ramp.light);
    disc(c, x - r * 0.12, y - r * 0.12, r * 0.26, ramp.core);
}

void orb(Canvas& c, double x, double y, double r, const Ramp& ramp) {
    disc(c, x, y, r, ramp.dark);
    // Shifted about 0.17 r diagonally with radius 0.8 r, so it stays inside the dark disc and
    // leaves a shadow crescent at the lower right.
    disc(c, x - r * 0.12, y - r * 0.12, r * 0.8, ramp.mid);
    disc(c, x - r * 0.3, y - r * 0.3, r * 0.4, ramp.light);
    disc(c, x - r * 0.38, y - r * 0.38, std::max(0.9, r * 0.16), ramp.core);
}

void flame(Canvas& c, double x, double y, double w, double h, const Ramp& ramp) {
    // Each layer is the same outline scaled about the base point (x, y), so the layers nest at the
    // foot and the lighter ones end lower.
    auto tongue = [&](double scale, Rgb colour) {
        double ww = w * scale, hh = h * scale;
        std::vector<Point> p;
        // Runs from the right side through the bottom to the left, as sin is positive downwards
        // here.
        for (int i = 0; i <= 16; ++i) {  // a teardrop: round below, pointed and slightly bent above
            double a = pi * i / 16;
            p.push_back({x + ww * std::cos(a), y + ww * 0.6 * std::sin(a)});
        }
        // Carries on up the left side, over the tip and down the right. The points must stay in
        // outline order, or the edges cross and the even-odd fill leaves holes.
        p.push_back({x - ww * 0.9, y - hh * 0.3});
        p.push_back({x - ww * 0.4, y - hh * 0.6});
        p.push_back({x + ww * 0.1, y - hh});
        p.push_back({x + ww * 0.3, y - hh * 0.55});
        p.push_back({x + ww * 0.9, y - hh * 0.35});
        polygon(c, p, colour);
    };
    tongue(1.0, ramp.dark);
    tongue(0.78, ramp.mid);
    tongue(0.52, ramp.light);
    tongue(0.26, ramp.core);
}

void burst(Canvas& c, double x, double y, double r, int points, const Ramp& ramp, double turn) {
    polygon(c, star_points(x, y, r, r * 0.55, points, turn), ramp.dark);
    polygon(c, star_points(x, y, r * 0.8, r * 0.45, points, turn), ramp.mid);
    // Turned 0.3 radians further than the outer two, so its spikes don't line up with theirs.
    polygon(c, star_points(x, y, r * 0.55, r * 0.32, points, turn + 0.3), ramp.light);
    disc(c, x, y, r * 0.22, ramp.core);
}

void beam(Canvas& c, double y, double half, double x_end, const Ramp& ramp) {
    auto bar = [&](double h, Rgb colour) {
        // At least one row high, so a thin bar doesn't vanish. With y = 16 and h = 7.5 it starts
        // at row 9 and is 15 high.
        c.fill_rect(0, int(std::lround(y - h)), int(x_end), std::max(1, int(std::lround(2 * h))), colour);
        disc(c, x_end, y, h * 1.25, colour);
    };
    bar(half, ramp.dark);
    bar(half * 0.72, ramp.mid);
    bar(half * 0.45, ramp.light);
    bar(std::max(0.5, half * 0.2), ramp.core);
}

void speed_lines(Canvas& c, double x, double top, double bottom, int count, double length, Rgb colour) {
    for (int i = 0; i < count; ++i) {
        // Spreads the lines evenly with both ends included: 4 lines from 10 to 22 land on 10, 14,
        // 18 and 22. A single line goes halfway, which also avoids dividing by zero.
        double y = top + (bottom - top) * (count > 1 ? double(i) / (count - 1) : 0.5);
        // Odd lines are 60% as long; their right ends still meet near x.
        double len = length * (i % 2 ? 0.6 : 1.0);
        c.fill_rect(int(x - len), int(y), int(len), 1, colour);
    }
}

// A quarter circle around the lower left corner of a 32 x 32 cell, from just before straight up to
// just past straight right.
void slash(Canvas& c, const Ramp& ramp, double width) { layered_sweep(c, 1, 31, 26, -pi / 2 - 0.05, 0.05, width, ramp); }

void heart(Canvas& c, double x, double y, double r, const Ramp& ramp) {
    // The curve reaches about 1.14 r sideways, so a box of 1.3 r to each side holds it. r must not
    // be zero, as the loop divides by it.
    for (int py = int(y - r * 1.3); py <= int(y + r * 1.3); ++py)
        for (int px = int(x - r * 1.3); px <= int(x + r * 1.3); ++px) {
            // v is flipped to point up, and the 0.1 lowers the heart a little so that it sits
            // centred on y.
            double u = (px + 0.5 - x) / r, v = -(py + 0.5 - y) / r + 0.1;
            double q = u * u + v * v - 1;
            // Inside where (u² + v² - 1)³ <= u²v³. At v = 1.1, u = 0.5 gives 0.10 against 0.33 and
            // is filled, while u = 0 gives a positive value against 0 and is left out: the notch
            // between the lobes.
            if (q * q * q - u * u * v * v * v <= 0) c.set(px, py, ramp.mid);
        }
    disc(c, x - r * 0.5, y - r * 0.35, std::max(0.8, r * 0.3), ramp.light);
    c.set(int(x - r * 0.55), int(y - r * 0.45), ramp.core);
}

void drop(Canvas& c, double x, double y, double r, const Ramp& ramp) {
    // The base of the tip lies inside the disc drawn next, which is about 0.95 r wide to each side
    // at that height, so no seam shows.
    polygon(c, {{x, y - r * 2.2}, {x - r * 0.9, y - r * 0.3}, {x + r * 0.9, y - r * 0.3}}, ramp.mid);
    disc(c, x, y, r, ramp.mid);
    disc(c, x + r * 0.15, y + r * 0.2, r * 0.6, ramp.dark);
    // Covers the upper left of the dark disc, leaving only a crescent of shadow at the lower
    // right.
    disc(c, x + r * 0.05, y + r * 0.05, r * 0.45, ramp.mid);
    disc(c, x - r * 0.4, y - r * 0.3, std::max(0.8, r * 0.28), ramp.core);
}

void bolt(Canvas& c, const std::vector<Point>& corners, double width, const Ramp& ramp) {
    // A whole pass is drawn in one colour before the next begins, so the dark joint of a later
    // segment can't cover a lighter core. Fewer than two corners draw nothing.
    auto trace = [&](double w, Rgb colour) {
        for (size_t i = 1; i < corners.size(); ++i) {
            double t = double(i) / corners.size();
            // The pen thins from segment to segment: four corners give 0.95, 0.8 and 0.65 of w,
            // but never a radius below 0.6.
            stroke(c, corners[i - 1].first, corners[i - 1].second, corners[i].first, corners[i].second, std::max(0.6, w * (1.1 - 0.6 * t)), colour);
        }
    };
    trace(width, ramp.dark);
    trace(width * 0.65, ramp.light);
    trace(width * 0.3, ramp.core);
}

void aura(Canvas& c, const Ramp& ramp) {
    std::vector<Point> flare;
    for (int i = 0; i < 28; ++i) {  // tongues taller above than below, as if rising
        double a = 2 * pi * i / 28;
        // sin is negative above the centre, so tongues grow by up to 18% there and shrink as much
        // below. The highest tips end near y = 1 and the lowest near y = 28, inside a 32-pixel
        // cell.
        double r = (i % 2 ? 10.5 : 14.0) * (1 - 0.18 * std::sin(a));
        flare.push_back({16 + r * std::cos(a) * 0.95, 17 + r * std::sin(a)});
    }
    polygon(c, flare, ramp.mid);
    disc(c, 16, 17, 10, ramp.light);
    disc(c, 16, 17, 7.5, ramp.core);
}

// (x, y) is the middle of the line where head meets shaft; the arrow reaches s above and below it.
void arrow_up(Canvas& c, double x, double y, double s, const Ramp& ramp) {
    polygon(c, {{x, y - s}, {x + s * 0.9, y}, {x + s * 0.35, y}, {x + s * 0.35, y + s}, {x - s * 0.35, y + s}, {x - s * 0.35, y}, {x - s * 0.9, y}},
            ramp.light);
    polygon(c, {{x, y - s * 0.6}, {x + s * 0.45, y - s * 0.1}, {x, y - s * 0.1}}, ramp.core);
}

void shield(Canvas& c, double x, double y, double s, const Ramp& face, const Ramp& rim) {
    // k scales the outline about (x, y), so the face drawn at 0.78 leaves the rim showing all
    // round.
    auto outline_shape = [&](double k, Rgb colour) {
        polygon(c, {{x - s * k, y - s * k}, {x + s * k, y - s * k}, {x + s * k, y + s * 0.2 * k}, {x + s * 0.5 * k, y + s * 0.85 * k},
                    {x, y + s * 1.15 * k}, {x - s * 0.5 * k, y + s * 0.85 * k}, {x - s * k, y + s * 0.2 * k}},
                colour);
    };
    outline_shape(1.0, rim.mid);
    outline_shape(0.78, face.mid);
    // The left half of the face. Its numbers are the outline's corners times 0.78, such as 1.15 *
    // 0.78 = 0.9, so they have to change along with that scale.
    polygon(c, {{x - s * 0.78, y - s * 0.78}, {x, y - s * 0.78}, {x, y + s * 0.9}, {x - s * 0.39, y + s * 0.66}, {x - s * 0.78, y + s * 0.16}},
            face.light);
    // Upright of the cross; adding 0.5 rounds the width, so s = 11 gives 3 pixels.
    c.fill_rect(int(x - s * 0.12), int(y - s * 0.7), std::max(1, int(s * 0.24 + 0.5)), int(s * 1.55), rim.light);
    c.fill_rect(int(x - s * 0.6), int(y - s * 0.25), int(s * 1.2 + 0.5), std::max(1, int(s * 0.24 + 0.5)), rim.light);
}

void spiral(Canvas& c, double x, double y, double r, double turns, double width, const Ramp& ramp, double phase) {
    auto trace = [&](double w, Rgb colour) {
        int steps = int(turns * 120);
        // Walks from the rim at t = 0 to the centre at t = 1, with 120 discs a turn so that they
        // merge into a line. The pen shrinks to 30% of w, with 0.5 as its floor.
        for (int i = 0; i <= steps; ++i) {
            double t = double(i) / steps;
            double a = phase + t * turns * 2 * pi;
            double rr = r * (1 - t);
            disc(c, x + rr * std::cos(a), y + rr * std::sin(a) * 0.9, std::max(0.5, w * (1 - 0.7 * t)), colour);
        }
    };
    trace(width, ramp.dark);
    trace(width * 0.55, ramp.light);
}

void snowflake(Canvas& c, double x, double y, double r, Rgb colour) {
    // Three full diameters 60 degrees apart make the six arms.
    for (int i = 0; i < 3; ++i) {
        double a = pi * i / 3;
        stroke(c, x - r * std::cos(a), y - r * std::sin(a), x + r * std::cos(a), y + r * std::sin(a), 0.5, colour);
    }
    c.set(int(x), int(y), near_white);
}

void puff(Canvas& c, double x, double y, double r, Rgb base, Rgb light) {
    disc(c, x, y, r, base);
    disc(c, x - r * 0.3, y - r * 0.3, r * 0.55, light);
}

void claws(Canvas& c, int count, double x, double y, double length, double spacing, double bend, double width, const Ramp& ramp) {
    for (int i = 0; i < count; ++i) {
        // Each scratch starts further right and a quarter of that step lower: from (18, 1) with
        // spacing 5 they start at (18, 1), (23, 2.25) and (28, 3.5).
        double ox = x + i * spacing, oy = y + i * spacing * 0.25;
        auto trace = [&](double w, Rgb colour) {
            for (int s = 0; s <= 40; ++s) {
                double t = s / 40.0;
                // Moves left by half the length on the way down; the bend is zero at both ends and
                // greatest halfway.
                double px = ox - length * 0.5 * t + bend * std::sin(pi * t), py = oy + length * t;
                // The sine runs from 0.31 to 1 and back, so the ends are thin but don't disappear.
                disc(c, px, py, std::max(0.5, w * std::sin(pi * (0.1 + 0.8 * t))), colour);
            }
        };
        trace(width, ramp.dark);
        trace(width * 0.55, ramp.light);
    }
}

void paw(Canvas& c, int x, int y, const Ramp& ramp) {
    // The letters take their shades from the ramp; '.' has no entry in the colour map.
    c.sprite(x, y,
             {"...xx...xx...",
              "..xlxx.xlxx..",
              "..xxxx.xxxx..",
              "...xx...xx...",
              "xx.........xx",
              "lxx..xxx..lxx",
              "xxx.xlxxx.xxx",
              ".x.xlxxxxx.x.",
              "..xxxxxxxxx..",
              "..xxxxxxxxx..",
              "...xxx.xxx..."},
             {{'x', ramp.mid}, {'l', ramp.light}});
}

void coin(Canvas& c, double x, double y, double r, double tilt) {
    // tilt narrows only the width, 1 being face on. With r = 6 and tilt = 0.5 the shaded ellipse
    // is 3 by 6, and the gold one, 2 by 5 and one pixel up and left, leaves a shaded edge at the
    // lower right.
    c.fill_ellipse(int(x), int(y), int(r * tilt + 0.5), int(r), palette::gold_shade);
    c.fill_ellipse(int(x - 1), int(y - 1), std::max(1, int(r * tilt - 0.5)), int(r - 1), palette::gold);
    c.fill_ellipse(int(x - 1), int(y - 1), std::max(1, int(r * tilt * 0.45)), std::max(1, int(r * 0.5)), holy.light);
    c.set(int(x - 2), int(y - 2), holy.core);
}

void rope_loop(Canvas& c, double x, double y, double rx, double ry, double tilt) {
    for (int i = 0; i < 160; ++i) {
        double a = 2 * pi * i / 160;
        double px = rx * std::cos(a), py = ry * std::sin(a);
        // Turns the ellipse by tilt around its centre.
        double qx = x + px * std::cos(tilt) - py * std::sin(tilt), qy = y + px * std::sin(tilt) + py * std::cos(tilt);
        // The colour changes after six discs: 0 to 5 are light, 6 to 11 the middle shade, which
        // gives the twist.
        disc(c, qx, qy, 1.3, (i / 6) % 2 ? wood.mid : wood.light);
    }
}

void chain_link(Canvas& c, double x, double y, double angle, bool edge_on, const Ramp& ramp) {
    Frame f{x, y, angle};
    if (edge_on) {
        auto a = f.at(-3.5, 0), b = f.at(3.5, 0);
        stroke(c, a.first, a.second, b.first, b.second, 1.6, ramp.mid);
        // Raised on the canvas and not in the link's frame, so the highlight is on top at whatever
        // angle the link lies.
        stroke(c, a.first, a.second - 0.5, b.first, b.second - 0.5, 0.6, ramp.light);
        return;
    }
    for (int i = 0; i < 80; ++i) {
        double t = 2 * pi * i / 80;
        auto p = f.at(4.2 * std::cos(t), 2.6 * std::sin(t));
        // Here the light half is the negative v side, so it turns with the link.
        disc(c, p.first, p.second, 1.1, std::sin(t) < 0 ? ramp.light : ramp.mid);
    }
}

void scythe(Canvas& c, const Ramp& blade) {
    stroke(c, 6, 29, 17, 4, 1.4, palette::wood_shade);
    stroke(c, 6, 28, 17, 4, 0.7, wood.light);
    // The cut-out disc lies down and to the left, so what remains is an arc along the upper right.
    crescent(c, 22, 13, 10, -3.5, 4.5, 9.5, blade.dark);
    crescent(c, 22, 13, 9, -3.5, 4.5, 9.0, blade.mid);
    crescent(c, 22, 12, 8.5, -3.0, 4.5, 8.6, blade.light);
    // Drawn last to cover the joint of handle and blade.
    disc(c, 17, 4.5, 2, palette::metal_shade);
}

void knife(Canvas& c, Frame f, double length, const Ramp& blade) {
    // The frame's origin sits at the guard: the blade runs to u = length and the handle back to
    // -9. Frame{11, 16, 0} with length 19 spans x = 2 to 30.
    polygon(c, {f.at(0, -2.6), f.at(length * 0.75, -2.6), f.at(length, 0.4), f.at(0, 2.6)}, blade.mid);
    polygon(c, {f.at(0, -2.6), f.at(length * 0.75, -2.6), f.at(length * 0.95, -0.4), f.at(0, -0.5)}, blade.light);
    polygon(c, {f.at(-1.5, -4.5), f.at(1.0, -4.5), f.at(1.0, 4.5), f.at(-1.5, 4.5)}, palette::gold_shade);
    polygon(c, {f.at(-9, -1.8), f.at(-1.5, -1.8), f.at(-1.5, 1.8), f.at(-9, 1.8)}, palette::wood);
    polygon(c, {f.at(-9, -1.8), f.at(-1.5, -1.8), f.at(-1.5, -0.5), f.at(-9, -0.5)}, wood.light);
}

void staff(Canvas& c, const Ramp& gem) {
    stroke(c, 4, 29, 20, 10, 1.5, palette::wood_shade);
    stroke(c, 4, 28, 20, 10, 0.7, wood.light);
    ring(c, 22, 8, 4.2, 1.1, palette::gold);
    // The gem's radius of 3.2 just overlaps the ring's inner edge at 3.1, so no gap shows. Effects
    // that decorate the gem repeat its centre, (22, 8).
    orb(c, 22, 8, 3.2, gem);
}

void tentacle(Canvas& c, double x, double sway, double height, const Ramp& ramp) {
    std::vector<Point> spine;
    for (int i = 0; i <= 30; ++i) {
        double t = i / 30.0;
        // Zero up to 70% of the height, then rising to 1 at the tip; squaring it below makes the
        // curl start gently.
        double curl = t > 0.7 ? (t - 0.7) / 0.3 : 0;
        // The tip curls 5 pixels against the sway and drops 3. For x = 7, sway = 5 and height = 26
        // it ends near (3.5, 9), after leaning out to x = 12 halfway up.
        spine.push_back({x + sway * std::sin(t * pi * 0.9) + curl * curl * 5 * (sway > 0 ? -1 : 1), 32 - height * t + curl * curl * 3});
    }
    // Body, highlight and suckers each get their own loop, so no body disc covers a highlight.
    for (size_t i = 0; i < spine.size(); ++i) disc(c, spine[i].first, spine[i].second, 3.4 * (1 - 0.75 * i / 30.0), ramp.mid);
    for (size_t i = 0; i < spine.size(); ++i) disc(c, spine[i].first - 0.8, spine[i].second, 1.6 * (1 - 0.75 * i / 30.0), ramp.light);
    // Suckers sit right of the spine at points 3, 7, 11, 15 and 19, all below the curl.
    for (size_t i = 3; i < 22; i += 4) disc(c, spine[i].first + 1.6 * (1 - i / 40.0), spine[i].second, 0.9, ramp.core);
}

}  // namespace battle_art
