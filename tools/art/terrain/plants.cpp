// Trees and bushes; see plants.h.
#include "art/terrain/plants.h"

#include "art/palette.h"

#include <cmath>
#include <tuple>

namespace terrain_art {

namespace {

// A leafy crown: a cluster of lumps under one outline, each lump lit from the top left and
// darkened along its lower rim, so the lumps read as clumps of leaves.
void crown(const Tile& t, int cx, int cy, int r, const Leaves& l) {
    const double lumps[][2] = {{0, -0.45}, {-0.5, -0.08}, {0.5, -0.08}, {-0.27, 0.4}, {0.3, 0.42}};
    int rad = int(r * 0.58);
    // Rounds halves away from zero, so the side lumps stay symmetric: for r = 11, offsets of 0.5
    // and -0.5 become 6 and -6.
    auto at = [r](double f) { return int(std::lround(f * r)); };
    // All outlines go down before any lump is filled. Outlining and filling lump by lump would
    // leave dark rings across the crown.
    for (auto& [fx, fy] : lumps) t.disc(cx + at(fx), cy + at(fy), rad + 1, rad + 1, l.outline);
    for (auto& [fx, fy] : lumps) {
        int lx = cx + at(fx), ly = cy + at(fy);
        for (int y = -rad; y <= rad; ++y)
            for (int x = -rad; x <= rad; ++x) {
                double nx = x / (rad + 0.5), ny = y / (rad + 0.5);
                if (nx * nx + ny * ny > 1.0) continue;
                Rgb c = l.mid;
                // With rad = 6 the lower rim starts at y = 3, since 3 / 6.5 is 0.46.
                if (ny > 0.45 || nx + ny > 0.85) c = l.dark;
                else if ((nx + 0.3) * (nx + 0.3) + (ny + 0.35) * (ny + 0.35) < 0.12) c = l.light;
                t.dot(lx + x, ly + y, c);
            }
    }
}

}  // namespace

void pine(const Tile& t, int cx, int base, int height, const Leaves& l) {
    t.rect(cx - 1, base - 3, 3, 4, palette::trunk);
    t.dot(cx + 1, base - 3, palette::wood_shade);
    int tier = height / 3;
    for (int k = 0; k < 3; ++k) {
        // Integer steps set the tiers. Height 19 gives tier 6, bottoms at base - 3, - 7 and - 12,
        // and half widths 7, 5 and 3. Going upwards lets each higher tier overlap the one below.
        int bottom = base - 3 - k * tier * 3 / 4, top = bottom - tier - 3, half = (3 - k) * height / 9 + 1;
        t.polygon({{cx, top - 1}, {cx + half + 1, bottom + 1}, {cx - half - 1, bottom + 1}}, l.outline);
        t.polygon({{cx, top}, {cx + half, bottom}, {cx - half, bottom}}, l.dark);
        t.polygon({{cx, top}, {cx, bottom}, {cx - half + 1, bottom}}, l.mid);
        t.line(cx, top, cx - half + 1, bottom - 1, l.light);
        t.line(cx + 1, top + 1, cx - half + 3, bottom - 1, l.light);
        for (int x = cx - half + 1; x < cx + half - 1; x += 3) t.rect(x, bottom - 1, 2, 1, l.light);
    }
}

void round_tree(const Tile& t, const Ground& g, const Leaves& l) {
    // Lays no ground of its own, so the caller must fill the cell first. The trunk precedes the
    // crown, which hides its top.
    shadow_under(t, 17, 28, 9, g);
    t.rect(14, 19, 5, 10, l.outline);
    t.rect(15, 19, 3, 9, palette::trunk);
    t.rect(17, 19, 1, 9, palette::wood_shade);
    crown(t, 16, 12, 11, l);
}

void bushes(const Tile& t, const Ground& g, const Leaves& l) {
    // Listed from top to bottom, so the lowest bush lands in front of the other two.
    for (auto [x, y, r] : {std::tuple{9, 11, 7}, {23, 13, 7}, {14, 22, 7}}) {
        shadow_under(t, x + 1, y + r / 2 + 1, r, g);
        crown(t, x, y, r, l);
    }
}

void forest(const Tile& t, const Leaves& l, bool pines) {
    t.fill(pines ? l.dark : l.outline);
    // The second row is shifted by 8, half the spacing of 16, and the crown at x = 0 wraps over
    // both side edges.
    const int crowns[][2] = {{8, 2}, {24, 2}, {0, 18}, {16, 18}};
    for (auto [x, y] : crowns) {
        if (pines) {
            // Bases fall on rows 16 and 32, the latter wrapping to row 0. Tips of the upper pines
            // wrap to the bottom rows, where the later pines can cover them.
            pine(t, x, y + 14, 19, l);
        } else {
            t.rect(x - 1, y + 8, 3, 6, palette::trunk);
            crown(t, x, y + 2, 10, l);
        }
    }
}

}  // namespace terrain_art
