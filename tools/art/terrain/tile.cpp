// One 32 x 32 tile of a sheet, whose drawing wraps around its edges, and four-tone shades; see tile.h.
#include "art/terrain/tile.h"

namespace terrain_art {

void lit_blob(const Tile& t, int cx, int cy, int rx, int ry, const Shades& s) {
    for (int y = -ry - 1; y <= ry + 1; ++y)
        for (int x = -rx - 1; x <= rx + 1; ++x) {
            double ox = double(x) / (rx + 1), oy = double(y) / (ry + 1);
            if (ox * ox + oy * oy > 1.0) continue;
            double nx = double(x) / rx, ny = double(y) / ry;
            Rgb c = s.outline;
            if (nx * nx + ny * ny <= 1.0) {
                double hx = nx + 0.38, hy = ny + 0.42;
                if (hx * hx + hy * hy < 0.16) c = s.light;
                else if ((nx - 0.45) * (nx - 0.45) + (ny - 0.5) * (ny - 0.5) > 1.0 && nx + ny > 0.2) c = s.shade;
                else c = s.base;
            }
            t.dot(cx + x, cy + y, c);
        }
}

}  // namespace terrain_art
