// The bust: a Look says who a face is (head, skin, eyes, brows, mouth, hair, clothes);
// draw_bust draws it.
#pragma once

#include "art/canvas.h"
#include "art/faces/pen.h"
#include "art/faces/pieces.h"
#include "art/palette.h"

#include <vector>

namespace face_art {

struct Head {
    double cx = 50, cy = 50, rx = 21, ry = 22, chin = 81, jaw = 1.0;  // jaw widens older faces
};

Region face_region(const Head& h);

// Hair in three parts: what falls behind the head, the mass over the skull (cut away where it would
// cover the face below the fringe line) and locks that fall in front of the face.
struct Hair {
    Region back = nothing();
    Region mass = nothing();
    std::vector<Point> fringe;  // bottom edge of the bangs across the face
    Region locks = nothing();
    Ramp colour;
    bool shine = true;  // the bright band anime hair carries
};

enum class Brows { Calm, Determined, Angry, Worried, Raised, Hidden };
enum class Clothes { None, Tunic, Robe, Dress, Vest, Toga, TigerVest, Shirt };

struct Look {
    Head head;
    Ramp skin = skin_fair;
    Eyes eyes = Eyes::Open;
    Ramp iris = tones(Rgb{56, 96, 184});
    Brows brows = Brows::Calm;
    Rgb brow_colour = outline;
    Mouth mouth = Mouth::Smile;
    bool blush = false;
    Hair hair;
    Clothes clothes = Clothes::Tunic;
    Ramp cloth = tones(palette::cloth_blue, palette::cloth_blue_shade);
    Ramp trim = tones(palette::gold, palette::gold_shade);
    double shoulders = 42;  // half width at the bottom of the cell
};

void draw_bust(Pen& pen, const Look& look);

}  // namespace face_art
