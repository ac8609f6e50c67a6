// Built things; see built.h.
#include "art/terrain/built.h"

#include "art/palette.h"

namespace terrain_art {

namespace {

// One brick or tile with its joint on the right and bottom: lit top, shaded bottom right.
void brick_block(const Tile& t, int x, int y, int w, int h, const Shades& s) {
    // The face stops one pixel short of w and h, so the right column and bottom row keep the
    // outline colour that callers fill in first; that is the joint. A 16 by 8 brick gets a 15 by 7
    // face.
    t.rect(x, y, w - 1, h - 1, s.base);
    t.rect(x, y, w - 1, 1, s.light);
    t.rect(x + w - 2, y + 1, 1, h - 2, s.shade);
    t.rect(x + 1, y + h - 2, w - 2, 1, s.shade);
}

}  // namespace

void bricks(const Tile& t, int w, int h, const Shades& s) {
    t.fill(s.outline);
    // Odd rows start half a brick in, so with w 16 their last brick spans 24 to 39 and overhangs a
    // 32-pixel tile. A w or h that does not divide tile_size leaves a strip of plain outline.
    for (int row = 0; row < tile_size / h; ++row)
        for (int col = 0; col < tile_size / w; ++col) brick_block(t, col * w + (row % 2) * (w / 2), row * h, w, h, s);
}

void basket_weave(const Tile& t, const Shades& s) {
    t.fill(s.outline);
    for (int by = 0; by < 4; ++by)
        for (int bx = 0; bx < 4; ++bx) {
            int x = bx * 8, y = by * 8;
            for (int k = 0; k < 2; ++k) {
                if ((bx + by) % 2) brick_block(t, x + 4 * k, y, 4, 8, s);
                else brick_block(t, x, y + 4 * k, 8, 4, s);
            }
        }
}

void floor_tiles(const Tile& t, int size, const Shades& a, const Shades* b) {
    t.fill(a.outline);
    for (int y = 0; y < tile_size; y += size)
        for (int x = 0; x < tile_size; x += size) {
            // Joints take a's outline even in a chequer. With size 16 the tile at (16, 0) sums to
            // 1 and takes b; a null b gives a everywhere.
            const Shades& s = b && (x / size + y / size) % 2 ? *b : a;
            brick_block(t, x, y, size, size, s);
            t.rect(x, y, 1, size - 1, s.light);
            if (size >= 16) t.line(x + 2, y + 4, x + 4, y + 2, s.light);
        }
}

void shaded_column(const Tile& t, int x, int y, int w, int h, const Shades& s) {
    for (int i = 0; i < w; ++i) {
        double u = (i + 0.5) / w;
        // The edge test comes first, so a column two pixels wide is all outline. With w 8 the
        // columns run outline, light, four base, shade, outline.
        Rgb c = i == 0 || i == w - 1 ? s.outline : u < 0.3 ? s.light : u > 0.7 ? s.shade : s.base;
        t.rect(x + i, y, 1, h, c);
    }
}

void cobbles(const Tile& t, const Shades& s, Rgb mortar) {
    t.fill(mortar);
    struct Course { int height, shift; int widths[3]; };
    // Heights add up to 32, and so do the widths of each course; keep both sums when changing a
    // stone.
    const Course courses[] = {{7, 0, {10, 12, 10}}, {9, 5, {9, 11, 12}}, {7, 2, {12, 10, 10}}, {9, 7, {8, 12, 12}}};
    int y = 0;
    for (const Course& c : courses) {
        int x = c.shift, h = c.height;
        for (int w : c.widths) {
            // Two crossing rects leave the four corner pixels as mortar, which rounds the stone.
            // The edge strips below skip the same corners.
            t.rect(x + 1, y, w - 3, h - 1, s.base);
            t.rect(x, y + 1, w - 1, h - 3, s.base);
            t.rect(x + 1, y, w - 3, 1, s.light);
            t.rect(x, y + 1, 1, h - 3, s.light);
            t.rect(x + 1, y + h - 2, w - 3, 1, s.shade);
            t.rect(x + w - 2, y + 1, 1, h - 3, s.shade);
            t.rect(x + 2, y + 2, 2, 1, s.light);
            x += w;
        }
        y += h;
    }
}

void boulder(const Tile& t, const Shades& s, const Ground& g) {
    rock_floor(t, g);
    t.disc(17, 27, 13, 3, g.dark);
    lit_blob(t, 14, 16, 11, 10, s);
    lit_blob(t, 23, 22, 7, 5, s);
    t.line(11, 13, 14, 17, s.outline);
    t.line(14, 17, 13, 22, s.outline);
    t.line(19, 8, 22, 11, s.shade);
    t.line(18, 20, 21, 24, s.shade);
}

void bridge(const Tile& t, bool north_south) {
    water(t, open_sea);
    // Swaps sizes as well as positions: the deck's (0, 8, 32, 16) becomes (8, 0, 16, 32).
    auto put = [&](int x, int y, int w, int h, Rgb c) {
        if (north_south) t.rect(y, x, h, w, c);
        else t.rect(x, y, w, h, c);
    };
    put(0, 27, 32, 2, palette::sea_deep);
    put(0, 8, 32, 16, palette::wood);
    for (int x = 3; x < tile_size; x += 4) put(x, 8, 1, 16, palette::wood_shade);
    for (int x = 0; x < tile_size; x += 4) put(x, 8, 1, 16, Rgb{188, 132, 80});
    // Rails follow the deck because their posts overlap its outer rows, 8 and 23.
    for (int y : {5, 24}) {
        put(0, y, 32, 3, palette::outline);
        put(0, y, 32, 1, Rgb{188, 132, 80});
        put(0, y + 1, 32, 1, palette::wood);
        for (int x : {4, 20}) {
            put(x, y - 1, 3, 5, palette::outline);
            put(x, y - 1, 2, 4, palette::wood_shade);
            put(x, y - 1, 1, 1, Rgb{188, 132, 80});
        }
    }
}

}  // namespace terrain_art
