// Ground and water: fields, grains, rock floors, dunes, marsh, the seas, the whirlpool.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"
#include "art/terrain/tile.h"

namespace terrain_art {

struct Ground {
    Rgb base, shade, light, dark;
};

constexpr Ground meadow{palette::grass, palette::grass_shade, palette::grass_light, {40, 100, 48}};
constexpr Ground autumn_field{{200, 156, 72}, {164, 112, 48}, {228, 192, 104}, {120, 72, 40}};
constexpr Ground marsh_field{{112, 132, 80}, {84, 104, 64}, {144, 160, 96}, {56, 72, 48}};
constexpr Ground snow_field{palette::snow, {208, 220, 244}, near_white, {160, 176, 216}};
constexpr Ground sand_field{palette::sand, palette::sand_shade, {244, 228, 176}, {168, 132, 80}};
constexpr Ground cave_floor{{80, 92, 136}, {64, 72, 112}, {100, 112, 156}, {48, 56, 88}};
constexpr Ground red_rock_floor{{156, 84, 60}, {124, 62, 46}, {180, 110, 80}, {92, 44, 36}};
constexpr Ground dungeon_snow{{232, 238, 250}, {200, 212, 240}, near_white, {168, 184, 224}};

// Grass-like ground: a calm base with a few small tufts, spread evenly so no seam shows.
void field(const Tile& t, const Ground& g);

// Sand and stone floors: a base with scattered grains.
void grains(const Tile& t, const Ground& g);

// Stone floor: grains and a couple of hairline cracks and pebbles.
void rock_floor(const Tile& t, const Ground& g);

void dunes(const Tile& t);
void marsh(const Tile& t);

struct Water {
    Rgb base, deep, light, glint;
};

constexpr Water open_sea{palette::sea, palette::sea_deep, palette::sea_light, near_white};
constexpr Water deep_sea{palette::sea_deep, {16, 40, 112}, {40, 84, 176}, palette::sea_light};
constexpr Water pond{{56, 112, 208}, {32, 72, 160}, {112, 168, 236}, near_white};
constexpr Water cave_water{{40, 72, 152}, {24, 44, 104}, {72, 112, 192}, {152, 184, 232}};
void water(const Tile& t, const Water& w);
void whirlpool(const Tile& t);

}  // namespace terrain_art
