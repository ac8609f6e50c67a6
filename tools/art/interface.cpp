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
#include "art/canvas.h"
#include "art/generator.h"
#include "art/colour.h"
#include "art/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Rows = std::vector<std::string>;
using Legend = std::initializer_list<std::pair<char, Rgb>>;

// These are all fixed colours, compared exactly wherever a drawing is scanned. Pure white marks an
// empty pixel on the scratch cells, so visible white parts use near_white.
constexpr Rgb frame_dark{16, 16, 56};
constexpr Rgb rim_shade{152, 160, 224};
constexpr Rgb glove_shade{176, 184, 216};
constexpr Rgb pale_gold{248, 232, 160};
constexpr Rgb deep_red{96, 16, 32};
constexpr Rgb pink{248, 136, 160};
constexpr Rgb violet_dark{56, 24, 96};
constexpr Rgb violet_light{208, 136, 240};

// ---- Small drawing helpers --------------------------------------------------------------------

void disc(Canvas& c, double cx, double cy, double r, Rgb colour) {
    // The bounds round outwards, so a fractional centre loses no pixel at the rim. A pixel counts
    // by its whole coordinates: radius 1 on a whole centre gives a plus of five pixels, while a
    // radius under 0.5 between pixel positions may set none.
    for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
        for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) c.set(x, y, colour);
}

// A stroke of round brush r from one point to another.
void stroke(Canvas& c, double x0, double y0, double x1, double y1, double r, Rgb colour) {
    // Two steps per pixel of the longer axis keep the discs less than half a pixel apart, so the
    // line has no gaps. The extra 1 keeps a zero-length stroke from dividing by zero. From (8, 6)
    // to (8, 27) this gives 21 * 2 + 1 = 43 steps and so 44 discs.
    int steps = int(std::max(std::abs(x1 - x0), std::abs(y1 - y0)) * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        disc(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, colour);
    }
}

// A shaded sphere lit from the top left; ramp runs highlight, light, base, shade.
void ball(Canvas& c, double cx, double cy, double r, const std::vector<Rgb>& ramp) {
    // The box is one pixel wider than the sphere on each side because the casts cut off fractions;
    // the radius test below then rejects what lies outside.
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
            double dx = (x - cx) / r, dy = (y - cy) / r;
            if (dx * dx + dy * dy > 1.0) continue;
            // Brightness is the distance from a highlight at (-0.4, -0.45), measured in radii. The
            // sphere's centre is about 0.60 away and takes the light colour; a point at (0.7, 0.7)
            // is about 1.59 away and takes the shade.
            double lit = std::hypot(dx + 0.4, dy + 0.45);
            size_t step = lit < 0.25 ? 0 : lit < 0.7 ? 1 : lit < 1.15 ? 2 : 3;
            // The clamp lets a ramp shorter than four colours repeat its last one in the darker
            // zones. The ramp must hold at least one colour.
            c.set(x, y, ramp[std::min(step, ramp.size() - 1)]);
        }
}

// A four-pointed twinkle.
void sparkle(Canvas& c, int x, int y, int arm, Rgb colour, Rgb core = near_white) {
    // The arms start one pixel out, so an arm of 2 spans five pixels each way and an arm of 0
    // leaves the core alone. Callers must leave that much room around the centre.
    for (int i = 1; i <= arm; ++i) {
        c.set(x + i, y, colour);
        c.set(x - i, y, colour);
        c.set(x, y + i, colour);
        c.set(x, y - i, colour);
    }
    c.set(x, y, core);
}


// Static sprites are checked to be rectangles, so a slipped character cannot shift a row.
const Rows& rectangle(const Rows& rows) {
    // Every row is measured against the first, and an empty picture passes because the loop does
    // not run. The argument itself is returned, not a copy, so it must outlive the use of the
    // result.
    for (const std::string& row : rows)
        if (row.size() != rows.front().size()) {
            std::fprintf(stderr, "sprite row \"%s\" is not %zu wide\n", row.c_str(), rows.front().size());
            std::exit(1);
        }
    return rows;
}

// Mirrors a left half into a whole symmetric picture; the right half may take shade letters
// ("ab" pairs: a becomes b) so the light still falls from the left.
Rows symmetric(const Rows& left, const std::string& right_shading = "") {
    // Each row is reversed, shaded and joined to its left half, so the width doubles and the
    // middle column appears twice. With "lyyY" the row "oyl" gives "lyo" reversed, then "yYo", and
    // the whole is "oylyYo".
    Rows whole;
    for (const std::string& row : rectangle(left)) {
        std::string right(row.rbegin(), row.rend());
        for (char& ch : right)
            for (size_t i = 0; i + 1 < right_shading.size(); i += 2)
                if (ch == right_shading[i]) {
                    ch = right_shading[i + 1];
                    // Each letter is replaced at most once. With "wyysYG" a 'w' must stop at 'y';
                    // without the break the next pair would turn that 'y' into 's'.
                    break;
                }
        whole.push_back(row + right);
    }
    return whole;
}

// Ordered dither between key colours down a rectangle: smooth skies in few colours.
void dithered_gradient(Canvas& c, int x, int y, int w, int h, const std::vector<Rgb>& keys) {
    // The matrix holds 0 to 15 once each, so the thresholds run from 0.03125 to 0.96875. A blend
    // of 0 therefore gives the upper key everywhere and a blend of 1 the lower key everywhere.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int row = 0; row < h; ++row) {
        // t runs from 0 on the top row to the index of the last key on the bottom row. A single
        // row stays at 0, which avoids dividing by zero.
        double t = h > 1 ? double(row) / (h - 1) * double(keys.size() - 1) : 0.0;
        // keys must hold at least two colours, or the subtraction wraps. On the bottom row of a
        // sky with 7 keys and 128 rows, t is 6; the clamp makes i 5 and the blend 1, so the last
        // key is used without reading past it.
        size_t i = std::min(size_t(t), keys.size() - 2);
        double f = t - double(i);
        for (int column = 0; column < w; ++column) {
            // The pattern is tied to canvas coordinates, not to the rectangle's corner, so
            // gradients that meet on one canvas keep a continuous grain.
            double threshold = (bayer[(y + row) & 3][(x + column) & 3] + 0.5) / 16.0;
            c.set(x + column, y + row, f > threshold ? keys[i + 1] : keys[i]);
        }
    }
}

// A repeatable scatter for stars and grass.
struct Scatter {
    // The starting state is the seed, and the same seed gives the same picture on every run. Each
    // call moves the state on, so adding, removing or reordering calls shifts everything scattered
    // after them.
    uint32_t state;
    int next(int below) {
        // The sum wraps in unsigned arithmetic, which is well defined. The upper half of the state
        // is used because the low bits of such a generator repeat quickly. below must be positive,
        // and results stay under 65536.
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % uint32_t(below));
    }
};

// ---- Lettering from the game's font -----------------------------------------------------------

struct Glyphs {
    // Ink is stored row by row. at() answers false outside the box, so the outline and edge tests
    // can probe beyond the bounds without checks of their own.
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<bool> ink;  // width x height
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y * width + x)]; }
};

// The pixels the font sets for a text, cropped to their bounds (left, top: offset from the pen).
Glyphs glyphs_of(int size, const char* text) {
    constexpr Rgb key{255, 0, 0};
    // strlen counts bytes, so multi-byte characters make the scratch canvas wider than needed,
    // never narrower. Five kana in UTF-8 are 15 bytes, which at size 40 gives 15 * 40 + 16 = 616
    // columns.
    int w = int(std::strlen(text)) * size + 16, h = size * 2 + 16;
    Canvas scratch(w, h);
    scratch.text(0, 0, size, text, key);
    // The bounds start inside out, so the first ink pixel sets all four. If nothing was drawn x1
    // stays -1 and an empty Glyphs is returned. Only pixels exactly equal to the key count as ink;
    // a blended one would be left out.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (same(scratch.get(x, y), key)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    Glyphs g;
    if (x1 < 0) return g;
    // The pen stood at (0, 0), so the first inked column and row are also the offset from the pen
    // to the ink, which centred_pen subtracts again.
    g.left = x0, g.top = y0, g.width = x1 - x0 + 1, g.height = y1 - y0 + 1;
    g.ink.resize(size_t(g.width * g.height));
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) g.ink[size_t(y * g.width + x)] = same(scratch.get(x0 + x, y0 + y), key);
    return g;
}

// Callers fill this by position: the bands, then highlight, lowlight, outline and shadow, then the
// two sizes. Swapping two colours or the two integers would still compile. fill needs at least one
// colour.
struct Lettering {
    std::vector<Rgb> fill;  // top to bottom
    Rgb highlight, lowlight, outline, shadow;
    int thickness;  // of the outline
    int drop;       // shadow offset
};

// Adding radius to its square rounds the brush out a little. Radius 2 has a limit of 6, so the
// offset (2, 1) counts with 5 while the corner (2, 2), with 8, does not.
bool near_ink(const Glyphs& g, int x, int y, int radius) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius + radius && g.at(x + dx, y + dy)) return true;
    return false;
}

// Big display letters: a drop shadow, a thick outline, a banded fill and a lit top edge.
void draw_lettering(Canvas& c, int x, int y, const Glyphs& g, const Lettering& style) {
    int r = style.thickness;
    // The shadow goes down first, the outline over it and the letters last, each covering part of
    // the one before. Both passes use the same thickened shape; the shadow is merely moved by drop
    // to the right and down.
    for (int pass = 0; pass < 2; ++pass) {
        int offset = pass == 0 ? style.drop : 0;
        Rgb colour = pass == 0 ? style.shadow : style.outline;
        for (int gy = -r; gy < g.height + r; ++gy)
            for (int gx = -r; gx < g.width + r; ++gx)
                if (near_ink(g, gx, gy, r)) c.set(x + gx + offset, y + gy + offset, colour);
    }
    for (int gy = 0; gy < g.height; ++gy)
        for (int gx = 0; gx < g.width; ++gx) {
            if (!g.at(gx, gy)) continue;
            // The height is cut into equal bands. With 4 colours and 20 rows, row 4 gives 16 / 20
            // = 0 and row 5 gives 20 / 20 = 1, so each colour fills five rows.
            size_t band = std::min(style.fill.size() - 1, size_t(gy * int(style.fill.size()) / g.height));
            Rgb colour = style.fill[band];
            // A pixel with no ink above it or to its upper left is lit. This test comes before the
            // one for the lower edge, so a stroke one pixel high is highlight throughout.
            if (!g.at(gx, gy - 1) || !g.at(gx - 1, gy - 1)) colour = style.highlight;
            else if (!g.at(gx, gy + 1)) colour = style.lowlight;
            c.set(x + gx, y + gy, colour);
        }
}

// Where to put a text so its ink is centred on (cx, cy).
std::pair<int, int> centred_pen(int size, const char* text, int cx, int cy) {
    // The ink is centred, not the font's own cell. If the ink is 100 wide and starts 2 right of
    // the pen, a centre of 160 gives a pen at 160 - 50 - 2 = 108, and the ink covers columns 110
    // to 209.
    Glyphs g = glyphs_of(size, text);
    return {cx - g.width / 2 - g.left, cy - g.height / 2 - g.top};
}

// ---- MSG001: the window panels ----------------------------------------------------------------

// One pixel of a framed panel from its distances to the four sides: a dark line, a light rim
// (lit on the top and left), a blue inner line and the deep-blue body with a soft glow under the
// top. Nothing depends on the position along an edge, so edges repeat and the body is one colour.
Rgb panel_pixel(int x, int y, int w, int h) {
    int left = x, top = y, right = w - 1 - x, bottom = h - 1 - y;
    int near_x = std::min(left, right), near_y = std::min(top, bottom);
    int d = std::min(near_x, near_y);
    // A two by two block in each corner stays dark. This must be tested before the rings below, or
    // the light rim would run right into the corner.
    if (near_x <= 1 && near_y <= 1) return frame_dark;  // clipped corners of the rim
    if (d == 0) return frame_dark;
    // The nearest side decides the light: close to the top or bottom edge the vertical position
    // counts, otherwise the horizontal one.
    bool lit = (near_y < near_x) ? top <= bottom : left <= right;
    if (near_x == near_y) lit = top <= bottom && left <= right;
    if (d == 1) return lit ? palette::window_rim : rim_shade;
    if (d == 2) return palette::window_blue_light;
    // Rows 3 to 7 step down towards the body colour, then the body stays flat until two darker
    // rows above the lower frame. In a panel 96 high those are rows 91 and 92. The glow is tested
    // first, so it wins where a low panel makes them overlap.
    static const Rgb glow[] = {{56, 68, 168}, {48, 58, 156}, {42, 50, 146}, {38, 45, 138}, {35, 42, 132}};
    if (top >= 3 && top - 3 < 5) return glow[top - 3];
    if (bottom == 3) return Rgb{24, 30, 104};
    if (bottom == 4) return Rgb{28, 34, 116};
    return palette::window_blue;
}

void draw_panel(Canvas& c, int x, int y, int w, int h) {
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) c.set(x + px, y + py, panel_pixel(px, py, w, h));
}

void draw_windows(Canvas& msg) {
    // This panel takes rows 0 to 95 over the full width, so the small one can start directly
    // beneath it at row 96 and end at row 159.
    draw_panel(msg, 0, 0, 320, 96);
    draw_panel(msg, 0, 96, 96, 64);
}

// ---- ETC001 -----------------------------------------------------------------------------------

void draw_glove_cursor(Canvas& c, int x, int y) {
    static const Rows glove = {
        "....ooooooooo...............",
        "...owwwwwwwwwo..............",
        "oooowwwwwwwwwwoooooooooooo..",
        "oCCowwwwwwwwwwwwwwwwwwwwwwo.",
        "ocCowwwwwwwwwwwwwwwwwwwwwwwo",
        "occowwwwwwwwwwwssssssssssswo",
        "occowwwwwwwwwwsoooooooooooo.",
        "occowwwwwwwwwwwwwwwwwso.....",
        "occowwwwwwwwwwwwwwwwwwo.....",
        "occowwwwwwwwwwsssssssso.....",
        "occowwwwwwwwwsoooooooo......",
        "occowwwwwwwwwwwwwwwwso......",
        "occowwwwwwwwwwwwwwwwwo......",
        "occoswwwwwwwwssssssso.......",
        "oooosswwwwwwsooooooo........",
        "....ossssssssssssso.........",
        ".....oooooooooooooo.........",
    };
    c.sprite(x, y, rectangle(glove),
             {{'o', palette::outline}, {'w', near_white}, {'s', glove_shade}, {'c', palette::cloth_blue},
              {'C', palette::sea_light}});
}

// A small sword pointing right, its blade on row cy.
void draw_title_cursor(Canvas& c, int x, int y, int cy) {
    // The sword is built on its own cell so that the outline step sees nothing but the sword. cy
    // is a row inside that cell; y is added only when the cell is pasted.
    Canvas s(32, 32);
    for (int px = 12; px <= 30; ++px)
        for (int dy = -2; dy <= 2; ++dy) {
            // The blade narrows in its last two columns: column 28 still has all five rows, 29
            // keeps three and 30 only the middle one.
            if (px > 27 && std::abs(dy) > 30 - px) continue;  // the point
            Rgb colour = dy == -2 ? near_white : dy < 1 ? palette::metal : palette::metal_shade;
            if (dy == 0 && px >= 13 && px <= 23) colour = palette::metal_shade;  // the fuller
            s.set(px, cy + dy, colour);
        }
    s.fill_rect(8, cy - 6, 3, 13, palette::gold);
    s.fill_rect(10, cy - 6, 1, 13, palette::gold_shade);
    s.set(8, cy - 6, pale_gold), s.set(8, cy - 5, pale_gold);
    s.fill_rect(4, cy - 1, 4, 3, palette::wood);
    for (int dy = -1; dy <= 1; ++dy) s.set(5, cy + dy, palette::gold);
    disc(s, 3, cy, 2, palette::cloth_red);
    s.set(2, cy - 1, pink);
    // The ring is added after all the parts are joined, so it follows the whole sword and draws no
    // dark line between blade, guard and grip.
    outline_shapes(s, palette::outline);
    c.paste(s, 0, 0, 32, 32, x, y);
}

// Pixel digits; 'X' is ink.
const Rows small_digits[11] = {
    {".XXX.", "XX.XX", "XX.XX", "XX.XX", "XX.XX", "XX.XX", "XX.XX", ".XXX."},
    {"..XX.", ".XXX.", "..XX.", "..XX.", "..XX.", "..XX.", "..XX.", ".XXXX"},
    {".XXX.", "XX.XX", "...XX", "..XX.", ".XX..", "XX...", "XX...", "XXXXX"},
    {"XXXX.", "...XX", "...XX", ".XXX.", "...XX", "...XX", "XX.XX", ".XXX."},
    {"...XX", "..XXX", ".XXXX", "XX.XX", "XX.XX", "XXXXX", "...XX", "...XX"},
    {"XXXXX", "XX...", "XX...", "XXXX.", "...XX", "...XX", "XX.XX", ".XXX."},
    {".XXX.", "XX...", "XX...", "XXXX.", "XX.XX", "XX.XX", "XX.XX", ".XXX."},
    {"XXXXX", "...XX", "...XX", "..XX.", "..XX.", ".XX..", ".XX..", ".XX.."},
    {".XXX.", "XX.XX", "XX.XX", ".XXX.", "XX.XX", "XX.XX", "XX.XX", ".XXX."},
    {".XXX.", "XX.XX", "XX.XX", "XX.XX", ".XXXX", "...XX", "...XX", ".XXX."},
    {"....X", "...XX", "...X.", "..XX.", ".XX..", ".X...", "XX...", "X...."},
};

// Each digit is 6 wide and 12 high. With its ring it takes 8 by 14, so drawn one column and two
// rows into an 8x16 cell it fills the full width and rows 1 to 14. A wider digit would spill into
// its neighbour.
const Rows large_digits[10] = {
    {".XXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX",
     ".XXXX."},
    {"..XX..", ".XXX..", "XXXX..", "..XX..", "..XX..", "..XX..", "..XX..", "..XX..", "..XX..", "..XX..", "..XX..",
     "XXXXXX"},
    {".XXXX.", "XX..XX", "XX..XX", "....XX", "....XX", "...XX.", "..XX..", ".XX...", "XX....", "XX....", "XX....",
     "XXXXXX"},
    {".XXXX.", "XX..XX", "....XX", "....XX", "....XX", "..XXX.", "....XX", "....XX", "....XX", "....XX", "XX..XX",
     ".XXXX."},
    {"....XX", "...XXX", "..XXXX", ".XX.XX", "XX..XX", "XX..XX", "XXXXXX", "....XX", "....XX", "....XX", "....XX",
     "....XX"},
    {"XXXXXX", "XX....", "XX....", "XX....", "XXXXX.", "....XX", "....XX", "....XX", "....XX", "....XX", "XX..XX",
     ".XXXX."},
    {"..XXX.", ".XX...", "XX....", "XX....", "XXXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX",
     ".XXXX."},
    {"XXXXXX", "....XX", "....XX", "....XX", "...XX.", "...XX.", "..XX..", "..XX..", "..XX..", ".XX...", ".XX...",
     ".XX..."},
    {".XXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", ".XXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX",
     ".XXXX."},
    {".XXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", ".XXXXX", "....XX", "....XX", "....XX", "...XX.",
     ".XXX.."},
};

// A digit with a dark ring around it; its fill shades from top to bottom colour.
void outlined_glyph(Canvas& c, int x, int y, const Rows& rows, Rgb top, Rgb bottom, Rgb edge) {
    // The test covers all four sides, so the loops below may step one pixel outside the glyph and
    // look one pixel further still.
    auto ink = [&rows](int gx, int gy) {
        return gy >= 0 && gy < int(rows.size()) && gx >= 0 && gx < int(rows[size_t(gy)].size()) &&
               rows[size_t(gy)][size_t(gx)] == 'X';
    };
    // Every pixel that touches ink, diagonals included, is painted with the edge colour, and so is
    // the ink itself. The fill has to come second to win those pixels back.
    for (int gy = -1; gy <= int(rows.size()); ++gy)
        for (int gx = -1; gx <= int(rows[0].size()); ++gx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (ink(gx + dx, gy + dy)) c.set(x + gx, y + gy, edge);
    for (int gy = 0; gy < int(rows.size()); ++gy)
        for (int gx = 0; gx < int(rows[0].size()); ++gx)
            if (ink(gx, gy)) c.set(x + gx, y + gy, gy * 2 < int(rows.size()) ? top : bottom);
}

void draw_digits(Canvas& c) {
    for (int d = 0; d < 10; ++d) {
        // The cell numbers count in steps of 8 pixels: d + 4 starts the small digits at column 32
        // and d + 16 starts the large ones at column 128. The added offsets leave room for the
        // ring inside each cell.
        outlined_glyph(c, 8 * (d + 4) + 1, 16 + 4, small_digits[d], near_white, Rgb{208, 216, 240}, palette::outline);
        outlined_glyph(c, 8 * (d + 16) + 1, 0 + 2, large_digits[d], near_white, Rgb{232, 224, 200}, deep_red);
        outlined_glyph(c, 8 * (d + 16) + 1, 16 + 2, large_digits[d], Rgb{176, 248, 144}, Rgb{96, 216, 104},
                       Rgb{16, 64, 32});
    }
    // Entry 10 is the slash. The small digits end at column 111, so the cell from 112 to 119 stays
    // empty between the 9 and the slash.
    outlined_glyph(c, 120 + 1, 16 + 4, small_digits[10], near_white, Rgb{208, 216, 240}, palette::outline);
}

void draw_gravestone(Canvas& c, int x, int y) {
    Canvas g(32, 32);
    disc(g, 16, 27, 12, palette::grass_shade);  // the mound, cut flat at the cell's foot
    // White means empty, so this fill erases the disc below row 27. It must come before the
    // outline, which then follows the flat foot.
    g.fill_rect(0, 28, 32, 4, white);
    disc(g, 16, 11, 8, palette::stone);         // the stone, its right side in shade
    g.fill_rect(8, 11, 17, 16, palette::stone);
    // Only pixels that already have the stone colour are darkened, so the rounded shoulder keeps
    // its shape and neither the mound nor the empty corner is touched.
    for (int yy = 3; yy < 27; ++yy)
        for (int xx = 20; xx < 25; ++xx)
            if (same(g.get(xx, yy), palette::stone)) g.set(xx, yy, palette::stone_shade);
    g.fill_rect(10, 5, 3, 2, Rgb{200, 200, 212});  // lit top-left edge
    g.fill_rect(9, 6, 2, 7, Rgb{200, 200, 212});
    // The cross is laid in dark first and then again one pixel shorter and narrower in a lighter
    // grey. What remains of the dark one along the right and bottom edges makes the cross look cut
    // into the stone.
    g.fill_rect(15, 8, 3, 13, palette::shadow);  // the carved cross
    g.fill_rect(12, 11, 9, 3, palette::shadow);
    g.fill_rect(15, 8, 2, 12, palette::stone_shade);
    g.fill_rect(12, 11, 8, 2, palette::stone_shade);
    g.fill_rect(6, 26, 21, 2, palette::grass);   // grass at its foot
    for (int xx : {7, 11, 22}) g.set(xx, 25, palette::grass_light);
    for (int xx : {9, 25}) g.set(xx, 25, palette::grass);
    outline_shapes(g, palette::outline);
    c.paste(g, 0, 0, 32, 32, x, y);
}

void draw_vs_banner(Canvas& c, int x, int y) {
    Canvas b(64, 64);
    // A jagged burst behind the letters.
    auto burst = [&b](double outer, double inner, Rgb colour, double turn) {
        for (int py = 0; py < 64; ++py)
            for (int px = 0; px < 64; ++px) {
                double dx = px - 31.5, dy = py - 31.5;
                double a = std::atan2(dy, dx) + turn;
                // The full circle is divided into 12 spikes of 30 degrees. The 100.5 keeps fmod's
                // argument positive and puts a point at angle 0: the remainder there is 0.5, spike
                // becomes 0 and the radius is the outer one.
                double spike = std::fabs(std::fmod(a / (2 * pi) * 12 + 100.5, 1.0) - 0.5) * 2;  // 0 at a point
                double r = inner + (outer - inner) * (1 - spike);
                if (dx * dx + dy * dy <= r * r) b.set(px, py, colour);
            }
    };
    // The bursts go from largest to smallest, because each one paints over the middle of the last.
    // A turn of 0.26 is about 15 degrees, half a spike, so the inner points lie in the gaps
    // between the outer ones.
    burst(31, 22, palette::cloth_red_shade, 0.0);
    burst(28, 19, palette::cloth_red, 0.0);
    burst(20, 12, palette::lava, 0.26);
    burst(14, 8, palette::lava_light, 0.26);
    outline_shapes(b, palette::outline);
    Glyphs vs = glyphs_of(26, "VS");
    Lettering style{{Rgb{255, 240, 168}, palette::gold, palette::gold, palette::gold_shade},
                    near_white, Rgb{160, 96, 16}, palette::outline, Rgb{72, 16, 24}, 2, 2};
    // The outline reaches 2 pixels on every side and the shadow 2 more to the right and down.
    // Moving the letters back by 1 centres the letters and shadow together.
    draw_lettering(b, 32 - vs.width / 2 - 1, 32 - vs.height / 2 - 1, vs, style);
    c.paste(b, 0, 0, 64, 64, x, y);
}

// The arrow above the actor, pointing down; the others are this one turned.
void draw_arrow_down(Canvas& c) {
    static const Rows half = {
        "oooooooooo",
        "oyyyyyyyyy",
        ".oylllllll",
        ".oylllllll",
        "..oyllllll",
        "..oyllllll",
        "...oylllll",
        "...oyyllll",
        "....oyylll",
        ".....oyyll",
        "......oyyl",
        ".......oyy",
        "........oy",
        ".........o",
    };
    // Ten columns become twenty, so the arrow covers columns 6 to 25 and rows 2 to 15. That keeps
    // it in the upper half of its cell, with the tip at the cell's middle.
    c.sprite(6, 2, symmetric(half, "lyyY"),
             {{'o', palette::outline}, {'y', palette::lava_light}, {'Y', palette::lava}, {'l', Rgb{255, 240, 160}}});
}

void draw_arrows(Canvas& c) {
    Canvas down(32, 32);
    draw_arrow_down(down);
    // quarter turns: 0 as drawn, 1 clockwise, 3 anticlockwise, 2 half
    auto place = [&c, &down](int turns, int x, int y) {
        for (int py = 0; py < 32; ++py)
            for (int px = 0; px < 32; ++px) {
                Rgb colour = down.get(px, py);
                if (is_white(colour)) continue;
                int tx = px, ty = py;
                // One turn sends (x, y) to (31 - y, x), which is clockwise on a canvas whose rows
                // run down. The corner (6, 2) goes to (29, 6), and the tip on row 15 goes to
                // column 16, so the arrow points left. The pair is built from the old values
                // before tie assigns them.
                for (int t = 0; t < turns; ++t) std::tie(tx, ty) = std::pair<int, int>{31 - ty, tx};
                c.set(x + tx, y + ty, colour);
            }
    };
    place(0, 128, 32);  // above, pointing down
    place(3, 128, 64);  // left, pointing right
    place(1, 160, 32);  // right, pointing left
    place(2, 160, 64);  // below, pointing up
}

// A glowing line under the feet of the member who is choosing; the second look is brighter and its
// sparkles have moved on.
void draw_command_bar(Canvas& c, int y, bool bright) {
    // The bright list is the dim one moved on by one shade, so both looks share two colours and
    // the code below needs no other case for brightness.
    const std::vector<Rgb> core = bright ? std::vector<Rgb>{palette::gold, pale_gold, near_white}
                                         : std::vector<Rgb>{palette::gold_shade, palette::gold, pale_gold};
    for (int x = 0; x < 128; ++x) {
        double t = x / 127.0;
        // fade falls from 6 at the left edge to 1 at column 5. The rows above and below the middle
        // appear only under 3, so columns 0 to 3 carry just the middle row between the dark lines.
        int fade = x < 6 ? 6 - x : 0;  // the left end thins away
        c.set(x, y + 8, palette::outline);
        c.set(x, y + 12, palette::outline);
        if (fade < 3) c.set(x, y + 9, t > 0.5 ? core[1] : core[0]);
        // The line brightens to the right in two places: the middle row changes at column 45 and
        // the row above it at column 64. Staggering them softens the step.
        c.set(x, y + 10, t > 0.35 ? core[2] : core[1]);
        if (fade < 3) c.set(x, y + 11, core[0]);
    }
    // Sparkles stand 32 columns apart, at 26, 58, 90 and 122 in the first look and at 10, 42, 74
    // and 106 in the second, so switching looks moves them by half their spacing.
    for (int k = bright ? 10 : 26; k < 124; k += 32) sparkle(c, k, y + 10, 2, pale_gold);
    // The dark cap goes on after the lines and closes the last two columns. The nearest sparkle,
    // at 122, reaches only column 124 and is not cut.
    c.fill_rect(126, y + 8, 2, 5, palette::outline);
}

void draw_etc(Canvas& etc) {
    // The glove's tip is at column 27 of its row 4. Drawn at (1, 12) it lands on column 28, row
    // 16, so the offset and the sprite must change together.
    draw_glove_cursor(etc, 1, 12);
    draw_digits(etc);
    draw_gravestone(etc, 208, 0);
    draw_vs_banner(etc, 0, 32);
    draw_arrows(etc);
    // The 16 puts the blade in the middle of its 32-row cell. draw_menu_lines adds the same 16 to
    // find the row on which its text is centred.
    draw_title_cursor(etc, 0, 96, 16);
    draw_command_bar(etc, 128, false);
    draw_command_bar(etc, 144, true);
}

// ---- ITEM -------------------------------------------------------------------------------------

constexpr Rgb slot_base{28, 32, 96}, slot_pattern{36, 42, 116}, slot_light{64, 76, 168}, slot_dark{12, 14, 52};
constexpr Rgb slot_shadow{16, 18, 64};

// A recessed slot on a lattice of small diamonds, repeating every 32 pixels.
void draw_slot(Canvas& c, int x, int y) {
    for (int py = 0; py < 32; ++py)
        for (int px = 0; px < 32; ++px) {
            // u and v run from -8 to 7 around a diamond's centre, and pixels at a combined
            // distance of 6 form its line. At (3, 3) both are 3, so the pixel belongs to it. The
            // period of 16 divides the slot's 32, so the lattice continues from slot to slot.
            int u = (px + 8) % 16 - 8, v = (py + 8) % 16 - 8;
            bool diamond = std::abs(u) + std::abs(v) == 6;
            c.set(x + px, y + py, diamond ? slot_pattern : slot_base);
        }
    // Dark edges at the top and left and light ones opposite make the slot look sunken. The light
    // edges are drawn last and so own the two corners they share with the dark ones.
    c.fill_rect(x, y, 32, 1, slot_dark);
    c.fill_rect(x, y, 1, 32, slot_dark);
    c.fill_rect(x, y + 31, 32, 1, slot_light);
    c.fill_rect(x + 31, y, 1, 32, slot_light);
}

// Icons are drawn on a scratch cell without outlines, ringed, then laid on the slot with a shadow.
void place_icon(Canvas& sheet, int cell, const std::function<void(Canvas&)>& draw) {
    Canvas icon(32, 32);
    draw(icon);
    // The ring comes before the shadow, so the shadow is cast by the ringed shape, and the icon is
    // pasted after the shadow so that only its lower right fringe stays visible.
    outline_shapes(icon, palette::outline);
    // Ten cells make a row: cell 13 has column 3 and row 1, so it lands at (96, 32).
    int x = 32 * (cell % 10), y = 32 * (cell / 10);
    for (int py = 0; py < 30; ++py)  // the shadow stays inside the slot's rim
        for (int px = 0; px < 30; ++px)
            if (!is_white(icon.get(px, py))) sheet.set(x + px + 1, y + py + 1, slot_shadow);
    sheet.paste(icon, 0, 0, 32, 32, x, y);
}

void draw_portal(Canvas& c) {
    // A disc and a rectangle of almost the same width make the arch. The darker and lighter parts
    // that follow are all laid over this one silhouette.
    disc(c, 16, 13, 10, palette::stone);
    c.fill_rect(6, 13, 21, 15, palette::stone);
    c.fill_rect(21, 13, 6, 15, palette::stone_shade);
    // The shade on the rounded top is limited to pixels already painted, so the empty corner
    // outside the arch stays empty.
    for (int y = 4; y < 13; ++y)
        for (int x = 21; x < 27; ++x)
            if (!is_white(c.get(x, y))) c.set(x, y, palette::stone_shade);
    for (int y : {17, 22}) c.fill_rect(6, y, 4, 1, palette::shadow), c.fill_rect(23, y, 4, 1, palette::shadow);
    c.set(8, 9, palette::shadow), c.set(9, 8, palette::shadow), c.set(23, 8, palette::shadow), c.set(24, 9, palette::shadow);
    // The opening repeats the arch's shape in a smaller size, and the discs inside it go from dark
    // to light so that each leaves a ring of the one before.
    disc(c, 16, 14, 6, violet_dark);
    c.fill_rect(10, 14, 13, 14, violet_dark);
    disc(c, 16, 19, 5, palette::cloth_purple_shade);
    disc(c, 16, 19, 4, palette::cloth_purple);
    disc(c, 16, 19, 2.5, violet_light);
    disc(c, 16, 19, 1, near_white);
    c.set(12, 16, violet_light), c.set(20, 23, violet_light), c.set(13, 24, palette::cloth_purple);
    // The step is drawn late and covers row 27, where both the arch and its opening end, giving
    // them a common straight foot.
    c.fill_rect(4, 27, 25, 3, palette::rock_shade);
    c.fill_rect(4, 27, 25, 1, palette::rock_light);
    sparkle(c, 27, 4, 2, violet_light);
}

void draw_mirror(Canvas& c) {
    // The handle is drawn first so that the frame covers its upper end and no seam shows.
    stroke(c, 8, 26, 13, 20, 2, palette::gold_shade);
    stroke(c, 8, 26, 13, 20, 1, palette::gold);
    disc(c, 18, 13, 10, palette::gold_shade);
    // The gold disc is slightly smaller than the shade beneath and moved half a pixel up and left,
    // which leaves a dark crescent at the lower right. The glass below uses the same shift.
    disc(c, 17.5, 12.5, 9.5, palette::gold);
    disc(c, 18, 13, 7.5, palette::sea);
    disc(c, 17, 12, 6.5, palette::sea_light);
    disc(c, 16, 11, 4, Rgb{160, 200, 248});
    stroke(c, 13, 12, 17, 8, 0.6, near_white);
    stroke(c, 16, 16, 21, 11, 0.5, near_white);
    disc(c, 18, 3, 1.6, palette::cloth_red);
    c.set(17, 2, pink);
    sparkle(c, 25, 6, 2, near_white, near_white);
}

void draw_harp(Canvas& c) {
    stroke(c, 8, 6, 8, 27, 1.5, palette::gold);           // column
    stroke(c, 8, 27, 25, 12, 2.0, palette::wood);         // sound box
    stroke(c, 9, 26, 24, 13, 0.6, palette::wood_shade);
    stroke(c, 8, 6, 14, 8, 1.3, palette::gold);           // curved neck
    stroke(c, 14, 8, 19, 6, 1.3, palette::gold);
    stroke(c, 19, 6, 25, 11, 1.3, palette::gold);
    stroke(c, 9, 5, 13, 7, 0.5, pale_gold);
    for (int x = 11; x <= 23; x += 3) {
        int top = x < 14 ? 9 : x < 19 ? 9 : 10 + (x - 19) / 2;
        // Each string ends on the sound box, which rises 15 rows over 17 columns from (8, 27); the
        // 2 allows for the box's thickness. At x = 11 the integer division gives 27 - 2 - 2 = 23,
        // and at x = 23 it gives 27 - 13 - 2 = 12.
        int bottom = 27 - (x - 8) * 15 / 17 - 2;
        for (int y = top; y <= bottom; ++y) c.set(x, y, pale_gold);
    }
    disc(c, 8, 5, 2, palette::gold);
    c.set(7, 4, near_white);
    // wind curling past
    for (double t = 0; t <= 1; t += 0.02) {  // wind sweeping past
        c.set(int(std::lround(17 + 12 * t)), int(std::lround(21 - 5 * t * t)), palette::grass_light);
        c.set(int(std::lround(20 + 9 * t)), int(std::lround(26 - 3 * t * t)), palette::grass);
    }
}

void draw_tiger_ball(Canvas& c) {
    const double cx = 16, cy = 16, r = 11;
    ball(c, cx, cy, r, {Rgb{255, 224, 160}, Rgb{248, 168, 64}, Rgb{232, 120, 32}, Rgb{176, 80, 24}});
    // bold stripes along the meridians, thick in the middle and pointed at both ends
    const double stripes[][2] = {{-1.1, 0.2}, {-0.4, -0.15}, {0.35, 0.18}, {1.1, -0.2}};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy > r * r) continue;
            // half is the half-width of the sphere on this row. Dividing by it turns a column into
            // a longitude, so the stripes bend with the surface and draw together at the poles.
            double half = std::sqrt(r * r - dy * dy);
            // On the top and bottom rows half is 0, and the floor of 0.5 prevents a division by
            // zero. The clamp keeps rounding errors inside the range asin accepts.
            double longitude = std::asin(std::clamp(dx / std::max(half, 0.5), -1.0, 1.0));
            double latitude = std::asin(std::clamp(dy / r, -1.0, 1.0));
            for (auto [centre, middle] : stripes) {
                // along is 0 at a stripe's middle latitude and 1 at its tips, and the width
                // shrinks with its square. The stripe centred on latitude 0.18 is 0.19 to each
                // side there, about 0.14 at latitude 0.655, and gone at 1.13.
                double along = std::abs(latitude - middle) / 0.95;
                if (along >= 1) continue;
                // The stripe's own longitude is part of the phase, so the four do not wave in
                // step.
                double wiggle = 0.12 * std::sin(latitude * 5 + centre * 3);
                if (std::abs(longitude - centre - wiggle) < 0.19 * (1 - along * along)) c.set(x, y, palette::hair_black);
            }
        }
    // The highlight is set again after the stripes, which may have covered the one that ball
    // painted.
    disc(c, 11, 10, 1.5, Rgb{255, 240, 208});
    c.set(12, 9, near_white);
}

void draw_amulet(Canvas& c) {
    // Both cords end at (16, 14), inside the gold disc drawn next, so their meeting point is
    // hidden.
    stroke(c, 8, 3, 16, 14, 0.8, palette::trunk);
    stroke(c, 24, 3, 16, 14, 0.8, palette::trunk);
    disc(c, 16, 20, 8, palette::gold_shade);
    disc(c, 15.6, 19.6, 7.4, palette::gold);
    disc(c, 16, 20, 5, palette::gold_shade);
    // The gem's radius is half a pixel less than that of the dark disc under it, which leaves a
    // thin dark setting around the gem.
    ball(c, 16, 20, 4.5, {Rgb{200, 248, 200}, palette::grass_light, palette::cloth_green, palette::cloth_green_shade});
    c.set(11, 15, pale_gold), c.set(12, 14, pale_gold);
    c.fill_rect(15, 12, 3, 2, palette::gold);
}

void draw_robe(Canvas& c) {
    for (int k = 0; k < 12; ++k) {  // light streaming from behind
        // Twelve rays stand 30 degrees apart, and the 0.26 turns them by about half that, so none
        // is exactly level or upright. They come first so that the robe covers their inner ends.
        double a = k * pi / 6 + 0.26;
        stroke(c, 16 + 9 * std::cos(a), 15 + 9 * std::sin(a), 16 + 15 * std::cos(a), 15 + 15 * std::sin(a), 0.4,
               pale_gold);
    }
    static const Rows half = {
        "......wwwYii",
        "....wwwwwYii",
        "..wwwwwwwwYi",
        ".wwwwwwwwwYi",
        "wwwwwwwwwwwY",
        "wwwwywwwwwwY",
        "wwwwywwwwwwY",
        "wwwwywwwwwww",
        "wwwwyYYYYYYY",
        "wwwwyGGGGGGG",
        "wwwwywwwwwww",
        "sswwywwwwwww",
        ".sswywwwwwww",
        "..ssywwwwwww",
        "....ywwwwwww",
        "...ywwwwwwww",
        "...ywwwwwwww",
        "..ywwwwwwwww",
        "..ywwwwwwwww",
        ".ywwwwwwwwww",
        ".YYYYYYYYYYY",
    };
    // On the right half cream becomes pale gold, pale gold becomes tan and gold becomes its shade,
    // while 's' and 'i' have no pair and stay as they are. The 24 columns start at 4, which
    // centres the robe in its cell.
    c.sprite(4, 5, symmetric(half, "wyysYG"),
             {{'w', Rgb{252, 244, 216}}, {'y', pale_gold}, {'s', Rgb{216, 184, 112}}, {'Y', palette::gold},
              {'G', palette::gold_shade}, {'i', near_white}});
    sparkle(c, 5, 3, 2, near_white, near_white);
    sparkle(c, 27, 27, 2, pale_gold);
}

void draw_heart(Canvas& c) {
    // flame of courage behind
    c.fill_polygon({{16, 1}, {20, 6}, {25, 3}, {27, 12}, {16, 28}, {5, 12}, {7, 3}, {12, 6}}, palette::lava);
    c.fill_polygon({{16, 5}, {19, 9}, {23, 7}, {24, 13}, {16, 24}, {8, 13}, {9, 7}, {13, 9}}, palette::lava_light);
    auto heart = [&c](double grow, Rgb colour) {
        // Two discs make the lobes and a triangle the point. With grow at 0 the lobes reach from
        // column 6 to 26 and the triangle ends at row 27. grow widens the lobes and the triangle
        // together.
        disc(c, 11.5, 14, 5.5 + grow, colour);
        disc(c, 20.5, 14, 5.5 + grow, colour);
        c.fill_polygon({{int(6 - grow), 15}, {int(27 + grow), 15}, {16, int(27 + grow)}}, colour);
    };
    heart(0, palette::cloth_red_shade);
    // The brighter heart is smaller and sits half a pixel up and left, so the dark one shows along
    // the right side and the point. Its pink spot and white glint come last.
    disc(c, 11, 13.5, 5, palette::cloth_red);
    disc(c, 20, 13.5, 5, palette::cloth_red);
    c.fill_polygon({{7, 15}, {25, 15}, {16, 25}}, palette::cloth_red);
    disc(c, 10, 12, 2, pink);
    c.set(9, 11, near_white), c.set(10, 11, near_white);
}

// The swords fill this by position, and every field has the same type, so a change in the order of
// the fields would swap colours without an error.
struct SwordLook {
    Rgb blade, blade_shade, edge, guard, guard_shade, grip, gem;
};

// A sword lying diagonally, tip to the top right.
void draw_sword(Canvas& c, const SwordLook& look) {
    // The blade is three strokes, each thinner and further to the upper left than the last: the
    // shade stays visible below and the bright edge above.
    stroke(c, 12, 20, 26, 6, 1.5, look.blade_shade);
    stroke(c, 11.5, 19.5, 25.5, 5.5, 1.0, look.blade);
    stroke(c, 12, 19, 26, 5, 0.3, look.edge);
    c.set(27, 4, look.edge);
    // The guard crosses the blade at a right angle and is drawn after it, hiding its lower end.
    // Its middle is (10.5, 19.5), which is where the gem is set below.
    stroke(c, 6, 15, 15, 24, 1.5, look.guard_shade);  // cross guard
    stroke(c, 6, 15, 14, 23, 0.9, look.guard);
    stroke(c, 9, 23, 5, 27, 1.3, look.grip);           // grip
    disc(c, 4, 28, 2.2, look.guard);                   // pommel
    disc(c, 10.5, 19.5, 1.6, look.gem);
    c.set(10, 19, near_white);
}

void draw_legend_sword(Canvas& c) {
    draw_sword(c, {palette::metal, palette::metal_shade, near_white, palette::gold, palette::gold_shade, palette::cloth_blue_shade,
                   palette::cloth_blue});
    sparkle(c, 24, 14, 2, pale_gold);
}

void draw_rose_sword(Canvas& c) {
    // a rainbow shimmer along the blade
    const Rgb rainbow[] = {palette::cloth_red, palette::cloth_yellow, palette::grass_light, palette::sea_light, violet_light};
    // Five discs climb the blade from (16, 15) to (28, 3) in steps of three. They are wider than
    // the blade and drawn before the sword, so the colours show only as a fringe on both sides.
    for (int i = 0; i < 5; ++i) disc(c, 14 + 3 * i + 2, 17 - 3 * i - 2, 3.2, rainbow[i]);
    draw_sword(c, {Rgb{232, 224, 248}, Rgb{168, 152, 208}, near_white, pink, Rgb{200, 72, 112}, palette::cloth_red_shade,
                   palette::cloth_red});
    sparkle(c, 6, 6, 3, pale_gold);
    sparkle(c, 27, 17, 2, pink);
    sparkle(c, 21, 2, 1, near_white);
}

void draw_miracle_orb(Canvas& c) {
    c.fill_polygon({{9, 27}, {23, 27}, {20, 23}, {12, 23}}, palette::gold);   // stand
    c.fill_rect(9, 27, 14, 2, palette::gold_shade);
    // The orb reaches down to row 24 and the stand begins at row 23, so drawing the orb second
    // lets it rest in the stand.
    ball(c, 16, 14, 10, {near_white, Rgb{208, 232, 255}, Rgb{160, 176, 248}, Rgb{120, 104, 216}});
    disc(c, 19, 18, 2.5, Rgb{248, 176, 216});
    disc(c, 13, 18, 1.5, Rgb{184, 240, 216});
    c.set(12, 9, near_white);
    sparkle(c, 26, 4, 2, near_white, near_white);
    sparkle(c, 5, 8, 2, pale_gold);
    sparkle(c, 27, 22, 1, pale_gold);
}

constexpr Rgb power_red{216, 48, 40}, power_red_shade{144, 24, 32}, power_red_light{248, 120, 96};

// A banded cylinder standing upright: the power wristband and the gauntlet's bracer.
void draw_band(Canvas& c, double cx, int top, int bottom, double rx, double ry) {
    // This is the test for a circle of radius 1. Callers divide by the radii first, so it serves
    // for every ellipse here.
    auto inside = [](double dx, double dy) { return dx * dx + dy * dy <= 1.0; };
    for (int y = top; y <= bottom + int(ry) + 1; ++y)
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            double dx = (x - cx) / rx;
            // Down to bottom the full width belongs to the band; below it only the lower half of
            // an ellipse does, which gives the rounded front edge.
            bool body = y <= bottom || inside(dx, (y - bottom) / ry);
            if (!body) continue;
            // t is 0 at the left side and 1 at the right, so the light falls on the first fifth
            // and the shade on the last three tenths.
            double t = (x - (cx - rx)) / (2 * rx);
            Rgb colour = t < 0.2 ? power_red_light : t < 0.7 ? power_red : power_red_shade;
            // A pixel that would leave the band if it moved two rows down gets gold, so the trim
            // is two rows deep and follows the curve of the lower edge.
            if (!inside(dx, (y + 2 - bottom) / ry) && y + 2 > bottom) colour = t < 0.7 ? palette::gold : palette::gold_shade;
            c.set(x, y, colour);
        }
    for (int y = top - int(ry) - 1; y <= top + int(ry) + 1; ++y)  // the open top: a gold rim round the hole
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            double dx = (x - cx) / rx, dy = (y - top) / ry;
            if (!inside(dx, dy)) continue;
            // The hole's radii are smaller by 1.6 and 1.2, and its centre is 0.4 higher, so the
            // rim looks thicker in front. rx and ry must stay above those amounts; the wristband's
            // 11 and 3.5 leave 9.4 and 2.3.
            bool hole = inside((x - cx) / (rx - 1.6), (y - top + 0.4) / (ry - 1.2));
            c.set(x, y, hole ? deep_red : palette::gold);
        }
}

void draw_wristband(Canvas& c) {
    draw_band(c, 16, 12, 20, 11, 3.5);
    // The comma makes both calls the body of the loop. The pale pixel lies inside the stud, so it
    // has to follow the disc.
    for (int x : {10, 16, 22}) disc(c, x, 18, 1.2, palette::gold), c.set(x, 17, pale_gold);
}

void draw_fist(Canvas& c, int x, int y) {
    static const Rows fist = {
        "..ll.ll.ll.ll...",
        ".lrrlrrlrrlrrR..",
        ".rrrrrrrrrrrrRR.",
        "lrrrRrrRrrRrrrR.",
        "lrrrRrrRrrRrrrRR",
        "lrrrrrrrrrrrrrRR",
        "lrlllllllrrrrrRR",
        "lrrrrrrrRlrrrrRR",
        ".RRRRRRRRrrrrRR.",
        ".rrrrrrrrrrrrRR.",
        "..rrrrrrrrrrRR..",
        "..ggggggggggGG..",
        "..gyyyyyyyyyGG..",
        "..ggggggggggGG..",
    };
    // The two callers share this picture and build around its height of 14 rows: from row 9 it
    // ends at row 22, where draw_glove adds its cuff, and from row 4 it ends at row 17, over
    // draw_gauntlet's bracer.
    c.sprite(x, y, fist,
             {{'r', power_red}, {'R', power_red_shade}, {'l', power_red_light}, {'g', palette::gold},
              {'G', palette::gold_shade}, {'y', pale_gold}});
}

void draw_glove(Canvas& c) {
    draw_fist(c, 8, 9);
    c.fill_rect(10, 23, 12, 5, palette::gold);
    c.fill_rect(18, 23, 4, 5, palette::gold_shade);
    c.fill_rect(10, 25, 12, 1, palette::gold_shade);
    sparkle(c, 5, 6, 2, pale_gold);
}

void draw_gauntlet(Canvas& c) {
    // The bracer goes first so that the fist, which ends at row 17, covers the back of its open
    // top and seems to come out of it.
    draw_band(c, 16, 18, 26, 6.5, 2.5);
    draw_fist(c, 8, 4);
    for (int x : {13, 19}) disc(c, x, 22, 1.1, palette::gold);
    sparkle(c, 27, 4, 2, pale_gold);
    sparkle(c, 4, 12, 1, pale_gold);
}

void draw_feather(Canvas& c) {
    const Rgb vane{224, 240, 248}, vane_shade{160, 200, 232};
    c.fill_polygon({{6, 26}, {9, 16}, {15, 9}, {22, 4}, {27, 3}, {24, 10}, {17, 18}, {10, 23}}, vane);
    // The darker polygon covers the lower right side of the vane, and the shaft is drawn after
    // both, over the place where light and shade meet.
    c.fill_polygon({{8, 25}, {12, 24}, {18, 20}, {24, 12}, {26, 5}, {20, 14}, {13, 20}}, vane_shade);
    stroke(c, 4, 28, 26, 4, 0.5, Rgb{136, 160, 200});  // the shaft
    c.set(13, 12, palette::shadow), c.set(14, 11, palette::shadow);    // notches in the vane
    c.set(20, 15, palette::shadow), c.set(21, 14, palette::shadow);
    c.set(11, 15, near_white), c.set(12, 14, near_white), c.set(18, 8, near_white), c.set(19, 7, near_white);
    sparkle(c, 26, 20, 2, palette::sea_light, near_white);
}

void draw_wing_boot(Canvas& c) {
    c.fill_rect(12, 6, 9, 15, palette::trunk);          // shaft
    c.fill_rect(18, 6, 3, 15, palette::wood_shade);
    c.fill_rect(11, 5, 11, 3, palette::wood);           // cuff
    c.fill_rect(11, 5, 11, 1, palette::sand_shade);
    c.fill_rect(12, 19, 12, 6, palette::trunk);          // foot
    // The toe's disc reaches down to row 27. The sole and the dark line above it are drawn later
    // and cut it flat at row 25.
    disc(c, 23, 23, 4, palette::trunk);
    c.fill_rect(20, 22, 7, 3, palette::wood_shade);
    c.fill_rect(11, 26, 18, 2, palette::wood_shade);    // sole
    c.fill_rect(11, 25, 17, 1, palette::hair_black);
    c.fill_rect(13, 9, 2, 10, palette::wood);           // lit edge
    // a little wing at the ankle
    c.fill_polygon({{12, 12}, {2, 6}, {4, 10}, {1, 12}, {5, 15}, {3, 17}, {12, 17}}, near_white);
    // The shaded lower half lies over the white wing, and both end at column 12 on the boot's
    // shaft, so the wing must follow the boot.
    c.fill_polygon({{12, 14}, {4, 12}, {6, 15}, {5, 17}, {12, 17}}, palette::snow_shade);
    c.set(6, 8, palette::snow_shade), c.set(7, 9, palette::snow_shade);
    sparkle(c, 27, 9, 2, palette::sea_light, near_white);
}

struct WingLook {
    Rgb feather, feather_shade, covert;
};

// A pair of raised wings: each rises from the middle to a tip at the top outside, with a band of
// coverts along its leading edge and long feathers down to a trailing edge that slants back in.
void draw_wings(Canvas& c, const WingLook& look, int y) {
    for (int side = -1; side <= 1; side += 2) {
        // The extra 1 on the right makes whole offsets mirror about the middle of a 32-pixel cell:
        // 1 gives columns 15 and 16, and 14 gives columns 2 and 29.
        auto X = [side](double u) { return int(std::lround(16 + side * u - (side > 0 ? 1 : 0))); };
        c.fill_polygon({{X(1), y + 6}, {X(5), y + 2}, {X(10), y}, {X(14), y - 2}, {X(14), y + 2}, {X(13), y + 6},
                        {X(11), y + 10}, {X(8), y + 13}, {X(5), y + 15}, {X(1), y + 16}},
                       look.feather);
        for (int k = 1; k <= 4; ++k) {  // lines between the feathers
            double t = k / 5.0;
            double pu = 2 + 11 * t, pv = y + 6 - 7 * t;
            double qu = 14 - 12 * t + 0.5, qv = y + 3 + 13 * t;
            stroke(c, X(pu), pv + 3, X(qu), qv, 0.45, look.feather_shade);
        }
        // The coverts are painted after the lines and hide where they begin, so the long feathers
        // seem to come out from under them.
        c.fill_polygon({{X(1), y + 6}, {X(5), y + 2}, {X(10), y}, {X(14), y - 2}, {X(13), y + 2}, {X(9), y + 4},
                        {X(5), y + 7}, {X(1), y + 9}},
                       look.covert);
        // The four discs follow the covert's lower edge outwards and upwards, turning its straight
        // line into scallops.
        for (int k = 0; k < 4; ++k) disc(c, X(2.5 + 3 * k), y + 7.5 - 1.6 * k, 1.6, look.covert);
    }
}

void draw_angel_wings(Canvas& c) {
    // With y at 11 the wing tips reach up to row 9, which leaves rows 2 to 6 free for the halo.
    draw_wings(c, {Rgb{224, 232, 248}, Rgb{152, 176, 216}, near_white}, 11);
    for (int x = 10; x <= 22; ++x) {
        double dx = (x - 16) / 6.0;
        // h is the half-height of a flat ellipse 13 columns wide: 0 at both ends and 2 in the
        // middle, giving rows 2 and 6 at column 16. The max keeps the root's argument from going
        // below zero.
        int h = int(std::lround(2 * std::sqrt(std::max(0.0, 1 - dx * dx))));
        c.set(x, 4 - h, palette::gold), c.set(x, 4 + h, palette::gold_shade);
    }
    // At the two ends h is 0, so the loop writes gold and then shade to the same pixel. These
    // calls settle it: the left end is lit and the right end shaded.
    c.set(10, 4, palette::gold), c.set(22, 4, palette::gold_shade);
}

void draw_goddess_wings(Canvas& c) {
    draw_wings(c, {palette::cloth_yellow, palette::gold_shade, pale_gold}, 8);
    // The jewel is drawn over the place where the two wings meet, which hides the join.
    ball(c, 16, 15, 3.5, {near_white, pink, palette::cloth_red, palette::cloth_red_shade});
    sparkle(c, 16, 27, 2, pale_gold);
    sparkle(c, 4, 25, 1, pale_gold);
    sparkle(c, 28, 25, 1, pale_gold);
}

// The ring's eight stripes are counted with pi cut to 15 places, which puts the column straight
// above the hole in the white stripe before the red one.
constexpr double pi_short = 3.14159265358979;

void draw_swim_ring(Canvas& c) {
    const double cx = 16, cy = 19, rx = 13, ry = 8.5, hx = 5.5, hy = 3.2;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double ox = (x - cx) / rx, oy = (y - cy) / ry;
            double ix = (x - cx) / hx, iy = (y - cy) / hy;
            // A pixel belongs to the ring when it is inside the large ellipse and outside the
            // small one. Both share a centre, and the hole takes in its own edge.
            if (ox * ox + oy * oy > 1.0 || ix * ix + iy * iy <= 1.0) continue;
            double angle = std::atan2(oy, ox);
            // The angle is moved to 0 and up, then cut into eighths; even ones are red. Straight
            // above the hole the quotient falls just short of 2, so it rounds down to 1 and the
            // stripe there is white.
            bool red = int(std::floor((angle + pi_short) / (pi_short / 4))) % 2 == 0;
            // Light falls with depth and a little towards the right. Values over 0.35 are shaded
            // in both colours, while the lit tone under -0.55 exists for the red stripes alone.
            double shade = oy + 0.3 * ox;  // light from the top left
            Rgb colour = red ? (shade > 0.35 ? palette::cloth_red_shade : shade < -0.55 ? pink : palette::cloth_red)
                             : (shade > 0.35 ? palette::snow_shade : near_white);
            c.set(x, y, colour);
        }
    // The hole starts at row 16, and the cast turns 15.8 into 15, so this line colours the ring's
    // pixels just above the hole.
    for (int x = 12; x <= 20; ++x) c.set(x, int(cy - hy), palette::cloth_red_shade);  // the hole's far rim
    // a halo above, for it belongs to a god
    for (int x = 10; x <= 22; ++x) {
        double dx = (x - 16) / 6.0;
        int h = int(std::lround(2 * std::sqrt(std::max(0.0, 1 - dx * dx))));
        c.set(x, 5 - h, palette::gold), c.set(x, 5 + h, palette::gold_shade);
    }
    // The loop leaves both ends in the shade colour, since its two writes meet there. This
    // restores the light on the left end.
    c.set(10, 5, palette::gold), c.set(22, 5, palette::gold_shade);
}

// The shield, helmet and armour share these letters. A letter that a shading string produces must
// be listed as well as the letters in the rows. The named constant also keeps the list's elements
// alive, which an initializer_list does not do by itself.
const Legend warrior_legend = {{'m', palette::metal},       {'M', palette::metal_shade}, {'w', near_white},
                               {'b', palette::cloth_blue},  {'B', palette::cloth_blue_shade}, {'g', palette::gold},
                               {'G', palette::gold_shade},  {'r', palette::cloth_red}, {'R', palette::cloth_red_shade},
                               {'k', palette::outline}};

void draw_shield(Canvas& c) {
    static const Rows half = {
        "mmmmmmmmmmmm",
        "mwwmmmmmmmmm",
        "mwbbbbbbbbgg",
        "mmbbbbbbbbgg",
        "mmbbbbbbbbgg",
        "mmbbbbbbbbgg",
        "mmbbbbbbbbgg",
        "mmbggggggggg",
        "mmbggggggggg",
        "mmbBBBBBBBgg",
        "mmbbbbbbbbgg",
        "mmbbbbbbbbgg",
        ".mmbbbbbbbgg",
        ".mmbbbbbbbgg",
        ".mmbbbbbbbgg",
        "..mmbbbbbbgg",
        "..mmBbbbbbgg",
        "...mmBbbbbgg",
        "....mmBbbbgg",
        ".....mmBbbgg",
        "......mmBbgg",
        ".......mmMgg",
        "........mmMM",
    };
    // The last two columns of each half are gold, so the mirrored halves form an upright bar four
    // wide, with its right two columns in shade wherever the left ones are plain gold.
    c.sprite(4, 4, symmetric(half, "wmmMbBgG"), warrior_legend);
}

void draw_helmet(Canvas& c) {
    static const Rows half = {
        "..........rr",
        ".........rrr",
        ".........rrr",
        "........rrrr",
        "......mmmrrr",
        "....mmmmmmRg",
        "...mmwmmmmmg",
        "..mmwmmmmmmg",
        "..mwmmmmmmmg",
        ".mmwmmmmmmmg",
        ".mwmmmmmmmmg",
        ".mmmmmmmmmmg",
        ".ggggggggggg",
        ".mmkkkkkkkkk",
        ".mmkkkkkkkkk",
        ".mmmmmmmmmmg",
        ".mmmmmmkmmmg",
        ".mmmmmmmmmmg",
        ".mmmmmmkmmmg",
        "..mmmmmmmmmg",
        "..MMMMMMMMMG",
    };
    // 'k' has no partner in the shading string, so the eye slit is equally dark on both sides
    // while metal, gold and plume all darken on the right.
    c.sprite(4, 5, symmetric(half, "wmmMgGrR"), warrior_legend);
}

void draw_armour(Canvas& c) {
    static const Rows half = {
        ".mmmmm......",
        "mmwwmmmm....",
        "mwwmmmmmm...",
        "mwmmmmmmmm..",
        "mmmmmmmmmmmm",
        "MMmmmmwmmmmm",
        "MMMmmwmmmmmm",
        ".M.mmwmmmmmm",
        "...mwmmmmmmm",
        "...mmmmmmmmm",
        "...mmmmmmmmm",
        "....mmmmmmmm",
        "....mmmmmmmm",
        "....gggggggg",
        "....GGGGGGgg",
        "....mmmmmMmm",
        "...mmmMmmmMm",
        "...mmmMmmmMm",
        "...MMMMMMMMM",
    };
    // Only the metal is shaded here. Gold has no pair in the string, so the belt looks the same on
    // both halves.
    c.sprite(4, 6, symmetric(half, "wmmM"), warrior_legend);
    // The belt's two rows land on 19 and 20, and columns 14 to 17 straddle the middle, so the
    // jewel must move if the sprite or its position changes.
    c.fill_rect(14, 19, 4, 2, palette::cloth_red);  // the buckle's jewel
    c.fill_rect(14, 6, 4, 1, palette::outline);     // the collar's edge
}

void draw_items(Canvas& item) {
    // Slots cover the whole sheet before any icon is placed. The eighth row starts at 224 and only
    // its upper 16 rows fit on a sheet 240 high, so this counts on the canvas dropping pixels
    // outside it.
    for (int y = 0; y < 240; y += 32)
        for (int x = 0; x < 320; x += 32) draw_slot(item, x, y);
    // The position in this list decides the cell: draw_portal goes to cell 1 and
    // draw_goddess_wings to cell 21. Inserting an icon in the middle would renumber all that
    // follow.
    const std::function<void(Canvas&)> icons[] = {
        draw_portal,       draw_mirror,      draw_harp,    draw_tiger_ball, draw_amulet,     draw_robe,
        draw_heart,        draw_legend_sword, draw_rose_sword, draw_miracle_orb, draw_wristband, draw_glove,
        draw_gauntlet,     draw_feather,     draw_wing_boot, draw_angel_wings, draw_shield,  draw_helmet,
        draw_armour,       draw_swim_ring,   draw_goddess_wings,
    };
    // Counting starts at 1 because cell 0 has to stay an empty slot.
    int cell = 1;
    for (const auto& icon : icons) place_icon(item, cell++, icon);
}

// ---- TITLE001 ---------------------------------------------------------------------------------

constexpr int horizon = 128;

void draw_sky(Canvas& c) {
    dithered_gradient(c, 0, 0, 320, horizon,
                      {Rgb{16, 16, 48}, Rgb{32, 24, 80}, Rgb{64, 40, 112}, Rgb{120, 56, 128}, Rgb{184, 88, 128},
                       Rgb{232, 136, 112}, Rgb{248, 184, 120}});
    Scatter scatter{7};
    // Each star takes three numbers in a fixed order: column, row and colour. Rows stay under 80,
    // in the darker part of the sky, and about one star in three is gold.
    for (int i = 0; i < 90; ++i) {
        int x = scatter.next(320), y = scatter.next(80);
        c.set(x, y, scatter.next(3) == 0 ? pale_gold : Rgb{200, 200, 240});
    }
    // The first entry names std::pair so that the type of the whole list can be deduced; the
    // others may then be plain braces.
    for (auto [x, y] : {std::pair{24, 14}, {300, 20}, {196, 8}, {70, 100}, {122, 6}}) sparkle(c, x, y, 2, Rgb{200, 200, 240});
}

void draw_moon(Canvas& c) {
    const double cx = 298, cy = 16, r = 10;
    for (int y = 0; y < 40; ++y)
        for (int x = 270; x < 320; ++x) {
            double d = std::hypot(x - cx, y - cy);
            // The crescent is what remains of the disc after a second one of radius 9, centred 5
            // columns left and 3 rows up, is taken away. Nothing is painted in the bite, so the
            // sky shows there. The outermost pixel and a half get the darker tint.
            if (d <= r && std::hypot(x - cx + 5, y - cy + 3) > r - 1) c.set(x, y, d > r - 1.5 ? Rgb{240, 208, 152} : Rgb{252, 236, 184});
        }
}

void draw_mountains(Canvas& c) {
    c.fill_polygon({{0, 112}, {30, 92}, {52, 104}, {86, 80}, {112, 100}, {140, 88}, {176, 108}, {210, 94},
                    {240, 110}, {280, 98}, {320, 106}, {320, 140}, {0, 140}},
                   Rgb{112, 64, 128});
    // lit ridges facing the glow
    c.line(0, 112, 30, 92, Rgb{168, 96, 144});
    c.line(52, 104, 86, 80, Rgb{168, 96, 144});
    c.line(112, 100, 140, 88, Rgb{168, 96, 144});
    c.line(176, 108, 210, 94, Rgb{168, 96, 144});
    c.fill_polygon({{0, 124}, {40, 112}, {90, 120}, {140, 110}, {190, 122}, {230, 116}, {320, 124}, {320, 140}, {0, 140}},
                   Rgb{72, 44, 100});
}

constexpr Rgb castle_dark{40, 28, 72}, castle_lit{64, 44, 96}, window_light{248, 208, 112};

void draw_tower(Canvas& c, int x, int top, int width, int bottom) {
    c.fill_rect(x, top, width, bottom - top, castle_dark);
    c.fill_rect(x, top, 2, bottom - top, castle_lit);
    // The roof is 4 rows taller than the tower is wide and overhangs it slightly. A tower 9 wide
    // with its top at row 104 gets its peak at row 91 and its flagpole up to row 86.
    c.fill_polygon({{x - 2, top}, {x + width / 2, top - width - 4}, {x + width + 1, top}}, Rgb{88, 40, 88});
    c.line(x + width / 2, top - width - 4, x + width / 2, top - width - 9, castle_dark);
    c.fill_rect(x + width / 2 + 1, top - width - 9, 4, 2, palette::cloth_red);
    c.fill_rect(x + width / 2 - 1, top + 5, 2, 3, window_light);
}

void draw_castle(Canvas& c) {
    // The hill reaches down to row 140, below the horizon, and draw_meadow later covers that part,
    // so no gap can open between them.
    c.fill_polygon({{196, 140}, {222, 124}, {256, 118}, {290, 126}, {316, 140}}, Rgb{48, 36, 72});  // its hill
    c.fill_rect(228, 110, 52, 18, castle_dark);  // walls
    for (int x = 228; x < 280; x += 6) c.fill_rect(x, 107, 3, 3, castle_dark);
    c.fill_rect(249, 116, 10, 12, Rgb{24, 16, 40});  // gate
    c.fill_polygon({{249, 116}, {254, 111}, {259, 116}}, Rgb{24, 16, 40});
    draw_tower(c, 221, 104, 9, 128);
    draw_tower(c, 279, 104, 9, 128);
    // The inner towers end at row 112, two rows below the top of the walls, so they stand on the
    // walls with no gap. They are drawn after the battlements and hide those behind them.
    draw_tower(c, 248, 98, 12, 112);
    draw_tower(c, 237, 106, 7, 112);
    draw_tower(c, 265, 106, 7, 112);
    for (int x : {233, 243, 266, 274}) c.fill_rect(x, 118, 2, 3, window_light);
}

// Round trees standing dark against the glow on the far left.
void draw_far_trees(Canvas& c) {
    constexpr Rgb dark{36, 28, 64};
    for (auto [x, r] : {std::pair{8, 7}, {20, 9}, {33, 6}, {44, 8}, {58, 5}, {150, 5}, {160, 7}, {171, 5}}) {
        // Placing the centre one radius above row 128 makes every crown touch the horizon,
        // whatever its size. Trunks go on to row 131 and are cut off by the meadow.
        disc(c, x, 128 - r, r, dark);
        c.fill_rect(x - 1, 124, 3, 8, dark);
    }
    c.fill_rect(0, 124, 64, 8, dark);
}

void draw_meadow(Canvas& c) {
    dithered_gradient(c, 0, horizon, 320, 240 - horizon,
                      {Rgb{48, 56, 88}, Rgb{32, 44, 72}, Rgb{24, 32, 56}, Rgb{16, 20, 40}});
    // the road winding up to the castle gate
    for (int y = horizon; y < 240; ++y) {
        double t = double(y - horizon) / (240 - horizon);
        // The road starts at column 253 under the castle gate with a half-width of 2. Halfway
        // down, at row 184, t is 0.5: the squared term takes 30 away, the sine gives about 30
        // back, and the half-width is 15.
        double centre = 253 - 120 * t * t + 30 * std::sin(t * 3.2);
        double half = 2 + 26 * t;
        for (int x = int(centre - half); x <= int(centre + half); ++x)
            c.set(x, y, (x + y) % 2 == 0 ? Rgb{72, 68, 96} : Rgb{56, 56, 84});
    }
    Scatter scatter{11};
    for (int i = 0; i < 260; ++i) {
        // Tufts begin four rows below the horizon and lie over the road as well. The two pixels
        // below each one give it a small tent shape.
        int x = scatter.next(320), y = horizon + 4 + scatter.next(240 - horizon - 4);
        Rgb tuft = y < 170 ? Rgb{64, 80, 104} : Rgb{40, 56, 72};
        c.set(x, y, tuft);
        c.set(x - 1, y + 1, tuft);
        c.set(x + 1, y + 1, tuft);
    }
}

// A rose seen from above, its petals curling in.
void draw_rose(Canvas& c, int x, int y, Rgb petal, Rgb petal_shade, Rgb petal_light) {
    static const Rows rose = {
        "...sRRs....",
        "..sRpprRs..",
        ".sRprrrpRs.",
        "sRprRRRrpRs",
        "sRprRppRrRs",
        "sRrpRrrpRRs",
        ".sRrppprRs.",
        "..sRRRRRs..",
        "...sssss...",
    };
    c.sprite(x, y, rectangle(rose), {{'s', Rgb{64, 16, 40}}, {'R', petal_shade}, {'p', petal_light}, {'r', petal}});
}

void draw_leaf(Canvas& c, int x, int y, bool flip) {
    static const Rows leaf = {
        "...ll",
        ".lLLl",
        "lLLl.",
        "ll...",
    };
    c.sprite(x, y, rectangle(leaf), {{'l', palette::cloth_green_shade}, {'L', palette::cloth_green}}, 1, flip);
}

// Climbing roses framing a lower corner of the picture (mirror for the right-hand corner).
void draw_rose_corner(Canvas& c, bool right) {
    // Column 0 becomes 319 and the other way round, so one list of positions serves both corners.
    // A shape placed by its left edge also needs its own width taken into account.
    auto fx = [right](int x) { return right ? 319 - x : x; };
    const std::vector<std::pair<int, int>> vine = {{0, 150}, {10, 170}, {16, 190}, {30, 206}, {52, 218}, {80, 226},
                                                   {110, 236}};
    // Neighbouring points are joined in turn, seven points giving six strokes. The round brush
    // overlaps at each joint, so the bends have no notches. Vines come before leaves, and leaves
    // before blooms.
    for (size_t i = 0; i + 1 < vine.size(); ++i)
        stroke(c, fx(vine[i].first), vine[i].second, fx(vine[i + 1].first), vine[i + 1].second, 1.0, palette::tree_shade);
    stroke(c, fx(14), 186, fx(34), 178, 0.6, palette::tree_shade);
    stroke(c, fx(40), 212, fx(44), 196, 0.6, palette::tree_shade);
    stroke(c, fx(70), 224, fx(82), 212, 0.6, palette::tree_shade);
    for (auto [x, y] : {std::pair{4, 158}, {18, 176}, {26, 198}, {46, 206}, {62, 222}, {92, 224}, {36, 184}})
        draw_leaf(c, fx(x) - (right ? 4 : 0), y, right);
    struct Bloom {
        int x, y;
        bool pink_one;
    };
    for (Bloom b : {Bloom{2, 166, false}, Bloom{12, 196, true}, Bloom{30, 178, false}, Bloom{38, 212, false},
                    Bloom{42, 194, true}, Bloom{66, 216, false}, Bloom{82, 208, true}, Bloom{100, 228, false}}) {
        Rgb petal = b.pink_one ? pink : palette::cloth_red;
        Rgb shade = b.pink_one ? Rgb{184, 72, 112} : palette::cloth_red_shade;
        Rgb light = b.pink_one ? Rgb{252, 200, 216} : Rgb{240, 112, 112};
        // Mirroring gives the right edge of the sprite, so its width less one is taken off: 10 for
        // a rose and, above, 4 for a leaf. A bloom at 2 covers columns 2 to 12 on the left and 307
        // to 317 on the right.
        draw_rose(c, fx(b.x) - (right ? 10 : 0), b.y - 1, petal, shade, light);
    }
}

// The title's reading in small outlined capitals, between two short rules.
void draw_reading(Canvas& c, int y) {
    static const std::vector<std::pair<char, Rows>> capitals = {
        {'R', {"XXXX.", "XX.XX", "XX.XX", "XXXX.", "XX.XX", "XX.XX", "XX.XX"}},
        {'O', {".XXX.", "XX.XX", "XX.XX", "XX.XX", "XX.XX", "XX.XX", ".XXX."}},
        {'S', {".XXXX", "XX...", "XX...", ".XXX.", "...XX", "...XX", "XXXX."}},
        {'A', {".XXX.", "XX.XX", "XX.XX", "XXXXX", "XX.XX", "XX.XX", "XX.XX"}},
        {'I', {"XXXX", ".XX.", ".XX.", ".XX.", ".XX.", ".XX.", "XXXX"}},
        {'E', {"XXXXX", "XX...", "XX...", "XXXX.", "XX...", "XX...", "XXXXX"}},
        {'N', {"XX..XX", "XXX.XX", "XXXXXX", "XX.XXX", "XX..XX", "XX..XX", "XX..XX"}},
    };
    // The table is static, so the lambda needs no capture and the reference it returns stays
    // valid. A letter without a shape ends the program, so a new word may need new entries.
    auto shape = [](char letter) -> const Rows& {
        for (const auto& [name, rows] : capitals)
            if (name == letter) return rows;
        std::exit(1);
    };
    const std::string word = "ROSARIEN";
    // Every letter adds its width and a gap of 3, and starting at -3 cancels the gap after the
    // last. Here the letters sum to 40, so the width is 40 + 24 - 3 = 61 and x is 130.
    int width = -3;
    for (char letter : word) width += int(shape(letter)[0].size()) + 3;
    int x = 160 - width / 2;
    for (int side = -1; side <= 1; side += 2) {
        // Each rule is 36 long and stays 8 columns clear of the word: 86 to 121 on the left and
        // 199 to 234 on the right. The thicker part is at the end nearer the letters.
        int from = side < 0 ? x - 44 : x + width + 8;
        c.fill_rect(from, y + 3, 36, 1, Rgb{88, 24, 56});
        c.fill_rect(from + (side < 0 ? 30 : 0), y + 2, 6, 3, Rgb{88, 24, 56});
        c.set(from + (side < 0 ? 33 : 3), y + 3, pale_gold);
    }
    for (char letter : word) {
        const Rows& rows = shape(letter);
        outlined_glyph(c, x, y, rows, Rgb{255, 244, 200}, pale_gold, Rgb{88, 24, 56});
        x += int(rows[0].size()) + 3;
    }
}

// Fireflies over the meadow.
void draw_fireflies(Canvas& c) {
    Scatter scatter{23};
    for (int i = 0; i < 14; ++i) {
        int x = scatter.next(300) + 10, y = 136 + scatter.next(70);
        // Both numbers are drawn before the test, so widening or narrowing the clear area does not
        // move the fireflies outside it. Those inside are dropped, not placed again, so fewer than
        // 14 may appear.
        if (x > 84 && x < 240 && y < 196) continue;  // keep the menu lines clear
        c.set(x, y, pale_gold);
        c.set(x - 1, y, Rgb{120, 120, 72}), c.set(x + 1, y, Rgb{120, 120, 72});
        c.set(x, y - 1, Rgb{120, 120, 72}), c.set(x, y + 1, Rgb{120, 120, 72});
    }
}

void draw_title_lettering(Canvas& c) {
    Glyphs title = glyphs_of(40, "ろざりえん");
    Lettering style{{Rgb{255, 240, 176}, Rgb{248, 216, 112}, palette::gold, Rgb{232, 160, 48}, Rgb{208, 112, 40}},
                    near_white, Rgb{160, 72, 32}, Rgb{80, 16, 40}, Rgb{24, 12, 40}, 3, 4};
    // The lettering takes the corner of the cropped ink, so centring needs only its size; the pen
    // offset plays no part here.
    int x = 160 - title.width / 2, y = 50 - title.height / 2;
    draw_lettering(c, x, y, title, style);
    sparkle(c, x + 4, y + 2, 4, pale_gold);
    sparkle(c, x + title.width - 6, y + title.height - 4, 3, pale_gold);
    // The reading hangs from the title's height, so it follows a change of font size. Outline and
    // shadow reach 7 rows below the ink, so 14 leaves a few clear rows before the capitals' own
    // ring.
    draw_reading(c, y + title.height + 14);
}

void draw_menu_lines(Canvas& c) {
    constexpr Rgb menu_text{222, 222, 255};  // the game's own text colour
    constexpr int cursor_row_centre = 135 + 16;  // the title cursor is drawn at y 135 and 165
    constexpr int menu_size = 16;
    for (int i = 0; i < 2; ++i) {
        const char* line = i == 0 ? "はじめから挑戦" : "つづきから挑戦";
        // Each line is measured and centred by itself on column 160. The second is centred on row
        // 181, which is 165 + 16, so the step of 30 must match the distance between the two cursor
        // positions.
        auto [x, y] = centred_pen(menu_size, line, 160, cursor_row_centre + 30 * i);
        c.text(x, y, menu_size, line, menu_text);
    }
}

// The sheet is painted from back to front. The meadow must follow the mountains, trees and castle
// because it fills everything from row 128 down and so trims their feet. The lettering and menu
// come last, over the scenery.
void draw_title(Canvas& t) {
    draw_sky(t);
    draw_moon(t);
    draw_mountains(t);
    draw_far_trees(t);
    draw_castle(t);
    draw_meadow(t);
    draw_rose_corner(t, false);
    draw_rose_corner(t, true);
    draw_fireflies(t);
    draw_title_lettering(t);
    draw_menu_lines(t);
}

// ---- ICON_KUMO --------------------------------------------------------------------------------

void draw_kumo(Canvas& icon) {
    dithered_gradient(icon, 0, 0, 32, 32, {palette::sea_light, Rgb{152, 200, 248}, Rgb{200, 228, 252}});
    // The cloud has a canvas of its own because the shading below looks for empty pixels, which
    // the painted sky would not have.
    Canvas cloud(32, 32);
    const double puffs[][3] = {{9, 19, 6.5}, {16, 13, 8}, {23, 17, 6.5}, {16, 21, 7}, {5, 23, 3.5}, {27, 23, 3.5}};
    for (auto& p : puffs) disc(cloud, p[0], p[1], p[2], near_white);
    cloud.fill_rect(5, 21, 23, 6, near_white);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!is_white(cloud.get(x, y)) && (y > 23 || (is_white(cloud.get(x, y + 2)) && y > 12)))
                cloud.set(x, y, palette::snow_shade);
    // The outline must wait until the shading is done, since it would fill the empty pixels by
    // which the lower edge is found.
    outline_shapes(cloud, Rgb{88, 112, 168});
    icon.paste(cloud, 0, 0, 32, 32, 0, 0);
    // The face goes on the icon after the cloud is pasted, so it gets no outline. The white glints
    // lie inside the eyes and have to follow them.
    icon.fill_rect(11, 17, 2, 3, palette::outline);  // eyes
    icon.fill_rect(19, 17, 2, 3, palette::outline);
    icon.set(11, 17, near_white), icon.set(19, 17, near_white);
    icon.fill_rect(8, 20, 3, 2, Rgb{248, 168, 184});  // cheeks
    icon.fill_rect(21, 20, 3, 2, Rgb{248, 168, 184});
    icon.set(15, 21, palette::outline), icon.set(16, 21, palette::outline);  // smile
    icon.set(14, 20, palette::outline), icon.set(17, 20, palette::outline);
}

}  // namespace

int main(int argc, char** argv) {
    // The lambda captures nothing, which is what lets it turn into the plain function pointer that
    // run_generator takes.
    return run_generator(argc, argv, [](const std::string& folder) {
        make_sheet(folder, "TITLE001", draw_title, false);
        // This is the one sheet saved with a mask. Each sheet gets a fresh canvas, so their order
        // does not matter, and all but the icon use the default 320 by 240.
        make_sheet(folder, "ETC001", draw_etc, true);
        make_sheet(folder, "ITEM", draw_items, false);
        make_sheet(folder, "MSG001", draw_windows, false);
        make_sheet(folder, "ICON_KUMO", draw_kumo, false, 32, 32);
    });
}
