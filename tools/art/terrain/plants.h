// Trees and bushes: round crowns and pines, in four kinds of leaves, over their ground.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"
#include "art/terrain/ground.h"

namespace terrain_art {

struct Leaves {
    Rgb outline, dark, mid, light;
};

constexpr Leaves green_leaves{{20, 56, 36}, palette::tree_shade, palette::tree, {80, 152, 72}};
constexpr Leaves autumn_leaves{{96, 40, 24}, {156, 60, 28}, {208, 104, 36}, {240, 164, 64}};
constexpr Leaves marsh_leaves{{36, 52, 36}, {56, 76, 44}, {80, 104, 56}, {112, 136, 72}};
constexpr Leaves snowy_pine{{20, 48, 48}, {32, 80, 72}, {48, 112, 88}, palette::snow};

// A conifer of three tiers, snow lying along each tier's west slope and lower rim.
void pine(const Tile& t, int cx, int base, int height, const Leaves& l);

inline void shadow_under(const Tile& t, int cx, int cy, int rx, const Ground& g) { t.disc(cx, cy, rx, 2, g.shade); }
void round_tree(const Tile& t, const Ground& g, const Leaves& l);
void bushes(const Tile& t, const Ground& g, const Leaves& l);

// Dense canopy: staggered crowns on the torus, trunks peeking out between them.
void forest(const Tile& t, const Leaves& l, bool pines);

}  // namespace terrain_art
