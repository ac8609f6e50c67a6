// Hills, cliffs and mountains; see rock.h.
#include "art/terrain/rock.h"

#include "art/palette.h"

namespace terrain_art {

namespace {

// A grassy dome: outlined top, a lit band along its upper left, shade down its right side.
void mound(const Tile& t, int cx, int base, int rx, int ry, const Ground& g) {
    // Stopping at y = 0 keeps just the upper half of the ellipse, so the dome stands on a flat
    // base.
    for (int y = -ry - 1; y <= 0; ++y)
        for (int x = -rx - 1; x <= rx + 1; ++x) {
            double ox = x / (rx + 1.5), oy = y / (ry + 1.5);
            if (ox * ox + oy * oy > 1.0) continue;
            double nx = x / (rx + 0.5), ny = y / (ry + 0.5);
            // Pixels inside the larger ellipse but outside the smaller one keep this tone and form
            // the outline.
            Rgb c = g.dark;
            if (nx * nx + ny * ny <= 1.0) {
                double inner = (nx + 0.15) * (nx + 0.15) + (ny + 0.1) * (ny + 0.1);
                // On the base row of a dome with rx = 10, x = 8 is shaded, x = 0 is plain and x =
                // -10 is lit. The inner distance is measured from a point up and left of the
                // centre.
                if (nx > 0.35 && nx * nx + ny * ny > 0.45) c = g.shade;
                else if (inner > 0.62 && nx < 0.3) c = g.light;
                else c = g.base;
            }
            t.dot(cx + x, base + y, c);
        }
    t.rect(cx - rx, base + 1, 2 * rx + 1, 1, g.shade);
    t.pixels(cx - rx / 3, base - ry / 2, {"s.s", ".s."}, {{'s', g.shade}});
    t.pixels(cx + rx / 4, base - ry / 4, {"s.s", ".s."}, {{'s', g.shade}});
}

// One peak: the lit west face and the shaded east face meet along a ridge from the summit.
void peak(const Tile& t, int x, int summit, int left, int right, int base, const Mountain& m) {
    t.polygon({{x, summit - 1}, {right + 1, base + 1}, {left - 1, base + 1}}, m.rock.outline);
    t.polygon({{x, summit}, {right, base}, {left, base}}, m.rock.shade);
    // A third of the way to the right foot: a summit at 15 with right = 33 puts the foot of the
    // ridge at 21. The lit face is then painted over the shaded triangle up to that line.
    int ridge = x + (right - x) / 3;
    t.polygon({{x, summit}, {ridge, base}, {left, base}}, m.rock.base);
    t.line(x - 1, summit + 2, left + (x - left) / 3, base - 2, m.rock.light);
    t.line(x + 1, summit + 4, ridge + 1, base - 1, m.rock.outline);
    int cap_depth = (base - summit) / 3;
    if (m.capped) {
        // Finds both slopes at the cap's depth. For summit 2, base 31, left -2, right 33 and x 15,
        // the depth is 9 and the cap spans 10 to 20. A capped peak needs base below summit, or
        // this divides by zero.
        int cl = x - (x - left) * cap_depth / (base - summit), cr = x + (right - x) * cap_depth / (base - summit);
        t.polygon({{x, summit}, {cr, summit + cap_depth}, {x + 1, summit + cap_depth - 2},
                   {x - 1, summit + cap_depth + 1}, {cl, summit + cap_depth}},
                  m.cap);
    }
}

}  // namespace

void hills(const Tile& t, const Ground& g) {
    field(t, g);
    mound(t, 11, 19, 10, 10, g);
    mound(t, 23, 28, 8, 8, g);
}

void cliff_face(const Tile& t, int y0, int y1, const Shades& s) {
    t.rect(0, y0, tile_size, y1 - y0, s.base);
    // Steps right and left balance at eight each, so after 32 rows a crevice is back in its
    // starting column. An edit must keep that balance for a full-height cliff to repeat
    // vertically.
    static const char* drift = "0+0-+00-0+-00+0-+0-0+00-+0-0+-0";  // the sideways wander of a crevice
    const int crevices[][2] = {{3, 0}, {10, 9}, {16, 4}, {23, 14}, {28, 21}};
    for (auto [x0, phase] : crevices) {
        int x = x0;
        for (int y = y0; y < y1; ++y) {
            char d = drift[(y + phase) % 32];
            x += d == '+' ? 1 : d == '-' ? -1 : 0;
            // Skips 9 rows in 32, but after x has moved, so the wander still adds up to zero
            // across the gap.
            if ((y + phase) % 32 >= 23) continue;  // crevices end, so the rock breaks into blocks
            t.dot(x - 1, y, s.light);
            t.dot(x, y, s.outline);
            t.rect(x + 1, y, 2, 1, s.shade);
        }
    }
    const int ledges[][3] = {{4, 4, 6}, {11, 13, 6}, {17, 24, 7}, {24, 7, 5}, {29, 18, 6}, {6, 28, 5}, {19, 1, 4}};
    for (auto [x, y, w] : ledges) {
        // Ledge rows count from y0. A face 16 rows high keeps those at 4, 13, 7 and 1 and drops
        // the rest.
        if (y >= y1 - y0) continue;
        t.rect(x, y0 + y, w, 1, s.light);
        t.rect(x + 1, y0 + y + 1, w, 1, s.outline);
    }
}

void cliff_edge(const Tile& t, bool over_sea) {
    if (over_sea) water(t, open_sea);
    else field(t, meadow);
    // Follows the sea or meadow, whose fill would otherwise wipe out the rock.
    cliff_face(t, 0, 16, cliff_rock);
    for (int x = 0; x < tile_size; ++x) {
        // Roughens the foot of the cliff: column 4 ends at row 15, columns 3 and 5 at row 16.
        int foot = 15 + (x * 7 % 5 == 0 ? 1 : 0) + (x % 11 == 3 ? 1 : 0);
        t.rect(x, foot, 1, 1, cliff_rock.outline);
        if (over_sea) {
            t.dot(x, foot + 1, x % 3 ? palette::sea_light : near_white);
            if (x % 5 == 1) t.dot(x, foot + 2, palette::sea_light);
        } else {
            t.rect(x, foot + 1, 1, 2, meadow.shade);
        }
    }
}

void mountains(const Tile& t, const Ground& g, const Mountain& m) {
    field(t, g);
    // Painted back to front, the tall peak before the two lower ones. Their feet run past both
    // side edges and wrap round.
    peak(t, 15, 2, -2, 33, 31, m);
    peak(t, 25, 15, 14, 35, 31, m);
    peak(t, 5, 17, -6, 15, 31, m);
}

}  // namespace terrain_art
