// Hills, cliffs and mountains.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"
#include "art/terrain/ground.h"

namespace terrain_art {

void hills(const Tile& t, const Ground& g);
constexpr Shades cliff_rock{{64, 52, 52}, palette::rock_shade, palette::rock, palette::rock_light};

// A cliff face between rows y0 and y1: jagged crevices run down the rock, each with a lit
// ridge on its west side and a shaded facet on its east; short ledges branch off them. The
// crevices wrap round, so a tall cliff has no seam.
void cliff_face(const Tile& t, int y0, int y1, const Shades& s);

// Upper half rock, lower half what lies below it, with a dark foot where the two meet.
void cliff_edge(const Tile& t, bool over_sea);

struct Mountain {
    Shades rock;
    Rgb cap;
    bool capped;
};

constexpr Mountain brown_mountain{{{72, 48, 32}, {124, 84, 52}, {164, 116, 68}, {204, 160, 104}}, {}, false};

constexpr Mountain grey_mountain{
    {{52, 52, 68}, palette::stone_shade, palette::stone, {196, 196, 204}}, palette::snow, true};

constexpr Mountain autumn_mountain{{{96, 40, 24}, {156, 72, 40}, {196, 108, 52}, {228, 156, 84}}, {}, false};
constexpr Mountain snow_mountain{{{80, 96, 136}, palette::snow_shade, {216, 226, 246}, palette::snow}, {}, false};
void mountains(const Tile& t, const Ground& g, const Mountain& m);

}  // namespace terrain_art
