// The hair: the styles as rows of pixels, what hangs behind and what falls in front.
#include "art/field_sprites/person.h"

#include <string>
#include <vector>

namespace field_art {

namespace {

// Hair drawn over the head: an 18-wide picture whose column 0 is one pixel left of the head and
// whose row 0 is two rows above it. 'H' hair, 'h' its shade, 'L' its shine.
const std::vector<std::string>& hair_rows(Hair style) {
    // The pictures are static because the function returns references to them; a local vector
    // would be gone by the time the caller read it.
    static const std::vector<std::string> none;
    // Row 9 of a picture lands on head_top + 7, where the eyes begin. From there down, columns 5,
    // 6, 11 and 12 have to stay '.', or the hair would land on the pupils.
    static const std::vector<std::string> spiky = {
        "....H...H..H..H...",
        "...HH..HHH.HH.HH..",
        "..HHHHHHHHHHHHHHh.",
        ".HHLLHHHHHHHHHHHHh",
        "HHLLHHHHHHHHHHHHhh",
        "HHLHHHHHHHHHHHHHhh",
        "HHHHHHHHHHHHHHHHhh",
        "HHHHHHHHHHHHHHHhhh",
        "HHHH.HHHHHH.HHHHhh",
        "HH.H....HH....H.hh",
        "H................h",
    };
    // The blank first row keeps the row numbering the same for each style, so one offset in
    // draw_front_hair serves them all.
    static const std::vector<std::string> short_neat = {
        "..................",
        "......HHHHHH......",
        "....HHHHHHHHHH....",
        "...HHLLHHHHHHHh...",
        "..HHLHHHHHHHHHHh..",
        ".HHLHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHhhh.",
        ".HHH.HHHHHHH...hh.",
        ".HH............hh.",
        ".H..............h.",
    };
    static const std::vector<std::string> swept = {
        "...............HH.",
        "..........HHHHHHh.",
        "....HHHHHHHHHHHh..",
        "..HHLLHHHHHHHHHHHh",
        ".HHLHHHHHHHHHHHHhh",
        "HHHHHHHHHHHHHHHHhh",
        "HHHHHHHHHHHHHHHHhh",
        "HHHHHHHHHHHHHHHhhh",
        "HHHHHHHHHH.HHH.hhh",
        "HHHH.........H..hh",
        "HH..............hh",
        "H................h",
    };
    // Its 16 rows end at head_top + 13, the last row of the head; draw_back_hair carries the
    // length on behind the body.
    static const std::vector<std::string> long_straight = {
        "..................",
        "......HHHHHH......",
        "....HHHHHHHHHH....",
        "...HLLHHHHHHHHh...",
        "..HLHHHHHHHHHHHh..",
        ".HHHHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHHhh.",
        "HHHHHHHHHHHHHHHhhh",
        "HHHH.HHHHHHHH.Hhhh",
        "HHH............hhh",
        "HHH............hhh",
        "HHH............hhh",
        "HHH............hhh",
        "HH..............hh",
        "HH..............hh",
        "HH..............hh",
    };
    // Only the cap of hair is here. The tail is a separate picture in draw_back_hair, so a change
    // to one usually needs a look at the other.
    static const std::vector<std::string> ponytail = {
        "..................",
        "......HHHHHH......",
        "....HHHHHHHHHH....",
        "...HLLHHHHHHHHh...",
        "..HLHHHHHHHHHHHh..",
        ".HHHHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHHhh.",
        "HHHHHHHHHHHHHHHhhh",
        "HHHHH.HHHHHHH.Hhhh",
        "HHH............hhh",
        "HH..............hh",
        "H................h",
    };
    static const std::vector<std::string> bob = {
        "..................",
        "......HHHHHH......",
        "....HHHHHHHHHH....",
        "...HLLHHHHHHHHh...",
        "..HLHHHHHHHHHHHh..",
        ".HHHHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHHhh.",
        "HHHHHHHHHHHHHHHhhh",
        "HHHHHHHHHHHHHHHhhh",
        "HHH............hhh",
        "HHH............hhh",
        "HHH............hhh",
        "HH..............hh",
        ".H..............h.",
    };
    static const std::vector<std::string> bun = {
        "......HHHHH.......",
        "......HLHHh.......",
        "....HHHHHHHHHH....",
        "...HLLHHHHHHHHh...",
        "..HLHHHHHHHHHHHh..",
        ".HHHHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHhhh.",
        ".HH....HH.....hh..",
        ".HH............hh.",
        ".H..............h.",
    };
    // Seven blank rows leave the scalp bare, and the fringe at the sides begins at head_top + 5.
    // The hair colours therefore still matter for a bald person.
    static const std::vector<std::string> bald = {
        "..................",
        "..................",
        "..................",
        "..................",
        "..................",
        "..................",
        "..................",
        "HH..............hh",
        "HHH............hhh",
        "HHH............hhh",
        "HH..............hh",
    };
    static const std::vector<std::string> perm = {
        "....LHHLHHLHHL....",
        "..LHHhHHhHHhHHhL..",
        ".HHhLHHLHHLHHLHHh.",
        "LHHHHhHHhHHhHHhHHL",
        "HhLHHLHHLHHLHHLHhH",
        "HHHhHHhHHhHHhHHhHh",
        "hLHHLHHLHHLHHLHHLh",
        "HHhHHhHHhHHhHHhHHh",
        "HHHL.HHLHHLHH.HhHh",
        "hHH............HHh",
        "HHh............hHh",
        "hHH............Hhh",
        ".Hh............hH.",
    };
    switch (style) {
    case Hair::none: return none;
    case Hair::spiky: return spiky;
    case Hair::short_neat: return short_neat;
    case Hair::swept: return swept;
    case Hair::long_straight: return long_straight;
    case Hair::ponytail: return ponytail;
    case Hair::bob: return bob;
    // Pigtails borrow the bob for the head itself; draw_front_hair adds the two bunches
    // afterwards.
    case Hair::pigtails: return bob;
    case Hair::bun: return bun;
    case Hair::bald: return bald;
    case Hair::perm: return perm;
    }
    // A style without a case ends up with the empty picture and so gets no front hair.
    return none;
}

}  // namespace

// Has to run before the head is drawn: these shapes overlap the head's columns 8 to 23 and would
// cover it. Styles without a case here have nothing hanging behind.
void draw_back_hair(const Pen& pen, const Person& p, const Frame& f, int frame) {
    Rgb h = p.hair, hs = p.hair_shade;
    switch (p.hair_style) {
    case Hair::long_straight:
        // The height cancels out the start row, so the hair ends at body_top + 5 whatever the size
        // of the head. With head_top 4 and body_top 18 it is 12 rows tall, from 12 to 23.
        pen.rect(8, f.head_top + 8, 16, f.body_top - f.head_top - 2, hs);
        pen.rect(9, f.body_top + 2, 14, 4, hs);
        break;
    case Hair::ponytail: {
        int s = frame == 0 ? 0 : 1;  // the tail swings with the step
        pen.grid(20, f.head_top + 1, {"..HHH...", ".HHHHH..", "HHHHHHh.", ".HHHHHhh", "..HHHHhh", "...HHHhh",
                                      "...HHHh.", "....HHh.", "....HHh.", "...HHh..", "...Hh..."},
                 {{'H', h}, {'h', hs}});
        // The tail itself stays put; the second frame only adds this flick at its outer edge,
        // which reads as movement.
        if (s) pen.grid(26, f.head_top + 8, {"h.", "hh", ".h"}, {{'h', hs}});
        break;
    }
    case Hair::perm:
        // Reaches from column 5 to 27, past the front picture's 7 to 24, so a dark edge shows all
        // round the curls.
        pen.ellipse(16, f.head_top + 6, 11, 8, hs);
        break;
    default: break;
    }
}

void draw_front_hair(const Pen& pen, const Person& p, const Frame& f, int frame) {
    const auto& rows = hair_rows(p.hair_style);
    // Hair::none gives an empty picture, so there is nothing to place. The shine is mixed from the
    // hair colour and needs no field of its own in Person.
    if (!rows.empty())
        pen.grid(7, f.head_top - 2, rows, {{'H', p.hair}, {'h', p.hair_shade}, {'L', lighter(p.hair, 0.4)}});
    // The shine is mixed from the skin, not the hair, because the picture leaves the scalp
    // uncovered.
    if (p.hair_style == Hair::bald) {
        pen.dot(11, f.head_top + 2, lighter(p.skin, 0.6));  // the shine of a bald head
        pen.dot(12, f.head_top + 1, lighter(p.skin, 0.6));
    }
    if (p.hair_style == Hair::pigtails) {
        int s = frame == 0 ? 0 : 1;
        // The bunch whose side equals s hangs one row lower: the left one in frame 0, the right
        // one otherwise, so they bounce in turn.
        for (int side = 0; side < 2; ++side) {
            int x = side == 0 ? 3 : 25;
            pen.rect(x, f.head_top + 5 + (side == s ? 1 : 0), 4, 6, side == 0 ? p.hair : p.hair_shade);
            pen.rect(x + 1, f.head_top + 11 + (side == s ? 1 : 0), 2, 2, side == 0 ? p.hair : p.hair_shade);
            // The tie sits at the inner edge, columns 5 and 6 on the left and 25 and 26 on the
            // right, and is drawn last so that it covers the top row of the bunch.
            pen.rect(side == 0 ? x + 2 : x, f.head_top + 4 + (side == s ? 1 : 0), 2, 2, cloth_red);
        }
    }
}

}  // namespace field_art
