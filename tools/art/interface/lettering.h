// Lettering from the game's font: the glyphs of a text, drawn with an outline and a shade.
#pragma once

#include "art/canvas.h"

#include <utility>
#include <vector>

namespace interface_art {

struct Glyphs {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<bool> ink;  // width x height
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y * width + x)]; }
};

// The pixels the font sets for a text, cropped to their bounds (left, top: offset from the pen).
Glyphs glyphs_of(int size, const char* text);

struct Lettering {
    std::vector<Rgb> fill;  // top to bottom
    Rgb highlight, lowlight, outline, shadow;
    int thickness;  // of the outline
    int drop;       // shadow offset
};

bool near_ink(const Glyphs& g, int x, int y, int radius);

// Big display letters: a drop shadow, a thick outline, a banded fill and a lit top edge.
void draw_lettering(Canvas& c, int x, int y, const Glyphs& g, const Lettering& style);

// Where to put a text so its ink is centred on (cx, cy).
std::pair<int, int> centred_pen(int size, const char* text, int cx, int cy);

}  // namespace interface_art
