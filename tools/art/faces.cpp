// Face pictures for the message window and the status page: five sheets of six 100 x 120 busts.
//
// Face n is cell (n - 1) % 6 (three columns, two rows) of sheet "KAO%03d" numbered (n - 1) / 6 + 1;
// the status page shows face `graphic`, so faces 1 to 4 are the four party members.
//
//  face  sheet   cell  who
//   1    KAO001  0     ナフタリス, the hero
//   2    KAO001  1     メレナ
//   3    KAO001  2     ウィン
//   4    KAO001  3     男前仙人 as a ghost (silent member after his death; also his dark double)
//   5    KAO001  4     アルシア, the hero's mother
//   6    KAO001  5     ロザル, smiling
//   7    KAO002  0     ロザル, shouting
//   8    KAO002  1     ロザル, startled (spare expression)
//   9    KAO002  2     ロザル, dazed and silent after the sword scene
//  10    KAO002  3     ロザル, wounded: the knife in his head
//  11    KAO002  4     スレイヤ with the legendary sword in his head
//  12    KAO002  5     スレイヤ without it
//  13    KAO003  0     ナフタリス in a burst of light
//  14    KAO003  1     the knife striking the poison spider
//  15    KAO003  2     friend in the video letter: boy with a cap
//  16    KAO003  3     friend in the video letter: girl with pigtails
//  17    KAO003  4     friend in the video letter: boy with glasses
//  18    KAO003  5     ウィン powered up
//  19    KAO004  0     ナフタリス in bed, awake
//  20    KAO004  1     ゴッド
//  21    KAO004  2     ゴッド with a fresh perm
//  22    KAO004  3     男前仙人
//  23    KAO004  4     ナフタリス asleep
//  24    KAO004  5     the poison spider asleep
//  25-27 KAO005  0-2   one explosion spread over the three face positions
//  28    KAO005  3     ナフタリス's dark double (spare)
//  29    KAO005  4     メレナ's dark double (spare)
//  30    KAO005  5     ウィン's dark double (spare)
#include "art/canvas.h"
#include "art/generator.h"
#include "art/colour.h"
#include "art/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Three cells across and two down make 300 x 240 pixels, so the 320 x 240 sheets keep 20 unused
// columns on the right. Shapes below use cell coordinates with the face centred on x = 50, and
// literals such as box(0, 0, 100, ...) and the default mirror axis repeat this width, so a new
// cell size means changing those too.
constexpr int cell_width = 100, cell_height = 120;  // pixels, as the message window cuts them

using palette::outline;

// ---- Colours ---------------------------------------------------------------------------------

// Three cel tones of one colour: a lit edge, the body and the side turned from the light.
struct Tones {
    Rgb light, base, shade;
};

constexpr Rgb shadow_tint{56, 40, 96};  // shadows lean violet, as on every sheet
// Derives both the highlight and the shadow from a single colour. The overload below takes the
// shadow by hand, for colours that have a matching shade of their own, and still derives the
// highlight.
Tones tones(Rgb base) { return {mix(base, near_white, 0.45), base, mix(base, shadow_tint, 0.38)}; }
Tones tones(Rgb base, Rgb shade) { return {mix(base, near_white, 0.45), base, shade}; }

const Tones skin_fair = tones(palette::skin, palette::skin_shade);
const Tones skin_tan = tones(Rgb{216, 160, 112}, Rgb{168, 112, 80});
const Tones skin_ghost = tones(Rgb{208, 220, 236}, Rgb{152, 168, 208});
const Tones skin_dark = tones(Rgb{144, 128, 160}, Rgb{96, 80, 120});
const Tones skin_glow = tones(Rgb{252, 232, 176}, Rgb{232, 184, 120});

constexpr Rgb mouth_inside{128, 40, 56}, tongue{216, 96, 104}, blush{240, 160, 152}, blood{200, 24, 40};
constexpr Rgb light_yellow{252, 240, 144}, lava_dark{200, 64, 32};

// ---- Regions: shapes as "is this pixel inside" ------------------------------------------------

using Region = std::function<bool(int, int)>;
struct Point {
    double x, y;
};

// Regions judge a pixel by its centre, (x + 0.5, y + 0.5). A centre on a whole number therefore
// gives an even width: ellipse(50, 108, 1.5, 1.5), a vest button, holds columns 49 and 50 and rows
// 107 and 108, because column 48 is already a full radius away.
Region ellipse(double cx, double cy, double rx, double ry) {
    return [=](int x, int y) {
        double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
}

// The right and bottom edges are exclusive, so two boxes that share an edge do not overlap.
// box(27, 50, 31, 60) covers columns 27 to 30 and rows 50 to 59.
Region box(double x0, double y0, double x1, double y1) {
    return [=](int x, int y) { return x + 0.5 >= x0 && x + 0.5 < x1 && y + 0.5 >= y0 && y + 0.5 < y1; };
}

// The outline closes itself from the last point back to the first. The closure keeps its own copy
// of the points, so the region stays valid after the caller's list is gone.
Region polygon(std::vector<Point> p) {
    return [p](int x, int y) {
        double px = x + 0.5, py = y + 0.5;
        bool inside = false;
        // Casts a ray to the right and flips `inside` at each edge it crosses, so an odd count
        // means inside. A horizontal edge fails the first test because both ends lie on the same
        // side of py, which also keeps the division from seeing a zero height.
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            if ((p[i].y > py) != (p[j].y > py) && px < p[j].x + (py - p[j].y) * (p[i].x - p[j].x) / (p[i].y - p[j].y))
                inside = !inside;
        return inside;
    };
}

// A blob around a centre whose radius at each angle (radians, 0 = right, -pi/2 = up) is given.
Region polar(double cx, double cy, std::function<double(double)> radius) {
    // Each angle has one radius, so a shape made this way cannot fold back on itself. The angle
    // runs from -pi to pi with y pointing down, and radius functions must agree at those two ends
    // or a seam shows on the left side.
    return [=](int x, int y) {
        double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        return std::hypot(dx, dy) <= radius(std::atan2(dy, dx));
    };
}

// Everything on or below a broken line through the points (sorted by x).
Region below(std::vector<Point> edge) {
    // Needs at least one point, as it reads the front and the back of the list. Left of the first
    // point and right of the last the edge goes on level. For points {24, 62} and {29, 50}, column
    // 26 has its centre at 26.5, halfway along, so the edge is at 56 and the region starts at row
    // 56.
    return [edge](int x, int y) {
        double px = x + 0.5, py = y + 0.5;
        if (px <= edge.front().x) return py >= edge.front().y;
        for (size_t i = 1; i < edge.size(); ++i)
            if (px <= edge[i].x) {
                // Reaching this line means px is greater than the previous x and at most this one,
                // so the divisor is positive even when the list holds two points with the same x.
                double t = (px - edge[i - 1].x) / (edge[i].x - edge[i - 1].x);
                return py >= edge[i - 1].y + t * (edge[i].y - edge[i - 1].y);
            }
        return py >= edge.back().y;
    };
}

// The operators test nothing themselves: they wrap copies of both operands in a new closure, which
// runs again for each pixel asked about. C++ precedence applies, so `-` binds tighter than `&`,
// and `&` tighter than `|`; mixed expressions need brackets wherever another grouping is meant.
Region operator|(Region a, Region b) { return [=](int x, int y) { return a(x, y) || b(x, y); }; }
Region operator&(Region a, Region b) { return [=](int x, int y) { return a(x, y) && b(x, y); }; }
Region operator-(Region a, Region b) { return [=](int x, int y) { return a(x, y) && !b(x, y); }; }
// Moves the shape right by dx and down by dy, by looking up the point it came from. Negative
// values move it left and up.
Region shifted(Region r, int dx, int dy) { return [=](int x, int y) { return r(x - dx, y - dy); }; }
Region mirrored(Region r, double axis = 50) {
    // The extra -1 allows for pixel centres: with the axis at 50, column x swaps with column 99 -
    // x, so columns 27 to 30 land on 72 down to 69. Rounding lets the axis be a fraction, and the
    // row is unchanged.
    return [=](int x, int y) { return r(int(std::lround(2 * axis - 1 - x)), y); };
}
// An empty region that can still be called. A default-constructed std::function would throw when a
// pixel is tested, so the unused parts of Hair start from this, and it is also the start value
// when shapes are joined in a loop.
Region nothing() {
    return [](int, int) { return false; };
}

// Spikes on an elliptic base: each spike has a direction (degrees), a length and a half width
// (degrees); the radius rises to a point, so hair reads as sharp strands.
struct Spike {
    double degrees, length, half_width;
};
// Lengths are in pixels added to the base ellipse. Directions follow polar(), so -90 points
// straight up and angles near 180 or -180 point left.
Region spiky(double cx, double cy, double rx, double ry, std::vector<Spike> spikes) {
    return polar(cx, cy, [=](double a) {
        double c = std::cos(a), s = std::sin(a);
        // The distance from the centre to the ellipse's edge in direction a.
        double r = 1.0 / std::sqrt(c * c / (rx * rx) + s * s / (ry * ry));
        double add = 0;
        for (const Spike& spike : spikes) {
            // std::remainder gives the shortest way round the circle. A strand at 172 degrees seen
            // from -178 is 10 degrees away and not 350, so strands carry on across the left side
            // without a cut.
            double d = std::remainder(a * 180 / pi - spike.degrees, 360.0);
            // The height falls in a straight line from the tip to nothing at half_width: a spike
            // {-98, 14, 12} adds 14 at its centre and 7 at 6 degrees off. Further out the value
            // turns negative and the maximum with 0 drops it. Where spikes overlap the taller one
            // counts; they are not summed.
            add = std::max(add, spike.length * (1 - std::abs(d) / spike.half_width));
        }
        return r + add;
    });
}

// A rounded blob with scalloped edges: curls.
Region curly(double cx, double cy, double rx, double ry, int curls, double depth) {
    return polar(cx, cy, [=](double a) {
        double c = std::cos(a), s = std::sin(a);
        double r = 1.0 / std::sqrt(c * c / (rx * rx) + s * s / (ry * ry));
        // The absolute sine has one arch per 2 * pi / curls, so `curls` arches fit round the
        // circle. The radius swings between r - depth in the notches and r at the bulges, so the
        // blob does not grow past its base ellipse. Both ends of the angle range give the same
        // value, which leaves no seam.
        return r - depth + depth * std::abs(std::sin(a * curls / 2));
    });
}

// A many-pointed star, for bursts of light and impacts.
Region star(double cx, double cy, double inner, double outer, int points, double turn = 0, double squash = 1) {
    // `turn` rotates the star in radians, and a `squash` below 1 flattens it. The blast's outer
    // star, with outer 150 and squash 0.4, can reach at most 60 pixels up or down.
    return [=](int x, int y) {
        double dx = x + 0.5 - cx, dy = (y + 0.5 - cy) / squash;
        // Scales the angle so that one unit is one point of the star, takes the distance to the
        // nearest point (at most 0.5) and doubles it, giving 1 midway between two points. The next
        // line then slides the radius from `outer` to `inner` in a straight line.
        double t = std::abs(std::remainder((std::atan2(dy, dx) - turn) * points / (2 * pi), 1.0)) * 2;  // 0 at a point
        return std::hypot(dx, dy) <= outer + (inner - outer) * t;
    };
}

// A thick straight stroke with round ends.
Region stroke(Point a, Point b, double half_width) {
    // Projects the pixel onto the segment and clamps to its ends, which is what rounds them. The
    // two ends must differ, because the squared length is the divisor.
    return [=](int x, int y) {
        double px = x + 0.5 - a.x, py = y + 0.5 - a.y, vx = b.x - a.x, vy = b.y - a.y;
        double t = std::clamp((px * vx + py * vy) / (vx * vx + vy * vy), 0.0, 1.0);
        return std::hypot(px - t * vx, py - t * vy) <= half_width;
    };
}

// ---- The pen: draws regions into one cell, with outlines and cel shading ----------------------

// Where a tone region is lit and where it is shaded: a pixel is shaded when the point `shade`
// pixels towards the lower right is outside the shape, lit when the point `light` pixels towards
// the upper left is.
struct Light {
    // A light offset of 0, 0 turns the highlight off, and a shade offset of 0, 0 turns the shading
    // off. On a plain box the default {3, 2} shades the three rightmost columns and the two bottom
    // rows. A negative shade_x shades the left side instead, as the left ear needs.
    int shade_x = 3, shade_y = 2, light_x = 0, light_y = 0;
};

// A window onto part of a sheet. Drawing uses coordinates local to the window, and since the
// drawing methods end in set(), shapes may run past the edge without spilling into the
// neighbouring face. The pen holds a reference, so the canvas must outlive it. There are no
// layers: later calls cover earlier ones, so pictures are built from back to front.
class Pen {
public:
    Pen(Canvas& canvas, int left, int top, int width = cell_width, int height = cell_height)
        : canvas_(canvas), left_(left), top_(top), width_(width), height_(height) {}

    void set(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        if (c.r == 255 && c.g == 255 && c.b == 255) c = near_white;  // white would be a hole
        canvas_.set(left_ + x, top_ + y, c);
    }

    // Tests each pixel of the window, 12,000 for a normal cell, however small the shape is. The
    // cost therefore grows with the number of calls and with how many operators went into the
    // region.
    void fill(const Region& r, Rgb c) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (r(x, y)) set(x, y, c);
    }

    // The region's one-pixel rim just outside it.
    void rim(const Region& r, Rgb c = outline) {
        // Looks at the four direct neighbours, so a diagonal touch draws no outline. The line lies
        // outside the shape, which then appears one pixel larger on each side. Shapes meant to run
        // off the cell are defined beyond it: the torso ends at y = 121, so its bottom line falls
        // below row 119 and is clipped.
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (!r(x, y) && (r(x - 1, y) || r(x + 1, y) || r(x, y - 1) || r(x, y + 1))) set(x, y, c);
    }

    void ink(const Region& r, Rgb c) {
        rim(r);
        fill(r, c);
    }

    // Outlines the region and paints it in up to three tones. The outline covers whatever was
    // drawn next to the shape, so a piece that should look attached has to be drawn before the
    // piece lying over it.
    void tone(const Region& r, const Tones& t, Light l = {}) {
        rim(r);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                if (!r(x, y)) continue;
                Rgb c = t.base;
                // Shade is tested first and wins where both conditions hold. With the clothes' {4,
                // 0, 0, 3}, a plain box would get four shaded columns on the right and three lit
                // rows on top, with the top right corner staying shaded.
                if (!r(x + l.shade_x, y + l.shade_y)) c = t.shade;
                else if ((l.light_x || l.light_y) && !r(x - l.light_x, y - l.light_y)) c = t.light;
                set(x, y, c);
            }
    }

    void line(int x0, int y0, int x1, int y1, Rgb c, double half_width = 0.5) {
        // The half pixel moves the ends from pixel corners to pixel centres. With the default half
        // width a level or upright line is then exactly one pixel thick, since the next row or
        // column is a full pixel away.
        fill(stroke({x0 + 0.5, y0 + 0.5}, {x1 + 0.5, y1 + 0.5}, half_width), c);
    }

    // Pixel art: rows of characters, '.' left alone; mirror flips it about its own middle.
    void sprite(int x, int y, const std::vector<std::string>& rows, std::initializer_list<std::pair<char, Rgb>> legend,
                bool mirror = false) {
        for (size_t row = 0; row < rows.size(); ++row)
            for (size_t column = 0; column < rows[row].size(); ++column) {
                // A space is transparent, just like a dot.
                char key = rows[row][column];
                if (key == '.' || key == ' ') continue;
                const Rgb* colour = nullptr;
                for (const auto& entry : legend)
                    if (entry.first == key) colour = &entry.second;
                // A character missing from the legend ends the whole program with status 1, so a
                // typing slip in the drawings stops the run instead of leaving a gap in a face.
                if (colour == nullptr) {
                    std::fprintf(stderr, "faces: no colour for '%c'\n", key);
                    std::exit(1);
                }
                int px = mirror ? int(rows[row].size() - 1 - column) : int(column);
                set(x + px, y + int(row), *colour);
            }
    }

private:
    Canvas& canvas_;
    int left_, top_, width_, height_;
};

// ---- Hand-drawn pieces: eyes, mouths, marks ---------------------------------------------------
// Eyes are drawn for the left eye on the picture (outer corner on the left) and mirrored for the
// right one. o lash, w white, d/i/l iris dark/body/light, p pupil, h glint.

enum class Eyes { Open, Lashes, Sharp, Smug, Adult, Wide, Blank, Closed, Happy, Pain, Wink };

// The iris letters take their colours from Look::iris, so one drawing serves characters with
// different eye colours. draw_eyes places the first row four pixels below the head's centre.
const std::vector<std::string> eye_open = {
    "...oooooo.",
    ".ooooooooo",
    "oowdddddwo",
    "o.wdhhpddw",
    "..wdhppddw",
    "..wiipppiw",
    "..wiiiiiiw",
    "..wliiiilw",
    "..wwllllww",
    "...wwwwwo.",
    "....ooo...",
};
const std::vector<std::string> eye_lashes = {
    "o...oooooo.",
    ".ooooooooooo",
    "..oowdddddwo",
    "..o.wdhhpddw",
    "....wdhppddw",
    "....wiipppiw",
    "....wiiiiiiw",
    "....wliiiilw",
    "....wwllllww",
    "....owwwwwo.",
    ".....oooo...",
};
const std::vector<std::string> eye_sharp = {
    "oooo......",
    ".ooooooo..",
    "..oooooooo",
    "..wdhpddwo",
    "..wihppiw.",
    "..wiiiiiw.",
    "...wllllw.",
    "....oooo..",
};
const std::vector<std::string> eye_smug = {
    "..........",
    ".oooooooo.",
    "oooooooooo",
    "o.wdhpddwo",
    "..wiippiw.",
    "..wllllww.",
    "...oooo...",
};
const std::vector<std::string> eye_adult = {
    "..ooooo.",
    ".ooooooo",
    "o.wdhpdw",
    "..wippiw",
    "..wwllw.",
    "...ooo..",
};
const std::vector<std::string> eye_wide = {
    "..oooooo..",
    ".oowwwwoo.",
    "owwwwwwwwo",
    "owwwwwwwwo",
    "owwwppwwwo",
    "owwwppwwwo",
    "owwwwwwwwo",
    ".owwwwwwo.",
    "..oooooo..",
};
// Holds just outline and white, so the look's iris colour has no effect here.
const std::vector<std::string> eye_blank = {
    "...oooo...",
    ".oowwwwoo.",
    ".owwwwwwo.",
    "owwwwwwwwo",
    "owwwwwwwwo",
    ".owwwwwwo.",
    ".oowwwwoo.",
    "...oooo...",
};
// Eye drawings share the same top row, so the blank rows at the start lower the closed lid to
// where the lower part of an open eye would be: with the head centre at 50 the first drawn row is
// 58. The blank first row must keep its full width, because draw_eyes measures the eye by it.
const std::vector<std::string> eye_closed = {
    "..........",
    "..........",
    "..........",
    "..........",
    "o........o",
    ".oo....oo.",
    "...oooo...",
    "..o..o....",
};
const std::vector<std::string> eye_happy = {
    "..........",
    "..........",
    "..........",
    "...oooo...",
    ".oo....oo.",
    "o........o",
};
const std::vector<std::string> eye_pain = {
    "..........",
    "..........",
    "ooo.......",
    "..ooo.....",
    "....oooo..",
    "..ooo.....",
    "ooo.......",
};

// Returns the drawing for the left eye. Wink shares the open eye here; draw_eyes puts the closed
// arch on the other side.
const std::vector<std::string>& eye_rows(Eyes e) {
    switch (e) {
    case Eyes::Lashes: return eye_lashes;
    case Eyes::Sharp: return eye_sharp;
    case Eyes::Smug: return eye_smug;
    case Eyes::Adult: return eye_adult;
    case Eyes::Wide: return eye_wide;
    case Eyes::Blank: return eye_blank;
    case Eyes::Closed: return eye_closed;
    case Eyes::Happy: return eye_happy;
    case Eyes::Pain: return eye_pain;
    case Eyes::Open:
    case Eyes::Wink: break;
    }
    return eye_open;
}

enum class Mouth { Smile, Talk, Grin, Shout, Flat, Frown, Smirk, Oh, Wavy, Sleep, Gentle };

const std::vector<std::string>& mouth_rows(Mouth m) {
    // The drawings are static so that the returned reference stays valid after the call.
    // draw_face_details and draw_hermit_hair centre a mouth by the width of its first row, so that
    // row should span the full width even when its ends are dots.
    static const std::vector<std::string> smile = {"o.....o", ".ooooo."};
    static const std::vector<std::string> gentle = {"o...o", ".ooo."};
    static const std::vector<std::string> talk = {".ooooo.", "ommmmmo", ".ottto.", "..ooo.."};
    static const std::vector<std::string> grin = {"ooooooooo", "owwwwwwwo", ".ommmmmo.", "..ottto..", "...ooo..."};
    static const std::vector<std::string> shout = {"..oooooo..", ".owwwwwwo.", "ommmmmmmmo", "ommmmmmmmo",
                                                   "ommmttmmmo", ".omttttmo.", "..oooooo.."};
    static const std::vector<std::string> flat = {"ooooo"};
    static const std::vector<std::string> frown = {".oooo.", "o....o"};
    static const std::vector<std::string> smirk = {"......o", "o....o.", ".oooo.."};
    static const std::vector<std::string> oh = {".ooo.", "ommmo", "ommmo", ".ooo."};
    static const std::vector<std::string> wavy = {".o...o...", "o.o.o.o.o", "...o...o."};
    static const std::vector<std::string> sleep = {".oo.", "omto", ".oo."};
    switch (m) {
    case Mouth::Smile: return smile;
    case Mouth::Gentle: return gentle;
    case Mouth::Talk: return talk;
    case Mouth::Grin: return grin;
    case Mouth::Shout: return shout;
    case Mouth::Flat: return flat;
    case Mouth::Frown: return frown;
    case Mouth::Smirk: return smirk;
    case Mouth::Oh: return oh;
    case Mouth::Wavy: return wavy;
    case Mouth::Sleep: break;
    }
    return sleep;
}

const std::vector<std::string> sparkle_rows = {
    "...o...",
    "...y...",
    "..yhy..",
    "oyhhhyo",
    "..yhy..",
    "...y...",
    "...o...",
};
const std::vector<std::string> sleep_rows = {
    "oooooo...........",
    "....o............",
    "...o.............",
    "..o......ooooo...",
    ".o..........o....",
    "oooooo.....o.....",
    "..........o......",
    ".........ooooo...",
    "...............oo",
    "...............o.",
    "..............oo.",
};
const std::vector<std::string> sweat_rows = {
    "..o...",
    "..oo..",
    ".osso.",
    ".osso.",
    "osshso",
    "osssso",
    ".oooo.",
};
const std::vector<std::string> vein_rows = {
    "..oo.oo..",
    ".oo...oo.",
    "oo.....oo",
    "o.......o",
    ".........",
    "o.......o",
    "oo.....oo",
    ".oo...oo.",
    "..oo.oo..",
};
const std::vector<std::string> tear_rows = {
    ".t.",
    "tht",
    "ttt",
    ".t.",
};

// ---- The bust -----------------------------------------------------------------------------------

struct Head {
    // cx, cy, rx and ry describe the skull's ellipse, while `chin` is a row in the cell and not a
    // distance from cy, so moving the head means changing both. `jaw` scales the lower part of the
    // face and leaves the temples alone.
    double cx = 50, cy = 50, rx = 21, ry = 22, chin = 81, jaw = 1.0;  // jaw widens older faces
};

// Joins the skull ellipse with a tapering polygon for cheeks and chin. With rx 22 and jaw 1.15 the
// cheek corners sit 22.8 pixels from the centre and the chin corners 10.35, against 18.5 and 9 for
// the default head. The upper corners stay just inside the ellipse so that the two shapes merge.
Region face_region(const Head& h) {
    double w = h.rx * h.jaw;
    return ellipse(h.cx, h.cy, h.rx, h.ry) |
           polygon({{h.cx - h.rx + 0.5, h.cy + 2},
                    {h.cx - w + 2.5, h.cy + 19},
                    {h.cx - 9 * h.jaw, h.chin - 3},
                    {h.cx, h.chin},
                    {h.cx + 9 * h.jaw, h.chin - 3},
                    {h.cx + w - 2.5, h.cy + 19},
                    {h.cx + h.rx - 0.5, h.cy + 2}});
}

// Hair in three parts: what falls behind the head, the mass over the skull (cut away where it would
// cover the face below the fringe line) and locks that fall in front of the face.
struct Hair {
    Region back = nothing();
    Region mass = nothing();
    // The points must be sorted by x, since below() walks them in that order. An empty list means
    // that the mass is not cut away from the face.
    std::vector<Point> fringe;  // bottom edge of the bangs across the face
    Region locks = nothing();
    Tones colour;
    bool shine = true;  // the bright band anime hair carries
};

enum class Brows { Calm, Determined, Angry, Worried, Raised, Hidden };

enum class Clothes { None, Tunic, Robe, Dress, Vest, Toga, TigerVest, Shirt };

// The full description of one bust. The defaults give an ordinary fair-skinned person, and the
// cast functions change what differs. They return a Look by value, so a face can alter its copy
// without touching the character's other pictures.
struct Look {
    Head head;
    Tones skin = skin_fair;
    Eyes eyes = Eyes::Open;
    Tones iris = tones(Rgb{56, 96, 184});
    Brows brows = Brows::Calm;
    Rgb brow_colour = outline;
    Mouth mouth = Mouth::Smile;
    bool blush = false;
    Hair hair;
    Clothes clothes = Clothes::Tunic;
    Tones cloth = tones(palette::cloth_blue, palette::cloth_blue_shade);
    Tones trim = tones(palette::gold, palette::gold_shade);
    double shoulders = 42;  // half width at the bottom of the cell
};

void draw_torso(Pen& pen, const Look& look) {
    double s = look.shoulders;
    // The corners follow the shoulder half width. At 42 the torso runs from x = 8 to 92 at the
    // bottom and from about 31 to 69 at the neck. Collars and openings below use fixed coordinates
    // round x = 50, so they stay put when the shoulders change.
    Region torso = polygon({{50 - s, 121}, {50 - s + 1, 108}, {50 - s + 8, 99}, {50 - s * 0.45, 93}, {50 + s * 0.45, 93},
                            {50 + s - 8, 99}, {50 + s - 1, 108}, {50 + s, 121}});
    Light cloth_light{4, 0, 0, 3};
    const Tones& c = look.cloth;
    const Tones& t = look.trim;
    switch (look.clothes) {
    // Leaves the neck that draw_bust has already painted; the bed scene covers it with the quilt.
    case Clothes::None: return;
    case Clothes::Tunic:  // the hero's travelling tunic, a leather strap and one shoulder guard
        pen.tone(torso, c, cloth_light);
        pen.tone(polygon({{41, 92}, {59, 92}, {50, 106}}), look.skin);
        pen.tone(polygon({{38, 91}, {42, 91}, {50, 104}, {58, 91}, {62, 91}, {50, 110}}), t);
        pen.tone(polygon({{62, 94}, {69, 96}, {38, 121}, {29, 121}}), tones(palette::wood, palette::wood_shade));
        // The guard follows the left shoulder, with its centre at x = 22 for the default width.
        // The box cuts the ellipse at row 108 to give it a straight lower edge.
        pen.tone(ellipse(50 - s + 14, 103, 14, 10) & box(0, 0, 100, 108), tones(palette::metal, palette::metal_shade),
                 {3, 2, 2, 2});
        break;
    case Clothes::Robe:  // the hermit's wide robe crossed at the chest, its collar wide enough to show past his beard
        pen.tone(torso, c, cloth_light);
        pen.tone(polygon({{24, 96}, {34, 92}, {60, 121}, {47, 121}}), t, {2, 0, 0, 0});
        pen.tone(polygon({{76, 96}, {66, 92}, {50, 112}, {54, 117}}), t, {2, 0, 0, 0});
        break;
    case Clothes::Dress:  // a house dress with a round pale collar
        pen.tone(torso, c, cloth_light);
        pen.tone(ellipse(41, 96, 10, 6), t, {2, 2, 0, 0});
        pen.tone(ellipse(59, 96, 10, 6), t, {2, 2, 0, 0});
        pen.tone(polygon({{44, 90}, {56, 90}, {50, 97}}), look.skin);
        pen.tone(ellipse(50, 99, 2, 2), tones(palette::cloth_red, palette::cloth_red_shade));
        break;
    case Clothes::Vest:  // shirt and an open vest
        // Here `trim` colours the shirt and `cloth` the vest: the whole torso is painted as shirt
        // first, then the two vest halves go on top. Intersecting with the torso keeps the halves
        // inside the shoulders.
        pen.tone(torso, t, cloth_light);
        pen.tone(polygon({{42, 92}, {58, 92}, {50, 102}}), look.skin);
        pen.tone(torso & polygon({{0, 90}, {42, 90}, {46, 121}, {0, 121}}), c, cloth_light);
        pen.tone(torso & polygon({{58, 90}, {100, 90}, {100, 121}, {54, 121}}), c, cloth_light);
        pen.fill(ellipse(50, 108, 1.5, 1.5), t.shade);
        pen.fill(ellipse(50, 116, 1.5, 1.5), t.shade);
        break;
    case Clothes::Toga:  // one bare shoulder and a gold-edged drape
        // Skin goes over the whole torso first, so the shoulder that the drape leaves free is bare
        // without a shape of its own.
        pen.tone(torso, look.skin, cloth_light);
        pen.tone(torso & polygon({{0, 121}, {0, 96}, {28, 90}, {44, 92}, {82, 121}}), c, cloth_light);
        pen.tone(polygon({{30, 92}, {40, 91}, {84, 121}, {74, 121}}), t, {2, 1, 0, 0});
        pen.tone(ellipse(34, 96, 4, 4), t, {2, 2, 1, 1});
        break;
    case Clothes::TigerVest:  // a tiger-striped vest over a bare chest
        pen.tone(torso, look.skin, cloth_light);
        pen.tone(torso - polygon({{40, 90}, {60, 90}, {54, 121}, {46, 121}}), c, cloth_light);
        for (int i = 0; i < 4; ++i) {  // tapering stripes from the sides in
            // Four stripes start at rows 99, 105, 111 and 117 and reach 28 and 20 pixels in turn.
            // Each narrows to a point and is mirrored to the other side. Both lengths end well
            // before the vest's opening near x = 40, so clipping to the torso is enough to keep
            // them off the bare chest.
            double y = 99 + i * 6, reach = i % 2 ? 20 : 28;
            Region stripe = polygon({{0, y}, {reach * 0.6, y + 1}, {reach, y + 3.5}, {reach * 0.5, y + 3}, {0, y + 4}});
            pen.fill(torso & (stripe | mirrored(stripe)), outline);
        }
        pen.line(45, 100, 50, 103, look.skin.shade);
        pen.line(55, 100, 50, 103, look.skin.shade);
        break;
    case Clothes::Shirt:  // a plain shirt with a round neck
        pen.tone(torso, c, cloth_light);
        // Subtracting the smaller ellipse leaves a ring, and the box keeps the part from row 92
        // down, which reads as the front of the neckline.
        pen.tone((ellipse(50, 93, 10, 5) - ellipse(50, 92, 7.5, 3)) & box(0, 92, 100, 100), t, {1, 1, 0, 0});
        break;
    }
}

void draw_brows(Pen& pen, const Look& look) {
    const Head& h = look.head;
    // A brow whose inner end is lower than its outer end slopes down to the nose and looks stern.
    // For Determined, with the head centre at 50, the inner end lies at y = 51 and the outer end
    // at 47.
    double inner = 0, outer = 0;  // heights of the inner and outer ends above the eyes
    switch (look.brows) {
    case Brows::Calm: inner = 5, outer = 6; break;
    case Brows::Determined: inner = 3, outer = 7; break;
    case Brows::Angry: inner = 1, outer = 8; break;
    case Brows::Worried: inner = 8, outer = 5; break;
    case Brows::Raised: inner = 9, outer = 10; break;
    case Brows::Hidden: return;
    }
    // Must match the row that draw_eyes uses, or the brows drift away from the eyes.
    double eye_top = h.cy + 4;
    for (int side : {-1, 1}) {
        Point a{h.cx + side * 4.5, eye_top - inner}, b{h.cx + side * 15.5, eye_top - outer};
        pen.fill(stroke(a, b, 1.1), look.brow_colour);
    }
}

void draw_eyes(Pen& pen, const Look& look) {
    const Head& h = look.head;
    const auto& rows = eye_rows(look.eyes);
    int w = int(rows[0].size());
    int y = int(h.cy) + 4;
    // Leaves five pixels on each side of the centre line. A ten-pixel eye on a head centred at 50
    // takes columns 35 to 44 and 55 to 64, which mirror each other about x = 50.
    int left = int(h.cx) - 5 - w, right = int(h.cx) + 5;
    auto draw = [&](int x, const std::vector<std::string>& r, bool mirror) {
        pen.sprite(x, y, r,
                   {{'o', outline}, {'w', near_white}, {'d', look.iris.shade}, {'i', look.iris.base},
                    {'l', look.iris.light}, {'p', mix(look.iris.shade, outline, 0.6)}, {'h', near_white}},
                   mirror);
    };
    draw(left, rows, false);
    if (look.eyes == Eyes::Wink) draw(right, eye_happy, true);
    else draw(right, rows, true);
}

// Places the features at fixed distances below the head's centre. For a centre of 50 the eyes
// start at row 54, the nose shadow is at 69 and 70 and the mouth starts at 74. The tallest mouth,
// Shout, has seven rows and ends at 80, just above the default chin at 81, so a shorter head
// leaves little room.
void draw_face_details(Pen& pen, const Look& look) {
    const Head& h = look.head;
    int cx = int(h.cx);
    if (look.blush) {
        pen.fill(ellipse(h.cx - 14, h.cy + 18, 4, 1.6), mix(look.skin.base, blush, 0.6));
        pen.fill(ellipse(h.cx + 14, h.cy + 18, 4, 1.6), mix(look.skin.base, blush, 0.6));
    }
    draw_brows(pen, look);
    draw_eyes(pen, look);
    pen.set(cx + 1, int(h.cy) + 19, look.skin.shade);  // the nose is only its shadow
    pen.set(cx + 1, int(h.cy) + 20, look.skin.shade);
    pen.set(cx, int(h.cy) + 20, look.skin.shade);
    const auto& mouth = mouth_rows(look.mouth);
    pen.sprite(cx - int(mouth[0].size()) / 2, int(h.cy) + 24, mouth,
               {{'o', outline}, {'m', mouth_inside}, {'t', tongue}, {'w', near_white}});
}

void draw_hair_back(Pen& pen, const Look& look) { pen.tone(look.hair.back, look.hair.colour, {3, 3, 0, 0}); }

// Paints the hair over the finished face, so it has to come after the eyes and brows. `face` must
// be the same region that draw_bust painted, because the fringe is cut from it.
void draw_hair_front(Pen& pen, const Look& look, const Region& face) {
    const Hair& hair = look.hair;
    // The mass is removed where it lies both on the face and below the fringe, so hair beside the
    // cheeks stays. Locks are joined after the cut and may therefore cross the face.
    Region front = hair.fringe.empty() ? hair.mass | hair.locks : (hair.mass - (face & below(hair.fringe))) | hair.locks;
    // The front hair moved one pixel right and three down. The hair itself is painted next and
    // covers most of this, leaving a thin shadow along its lower edge; in the opposite order the
    // shadow would lie on the hair.
    pen.fill(face & shifted(front, 1, 3), look.skin.shade);  // the bangs shade the forehead
    pen.tone(front, hair.colour, {3, 3, 0, 0});
    // Keeps pixels that still have hair two steps away on both sides of one diagonal, so the shine
    // stays clear of the hair's edges there.
    Region inner = front & shifted(front, 2, 2) & shifted(front, -2, -2);
    // Partings between the bangs: a shade stroke up from each high point of the fringe.
    const auto& f = hair.fringe;
    for (size_t i = 1; i + 1 < f.size(); ++i)
        if (f[i].y < f[i - 1].y && f[i].y < f[i + 1].y) {
            // Finds points higher than both neighbours, which are the gaps between strands; the
            // first and last points have one neighbour and are skipped. The stroke leans away from
            // the middle: from {29, 50} it runs up to x = 24.8 and y = 42. The cut with `front`
            // keeps it on hair.
            Point top{f[i].x + (f[i].x - 50) * 0.2, f[i].y - 8};
            pen.fill(stroke({f[i].x, f[i].y - 1}, top, 0.6) & front, hair.colour.shade);
        }
    if (hair.shine) {
        const Head& h = look.head;
        // Subtracting a smaller ellipse set three pixels lower leaves a crescent, and the box
        // keeps the part well above the eyes. The next region breaks it up: of each nine columns
        // six are painted and three left out, so columns 0 to 5 shine and 6 to 8 do not.
        Region band = (ellipse(h.cx - 2, h.cy - 4, h.rx + 1, h.ry - 2) - ellipse(h.cx - 2, h.cy - 1, h.rx - 2, h.ry - 4)) &
                      box(0, 0, 100, h.cy - 6);
        Region broken = [](int x, int) { return (x / 3) % 3 != 2; };
        pen.fill(band & broken & inner, hair.colour.light);
    }
}

// The order is what makes the parts overlap correctly: rear hair, neck, clothes, ears, face,
// features, front hair. Backgrounds such as auras belong before this call, and headbands, beards
// and wounds after it.
void draw_bust(Pen& pen, const Look& look) {
    const Head& h = look.head;
    Region face = face_region(h);
    draw_hair_back(pen, look);
    Region neck = box(h.cx - 7, h.cy + 16, h.cx + 7, 98);
    pen.tone(neck, look.skin);
    // The face shape moved five pixels down darkens the neck. The face is painted later and hides
    // all but the strip under the chin.
    pen.fill(neck & shifted(face, 1, 5), look.skin.shade);
    draw_torso(pen, look);
    // The ear's centre lies half a pixel inside the side of the head, so the face covers its inner
    // half and about three pixels show. Using `side` as the shade offset darkens the outer edge of
    // each ear.
    for (int side : {-1, 1}) pen.tone(ellipse(h.cx + side * (h.rx - 0.5), h.cy + 11, 3.5, 5.5), look.skin, {side, 1, 0, 0});
    pen.tone(face, look.skin, {4, 1, 0, 0});
    draw_face_details(pen, look);
    draw_hair_front(pen, look, face);
}

// ---- Hair styles ----------------------------------------------------------------------------------

Hair spiky_hair(Tones colour) {  // the hero's: strands sticking up and out
    Hair hair;
    hair.colour = colour;
    hair.mass = spiky(50, 47, 24, 24,
                      {{-178, 8, 16}, {-152, 11, 14}, {-125, 13, 13}, {-98, 14, 12}, {-72, 13, 13}, {-45, 12, 14},
                       {-18, 9, 15}, {8, 5, 12}, {172, 5, 12}}) &
                box(0, 0, 100, 66);
    // Low points are the tips of the strands and high points the gaps where draw_hair_front adds
    // partings. The coordinates are fixed and not taken from Head, so a change to a head's size or
    // position needs a look at its hair too.
    hair.fringe = {{24, 62}, {29, 50}, {32, 58}, {37, 45}, {41, 56}, {46, 44}, {50, 55},
                   {55, 43}, {59, 53}, {64, 45}, {68, 57}, {72, 50}, {76, 62}};
    return hair;
}

Hair ponytail_hair(Tones colour) {  // メレナ's: tied high on the right, the tail falling behind the shoulder
    Hair hair;
    hair.colour = colour;
    hair.back = ellipse(50, 50, 25, 26) |
                polygon({{62, 22}, {76, 16}, {87, 24}, {91, 42}, {90, 62}, {86, 82}, {81, 104}, {76, 96},
                         {72, 78}, {75, 58}, {73, 40}, {66, 30}});
    hair.mass = ellipse(50, 47, 24, 25) & box(0, 0, 100, 64);
    hair.fringe = {{26, 64}, {30, 51}, {35, 56}, {40, 49}, {45, 55}, {50, 48}, {55, 55}, {60, 49}, {65, 56}, {70, 51}, {74, 64}};
    Region lock = polygon({{26, 46}, {33, 50}, {34, 66}, {31, 78}, {28, 72}, {25, 60}});
    hair.locks = lock | mirrored(lock);
    return hair;
}

Hair swept_hair(Tones colour) {  // ウィン's: swept up and back, one lock over the brow
    Hair hair;
    hair.colour = colour;
    hair.mass = spiky(50, 47, 23, 23,
                      {{-172, 10, 16}, {-146, 15, 13}, {-120, 14, 12}, {-95, 13, 11}, {-68, 16, 12}, {-40, 17, 12},
                       {-12, 12, 14}, {12, 6, 12}}) &
                box(0, 0, 100, 62);
    hair.fringe = {{24, 60}, {29, 44}, {34, 40}, {42, 37}, {47, 41}, {52, 54}, {55, 40}, {62, 37}, {68, 41}, {72, 46}, {76, 58}};
    return hair;
}

Hair bun_hair(Tones colour) {  // アルシア's: parted in the middle and tied up in a bun
    Hair hair;
    hair.colour = colour;
    // The bun reaches from about row 15 to 35 while the skull hair starts at 22, so only its top
    // seven rows or so show above the head. As rear hair it is drawn first and looks tied on
    // behind.
    hair.back = ellipse(50, 25, 12, 10);
    hair.mass = ellipse(50, 47, 24, 25) & box(0, 0, 100, 62);
    hair.fringe = {{25, 64}, {29, 51}, {35, 44}, {42, 40}, {48, 36}, {50, 40}, {52, 36}, {58, 40}, {65, 44}, {71, 51}, {75, 64}};
    Region lock = polygon({{27, 48}, {32, 52}, {32, 70}, {29, 80}, {26, 64}});
    hair.locks = lock | mirrored(lock);
    return hair;
}

Hair short_hair(Tones colour) {  // ロザル's: short, a high forehead, a tuft on top
    Hair hair;
    hair.colour = colour;
    hair.mass = spiky(50, 46, 24, 22, {{-102, 5, 10}, {-84, 6, 10}, {-66, 4, 9}}) & box(0, 0, 100, 60);
    hair.fringe = {{25, 58}, {29, 44}, {36, 37}, {44, 35}, {50, 37}, {56, 35}, {64, 37}, {71, 44}, {75, 58}};
    hair.locks = box(27, 50, 31, 60) | box(69, 50, 73, 60);
    return hair;
}

Hair perm_hair(Tones colour) {  // ゴッド's fresh perm: a round cloud of curls
    Hair hair;
    hair.colour = colour;
    hair.back = curly(50, 54, 33, 36, 18, 4) & box(0, 0, 100, 94);
    hair.mass = curly(50, 43, 32, 28, 16, 4) & box(0, 0, 100, 60);
    hair.fringe = {{24, 58}, {29, 48}, {34, 52}, {39, 46}, {44, 51}, {50, 45}, {56, 51}, {61, 46}, {66, 52}, {71, 48}, {76, 58}};
    return hair;
}

Hair flowing_hair(Tones colour) {  // ゴッド's before the perm: long, combed back from a parting
    Hair hair;
    hair.colour = colour;
    hair.back = ellipse(50, 50, 26, 27) | polygon({{25, 52}, {75, 52}, {80, 98}, {68, 94}, {50, 98}, {32, 94}, {20, 98}});
    hair.mass = ellipse(50, 46, 24, 25) & box(0, 0, 100, 60);
    hair.fringe = {{25, 62}, {30, 48}, {38, 40}, {46, 38}, {50, 44}, {54, 38}, {62, 40}, {70, 48}, {75, 62}};
    Region lock = polygon({{27, 46}, {32, 50}, {33, 74}, {28, 84}, {25, 64}});
    hair.locks = lock | mirrored(lock);
    return hair;
}

Hair bowl_hair(Tones colour) {  // a round bowl cut, straight across the brow
    Hair hair;
    hair.colour = colour;
    hair.mass = ellipse(50, 47, 26, 25) & box(0, 0, 100, 62);
    hair.fringe = {{24, 62}, {27, 51}, {38, 52}, {50, 51}, {62, 52}, {73, 51}, {76, 62}};
    return hair;
}

Hair pigtail_hair(Tones colour) {  // a little girl's: straight fringe and two tails
    // Keeps just the colour and the default shine of the bowl cut: the mass and the fringe are
    // replaced below, and the tails are added as rear hair so they hang behind the head and
    // shoulders.
    Hair hair = bowl_hair(colour);
    hair.mass = ellipse(50, 47, 24, 24) & box(0, 0, 100, 60);
    hair.fringe = {{25, 60}, {29, 50}, {34, 53}, {40, 50}, {46, 53}, {52, 50}, {58, 53}, {64, 50}, {70, 52}, {75, 60}};
    Region tail = polygon({{26, 52}, {20, 60}, {14, 78}, {16, 96}, {22, 86}, {26, 70}, {31, 58}});
    hair.back = tail | mirrored(tail);
    return hair;
}

// The regions stay empty and so does the fringe, so the hair steps of draw_bust paint nothing and
// the colour is never shown.
Hair no_hair() {
    Hair hair;
    hair.shine = false;
    return hair;
}

// ---- The cast -----------------------------------------------------------------------------------

// The party's colours are the ones their field sprites and battle pictures wear.
const Tones hero_hair = tones(palette::hair_brown, Rgb{96, 56, 32});
const Tones melena_hair = tones(palette::hair_blond, Rgb{192, 144, 48});
// Written out as light, base and shade, since tones() would derive a paler highlight from the
// near-black base.
const Tones win_hair{Rgb{96, 88, 128}, palette::hair_black, Rgb{32, 24, 40}};  // a cold sheen, not grey
const Tones rose_dress = tones(Rgb{224, 104, 144}, Rgb{168, 64, 104});
const Tones win_shirt = tones(Rgb{236, 228, 204}, Rgb{196, 184, 160});
const Tones red_cloth = tones(palette::cloth_red, palette::cloth_red_shade);
const Tones mother_hair = tones(Rgb{168, 104, 56}, Rgb{112, 64, 40});
const Tones father_hair = tones(Rgb{96, 64, 48}, Rgb{64, 40, 40});
const Tones white_hair = tones(Rgb{232, 232, 240}, Rgb{176, 176, 200});
const Tones god_hair = tones(palette::hair_blond, Rgb{192, 136, 48});

Look hero() {
    Look l;
    l.hair = spiky_hair(hero_hair);
    l.iris = tones(Rgb{56, 104, 192});
    l.brows = Brows::Determined;
    l.brow_colour = hero_hair.shade;
    l.mouth = Mouth::Smile;
    l.cloth = tones(palette::cloth_blue, palette::cloth_blue_shade);
    l.trim = tones(palette::cloth_yellow, palette::cloth_yellow_shade);
    return l;
}

Look melena() {
    Look l;
    l.hair = ponytail_hair(melena_hair);
    l.eyes = Eyes::Lashes;
    l.iris = tones(Rgb{48, 160, 96});
    l.brows = Brows::Calm;
    l.brow_colour = melena_hair.shade;
    l.mouth = Mouth::Talk;
    l.blush = true;
    l.clothes = Clothes::Dress;
    l.cloth = rose_dress;
    l.trim = tones(Rgb{240, 228, 212}, Rgb{208, 192, 176});
    l.shoulders = 36;
    // A slightly narrower head with a higher chin than the default. The step is small enough for
    // the hair, whose coordinates are fixed, to meet the face as before.
    l.head.rx = 20;
    l.head.chin = 79;
    return l;
}

Look win() {
    Look l;
    l.hair = swept_hair(win_hair);
    l.eyes = Eyes::Sharp;
    l.iris = tones(Rgb{208, 152, 40});
    l.brows = Brows::Angry;
    l.brow_colour = win_hair.shade;
    l.mouth = Mouth::Smirk;
    l.clothes = Clothes::Vest;
    l.cloth = tones(palette::cloth_green, palette::cloth_green_shade);
    l.trim = win_shirt;
    l.shoulders = 44;
    return l;
}

Look hermit() {
    Look l;
    l.hair = no_hair();
    l.head.ry = 24;
    l.head.cy = 49;
    l.head.jaw = 1.08;
    l.eyes = Eyes::Wink;
    l.iris = tones(Rgb{72, 56, 48});
    // draw_hermit_hair paints his brows itself. The mouth set below is mostly lost under the
    // beard, and the same function draws it again on top.
    l.brows = Brows::Hidden;
    l.mouth = Mouth::Grin;
    l.clothes = Clothes::Robe;
    l.cloth = tones(palette::cloth_purple, palette::cloth_purple_shade);
    l.trim = tones(palette::gold, palette::gold_shade);
    return l;
}

Look mother() {
    Look l;
    l.hair = bun_hair(mother_hair);
    l.eyes = Eyes::Lashes;
    l.iris = tones(Rgb{56, 104, 192});
    l.brows = Brows::Worried;
    l.brow_colour = mother_hair.shade;
    l.mouth = Mouth::Gentle;
    l.blush = true;
    l.clothes = Clothes::Dress;
    l.cloth = tones(palette::cloth_green, palette::cloth_green_shade);
    l.trim = tones(Rgb{240, 232, 208}, Rgb{200, 184, 168});
    l.shoulders = 37;
    l.head.rx = 20;
    l.head.chin = 80;
    return l;
}

Look father() {
    Look l;
    l.hair = short_hair(father_hair);
    l.head.rx = 22;
    l.head.jaw = 1.12;
    l.head.chin = 82;
    l.eyes = Eyes::Adult;
    l.iris = tones(Rgb{104, 64, 40});
    l.brows = Brows::Calm;
    l.brow_colour = father_hair.base;
    l.mouth = Mouth::Grin;
    l.clothes = Clothes::Vest;
    l.cloth = tones(Rgb{120, 88, 56}, Rgb{80, 56, 40});
    l.trim = tones(Rgb{232, 216, 176}, Rgb{192, 168, 128});
    l.shoulders = 44;
    return l;
}

Look slayer() {
    Look l;
    l.hair = no_hair();
    l.skin = skin_tan;
    l.head.rx = 22;
    l.head.ry = 23;
    l.head.jaw = 1.15;
    l.head.chin = 83;
    l.eyes = Eyes::Adult;
    l.iris = tones(Rgb{64, 48, 40});
    l.brows = Brows::Angry;
    l.brow_colour = palette::hair_black;
    l.mouth = Mouth::Grin;
    l.clothes = Clothes::TigerVest;
    // TigerVest uses cloth and skin and no trim, so the trim keeps its default here.
    l.cloth = tones(Rgb{240, 152, 40}, Rgb{192, 96, 32});
    l.shoulders = 46;
    return l;
}

Look god() {
    Look l;
    l.hair = flowing_hair(god_hair);
    l.eyes = Eyes::Smug;
    l.iris = tones(Rgb{200, 48, 64});
    l.brows = Brows::Raised;
    l.brow_colour = god_hair.shade;
    l.mouth = Mouth::Smirk;
    l.clothes = Clothes::Toga;
    l.cloth = tones(Rgb{240, 232, 208}, Rgb{200, 188, 160});
    l.trim = tones(palette::gold, palette::gold_shade);
    return l;
}

// A dark double: the same person drained to greys and violets, with red eyes.
Look dark_double(Look l) {
    auto drain = [](const Tones& t) {
        auto one = [](Rgb c) {
            // The weights 3, 4 and 2 add up to the divisor 9, so the result stays within 0 to 255
            // and fits a byte. The rose dress {224, 104, 144} gives 1376 / 9 = 152. The grey is
            // then mixed with violet.
            int grey = (c.r * 3 + c.g * 4 + c.b * 2) / 9;
            return mix(Rgb{uint8_t(grey), uint8_t(grey), uint8_t(grey)}, Rgb{64, 40, 96}, 0.45);
        };
        return Tones{one(t.light), one(t.base), one(t.shade)};
    };
    l.skin = skin_dark;
    l.hair.colour = tones(Rgb{64, 48, 80}, Rgb{40, 32, 56});
    l.brow_colour = outline;
    l.cloth = drain(l.cloth);
    l.trim = drain(l.trim);
    l.iris = tones(Rgb{232, 32, 48}, Rgb{144, 16, 40});
    l.blush = false;
    // The round eyes turn narrow; eyes that already carry an expression, such as ウィン's sharp ones,
    // are kept.
    if (l.eyes == Eyes::Open || l.eyes == Eyes::Lashes) l.eyes = Eyes::Sharp;
    l.brows = Brows::Angry;
    l.mouth = Mouth::Smirk;
    return l;
}

// ---- Extras drawn around the busts ----------------------------------------------------------

// A headband round the hair, knotted at one side with two tails: the hero's on the left, ウィン's on
// the right where his field sprite ties it; `lift` moves it up the head.
enum class Knot { Left, Right };
// Call it after draw_bust and with the same look, since the band is cut to that look's hair and
// lies on top of it.
void draw_headband(Pen& pen, const Look& look, const Tones& band, Knot knot = Knot::Left, double lift = 0) {
    double y = -lift;
    // One curve taken away from another five pixels higher leaves an arched strip five pixels
    // deep. A positive `lift` makes y negative, so 3 moves the middle of the band from row 30 to
    // row 27.
    Region strip = below({{20, 36 + y}, {35, 31 + y}, {50, 30 + y}, {65, 31 + y}, {80, 36 + y}}) -
                   below({{20, 41 + y}, {35, 36 + y}, {50, 35 + y}, {65, 36 + y}, {80, 41 + y}});
    Region tails = polygon({{27, 36 + y}, {14, 40 + y}, {8, 53 + y}, {16, 46 + y}, {26, 40 + y}}) |
                   polygon({{27, 38 + y}, {12, 50 + y}, {10, 60 + y}, {18, 52 + y}, {28, 41 + y}});
    Region tie = ellipse(27, 38 + y, 3, 3);
    if (knot == Knot::Right) tails = mirrored(tails), tie = mirrored(tie);
    pen.tone(tails, band, {1, 2, 0, 0});
    // Cut to the uncut hair mass, so the band ends at the hair's outline. The tails go before it
    // and the knot after it, which hides the places where they join.
    pen.tone(look.hair.mass & strip, band, {0, 2, 0, 1});
    pen.tone(tie, band, {1, 1, 0, 0});
}

void draw_sparkle(Pen& pen, int x, int y) {
    pen.sprite(x, y, sparkle_rows, {{'o', palette::gold_shade}, {'y', palette::gold}, {'h', light_yellow}});
}

void draw_ribbon(Pen& pen, const Tones& colour) {  // メレナ's big bow where her ponytail is tied
    pen.tone(polygon({{66, 26}, {56, 14}, {54, 28}}), colour, {2, 2, 0, 0});
    pen.tone(polygon({{66, 26}, {80, 16}, {80, 32}}), colour, {2, 2, 0, 0});
    pen.tone(polygon({{66, 27}, {62, 38}, {66, 36}, {68, 40}, {70, 30}}), colour, {1, 1, 0, 0});
    pen.tone(ellipse(66, 26, 3.5, 3.5), colour, {1, 1, 1, 1});
}

// Expects the bust to be drawn already and covers much of the lower face. Only the mouth's column
// and the scalp's colour come from the look; the other positions are fixed for hermit()'s head.
void draw_hermit_hair(Pen& pen, const Look& look, const Tones& hair, bool smiling) {
    const Head& h = look.head;
    // Side tufts, the great beard and the brows that hide his eyes when he is not winking.
    Region tuft = curly(28, 60, 7, 10, 6, 2);
    pen.tone(tuft | mirrored(tuft), hair, {2, 2, 0, 0});
    Region beard = polygon({{30, 62}, {38, 72}, {50, 74}, {62, 72}, {70, 62}, {72, 80}, {68, 96}, {60, 108},
                            {54, 119}, {50, 114}, {46, 119}, {40, 108}, {32, 96}, {28, 80}});
    pen.tone(beard, hair, {3, 2, 0, 0});
    // Four strokes that draw closer together towards the tip of the beard: the first goes from x =
    // 40 to 42, the last from 61 to 57. Every second one starts four pixels lower, so they do not
    // line up.
    for (int i = 0; i < 4; ++i) pen.line(40 + i * 7, 82 + (i % 2) * 4, 42 + i * 5, 100 + (i % 2) * 6, hair.shade);
    Region mustache = polygon({{50, 70}, {42, 69}, {34, 76}, {30, 84}, {38, 78}, {46, 76}, {50, 74}});
    pen.tone(mustache | mirrored(mustache), hair, {2, 2, 0, 0});
    Region brow = polygon({{47, 48}, {36, 44}, {28, 47}, {21, 56}, {31, 51}, {40, 52}, {47, 52}});
    pen.tone(brow | mirrored(brow), hair, {2, 2, 0, 0});
    // The beard and moustache have just covered the mouth from draw_bust, so it is painted again
    // over them, centred on the head at row 75.
    const auto& mouth = mouth_rows(smiling ? Mouth::Grin : Mouth::Gentle);
    pen.sprite(int(h.cx) - int(mouth[0].size()) / 2, 75, mouth,
               {{'o', outline}, {'m', mouth_inside}, {'t', tongue}, {'w', near_white}});
    pen.fill(ellipse(38, 36, 6, 4), look.skin.light);  // the shine on his scalp
}

// `head_top` is the row where the blade enters the skull. The blade always starts at row 14, so a
// lower head makes it longer, and the hilt keeps its place at the top of the cell. The guard is
// painted after the blade to cover its upper end, and the dark line at the end marks the entry.
void draw_sword_in_head(Pen& pen, double cx, double head_top) {  // the legendary sword, hilt up
    Tones blade = tones(palette::metal, palette::metal_shade);
    Tones gold = tones(palette::gold, palette::gold_shade);
    pen.tone(box(cx - 4.5, 14, cx + 4.5, head_top + 3), blade, {2, 0, 1, 0});
    pen.line(int(cx), 15, int(cx), int(head_top), near_white);
    pen.tone(box(cx - 2.5, 3, cx + 2.5, 11), tones(Rgb{96, 56, 136}), {1, 0, 0, 0});
    pen.tone(ellipse(cx, 3, 3.5, 3), gold, {1, 1, 0, 0});
    pen.tone(polygon({{cx - 15, 9}, {cx - 4, 11}, {cx + 4, 11}, {cx + 15, 9}, {cx + 12, 15}, {cx - 12, 15}}), gold, {1, 2, 0, 1});
    pen.tone(ellipse(cx, 12.5, 2.2, 2.2), tones(palette::cloth_red, palette::cloth_red_shade), {1, 1, 0, 0});
    pen.line(int(cx) - 8, int(head_top) + 2, int(cx) + 7, int(head_top) + 2, outline);
}

// Every part is placed relative to the wound. The handle rises to head_top - 24, so a head_top of
// 26 leaves it two rows from the top of the cell, and a smaller value would cut it off. The blood
// runs 20 rows down from the wound.
void draw_knife_in_head(Pen& pen, double cx, double head_top) {
    Tones blade = tones(palette::metal, palette::metal_shade);
    pen.tone(polygon({{cx + 3, head_top - 7}, {cx + 9, head_top - 3}, {cx + 2, head_top + 3}}), blade, {1, 1, 0, 0});
    pen.tone(polygon({{cx + 7, head_top - 10}, {cx + 11, head_top - 7}, {cx + 24, head_top - 20}, {cx + 20, head_top - 24}}),
             tones(palette::wood, palette::wood_shade), {1, 1, 0, 0});
    pen.tone(polygon({{cx + 4, head_top - 11}, {cx + 7, head_top - 14}, {cx + 14, head_top - 4}, {cx + 11, head_top - 1}}),
             tones(palette::metal, palette::metal_shade), {1, 1, 0, 0});
    pen.tone(polygon({{cx - 1, head_top + 1}, {cx + 3, head_top}, {cx + 1, head_top + 16}, {cx - 1, head_top + 20}}),
             tones(blood), {1, 1, 0, 0});
}

// Three flame shapes, each smaller and lighter than the one before, so the colour brightens
// towards the middle. The tallest outer flames rise past the top of the cell and are clipped. It
// is a background and must be drawn before the bust.
void draw_aura(Pen& pen, Rgb colour, int cx, int cy) {  // flames rising behind a powered-up fighter
    Region outer = spiky(cx, cy, 40, 46, {{-150, 12, 10}, {-125, 16, 9}, {-100, 20, 9}, {-78, 18, 9}, {-55, 16, 9},
                                          {-30, 12, 10}, {-175, 8, 10}, {-5, 8, 10}, {160, 6, 12}, {20, 6, 12}});
    Region inner = spiky(cx, cy + 6, 32, 38, {{-140, 10, 10}, {-112, 14, 9}, {-88, 16, 9}, {-64, 14, 9}, {-36, 10, 10}});
    pen.fill(outer, mix(colour, shadow_tint, 0.3));
    pen.fill(inner, colour);
    pen.fill(spiky(cx, cy + 12, 26, 30, {{-120, 10, 10}, {-90, 12, 9}, {-60, 10, 10}}), mix(colour, near_white, 0.45));
}

void draw_sun_halo(Pen& pen, int cx, int cy) {  // ゴッド's disc of light
    // The rays reach inwards to radius 32 and the disc over them has radius 33, so their bases are
    // hidden. The paler disc of radius 29 leaves a ring four pixels wide.
    pen.fill(star(cx, cy, 32, 44, 16), mix(palette::gold, near_white, 0.55));
    pen.fill(ellipse(cx, cy, 33, 33), mix(palette::gold, near_white, 0.3));
    pen.fill(ellipse(cx, cy, 29, 29), mix(palette::gold, near_white, 0.55));
}

void draw_laurel(Pen& pen) {
    Tones leaf = tones(palette::grass, palette::grass_shade);
    for (int i = 0; i < 5; ++i) {
        // Leaves climb from x = 30, y = 40 to x = 46, y = 27.2, and 100 - x repeats them on the
        // other side, leaving a gap over the middle of the brow.
        double x = 30 + i * 4, y = 40 - i * 3.2;
        pen.tone(ellipse(x, y, 3.5, 2), leaf, {1, 1, 0, 0});
        pen.tone(ellipse(100 - x, y, 3.5, 2), leaf, {1, 1, 0, 0});
    }
}

// The poison spider: round, violet, a red mark on its back; size 1 is the one on ロザル's head.
void draw_spider(Pen& pen, double cx, double cy, double size, bool asleep) {
    Tones body = tones(Rgb{112, 64, 152}, Rgb{64, 40, 104});
    for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i) {
            // The four legs on a side take the angles -50, -20, 10 and 40 degrees for their knees.
            double a = (-50 + i * 30) * pi / 180;  // legs fan from the upper side to the lower
            Point hip{cx, cy}, knee{cx + side * size * (16 + 4 * std::cos(a)), cy + size * (-6 + 14 * std::sin(a))};
            // Asleep, the feet are four pixels higher for each unit of size, which draws the legs
            // in.
            Point foot{cx + side * size * (26 - i * 1.5), cy + size * ((asleep ? -2 : 2) + i * 3)};
            // Each leg is drawn twice, a wide dark stroke and then a narrower coloured one, which
            // leaves an outline along it. Widths grow with the square root of the size, so at 1.5
            // the legs are about 1.22 times as thick and not 1.5 times.
            for (auto [width, colour] : {std::pair{2.6, outline}, {1.4, body.shade}}) {
                pen.fill(stroke(hip, knee, width * std::sqrt(size)), colour);
                pen.fill(stroke(knee, foot, width * std::sqrt(size)), colour);
            }
        }
    pen.tone(ellipse(cx, cy + 4 * size, 13 * size, 11 * size), body, {3, 3, 2, 2});
    pen.tone(ellipse(cx, cy - 9 * size, 9 * size, 7 * size), body, {2, 2, 1, 1});
    double m = size;
    Region hourglass = polygon({{cx - 4 * m, cy}, {cx + 4 * m, cy}, {cx + 0.5, cy + 5 * m}, {cx + 4 * m, cy + 10 * m},
                                {cx - 4 * m, cy + 10 * m}, {cx - 0.5, cy + 5 * m}});
    pen.tone(hourglass, tones(palette::cloth_red, palette::cloth_red_shade), {1, 1, 0, 0});
    // Left edges for eye marks five pixels wide, hence the - 2 to centre them. These marks do not
    // scale with size.
    int left_eye = int(cx - 5 * size) - 2, right_eye = int(cx + 5 * size) - 2, ey = int(cy - 11 * size);
    if (asleep) {
        for (int x : {left_eye - 1, right_eye + 1}) pen.sprite(x, ey, {"o...o", ".ooo."}, {{'o', outline}});
        pen.sprite(int(cx) - 1, ey + 4, {".o.", "o.o", ".o."}, {{'o', outline}});
    } else {
        for (int x : {left_eye, right_eye})
            pen.sprite(x, ey - 1, {"o...o", ".o.o.", "..o..", ".o.o.", "o...o"}, {{'o', near_white}});
    }
}

// ---- The faces, one function each ---------------------------------------------------------------

void face_hero(Pen& pen) {
    Look l = hero();
    draw_bust(pen, l);
    draw_headband(pen, l, red_cloth);
}

void face_melena(Pen& pen) {
    Look l = melena();
    draw_bust(pen, l);
    draw_ribbon(pen, red_cloth);
}

void face_win(Pen& pen) {
    Look l = win();
    draw_bust(pen, l);
    draw_headband(pen, l, red_cloth, Knot::Right, 3);
    pen.line(36, 68, 40, 72, l.skin.shade);  // the scar of an old duel
    pen.line(37, 67, 41, 71, mix(l.skin.shade, blood, 0.3));
}

void face_hermit_ghost(Pen& pen) {
    Look l = hermit();
    l.skin = skin_ghost;
    l.eyes = Eyes::Closed;
    l.cloth = tones(Rgb{196, 184, 236}, Rgb{148, 136, 204});  // his purple robe and gold collar, faded
    l.trim = tones(Rgb{236, 224, 168}, Rgb{192, 176, 136});
    Tones flame = tones(Rgb{120, 176, 248}, Rgb{72, 112, 216});
    // Drawn before the bust, so the shoulders overlap the flames. The tips move by `side` and lean
    // away from him on both sides.
    for (int side : {-1, 1}) {  // will-o'-wisps on either side
        int x = 50 + side * 38;
        Region wisp = ellipse(x, 80, 6, 6) | polygon({{x - 6.0, 79}, {x + side * 2.0, 66}, {x + side * 7.0, 58}, {x + 6.0, 79}});
        pen.tone(wisp, flame, {2, 2, 1, 1});
        pen.fill(ellipse(x - 1, 80, 2.5, 3), flame.light);
    }
    draw_bust(pen, l);
    draw_hermit_hair(pen, l, tones(Rgb{224, 232, 244}, Rgb{168, 184, 216}), false);
    pen.tone(polygon({{43, 42}, {57, 42}, {50, 31}}), tones(near_white, Rgb{200, 208, 224}), {1, 2, 0, 0});  // the ghost's cloth
    // The ring has an inner and an outer edge, and rim() outlines both. It fills rows 8 to 15,
    // clear of the head, whose top is at row 25.
    pen.rim(ellipse(50, 12, 16, 4) - ellipse(50, 12, 13, 2.2), palette::gold_shade);
    pen.fill(ellipse(50, 12, 16, 4) - ellipse(50, 12, 13, 2.2), palette::gold);
}

void face_hermit(Pen& pen) {
    Look l = hermit();
    draw_bust(pen, l);
    draw_hermit_hair(pen, l, white_hair, true);
    draw_sparkle(pen, 74, 28);
    draw_sparkle(pen, 56, 72);
}

void face_mother(Pen& pen) {
    Look l = mother();
    draw_bust(pen, l);
    pen.line(58, 18, 66, 30, palette::gold_shade);  // hairpin through the bun
    pen.fill(ellipse(58, 18, 2, 2), palette::cloth_red);
}

// One portrait with a changeable expression. The wrappers below add sweat, plaster or the knife
// after this call, so those lie over the hair and skin.
void face_father(Pen& pen, Eyes eyes, Brows brows, Mouth mouth) {
    Look l = father();
    l.eyes = eyes;
    l.brows = brows;
    l.mouth = mouth;
    draw_bust(pen, l);
    // His big moustache sits over the top lip.
    Region moustache = polygon({{50, 71}, {44, 70}, {36, 73}, {33, 78}, {40, 76}, {46, 75}, {50, 74}});
    pen.tone(moustache | mirrored(moustache), father_hair, {2, 1, 0, 0});
}

// The face table stores plain functions that take just a Pen, so each variant of a shared drawing
// needs a wrapper like this one to fix its arguments.
void face_father_smile(Pen& pen) { face_father(pen, Eyes::Happy, Brows::Calm, Mouth::Grin); }

void face_father_shout(Pen& pen) {
    face_father(pen, Eyes::Adult, Brows::Angry, Mouth::Shout);
    pen.sprite(66, 30, vein_rows, {{'o', palette::cloth_red}});
}

void face_father_startled(Pen& pen) {
    face_father(pen, Eyes::Wide, Brows::Raised, Mouth::Oh);
    pen.sprite(73, 40, sweat_rows, {{'o', palette::sea_deep}, {'s', palette::sea_light}, {'h', near_white}});
}

void face_father_dazed(Pen& pen) {
    face_father(pen, Eyes::Blank, Brows::Hidden, Mouth::Flat);
    // The plaster over the wound the sword left.
    pen.tone(polygon({{40, 26}, {44, 23}, {60, 33}, {56, 36}}), tones(Rgb{232, 200, 152}), {1, 1, 0, 0});
    // The mirror image of the first strip about x = 50, so the two cross in the middle of the
    // forehead.
    pen.tone(polygon({{56, 23}, {60, 26}, {44, 36}, {40, 33}}), tones(Rgb{232, 200, 152}), {1, 1, 0, 0});
}

void face_father_wounded(Pen& pen) {
    face_father(pen, Eyes::Pain, Brows::Worried, Mouth::Wavy);
    draw_knife_in_head(pen, 48, 26);
    pen.sprite(34, 64, tear_rows, {{'t', palette::sea_light}, {'h', near_white}});
    pen.sprite(63, 64, tear_rows, {{'t', palette::sea_light}, {'h', near_white}});
}

void face_slayer(Pen& pen, bool with_sword) {
    Look l = slayer();
    // slayer() supplies the grinning, angry face used with the sword; without it the eyes go blank
    // and the mouth flat.
    if (!with_sword) {
        l.eyes = Eyes::Blank;
        l.brows = Brows::Worried;
        l.mouth = Mouth::Flat;
    }
    draw_bust(pen, l);
    Tones beard = tones(palette::hair_black, Rgb{24, 20, 32});
    pen.tone(polygon({{45, 80}, {55, 80}, {53, 87}, {50, 93}, {47, 87}}), beard, {1, 2, 0, 0});
    pen.fill(ellipse(38, 36, 5, 3), l.skin.light);  // the shine on his scalp
    if (with_sword) draw_sword_in_head(pen, 50, 28);
    else pen.tone(ellipse(50, 29, 6, 2.5), tones(Rgb{232, 128, 120}), {1, 1, 0, 0});  // the hole it left
}

void face_slayer_sword(Pen& pen) { face_slayer(pen, true); }
void face_slayer_bare(Pen& pen) { face_slayer(pen, false); }

void face_hero_light(Pen& pen) {
    pen.fill(star(50, 56, 30, 49, 14), light_yellow);
    // Turned by pi / 14, half the spacing of 14 points, so the short pale rays fall between the
    // long yellow ones.
    pen.fill(star(50, 56, 24, 40, 14, pi / 14), mix(light_yellow, near_white, 0.6));
    Look l = hero();
    l.skin = skin_glow;
    l.hair.colour = tones(Rgb{200, 136, 64}, Rgb{144, 88, 48});
    l.iris = tones(Rgb{120, 200, 248});
    l.brows = Brows::Angry;
    l.mouth = Mouth::Shout;
    draw_bust(pen, l);
    draw_headband(pen, l, red_cloth);
    draw_sparkle(pen, 8, 14);
    draw_sparkle(pen, 84, 22);
    draw_sparkle(pen, 12, 82);
}

void face_knife_and_spider(Pen& pen) {
    // The top of ロザル's head fills the bottom; the spider sits on it as the knife comes down.
    Region scalp = ellipse(50, 140, 56, 44);
    // The ellipse's centre lies below the cell, so only its top shows, starting at row 96. The
    // spider's body reaches down to about 99 and so appears to sit on the hair.
    pen.tone(scalp, father_hair, {3, 3, 0, 3});
    for (int x = 10; x < 92; x += 9) pen.line(x, 104, x + 4, 116, father_hair.shade);
    // The flash of the impact goes behind both the spider and the knife, which are drawn later.
    pen.fill(star(44, 62, 10, 26, 9), light_yellow);
    pen.rim(star(44, 62, 10, 26, 9), palette::gold_shade);
    draw_spider(pen, 42, 84, 1, false);
    Tones blade = tones(palette::metal, palette::metal_shade);
    pen.tone(polygon({{46, 66}, {70, 30}, {78, 36}}), blade, {1, 2, 0, 0});
    pen.line(51, 62, 72, 33, near_white);
    pen.tone(polygon({{66, 28}, {76, 22}, {84, 38}, {74, 42}}), blade, {1, 1, 0, 0});
    pen.tone(polygon({{72, 25}, {88, 2}, {96, 8}, {80, 32}}), tones(palette::wood, palette::wood_shade), {1, 1, 0, 0});
    for (int i = 0; i < 4; ++i) pen.line(84 - i * 12, 6 + i * 2, 96 - i * 10, -4 + i * 3, outline);  // speed lines
}

void face_friend_cap(Pen& pen) {
    Look l;
    l.hair = short_hair(tones(Rgb{200, 112, 48}, Rgb{144, 72, 40}));
    l.hair.fringe = {{25, 58}, {30, 50}, {36, 54}, {42, 48}, {48, 53}, {54, 48}, {60, 54}, {66, 48}, {71, 52}, {75, 58}};
    l.iris = tones(Rgb{88, 136, 56});
    l.mouth = Mouth::Grin;
    l.brows = Brows::Raised;
    l.clothes = Clothes::Shirt;
    l.cloth = tones(palette::cloth_yellow, palette::cloth_yellow_shade);
    l.trim = tones(palette::cloth_green, palette::cloth_green_shade);
    draw_bust(pen, l);
    Tones cap = tones(palette::cloth_green, palette::cloth_green_shade);
    pen.tone(ellipse(50, 40, 25, 17) & box(0, 0, 100, 44), cap, {3, 2, 0, 2});
    pen.tone(ellipse(50, 45, 29, 4.5) & box(0, 42, 100, 60), cap, {0, 2, 0, 0});
    pen.fill(ellipse(50, 23, 3, 2), palette::cloth_green_shade);
    for (int x : {33, 37, 35, 63, 67, 65}) pen.set(x, x % 2 ? 69 : 71, Rgb{192, 112, 72});  // freckles
}

void face_friend_pigtails(Pen& pen) {
    Look l;
    l.hair = pigtail_hair(tones(palette::hair_blond, Rgb{192, 136, 48}));
    l.eyes = Eyes::Lashes;
    l.iris = tones(Rgb{64, 120, 216});
    l.mouth = Mouth::Talk;
    l.blush = true;
    l.brow_colour = Rgb{192, 136, 48};
    l.clothes = Clothes::Dress;
    l.cloth = tones(Rgb{232, 120, 160}, Rgb{176, 72, 120});
    l.trim = tones(Rgb{240, 232, 208}, Rgb{200, 184, 168});
    l.shoulders = 34;
    l.head.rx = 20;
    l.head.chin = 79;
    draw_bust(pen, l);
    for (int x : {27, 73}) pen.tone(ellipse(x, 53, 4, 4), tones(palette::cloth_red, palette::cloth_red_shade), {1, 1, 1, 1});
}

void face_friend_glasses(Pen& pen) {
    Look l;
    l.hair = bowl_hair(tones(palette::hair_black, Rgb{32, 24, 40}));
    l.head.rx = 24;
    l.head.jaw = 1.2;
    l.head.chin = 82;
    l.eyes = Eyes::Adult;
    l.iris = tones(Rgb{72, 56, 48});
    l.brows = Brows::Hidden;
    l.mouth = Mouth::Smile;
    l.blush = true;
    l.clothes = Clothes::Shirt;
    l.cloth = tones(Rgb{96, 176, 216}, Rgb{56, 112, 168});
    l.trim = tones(near_white, Rgb{184, 192, 216});
    l.shoulders = 46;
    draw_bust(pen, l);
    for (int x : {39, 61}) {
        // Subtracting the inner ellipse leaves only the frame, so the eyes already drawn stay
        // visible. The frames cover x = 30 to 48 and 52 to 70, and the line below bridges the gap
        // between them.
        Region lens = ellipse(x, 57, 9, 7.5) - ellipse(x, 57, 7.5, 6);
        pen.fill(lens, outline);
        pen.set(x - 4, 53, near_white);
        pen.set(x - 5, 54, near_white);
    }
    pen.line(47, 56, 53, 56, outline);
}

void face_win_powered(Pen& pen) {
    draw_aura(pen, Rgb{152, 72, 216}, 50, 56);
    Look l = win();
    l.hair = swept_hair(Tones{Rgb{168, 128, 232}, win_hair.base, win_hair.shade});  // the aura lights his dark hair
    // The same directions as swept_hair, with longer and narrower strands: the one at -146 grows
    // from 15 to 19. The fringe is kept. This has to be set before draw_bust and draw_headband, as
    // both read the mass.
    l.hair.mass = spiky(50, 47, 23, 23,
                        {{-172, 12, 14}, {-146, 19, 12}, {-120, 18, 11}, {-95, 17, 10}, {-68, 20, 11}, {-40, 20, 11},
                         {-12, 14, 13}, {12, 8, 11}}) &
                  box(0, 0, 100, 62);
    l.iris = tones(Rgb{240, 48, 64}, Rgb{160, 24, 48});
    l.mouth = Mouth::Grin;
    draw_bust(pen, l);
    draw_headband(pen, l, red_cloth, Knot::Right, 3);
    pen.line(36, 68, 40, 72, l.skin.shade);
    pen.sprite(68, 44, vein_rows, {{'o', palette::cloth_red}});
}

// The hero lying in bed: his head on the pillow, the quilt drawn up to the chin.
void face_hero_in_bed(Pen& pen, bool asleep) {
    Tones pillow = tones(Rgb{200, 216, 240}, Rgb{152, 168, 208});
    pen.tone(ellipse(50, 62, 46, 30), pillow, {4, 4, 0, 0});
    Look l = hero();
    l.clothes = Clothes::None;
    l.eyes = asleep ? Eyes::Closed : Eyes::Open;
    l.brows = asleep ? Brows::Calm : Brows::Worried;
    l.mouth = asleep ? Mouth::Sleep : Mouth::Frown;
    draw_bust(pen, l);
    pen.tone(polygon({{61, 66}, {67, 64}, {68, 68}, {62, 70}}), tones(Rgb{240, 224, 200}), {1, 1, 0, 0});  // plaster
    // The quilt, its turned-down sheet and a patchwork of squares.
    Region cover = below({{0, 96}, {14, 90}, {30, 87}, {50, 86}, {70, 87}, {86, 90}, {100, 96}}) & box(3, 0, 97, 121);
    // The same curve seven pixels lower is taken away, which leaves a strip along the top edge of
    // the quilt for the turned-down sheet.
    Region fold = cover - below({{0, 103}, {14, 97}, {30, 94}, {50, 93}, {70, 94}, {86, 97}, {100, 103}});
    pen.tone(cover, tones(palette::cloth_red, palette::cloth_red_shade), {0, 0, 0, 0});
    // A chequerboard of patches 12 wide and 10 high: the sum of the column and row numbers decides
    // the colour. Columns 10 to 21 form one patch, and the seams below, at x = 9, 21, 33 and so
    // on, fall on the last column of each patch.
    Region patches = [](int x, int y) { return ((x + 2) / 12 + (y - 3) / 10) % 2 == 0; };
    pen.fill(cover & patches, mix(palette::cloth_red, palette::cloth_yellow, 0.55));
    for (int x = 9; x < 96; x += 12) pen.line(x, 96, x, 119, palette::cloth_red_shade);
    // Painted after the patches and seams, because both also run over the top strip of the quilt.
    pen.tone(fold, tones(Rgb{232, 232, 244}, Rgb{184, 184, 216}), {0, 2, 0, 0});
    if (asleep) pen.sprite(74, 16, sleep_rows, {{'o', outline}});
}

void face_hero_awake(Pen& pen) { face_hero_in_bed(pen, false); }
void face_hero_asleep(Pen& pen) { face_hero_in_bed(pen, true); }

// The halo has to come before the bust and the laurel after it. The perm replaces the whole
// hairstyle, rear hair and fringe included, and keeps the colour.
void face_god(Pen& pen, bool permed) {
    draw_sun_halo(pen, 50, 50);
    Look l = god();
    if (permed) {
        l.hair = perm_hair(god_hair);
        l.mouth = Mouth::Grin;
    }
    draw_bust(pen, l);
    // A pointed little beard: he is pleased with himself.
    pen.tone(polygon({{46, 81}, {54, 81}, {51, 89}, {50, 91}}), god_hair, {1, 1, 0, 0});
    draw_laurel(pen);
    if (permed) {
        for (auto [x, y] : {std::pair{28, 36}, {40, 24}, {58, 22}, {70, 30}, {75, 44}, {23, 50}, {22, 70}, {78, 66},
                            {24, 84}, {76, 84}}) {
            // Only the outline of the crescent is painted, which gives a small swirl and leaves
            // the hair colour showing inside it.
            pen.rim(ellipse(x, y, 3, 3) - ellipse(x + 0.7, y + 0.5, 1.4, 1.4), god_hair.shade);  // one curl
            pen.set(x - 1, y - 2, god_hair.light);
        }
        draw_sparkle(pen, 8, 20);
        draw_sparkle(pen, 84, 50);
    }
}

void face_god_plain(Pen& pen) { face_god(pen, false); }
void face_god_permed(Pen& pen) { face_god(pen, true); }

void face_spider_asleep(Pen& pen) {
    // At size 1.5 the widest feet reach 39 pixels from the centre, x = 11 to 89, so the spider
    // just fits in its cell.
    draw_spider(pen, 50, 76, 1.5, true);
    pen.sprite(72, 18, sleep_rows, {{'o', outline}});
    pen.rim(ellipse(63, 68, 6, 6));  // the sleeping bubble
    pen.fill(ellipse(63, 68, 6, 6), Rgb{200, 224, 248});
    pen.set(61, 65, near_white);
    pen.set(60, 66, near_white);
}

void face_dark_hero(Pen& pen) {
    draw_aura(pen, Rgb{72, 40, 96}, 50, 56);
    Look l = dark_double(hero());
    draw_bust(pen, l);
    draw_headband(pen, l, tones(Rgb{96, 32, 56}, Rgb{56, 24, 40}));
}

void face_dark_melena(Pen& pen) {
    draw_aura(pen, Rgb{72, 40, 96}, 50, 56);
    Look l = dark_double(melena());
    draw_bust(pen, l);
    draw_ribbon(pen, tones(Rgb{96, 32, 56}, Rgb{56, 24, 40}));
}

void face_dark_win(Pen& pen) {
    draw_aura(pen, Rgb{72, 40, 96}, 50, 56);
    Look l = dark_double(win());
    draw_bust(pen, l);
    draw_headband(pen, l, tones(Rgb{96, 32, 56}, Rgb{56, 24, 40}), Knot::Right, 3);
}

// The explosion spans all three cells of a row: one blast, cut by the message window into faces.
void draw_explosion(Pen& pen) {
    const double cx = 150, cy = 62;
    // Smoke puffs around a fiery core, placed by a fixed scatter so every build draws the same.
    struct Puff {
        double x, y, r;
    };
    std::vector<Puff> smoke, fire;
    for (int i = 0; i < 22; ++i) {
        // Sines of the index push the puffs off an even ring in angle, distance and size. No
        // random numbers are used. The factors 1.25 and 0.42 flatten the ring to suit the wide,
        // low picture.
        double a = i * 2 * pi / 22 + 0.3 * std::sin(i * 2.7);
        double d = 96 + 14 * std::sin(i * 1.9);
        smoke.push_back({cx + std::cos(a) * d * 1.25, cy + std::sin(a) * d * 0.42, 15 + 5 * std::sin(i * 3.1)});
    }
    for (int i = 0; i < 16; ++i) {
        double a = i * 2 * pi / 16 + 0.2 * std::sin(i * 1.3);
        double d = 62 + 10 * std::sin(i * 2.3);
        fire.push_back({cx + std::cos(a) * d * 1.3, cy + std::sin(a) * d * 0.55, 16 + 4 * std::sin(i * 2.1)});
    }
    auto puffs = [](const std::vector<Puff>& list) {
        Region r = nothing();
        // Each step wraps the union built so far, so a pixel outside the puffs is tested against
        // all of them.
        for (const Puff& p : list) r = r | ellipse(p.x, p.y, p.r, p.r);
        return r;
    };
    // Cutting the smoke at row 118 gives it a flat base with its outline on that row, still inside
    // the cell's 120 rows.
    Region smoke_region = (puffs(smoke) | ellipse(cx, cy, 126, 46)) & box(0, 0, 300, 118);
    Region fire_region = puffs(fire) | ellipse(cx, cy, 90, 40);
    pen.tone(smoke_region, tones(Rgb{120, 104, 112}, Rgb{80, 64, 80}), {4, 4, 3, 3});
    pen.fill(star(cx, cy, 60, 150, 12, 0.1, 0.4), lava_dark);
    pen.tone(fire_region, tones(palette::lava, Rgb{176, 48, 24}), {4, 4, 0, 0});
    pen.fill(star(cx, cy, 48, 110, 10, 0.4, 0.45), palette::lava_light);
    pen.fill(ellipse(cx, cy, 62, 30), palette::lava_light);
    pen.fill(star(cx, cy, 34, 74, 8, 0.2, 0.5), light_yellow);
    pen.fill(ellipse(cx, cy, 30, 17), mix(light_yellow, near_white, 0.6));
    pen.fill(ellipse(cx, cy, 16, 9), near_white);
    for (int i = 0; i < 9; ++i) {  // flying debris
        double a = i * 2 * pi / 9 + 0.5;
        // Nine chips on an ellipse: centres stay within x = 10 to 290 and y = 12 to 112, so the
        // chips are not cut by the picture's outer edge.
        double x = cx + std::cos(a) * 140, y = cy + std::sin(a) * 50;
        Region chip = polygon({{x - 3, y - 2}, {x + 3, y - 3}, {x + 2, y + 3}, {x - 2, y + 2}});
        pen.ink(chip, palette::rock_shade);
    }
}

}  // namespace

// ---- Sheets -------------------------------------------------------------------------------------

namespace {
using FaceDrawer = void (*)(Pen&);

// Fills the cells row by row, three to a row, with a fresh pen for each. A null entry leaves its
// cell untouched, and a list may be at most six long to stay on the sheet.
void draw_sheet(Canvas& sheet, const std::vector<FaceDrawer>& faces) {
    for (size_t k = 0; k < faces.size(); ++k) {
        if (faces[k] == nullptr) continue;
        Pen pen(sheet, cell_width * int(k % 3), cell_height * int(k / 3));
        faces[k](pen);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return run_generator(argc, argv, [](const std::string& folder) {
        // The position in this table is the face number: entry k of sheet i, both counted from 0,
        // is face i * 6 + k + 1, so face_hermit at i = 3 and k = 3 is face 22. Inserting or moving
        // an entry renumbers the faces after it.
        const std::vector<std::vector<FaceDrawer>> sheets = {
            {face_hero, face_melena, face_win, face_hermit_ghost, face_mother, face_father_smile},
            {face_father_shout, face_father_startled, face_father_dazed, face_father_wounded, face_slayer_sword, face_slayer_bare},
            {face_hero_light, face_knife_and_spider, face_friend_cap, face_friend_pigtails, face_friend_glasses, face_win_powered},
            {face_hero_awake, face_god_plain, face_god_permed, face_hermit, face_hero_asleep, face_spider_asleep},
            {nullptr, nullptr, nullptr, face_dark_hero, face_dark_melena, face_dark_win},
        };
        for (size_t i = 0; i < sheets.size(); ++i) {
            Canvas sheet(320, 240);
            draw_sheet(sheet, sheets[i]);
            if (i == 4) {
                // The fifth sheet's first three entries are null, which leaves the top row free.
                // This pen covers exactly that row, 300 x 120, so the blast is clipped before it
                // reaches the dark doubles below.
                Pen blast(sheet, 0, 0, 3 * cell_width, cell_height);
                draw_explosion(blast);
            }
            char name[16];
            // The index counts from 0 and the sheet names from 1, so the first sheet is KAO001.
            std::snprintf(name, sizeof name, "KAO%03d", int(i) + 1);
            save_sheet(folder, name, sheet, true);
        }
    });
}
