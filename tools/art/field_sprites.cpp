// Field sprites: the people, things and world-map entrances that stand on the maps.
//
// CHAR001 holds sprites 0..34, CHAR002 sprites 35..69 (sprite n is cell n - 35 there). Cells are
// 64 x 32, five to a row: the left 32 x 32 is frame 0, the right frame 1. Everybody faces the
// player; frame 1 is the other step of the walk (or a flicker for still things). What each number
// shows is listed in src/field/maps/sprite_catalogue.md, and the table at the bottom of this file.
//
// People are built from parts (head, hair, hat, face, body, held thing) so that a whole town of
// them comes from short descriptions; only the few special ones add hand-drawn extras.

#include "art/canvas.h"
#include "art/generator.h"
#include "art/colour.h"
#include "art/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace palette;

// ---------------------------------------------------------------- colours

Rgb lighter(Rgb c, double t = 0.35) { return mix(c, near_white, t); }
// Moves a colour towards black by the share t, as lighter moves one towards near_white. Shades
// without a name of their own come from these two, for instance the 0.2 used for the dark side of
// a beard.
Rgb darker(Rgb c, double t = 0.3) { return mix(c, black, t); }

// Shades of our own, next to the shared ones.
constexpr Rgb eye_dark{40, 32, 72};
constexpr Rgb mouth_red{176, 80, 72};
constexpr Rgb blush{240, 152, 144};
constexpr Rgb skin_tan{224, 168, 120}, skin_tan_shade{184, 128, 88};
constexpr Rgb hair_grey{176, 176, 188}, hair_white{232, 232, 240}, hair_red{200, 80, 48};
constexpr Rgb cream{240, 232, 208}, cream_shade{200, 188, 160};
constexpr Rgb rose{224, 104, 144}, rose_shade{168, 64, 104};
constexpr Rgb brown{152, 100, 60}, brown_shade{108, 68, 44};
constexpr Rgb teal{56, 152, 160}, teal_shade{32, 104, 120};
constexpr Rgb orange{232, 136, 48}, orange_shade{176, 88, 32};
constexpr Rgb navy{48, 56, 112}, navy_shade{32, 36, 80};
constexpr Rgb grey_cloth{140, 136, 140}, grey_cloth_shade{100, 96, 104};
constexpr Rgb black_cloth{56, 48, 64}, black_cloth_shade{36, 32, 44};
constexpr Rgb dark_eye{232, 40, 48};  // the doubles' eyes, kept when the rest is darkened
// The cast's own shades, the same their faces and battle pictures wear.
constexpr Rgb hero_hair_shade{96, 56, 32};
constexpr Rgb blond_shade{192, 144, 48};
constexpr Rgb win_hair_shade{32, 24, 40};
constexpr Rgb win_shirt{236, 228, 204}, win_shirt_shade{196, 184, 160};
constexpr Rgb rozal_hair{96, 64, 48}, rozal_hair_shade{64, 40, 40};
constexpr Rgb rozal_vest{120, 88, 56}, rozal_vest_shade{80, 56, 40};
constexpr Rgb rozal_shirt{232, 216, 176}, rozal_shirt_shade{192, 168, 128};
constexpr Rgb glow_blue{120, 200, 248}, glow_light{208, 240, 252};
// portal_deep doubles as a marker: draw_gate paints the opening flat in it, then swirls the pixels
// whose red and blue match it. Another colour in the arch with r 72 and b 120 would be swirled
// too.
constexpr Rgb portal_deep{72, 32, 120}, portal_mid{136, 72, 200}, portal_light{200, 160, 248};

// ---------------------------------------------------------------- a 32 x 32 frame to draw on

// Everything for one frame goes through this: the canvas and the frame's top-left corner.
struct Pen {
    // Held by reference: the sheet belongs to the caller and must outlive the pen. Many pens, one
    // per frame, paint on the same sheet.
    Canvas& c;
    int ox, oy;
    void dot(int x, int y, Rgb colour) const {
        // The clip at 32 x 32 keeps a part that pokes out of its frame from landing in the
        // neighbouring frame or cell. rect, ellipse and line all draw through dot and share it.
        if (x >= 0 && x < 32 && y >= 0 && y < 32) c.set(ox + x, oy + y, colour);
    }
    void rect(int x, int y, int w, int h, Rgb colour) const {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) dot(x + i, y + j, colour);
    }
    // Covers up to 2 * rx + 1 by 2 * ry + 1 pixels around a centre pixel. The 0.5 added to each
    // squared radius lets in pixels a shade outside the exact curve and keeps the division valid
    // for a radius of 0.
    void ellipse(int cx, int cy, int rx, int ry, Rgb colour) const {
        for (int y = -ry; y <= ry; ++y)
            for (int x = -rx; x <= rx; ++x)
                if (double(x * x) / (double(rx) * rx + 0.5) + double(y * y) / (double(ry) * ry + 0.5) <= 1.0)
                    dot(cx + x, cy + y, colour);
    }
    void line(int x0, int y0, int x1, int y1, Rgb colour) const {
        trace_line(x0, y0, x1, y1, [&](int x, int y) { dot(x, y, colour); });
    }
    // Rows of letters placed by their top-left corner. They go to the canvas in sheet coordinates
    // and not through dot(), so the 32 x 32 clip there does not apply to them.
    void grid(int x, int y, const std::vector<std::string>& rows, std::initializer_list<std::pair<char, Rgb>> legend,
              bool mirror = false) const {
        c.sprite(ox + x, oy + y, rows, legend, 1, mirror);
    }
    // Reads back what is already drawn, in frame coordinates. darken_frame and draw_gate use the
    // sheet itself as their working memory this way.
    Rgb get(int x, int y) const { return c.get(ox + x, oy + y); }
};

// A dark rim around every shape, drawn last, so parts drawn without outlines still read on any ground.
void rim(const Pen& pen, Rgb colour = palette::outline) { outline_shapes(pen.c, pen.ox, pen.oy, 32, 32, colour); }

// Turns a finished frame into its shadow self: dim, cold and purple, only the red eyes left burning.
void darken_frame(const Pen& pen) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            Rgb c = pen.get(x, y);
            // White marks unpainted ground and must stay white, or the whole square would turn
            // purple. The eyes are matched by exact colour, which is why draw_eyes paints them in
            // unmixed dark_eye.
            if (is_white(c) || same(c, dark_eye)) continue;
            pen.dot(x, y, mix(c, Rgb{40, 16, 64}, 0.5));
        }
}

// ---------------------------------------------------------------- people

enum class Hair { none, spiky, short_neat, swept, long_straight, ponytail, bob, pigtails, bun, bald, perm };
// crown, tiara, helmet and straw bring their own colours. The others take Person::hat and
// hat_shade, the plumed helmet for its plume alone.
enum class Hat { none, crown, tiara, helmet, plume_helmet, hood, wizard, straw, headband, bandana, veil, ribbon, cap, turban };
enum class Eyes { round, narrow, closed, lashes, smug, dazed };
// Both beards cover the mouth, so draw_eyes leaves it out for them and paints one for none and
// mustache.
enum class Facial { none, mustache, beard, long_beard };
// Decides how the colours of a Person are used: dress and robe ignore lower, vest turns it into
// the shirt and fixes the trousers to brown, armour shows cloth as a tabard over metal.
enum class Body { tunic, vest, dress, robe, armour, rags };
// Two groups: sword and knife hang at the hip and leave the arms swinging, while the rest are
// shafts held in the hand on the viewer's right. A new value has to be placed in a group both in
// draw_arms and in the robe part of draw_body, which test for it in opposite ways.
enum class Held { none, sword, knife, scythe, staff, spear, cane, wand };

// A description that draw_person turns into pixels; a field not set keeps the default below. The
// lists that fill it use designated initialisers, which C++ requires in declaration order, so
// moving a field breaks them.
struct Person {
    Rgb skin = palette::skin, skin_shade = palette::skin_shade;
    // The default shade belongs to the default brown. Setting hair alone does not change it, so
    // another hair colour needs its own shade beside it. The same holds for skin, cloth, lower and
    // hat.
    Rgb hair = hair_brown, hair_shade = darker(hair_brown);
    Rgb cloth = cloth_green, cloth_shade = cloth_green_shade;  // the top (or the whole dress or robe)
    Rgb lower = brown, lower_shade = brown_shade;              // trousers, or a vest's shirt
    Rgb trim = wood_shade;                                     // belt, collar, hem
    Rgb hat = cloth_red, hat_shade = cloth_red_shade;
    Rgb beard = hair_white;
    Hair hair_style = Hair::short_neat;
    Hat hat_style = Hat::none;
    Eyes eyes = Eyes::round;
    Facial facial = Facial::none;
    Body body = Body::tunic;
    Held held = Held::none;
    bool child = false;
    bool apron = false;
    bool scarf = false;
    bool ermine = false;  // the king's white fur hem
    bool brows = false;   // bushy old brows in the beard's colour
    bool smirk = false;   // the proud half smile, whatever the eyes
    // Gives red eyes without glint or blush in draw_eyes, and a last darkening pass in
    // draw_person.
    bool shadow_self = false;
};

// Where the parts go: children are shorter in the body, never smaller in the head.
struct Frame {
    // All are rows counted from the frame's top. waist is the belt row, with the torso above it;
    // the legs start at legs_top, the row below it.
    int head_top, body_top, waist, legs_top;
};

Frame frame_of(const Person& p) {
    // The head is 14 rows tall, so body_top is head_top + 14 in both cases: 4 to 18 and 8 to 22.
    // The child's torso has 3 rows instead of 6. Hair, beards and hats hang from head_top and fit
    // both sizes as long as that distance is kept.
    return p.child ? Frame{8, 22, 25, 26} : Frame{4, 18, 24, 25};
}

// Sixteen wide and 14 rows high. The shade runs down the right and along the chin, because the
// light comes from the upper left.
const std::vector<std::string> head_rows = {
    "....SSSSSSSS....",
    "..SSSSSSSSSSSS..",
    ".SSSSSSSSSSSSSs.",
    ".SSSSSSSSSSSSSs.",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSss",
    ".SSSSSSSSSSSSSs.",
    ".sSSSSSSSSSSSss.",
    "..ssSSSSSSSsss..",
    "....ssssssss....",
};

// The head fills columns 8 to 23, with an ear one pixel out on each side at 7 and 24. The ear on
// the right is all shade, being turned from the light. Skin goes down before eyes and hair, which
// paint over it.
void draw_head(const Pen& pen, const Person& p, int top) {
    pen.grid(8, top, head_rows, {{'S', p.skin}, {'s', p.skin_shade}});
    pen.dot(7, top + 7, p.skin);
    pen.dot(7, top + 8, p.skin_shade);
    pen.dot(24, top + 7, p.skin_shade);
    pen.dot(24, top + 8, p.skin_shade);
}

// Draws eyes, brows and mouth together. Pairs are placed about the line between columns 15 and 16:
// column 12 answers to 19 and 13 to 18. The eyes start 7 rows under the head's top, which is row 9
// of a hair picture, where those pictures open up for the face.
void draw_eyes(const Pen& pen, const Person& p, int top) {
    Rgb eye = p.shadow_self ? dark_eye : eye_dark;
    int y = top + 7;
    switch (p.eyes) {
    case Eyes::round:
    case Eyes::lashes:
        // x is the left column of each eye, so the pair covers 12-13 and 18-19. The glint sits in
        // the right-hand column of both, since it comes from one light and is not mirrored.
        for (int x : {12, 18}) {
            pen.rect(x, y, 2, 3, eye);
            if (!p.shadow_self) pen.dot(x + 1, y, lighter(eye_dark, 0.8));
        }
        if (p.eyes == Eyes::lashes) {
            pen.dot(11, y, eye);
            pen.dot(20, y, eye);
            // No blush on a double: darken_frame spares nothing but the exact dark_eye, so the
            // pink would remain as a dim smudge under the eyes.
            if (!p.shadow_self) {
                pen.dot(10, y + 3, blush);
                pen.dot(11, y + 3, blush);
                pen.dot(20, y + 3, blush);
                pen.dot(21, y + 3, blush);
            }
        }
        break;
    case Eyes::narrow:  // a hard stare under straight brows
        pen.rect(11, y, 3, 1, p.hair_shade);
        pen.rect(18, y, 3, 1, p.hair_shade);
        pen.rect(12, y + 1, 2, 2, eye);
        pen.rect(18, y + 1, 2, 2, eye);
        // Lifting the outer ends by a pixel makes the brows slant down towards the nose.
        pen.dot(11, y - 1, p.hair_shade);
        pen.dot(20, y - 1, p.hair_shade);
        break;
    case Eyes::closed:
        pen.rect(11, y + 1, 3, 1, eye);
        pen.rect(18, y + 1, 3, 1, eye);
        break;
    case Eyes::smug:  // heavy lids, looking down his nose and off to the side
        pen.rect(11, y, 4, 1, eye);
        pen.rect(17, y, 4, 1, eye);
        pen.rect(12, y + 1, 2, 2, eye);
        pen.rect(18, y + 1, 2, 2, eye);
        // The right-hand column is taken from both eyes, so both pupils turn to the viewer's left
        // instead of mirroring each other.
        pen.dot(13, y + 1, p.skin_shade);
        pen.dot(19, y + 1, p.skin_shade);
        break;
    case Eyes::dazed:  // tiny dots staring at nothing
        pen.dot(12, y + 1, eye);
        pen.dot(19, y + 1, eye);
        break;
    }
    // These lie over the eyes' own brows, one row above the eyes, with their outer ends hanging a
    // pixel lower.
    if (p.brows) {
        pen.rect(10, y - 1, 4, 1, p.beard);
        pen.rect(18, y - 1, 4, 1, p.beard);
        pen.dot(10, y, p.beard);
        pen.dot(21, y, p.beard);
    }
    // The mouth: a smirk for the smug, a small line for the rest.
    if (p.facial == Facial::none || p.facial == Facial::mustache) {
        // The hanging mouth sits a row lower than the others. The moustache, drawn later on row
        // top + 11 in columns 13 to 18, would otherwise cover it, as it does the small line below.
        if (p.eyes == Eyes::dazed) {
            pen.rect(15, top + 12, 2, 1, mouth_red);  // hanging open, under any moustache
        } else if (p.eyes == Eyes::smug || p.smirk) {
            // The corner on the viewer's right is raised by a pixel: columns 16 and 17 on one row,
            // 18 on the row above.
            pen.rect(16, top + 11, 2, 1, mouth_red);
            pen.dot(18, top + 10, mouth_red);
        } else {
            pen.rect(15, top + 11, 2, 1, mouth_red);
        }
    }
}

// Runs after the face and front hair and so lies over both. Beards start 11 rows down the head,
// four rows below the top of the eyes, and run past the chin onto the chest, which is why the body
// has to be drawn before this.
void draw_facial(const Pen& pen, const Person& p, const Frame& f, int frame) {
    Rgb b = p.beard, bs = darker(p.beard, 0.2);
    int top = f.head_top;
    switch (p.facial) {
    case Facial::none: break;
    case Facial::mustache:  // a row of skin under the eyes, or it reads as a mask
        pen.rect(13, top + 11, 6, 1, b);
        pen.dot(12, top + 12, b);
        pen.dot(19, top + 12, bs);
        break;
    case Facial::beard:
        pen.grid(9, top + 11, {".BB..BBBBBB..BB.", ".BBBBBBBBBBBBBb.", "..BBBBBBBBBBbb..", "....BBBBBBbb....", ".....bBBBb......"},
                 {{'B', b}, {'b', bs}});
        break;
    case Facial::long_beard: {
        // Down over the chest; its tip swings with the step.
        int sway = frame == 0 ? 0 : 1;
        // These five rows end just above body_top + 2, where the lower piece starts: rows 15 to
        // 19, then 20 to 24 for an adult, so the two join without a gap. The sway is given to the
        // lower piece alone.
        pen.grid(9, top + 11, {"BBB..BBBBBB..BBB", "BBBBBBBBBBBBBBBb", ".BBBBBBBBBBBBBb.", "..BBBBBBBBBBbb..", "..BBBBBBBBBBbb.."},
                 {{'B', b}, {'b', bs}});
        pen.grid(11 + sway, f.body_top + 2, {"BBBBBBBbb", ".BBBBBbb.", ".BBBBBbb.", "..BBBbb..", "...Bb...."}, {{'B', b}, {'b', bs}});
        break;
    }
    }
}

// Hair drawn over the head: an 18-wide picture whose column 0 is one pixel left of the head and
// whose row 0 is two rows above it. 'H' hair, 'h' its shade, 'L' its shine.
const std::vector<std::string>& hair_rows(Hair style) {
    // The pictures are built once, so the returned reference stays good after the call. The empty
    // one means no hair, and draw_front_hair then skips the picture.
    static const std::vector<std::string> none;
    // Row 9 lies on the top row of the eyes. Its open columns 4 to 7 and 10 to 13 become frame
    // columns 11 to 14 and 17 to 20, which leaves eyes and lashes free while strands fall between
    // and beside them. A new fringe needs the same gaps.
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
    // The first rows hold hair at the right only, so the outline climbs from the brow to a crest
    // at the back.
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
    // Runs down both sides to row 15, level with the chin. Below that the hair drawn by
    // draw_back_hair takes over.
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
    // Row 8 is solid, which makes a straight fringe ending just above the eyes; from row 9 on the
    // hair frames the cheeks alone.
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
    // The empty rows are an offset: they put the remaining hair on rows 7 to 10, beside the ears,
    // and leave the scalp to the skin drawn by draw_head.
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
    // Shine, hair and shade are scattered over the whole picture instead of running from lit left
    // to dark right, so the surface reads as curls. draw_back_hair adds the wider mass behind it.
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
    // The bob serves as the hair on the head itself; draw_front_hair adds the two tails beside it.
    case Hair::pigtails: return bob;
    case Hair::bun: return bun;
    case Hair::bald: return bald;
    case Hair::perm: return perm;
    }
    return none;
}

// Hair that hangs behind the head and body: drawn first, so everything else covers it.
void draw_back_hair(const Pen& pen, const Person& p, const Frame& f, int frame) {
    Rgb h = p.hair, hs = p.hair_shade;
    switch (p.hair_style) {
    case Hair::long_straight:
        // For an adult this covers rows 12 to 23, from ear height to just above the waist. It is
        // as wide as the head, so it shows below the chin wherever the torso and arms leave room.
        pen.rect(8, f.head_top + 8, 16, f.body_top - f.head_top - 2, hs);
        pen.rect(9, f.body_top + 2, 14, 4, hs);
        break;
    case Hair::ponytail: {
        int s = frame == 0 ? 0 : 1;  // the tail swings with the step
        pen.grid(20, f.head_top + 1, {"..HHH...", ".HHHHH..", "HHHHHHh.", ".HHHHHhh", "..HHHHhh", "...HHHhh",
                                      "...HHHh.", "....HHh.", "....HHh.", "...HHh..", "...Hh..."},
                 {{'H', h}, {'h', hs}});
        // The tail's main picture stays put; the second step adds a few shaded pixels at its outer
        // edge to suggest the swing.
        if (s) pen.grid(26, f.head_top + 8, {"h.", "hh", ".h"}, {{'h', hs}});
        break;
    }
    case Hair::perm:
        // Reaches 11 pixels to each side of column 16, so a margin of curls shows around the head,
        // which is 16 wide.
        pen.ellipse(16, f.head_top + 6, 11, 8, hs);
        break;
    default: break;
    }
}

void draw_front_hair(const Pen& pen, const Person& p, const Frame& f, int frame) {
    const auto& rows = hair_rows(p.hair_style);
    // The picture starts one column left of the head and two rows above it. The shine is mixed
    // from the hair colour and so needs no field in Person.
    if (!rows.empty())
        pen.grid(7, f.head_top - 2, rows, {{'H', p.hair}, {'h', p.hair_shade}, {'L', lighter(p.hair, 0.4)}});
    if (p.hair_style == Hair::bald) {
        pen.dot(11, f.head_top + 2, lighter(p.skin, 0.6));  // the shine of a bald head
        pen.dot(12, f.head_top + 1, lighter(p.skin, 0.6));
    }
    if (p.hair_style == Hair::pigtails) {
        int s = frame == 0 ? 0 : 1;
        for (int side = 0; side < 2; ++side) {
            int x = side == 0 ? 3 : 25;
            // Each tail is 4 wide for six rows and 2 wide for the last two, set flush against the
            // hair at columns 3 to 6 and 25 to 28. The tail whose side equals s hangs a pixel
            // lower, so they bounce in turn.
            pen.rect(x, f.head_top + 5 + (side == s ? 1 : 0), 4, 6, side == 0 ? p.hair : p.hair_shade);
            pen.rect(x + 1, f.head_top + 11 + (side == s ? 1 : 0), 2, 2, side == 0 ? p.hair : p.hair_shade);
            // The ribbon sits at the end next to the head: on the right two columns of the left
            // tail and the left two of the right one.
            pen.rect(side == 0 ? x + 2 : x, f.head_top + 4 + (side == s ? 1 : 0), 2, 2, cloth_red);
        }
    }
}

// Painted over hair and face, so a style of hair needs no variant for each hat. Whatever has to
// stay visible, such as the face under a hood, must be left as '.' in the hat's rows.
void draw_hat(const Pen& pen, const Person& p, const Frame& f, int frame) {
    int t = f.head_top;
    Rgb a = p.hat, as = p.hat_shade, al = lighter(p.hat, 0.35);
    switch (p.hat_style) {
    case Hat::none: break;
    case Hat::crown:
        // t - 4 is row 0 of the frame for an adult, so the crown has no room to grow upwards.
        pen.grid(9, t - 4, {"G....G....G...", "GG..GGG..GG...", "GGGGGGGGGGGg..", "GrGGGbGGGrGg..", "gggggggggggg.."},
                 {{'G', gold}, {'g', gold_shade}, {'r', cloth_red}, {'b', cloth_blue}});
        pen.rect(9, t - 4, 1, 1, lighter(gold, 0.5));
        break;
    case Hat::tiara:
        pen.grid(10, t - 3, {"......G.....", "..G..GrG..G.", ".GbG.GGG.GbG", "GGGGGGGGGGGg"},
                 {{'G', gold}, {'g', gold_shade}, {'r', rose}, {'b', cloth_blue}});
        break;
    case Hat::helmet:
    case Hat::plume_helmet:
        // Row 7 is the dark band over the brow. From row 8 on the middle is open, frame columns 10
        // to 21, and shows the eyes and mouth between the cheek pieces.
        pen.grid(7, t - 2, {
                               "......MMMMMM......",
                               "....MMMMMMMMMM....",
                               "...MLLMMMMMMMMm...",
                               "..MLMMMMMMMMMMMm..",
                               ".MLMMMMMMMMMMMMmm.",
                               ".MMMMMMMMMMMMMMmm.",
                               "MMMMMMMMMMMMMMMmmm",
                               "dddddddddddddddddd",
                               "MMM............mmm",
                               "MMM............mmm",
                               "MMM............mmm",
                               ".MM............mm.",
                           },
                 {{'M', metal}, {'m', metal_shade}, {'L', near_white}, {'d', darker(metal_shade, 0.2)}});
        if (p.hat_style == Hat::plume_helmet) {
            int s = frame == 0 ? 0 : 1;
            pen.grid(13 + s, t - 5, {"..AAA.", ".AAAAa", "AAAAaa", "..Aaa."}, {{'A', a}, {'a', as}});
        } else {
            pen.rect(15, t - 3, 2, 2, gold);
        }
        break;
    case Hat::hood:
        // Eighteen rows, down to the shoulders. The last two are closed across the front and hide
        // the beard there, because hats come after draw_facial; the lower half of a long beard
        // begins below them at body_top + 2.
        pen.grid(6, t - 2, {
                               ".......AAAAAA.......",
                               ".....AAAAAAAAAA.....",
                               "....AllAAAAAAAAa....",
                               "...AlAAAAAAAAAAAa...",
                               "..AlAAAAAAAAAAAAaa..",
                               "..AAAAAAAAAAAAAAaa..",
                               ".AAAAaaaaaaaaaaAAaa.",
                               ".AAAa..........aAaa.",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               ".AAAa..........aAaa.",
                               ".AAAAa........aAAaa.",
                               "AAAAAAAa....aAAAAaaa",
                               "AAAAAAAAAAAAAAAAAaaa",
                               ".AAAAAAAAAAAAAAAaaa.",
                           },
                 {{'A', a}, {'a', as}, {'l', al}});
        break;
    case Hat::veil:
        // Hangs open in front and ends on row t + 13, level with the chin. The band across the
        // brow is always cream, whatever the cloth's colour.
        pen.grid(6, t - 2, {
                               "....................",
                               ".....AAAAAAAAAA.....",
                               "....AllAAAAAAAAa....",
                               "...AlAAAAAAAAAAAa...",
                               "..AlAAAAAAAAAAAAaa..",
                               "..AAAGGGGGGGGGGAaa..",
                               ".AAAA..........Aaa..",
                               ".AAA............Aa..",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               "AAAA............Aaaa",
                               "AAAA............Aaaa",
                               "AAAA............Aaaa",
                               "AAAA............aaaa",
                           },
                 {{'A', a}, {'a', as}, {'l', al}, {'G', cream}});
        break;
    case Hat::wizard: {
        int s = frame == 0 ? 0 : 1;
        pen.grid(5, t - 4, {
                               "..............AA....",
                               "............AAAa....",
                               "..........AAAAa.....",
                               ".........AAAAAa.....",
                               "........AlAAAAa.....",
                               "......GGGGGGGGGg....",
                               "..AAAAAAAAAAAAAAAAa.",
                               "AAAAAAAAAAAAAAAAAAaa",
                               ".aaaaaaaaaaaaaaaaaa.",
                           },
                 {{'A', a}, {'a', as}, {'l', al}, {'G', gold}, {'g', gold_shade}});
        pen.dot(20 + s, t - 4, gold);  // a star on the tip that twinkles
        pen.dot(19 + s, t - 4, a);
        break;
    }
    case Hat::straw:
        // The brim is 26 wide, columns 3 to 28, and lies on rows t + 1 to t + 3, so it covers the
        // top of the hair but stops well above the eyes at t + 7.
        pen.grid(3, t - 3, {
                               ".........YYYYYYY..........",
                               "........YLYYYYYYy.........",
                               "........YYYYYYYYy.........",
                               "........RRRRRRRRr.........",
                               "..YYYYYYYYYYYYYYYYYYYYYy..",
                               "YYYYYYYYYYYYYYYYYYYYYYYYyy",
                               ".yyyyyyyyyyyyyyyyyyyyyyyy.",
                           },
                 {{'Y', cloth_yellow}, {'y', cloth_yellow_shade}, {'L', lighter(cloth_yellow, 0.5)}, {'R', cloth_red},
                  {'r', cloth_red_shade}});
        break;
    case Hat::headband: {
        int s = frame == 0 ? 0 : 1;
        // Two rows across the hair; the second rect repaints the lower one in shade. The loose
        // ends start at column 24, at the edge of the head, and drop a pixel on the second step.
        pen.rect(7, t + 3, 18, 2, a);
        pen.rect(7, t + 4, 18, 1, as);
        pen.grid(24, t + 3 + s, {"AA..", "AAAa", ".Aaa", "..aa"}, {{'A', a}, {'a', as}});
        break;
    }
    case Hat::bandana:
        // The pale dots are the cloth's own colour made lighter, so they suit any bandana. The
        // knot's ends are a second picture, which lets them flap while the cloth stays still.
        pen.grid(7, t - 2, {
                               "..................",
                               "......AAAAAA......",
                               "....AAAAAAAAAA....",
                               "...AllAAAAAAAAa...",
                               "..AlAAAAAAAAAAAa..",
                               ".AAAAAAAAAAAAAAaa.",
                               ".AAAAwAAAAAwAAAaa.",
                               "aaaaaaaaaaaaaaaaaa",
                           },
                 {{'A', a}, {'a', as}, {'l', al}, {'w', lighter(a, 0.6)}});
        pen.grid(23, t + 2 + (frame == 0 ? 0 : 1), {"AA..", ".Aa.", ".aaa"}, {{'A', a}, {'a', as}});
        break;
    case Hat::ribbon: {
        int s = frame == 0 ? 0 : 1;
        // Sits at the upper right of the head, where the ponytail begins; the whole bow drops a
        // pixel on the second step.
        pen.grid(19, t - 2 + s, {"AA.AA", "AAAAA", "AaAaA", "a...a"}, {{'A', a}, {'a', as}});
        break;
    }
    case Hat::cap:
        // The peak is the last row, columns 5 to 22, while the crown above it ends up spanning 9
        // to 22. The peak therefore juts out to the left, as if the cap were turned.
        pen.grid(5, t - 2, {
                               "..................",
                               "........AAAAAA....",
                               "......AAAAAAAAAA..",
                               ".....AllAAAAAAAAa.",
                               "....AlAAAAAAAAAAAa",
                               "....AAAAAAAAAAAAaa",
                               "aaaaaaaaaaaaaaaaaa",
                           },
                 {{'A', a}, {'a', as}, {'l', al}});
        break;
    case Hat::turban:
        // The brooch keeps its red and gold whatever colours the cloth is given.
        pen.grid(6, t - 4, {
                               ".......AAAAAA.......",
                               ".....AAAAAAAAAa.....",
                               "...AAlAAAAaAAAAaa...",
                               "..AlAAAAaaAAAAaAaa..",
                               "..AAAAaaAAARAAaAaa..",
                               ".AAAAaAAAARrRAaAAaa.",
                               ".AAAaAAAAAARAaAAAaa.",
                               "..aaaaaaaaaaaaaaaa..",
                           },
                 {{'A', a}, {'a', as}, {'l', al}, {'R', cloth_red}, {'r', gold}});
        break;
    }
}

// The body from the neck down; frame 0 and 1 are the two steps.
void draw_legs(const Pen& pen, const Frame& f, int frame, Rgb leg, Rgb leg_shade, Rgb boot) {
    // The lifted foot is at row 28, the other at 29, and boots are two rows high. The lowest row
    // used is thus 30, which leaves row 31 for the rim. An adult's legs are 3 or 4 rows long from
    // legs_top 25.
    for (int side = 0; side < 2; ++side) {
        int x = side == 0 ? 12 : 17;
        bool lifted = side == frame;  // frame 0 lifts the left foot, frame 1 the right
        int foot = lifted ? 28 : 29;
        pen.rect(x, f.legs_top, 3, foot - f.legs_top, side == 0 ? leg : leg_shade);
        // A boot is one pixel wider than its leg, on the outer side, so the feet turn outwards.
        pen.rect(side == 0 ? x - 1 : x, foot, 4, 2, boot);
        pen.dot(side == 0 ? x - 1 : x + 3, foot, darker(boot, 0.25));
    }
}

void draw_arms(const Pen& pen, const Person& p, const Frame& f, int frame, Rgb sleeve, Rgb sleeve_shade) {
    bool holding = p.held == Held::scythe || p.held == Held::staff || p.held == Held::spear || p.held == Held::cane ||
                   p.held == Held::wand;
    // Five rows of sleeve for an adult and two for a child, before the swing; the hand adds two
    // rows below.
    int length = f.waist - f.body_top - 1;
    for (int side = 0; side < 2; ++side) {
        int x = side == 0 ? 9 : 21;
        // The arm on the side of the lifted foot is drawn a row shorter, and its hand a row
        // higher, which reads as a swing.
        int swing = (side == frame) ? -1 : 0;
        // Comes after the swing and replaces it: the hand stays still in both frames, on row 22
        // for an adult, instead of sliding along the shaft.
        if (side == 1 && holding) swing = -2;  // holding the shaft out in front
        pen.rect(x, f.body_top + 1, 2, length + swing, side == 0 ? sleeve : sleeve_shade);
        pen.rect(x, f.body_top + 1 + length + swing, 2, 2, side == 0 ? p.skin : p.skin_shade);
    }
}

void draw_torso(const Pen& pen, const Frame& f, Rgb main, Rgb shade) {
    // Stops above the waist row, which the belt, skirt or robe fills. The left column is lit and
    // the right two are shaded, in line with the head.
    int rows = f.waist - f.body_top;
    pen.rect(11, f.body_top, 10, rows, main);
    pen.rect(19, f.body_top, 2, rows, shade);
    pen.rect(11, f.body_top, 1, rows, lighter(main, 0.15));
}

// Paints from the lowest layer up: legs or shoes, torso, belt or skirt, arms, then the apron and
// scarf that lie over any of them. The body type decides which colour pair goes to which part.
void draw_body(const Pen& pen, const Person& p, const Frame& f, int frame) {
    Rgb c = p.cloth, cs = p.cloth_shade;
    int sway = frame == 0 ? 0 : 1;
    switch (p.body) {
    case Body::tunic:
    case Body::rags:
        // Rags get feet in shaded skin where a tunic gets boots, so the wearer goes barefoot.
        draw_legs(pen, f, frame, p.lower, p.lower_shade, p.body == Body::rags ? p.skin_shade : wood_shade);
        draw_torso(pen, f, c, cs);
        pen.rect(11, f.waist, 10, 1, p.trim);
        if (p.body == Body::tunic) pen.rect(15, f.waist, 2, 1, gold);
        if (p.body == Body::rags) {  // torn hem
            // Cloth pixels on the belt row and one row below it break up the straight line; the
            // darker ones higher up are holes.
            pen.dot(12, f.waist, c);
            pen.dot(15, f.waist + 1, c);
            pen.dot(19, f.waist, cs);
            pen.dot(13, f.body_top + 3, cs);
            pen.dot(18, f.body_top + 2, darker(cs));
        }
        draw_arms(pen, p, f, frame, c, cs);
        break;
    case Body::vest:
        draw_legs(pen, f, frame, brown, brown_shade, wood_shade);
        // The torso is first painted in the shirt's colours. Two panels of vest, three columns
        // each, then leave columns 14 to 17 of the shirt showing.
        draw_torso(pen, f, p.lower, p.lower_shade);
        pen.rect(11, f.body_top, 3, f.waist - f.body_top, c);
        pen.rect(18, f.body_top, 3, f.waist - f.body_top, cs);
        pen.rect(11, f.waist, 10, 1, p.trim);
        draw_arms(pen, p, f, frame, p.lower, p.lower_shade);
        break;
    case Body::armour:
        draw_legs(pen, f, frame, p.lower, p.lower_shade, metal_shade);
        draw_torso(pen, f, metal, metal_shade);
        pen.rect(13, f.body_top + 1, 6, f.waist - f.body_top, c);  // the tabard over the mail
        pen.rect(17, f.body_top + 1, 2, f.waist - f.body_top, cs);
        pen.rect(15, f.body_top + 2, 2, 2, gold);
        draw_arms(pen, p, f, frame, metal, metal_shade);
        // After the arms, because the plates cover the first row of the sleeves and stand out a
        // pixel beyond them.
        pen.rect(8, f.body_top, 4, 2, metal);  // shoulder plates
        pen.rect(20, f.body_top, 4, 2, metal_shade);
        pen.dot(8, f.body_top, near_white);
        break;
    case Body::dress: {
        // Shoes under a skirt that sways from side to side.
        pen.rect(12, frame == 0 ? 29 : 28, 3, 2, p.trim);
        // The skirt, painted next, reaches row 28 and covers the top row of the raised shoe. That
        // shoe then shows one row and the other two, which makes the step.
        pen.rect(17, frame == 0 ? 28 : 29, 3, 2, darker(p.trim, 0.2));
        draw_torso(pen, f, c, cs);
        // The skirt ends on row 28 for both sizes: five rows from an adult's waist at 24, four
        // from a child's at 25.
        int skirt_rows = 29 - f.waist;
        for (int r = 0; r < skirt_rows; ++r) {
            // The skirt gains a pixel on each side every second row: for r from 0 to 4, grow is 0,
            // 1, 1, 2, 2. Rows up to r = 2 stay in line with the body and the lower ones sway.
            int grow = (r + 1) / 2;
            int left = 11 - grow + (r > 2 ? sway : 0), right = 20 + grow + (r > 2 ? sway : 0);
            pen.rect(left, f.waist + r, right - left + 1, 1, c);
            pen.rect(right - 2 - grow / 2, f.waist + r, 3 + grow / 2, 1, cs);
            pen.dot(left, f.waist + r, lighter(c, 0.15));
        }
        // The last skirt row has r = skirt_rows - 1 and so a grow of skirt_rows / 2. The hem
        // repeats that width to lie exactly on it: columns 9 to 22 for an adult, plus the sway.
        int hem = f.waist + skirt_rows - 1, grow = skirt_rows / 2;
        pen.rect(11 - grow + sway, hem, 10 + 2 * grow, 1, p.trim);
        pen.rect(11, f.waist, 10, 1, darker(c, 0.15));
        draw_arms(pen, p, f, frame, c, cs);
        break;
    }
    case Body::robe: {
        pen.rect(frame == 0 ? 12 : 17, 30, 3, 1, p.trim);  // a toe peeks out in turn
        draw_torso(pen, f, c, cs);
        // The robe widens more slowly than a skirt: on an adult grow is 0 at row 24, 1 on rows 25
        // to 27 and 2 on 28 and 29. The sway begins at row 27, so the upper part holds still.
        for (int y = f.waist; y < 30; ++y) {
            int grow = (y - f.waist + 2) / 3;
            int left = 11 - grow + ((y > 26) ? sway : 0), right = 20 + grow + ((y > 26) ? sway : 0);
            pen.rect(left, y, right - left + 1, 1, c);
            pen.rect(right - 2, y, 3, 1, cs);
        }
        pen.rect(15, f.body_top + 1, 2, 29 - f.body_top, p.trim);  // the seam down the front
        pen.rect(11, f.waist, 10, 1, p.trim);
        if (p.ermine) {
            // Seventeen pixels wide, a little more than the hem, and shifted by the same sway so
            // that it stays on it. On the lower of its two rows every third pixel is a black tail.
            for (int x = 8; x <= 24; ++x) pen.dot(x + sway, 29, (x % 3 == 0) ? black_cloth : cream);
            for (int x = 8; x <= 24; ++x) pen.dot(x + sway, 28, cream);
        }
        // Wide sleeves.
        int length = f.waist - f.body_top;
        for (int side = 0; side < 2; ++side) {
            int x = side == 0 ? 8 : 21;
            int swing = side == frame ? -1 : 0;
            // Names what is not a shaft, where draw_arms names what is. For an adult it puts the
            // hand on row 22, the same row as there, so one held thing suits both kinds of sleeve.
            if (side == 1 && p.held != Held::none && p.held != Held::sword && p.held != Held::knife) swing = -2;
            pen.rect(x, f.body_top + 1, 3, length + swing, side == 0 ? c : cs);
            pen.rect(x, f.body_top + length + swing - 1, 3, 1, p.trim);
            // The hand starts on the sleeve's last row and is a pixel narrower, so cloth stays
            // visible on its outer side.
            pen.rect(x + (side == 0 ? 1 : 0), f.body_top + length + swing, 2, 2, side == 0 ? p.skin : p.skin_shade);
        }
        break;
    }
    }
    if (p.apron) {
        // Row 27 leaves the dress's hem at row 28 in sight. Over other bodies the apron ends two
        // rows under the waist, on the legs.
        int bottom = p.body == Body::dress ? 27 : f.waist + 2;
        pen.rect(12, f.body_top + 2, 8, bottom - f.body_top - 1, cream);
        pen.rect(18, f.body_top + 2, 2, bottom - f.body_top - 1, cream_shade);
        pen.rect(12, f.body_top, 1, 2, cream);
        pen.rect(19, f.body_top, 1, 2, cream_shade);
    }
    if (p.scarf) {
        pen.rect(11, f.body_top, 10, 2, cloth_red);
        pen.rect(18, f.body_top, 3, 2, cloth_red_shade);
        // The loose end hangs right of the middle and sways, while the part around the neck keeps
        // still.
        pen.rect(17 + sway, f.body_top + 2, 2, 4, cloth_red);
        pen.rect(18 + sway, f.body_top + 5, 2, 1, cloth_red_shade);
    }
}

// Things carried: tall ones stand in the right hand (the viewer's right), short ones hang at the hip.
void draw_held_behind(const Pen& pen, const Person& p, const Frame& f, int frame) {
    // The row to which both kinds of sleeve raise the holding hand: 22 for an adult and 23 for a
    // child.
    int hand = f.waist - 2;
    switch (p.held) {
    case Held::spear:
        // A long shaft is two columns, light at 24 and shaded at 25, and runs to row 30, the
        // ground line. Its rows are fixed, so its length does not depend on the bearer's height.
        pen.rect(24, 3, 1, 28, wood);
        pen.rect(25, 3, 1, 28, wood_shade);
        pen.grid(22, 0, {"..M...", ".MMm..", "MMMmm.", ".MMm..", "..m..."}, {{'M', metal}, {'m', metal_shade}});
        pen.grid(23, 4 + frame, {"R..", "RR.", "R.."}, {{'R', cloth_red}});
        break;
    case Held::staff:
        pen.rect(24, 5, 1, 26, wood);
        pen.rect(25, 5, 1, 26, wood_shade);
        pen.ellipse(24, 3, 2, 2, wood);
        // The gem in the knob switches between the two glow colours, so it pulses with the step.
        pen.dot(24, 3, frame == 0 ? glow_blue : glow_light);
        pen.dot(23, 2, lighter(wood, 0.4));
        break;
    case Held::wand:
        pen.rect(24, 6, 1, 25, wood);
        pen.rect(25, 6, 1, 25, wood_shade);
        pen.grid(21, 0, {"...Y...", "..YYY..", "YYYLYYy", ".YYYYy.", ".Yy.Yy.", "Y.....y"},
                 {{'Y', gold}, {'y', gold_shade}, {'L', frame == 0 ? near_white : lighter(gold, 0.5)}});
        break;
    case Held::scythe:
        // This is the shaft alone. The blade follows in draw_held_front, so that hair and hats do
        // not cover it.
        pen.line(25, 4, 25, 30, wood_shade);
        pen.line(24, 4, 24, 30, wood);
        break;
    case Held::cane:
        // The height makes the tip stand on row 30 for any waist: nine rows from 22 for an adult,
        // or eight from 23 for a child.
        pen.rect(24, hand, 1, 31 - hand, wood);
        pen.grid(22, hand - 2, {".ww.", "w..w"}, {{'w', wood}});
        break;
    default: break;
    }
}

void draw_held_front(const Pen& pen, const Person& p, const Frame& f, int frame) {
    switch (p.held) {
    case Held::sword:  // sheathed at the left hip, hilt up
        // Two lines a column apart give the sheath a dark and a light side. It slants outwards as
        // it goes down, away from the leg.
        pen.line(8, f.waist - 1, 6, f.waist + 4, wood_shade);
        pen.line(9, f.waist - 1, 7, f.waist + 4, brown);
        pen.rect(8, f.waist - 2, 3, 1, gold);
        pen.rect(9, f.waist - 4, 1, 2, gold_shade);
        break;
    case Held::scythe:  // the blade hooks outwards over the shaft's top, so nobody takes it for a spear
        // Fills columns 22 to 31 from row 0, right up to the frame's corner, so it cannot be made
        // larger or moved outwards.
        pen.grid(22, 0, {".MMMMMM...", "MMLLLLMMM.", "...mm.MMMm", ".......MMm", "........Mm", ".........m"},
                 {{'M', metal}, {'m', metal_shade}, {'L', near_white}});
        if (frame == 1) pen.dot(28, 1, near_white);
        break;
    case Held::knife:
        // The blade points down from the belt. The guard is drawn second and crosses its top
        // pixel.
        pen.rect(20, f.waist, 1, 3, metal);
        pen.rect(19, f.waist, 3, 1, gold);
        break;
    default: break;
    }
}

// The layers go from back to front, each covering the ones before, so their order decides what
// hides what. extra runs after them but before rim: added details get an outline and, on a double,
// the darkening. An empty extra tests false and is skipped. Anything that must have no outline has
// to be drawn by the caller afterwards, as twinkle is.
void draw_person(const Pen& pen, int frame, const Person& p, const std::function<void(const Pen&, const Frame&)>& extra = {}) {
    Frame f = frame_of(p);
    draw_held_behind(pen, p, f, frame);
    draw_back_hair(pen, p, f, frame);
    draw_body(pen, p, f, frame);
    draw_head(pen, p, f.head_top);
    draw_eyes(pen, p, f.head_top);
    draw_front_hair(pen, p, f, frame);
    draw_facial(pen, p, f, frame);
    draw_hat(pen, p, f, frame);
    draw_held_front(pen, p, f, frame);
    if (extra) extra(pen, f);
    // Needs all shapes in place, and comes before darken_frame so that the outline is dimmed with
    // the rest.
    rim(pen);
    if (p.shadow_self) darken_frame(pen);
}

// ---------------------------------------------------------------- the cast

Person hero() {
    // draw_bed also takes the sleeper's hair and skin from here, and the table uses it for the
    // walking figure and his double, so a colour changed here follows in all three.
    return Person{.hair = hair_brown, .hair_shade = hero_hair_shade, .cloth = cloth_blue, .cloth_shade = cloth_blue_shade,
                  .lower = brown, .lower_shade = brown_shade, .hair_style = Hair::spiky, .body = Body::tunic,
                  .held = Held::sword, .scarf = true};
}

// The ribbon goes with the ponytail, as both sit at the upper right of the head. The knife hangs
// at the hip and leaves both arms free to swing.
Person melena() {
    return Person{.hair = hair_blond, .hair_shade = blond_shade, .cloth = rose, .cloth_shade = rose_shade,
                  .trim = cloth_red_shade, .hat = cloth_red, .hat_shade = cloth_red_shade, .hair_style = Hair::ponytail,
                  .hat_style = Hat::ribbon, .eyes = Eyes::lashes, .body = Body::dress, .held = Held::knife};
}

// The body is a vest, so lower is the shirt here and not the trousers. Narrow eyes bring the plain
// small mouth; the smirk flag replaces it.
Person win() {
    return Person{.hair = hair_black, .hair_shade = win_hair_shade, .cloth = cloth_green, .cloth_shade = cloth_green_shade,
                  .lower = win_shirt, .lower_shade = win_shirt_shade, .trim = wood_shade, .hat = cloth_red,
                  .hat_shade = cloth_red_shade, .hair_style = Hair::swept, .hat_style = Hat::headband,
                  .eyes = Eyes::narrow, .body = Body::vest, .held = Held::scythe, .smirk = true};
}

// The hair colours tint only the patches round the bald head, while beard colours both the beard
// and the brows.
Person hermit() {
    return Person{.hair = hair_white, .hair_shade = hair_grey, .cloth = cloth_purple, .cloth_shade = cloth_purple_shade,
                  .trim = gold, .beard = hair_white, .hair_style = Hair::bald, .eyes = Eyes::closed,
                  .facial = Facial::long_beard, .body = Body::robe, .held = Held::staff, .brows = true};
}

// The laurel is not part of the description; the table in sprites() adds it as an extra.
Person god() {
    return Person{.hair = hair_blond, .hair_shade = Rgb{192, 136, 48}, .cloth = cream, .cloth_shade = cream_shade,
                  .trim = gold, .hair_style = Hair::perm, .eyes = Eyes::smug, .body = Body::robe};
}

// Used twice in the table, once with sword_in_head as extra and once as he is.
Person slayer() {
    return Person{.skin = skin_tan, .skin_shade = skin_tan_shade, .hair = hair_red, .hair_shade = darker(hair_red),
                  .cloth = orange, .cloth_shade = orange_shade, .lower = brown, .lower_shade = brown_shade,
                  .hair_style = Hair::short_neat, .eyes = Eyes::narrow, .body = Body::tunic};
}

// beard holds the moustache's colour, the same as the hair. The healthy figure and the bandaged
// one share this description and differ in the eyes and the extra.
Person rozal() {
    return Person{.hair = rozal_hair, .hair_shade = rozal_hair_shade, .cloth = rozal_vest, .cloth_shade = rozal_vest_shade,
                  .lower = rozal_shirt, .lower_shade = rozal_shirt_shade, .beard = rozal_hair,
                  .hair_style = Hair::short_neat, .facial = Facial::mustache, .body = Body::vest};
}

// Works on a copy, so the original description stays as it was. No colour is changed here:
// draw_person darkens the finished frame.
Person shadow_of(Person p) {
    p.shadow_self = true;
    return p;
}

// The legendary sword, stuck point-first in the top of a head.
void sword_in_head(const Pen& pen, const Frame& f) {
    // With t = 4 the blade leans from (19, 7) up to (22, 4), and the guard crosses it at a right
    // angle from (20, 1) to (25, 6). Blade, guard and grip are two lines each, a column apart, for
    // light and shade. The guard comes after the blade to lie over its upper end.
    int t = f.head_top;
    pen.line(19, t + 3, 22, t, metal);  // the little of the blade that is still out
    pen.line(20, t + 3, 23, t, metal_shade);
    pen.line(20, t - 3, 25, t + 2, gold);  // the guard, across the blade
    pen.line(21, t - 3, 26, t + 2, gold_shade);
    pen.line(24, t - 1, 27, t - 4, cloth_blue);
    pen.line(25, t - 1, 28, t - 4, cloth_blue_shade);
    pen.rect(28, t - 5, 2, 2, gold);
}

void bandage(const Pen& pen, const Frame& f) {
    // Spans columns 8 to 23, the width of the head, and covers the hair because extras come after
    // it. The red patch sits on the two rows above the cloth.
    pen.rect(8, f.head_top + 3, 16, 2, cream);
    pen.rect(20, f.head_top + 3, 4, 2, cream_shade);
    pen.rect(16, f.head_top + 1, 3, 2, cloth_red);
}

// ゴッド's laurel, a row of leaves across the front of his perm.
void laurel(const Pen& pen, const Frame& f) {
    // The gaps in the upper row let the curls show between the leaves. The wreath is as wide as
    // the head.
    pen.grid(8, f.head_top + 2, {".G.G.G.G.G.G.G.G", "GgGgGgGgGgGgGgGg"}, {{'G', grass}, {'g', grass_shade}});
}

// The old master's handsome twinkle.
void twinkle(const Pen& pen, int frame) {
    // Shown in the second frame alone, so it blinks with the step. It is drawn after draw_person
    // has made its rim and so has no dark edge.
    if (frame == 0) return;
    pen.grid(2, 4, {"..Y..", "..Y..", "YYLYY", "..Y..", "..Y.."}, {{'Y', gold}, {'L', near_white}});
}

// ---------------------------------------------------------------- things

void draw_exit_sign(const Pen& pen, int frame) {
    (void)frame;
    // The post goes down first and the board covers its top. Nothing here depends on the frame, so
    // the sign stands still.
    pen.rect(15, 16, 2, 14, wood);
    pen.rect(17, 16, 1, 14, wood_shade);
    pen.rect(4, 5, 24, 13, wood);
    pen.rect(4, 16, 24, 2, wood_shade);
    pen.rect(26, 5, 2, 13, wood_shade);
    pen.rect(5, 6, 20, 1, lighter(wood, 0.3));
    // The pen has no text function, so this goes to the canvas itself and has to add the frame's
    // corner by hand.
    pen.c.text(pen.ox + 7, pen.oy + 6, 8, "出口", cream);
    pen.rect(11, 30, 10, 1, grass_shade);
    rim(pen);
}

// One picture for each state. The box itself fills rows 16 to 28 in both, so a chest does not jump
// when one sprite replaces the other; what changes lies above row 16.
void draw_chest(const Pen& pen, int frame, bool open) {
    if (!open) {
        pen.rect(5, 16, 22, 13, wood);
        pen.rect(5, 10, 22, 7, wood);
        pen.rect(6, 10, 20, 1, lighter(wood, 0.3));
        pen.rect(5, 16, 22, 1, wood_shade);
        pen.rect(23, 10, 4, 19, wood_shade);
        for (int x : {8, 22}) pen.rect(x, 10, 2, 19, gold_shade);
        pen.rect(14, 15, 4, 5, gold);
        pen.rect(15, 17, 2, 2, outline);
        pen.rect(5, 28, 22, 1, darker(wood_shade, 0.2));
        if (frame == 1) {
            pen.dot(9, 11, near_white);
            pen.dot(14, 15, near_white);
        }
    } else {
        pen.rect(5, 6, 22, 6, wood_shade);  // the raised lid, seen from inside
        // A darker rectangle, one pixel smaller on each side, leaves a frame of wood around it, so
        // the lid looks hollow.
        pen.rect(6, 7, 20, 4, darker(wood_shade, 0.2));
        pen.rect(5, 12, 22, 4, Rgb{64, 40, 32});
        pen.rect(7, 13, 18, 3, gold);
        // The glint jumps from column 10 to column 16 along the gold, which makes the treasure
        // glitter.
        pen.dot(10 + frame * 6, 13, near_white);
        pen.rect(5, 16, 22, 13, wood);
        pen.rect(23, 16, 4, 13, wood_shade);
        for (int x : {8, 22}) pen.rect(x, 16, 2, 13, gold_shade);
        pen.rect(5, 28, 22, 1, darker(wood_shade, 0.2));
    }
    rim(pen);
}

void draw_grave(const Pen& pen, int frame) {
    pen.rect(4, 27, 24, 3, grass_shade);
    pen.rect(6, 26, 20, 1, grass);
    // 'd' and 's' have the same colour. The separate letter marks the carved cross, so it can be
    // recoloured without touching the stone's shaded side.
    pen.grid(8, 4, {
                       "....SSSSSSSS....",
                       "..SSLLSSSSSSss..",
                       ".SLLSSSSSSSSSss.",
                       ".SLSSSSSSSSSSss.",
                       "SSSSSSddSSSSSsss",
                       "SSSSSSddSSSSSsss",
                       "SSSddddddddSSsss",
                       "SSSSSSddSSSSSsss",
                       "SSSSSSddSSSSSsss",
                       "SSSSSSddSSSSSsss",
                       "SSSSSSSSSSSSSsss",
                       "SSSSSSSSSSSSSsss",
                       "SSSSSSSSSSSSSsss",
                       "SSSSSSSSSSSSSsss",
                       "SSSSSSSSSSSSSsss",
                       "SSSSSSSSSSSSSsss",
                       "SSSSSSSSSSSSSsss",
                       "SSSSSSSSSSSSSsss",
                       "SSSSSSSSSSSSSsss",
                       "ssssssssssssssss",
                   },
             {{'S', stone}, {'s', stone_shade}, {'L', lighter(stone, 0.4)}, {'d', stone_shade}});
    // Flowers left at the foot of the stone; they nod in the wind.
    pen.grid(5 + frame, 24, {"r.y", "g.g"}, {{'r', cloth_red}, {'y', cloth_yellow}, {'g', grass_shade}});
    // Moves against the bunch on the left: that one goes from column 5 to 6, this one from 23 to
    // 22.
    pen.grid(23 - frame, 24, {"p.r", "g.g"}, {{'r', rose}, {'p', cloth_purple}, {'g', grass_shade}});
    rim(pen);
}

void draw_tiger_balls(const Pen& pen, int frame) {
    // A full disc, a shaded disc set a pixel to the lower right, then a smaller light disc: what
    // remains of the middle one is a crescent of shade on the side turned from the light.
    // draw_boulder, draw_cave and draw_guardian shade their bodies with the same three steps.
    auto ball = [&](int cx, int cy) {
        pen.ellipse(cx, cy, 5, 5, orange);
        pen.ellipse(cx + 1, cy + 1, 4, 4, orange_shade);
        pen.ellipse(cx, cy, 4, 4, orange);
        pen.line(cx - 3, cy - 2, cx - 1, cy - 1, black_cloth);
        pen.line(cx + 1, cy - 4, cx + 2, cy - 2, black_cloth);
        pen.line(cx + 2, cy + 1, cx + 4, cy + 2, black_cloth);
        pen.line(cx - 2, cy + 2, cx - 1, cy + 4, black_cloth);
        pen.dot(cx - 2, cy - 3, lighter(orange, 0.6));
    };
    ball(9, 24);
    ball(22, 24);
    // Drawn last, so that the upper ball rests in front of the two below.
    ball(16, 15);
    rim(pen);
    // After the rim, because the gold sparks lie off the balls and would otherwise get an outline
    // of their own.
    if (frame == 1) {
        pen.dot(14, 12, near_white);
        pen.dot(20, 21, near_white);
        pen.dot(27, 9, gold);
        pen.dot(3, 15, gold);
    } else {
        pen.dot(7, 21, near_white);
    }
}

void draw_boulder(const Pen& pen, int frame) {
    (void)frame;
    pen.ellipse(16, 19, 13, 11, rock);
    pen.ellipse(18, 21, 11, 9, rock_shade);
    pen.ellipse(14, 17, 10, 8, rock);
    pen.ellipse(11, 13, 4, 3, rock_light);
    // The cracks follow the last light disc, which would cover them if it came later.
    pen.line(17, 12, 20, 18, rock_shade);
    pen.line(20, 18, 19, 24, rock_shade);
    pen.line(8, 22, 12, 25, rock_shade);
    rim(pen);
}

void draw_barrier(const Pen& pen, int frame) {
    // A seal of light between two stone posts; the ground shows between its bars.
    for (int x : {2, 26}) {
        pen.rect(x, 8, 4, 23, stone);
        pen.rect(x + 3, 8, 1, 23, stone_shade);
        pen.rect(x - 1, 5, 6, 3, stone_shade);
        pen.rect(x + 1, 3, 2, 2, frame == 0 ? glow_blue : glow_light);
    }
    for (int x = 7; x < 26; x += 3)
        for (int y = 8; y < 30; ++y) {
            // Two of every 8 rows are light. x / 3 * 2 grows by 2 from bar to bar, so the bands
            // climb two rows per bar, and frame 1 shifts them by half a cycle. At x = 7 and y =
            // 12, frame 0 gives (12 + 4) % 8 = 0, a light pixel; frame 1 gives 4, a blue one.
            int wave = (y + x / 3 * 2 + frame * 4) % 8;
            pen.dot(x, y, wave < 2 ? glow_light : glow_blue);
            // The first row of each band is two pixels wide, which puts a bead on the bar.
            if (wave == 0) pen.dot(x + 1, y, glow_light);
        }
    for (int y : {9, 19, 29}) pen.rect(6, y, 20, 1, Rgb{72, 136, 224});
    rim(pen);
    // A single spark on top of the outline, at (10, 13) and then (19, 21).
    pen.dot(10 + frame * 9, 13 + frame * 8, near_white);
}

void draw_gate(const Pen& pen, int frame) {
    // The door between places: a stone arch full of turning light.
    pen.rect(3, 6, 5, 25, stone);
    pen.rect(24, 6, 5, 25, stone_shade);
    pen.ellipse(16, 10, 13, 9, stone);
    pen.rect(3, 10, 26, 3, stone);
    // The stone is complete by now. The opening is laid over it in one flat colour, a disc for the
    // arch and a rectangle for the rest, and the loop below fills it with light.
    pen.ellipse(16, 13, 8, 8, portal_deep);
    pen.rect(8, 13, 16, 17, portal_deep);
    for (int y = 6; y < 30; ++y)
        for (int x = 8; x < 24; ++x) {
            // The flat colour serves as a stencil: pixels of stone or ground are passed over. Each
            // pixel is read before it is written and not visited again, so the repainting does not
            // disturb the test.
            if (pen.get(x, y).r != portal_deep.r || pen.get(x, y).b != portal_deep.b) continue;
            double a = std::atan2(y - 18.0, x - 16.0), r = std::hypot(x - 16.0, (y - 18.0) * 0.8);
            // a * 2 gives two arms, r * 0.7 bends them into a spiral, and each frame turns the
            // phase by 1.6 radians, about a quarter of a cycle. At (20, 18) a is 0 and r is 4:
            // frame 0 has sin(2.8) = 0.33, portal_mid, and frame 1 has sin(1.2) = 0.93,
            // portal_light.
            double swirl = std::sin(a * 2 + r * 0.7 - frame * 1.6);
            pen.dot(x, y, swirl > 0.5 ? portal_light : swirl > -0.2 ? portal_mid : portal_deep);
        }
    pen.dot(16, 18, near_white);
    // Laid over the opening's last row, so that the light ends on a sill.
    pen.rect(3, 29, 26, 2, stone_shade);
    pen.rect(14, 1, 4, 3, gold);
    pen.dot(15, 2, frame == 0 ? cloth_blue : glow_light);
    for (int y : {12, 18, 24}) {
        pen.rect(3, y, 5, 1, stone_shade);
        pen.rect(24, y, 5, 1, darker(stone_shade, 0.2));
    }
    rim(pen);
}

void draw_save_point(const Pen& pen, int frame) {
    // A floating crystal over a ring of light; it bobs and its sparks move.
    pen.ellipse(16, 27, 12, 3, glow_blue);
    pen.ellipse(16, 27, 9, 2, glow_light);
    // The crystal alone rises by two pixels. The ring stays on the ground, and the changing gap
    // makes the crystal float.
    int bob = frame == 0 ? 0 : -2;
    pen.grid(10, 4 + bob, {
                              ".....LL.....",
                              "....LLBb....",
                              "...LLBBBb...",
                              "..LLBBBBBb..",
                              ".LLBBBBBBBb.",
                              "LLBBBBBBBBbb",
                              ".LBBBBBBBbb.",
                              "..BBBBBBbb..",
                              "...BBBBbb...",
                              "....BBbb....",
                              ".....bb.....",
                          },
             {{'L', glow_light}, {'B', glow_blue}, {'b', cloth_blue}});
    // A blue outline in place of the default dark one keeps the whole thing glowing. The sparks
    // come after it and stay bare.
    rim(pen, cloth_blue_shade);
    // Each spark moves three pixels: the upper two sideways towards each other, the lower two one
    // up and one down.
    int s = frame * 3;
    pen.dot(5 + s, 12, near_white);
    pen.dot(26 - s, 7, near_white);
    pen.dot(7, 20 - s, glow_light);
    pen.dot(25, 17 + s, glow_light);
}

void draw_sign_board(const Pen& pen, int frame) {
    (void)frame;
    pen.rect(9, 18, 2, 12, wood_shade);
    pen.rect(21, 18, 2, 12, wood_shade);
    pen.rect(5, 8, 22, 12, wood);
    pen.rect(5, 18, 22, 2, wood_shade);
    pen.rect(6, 9, 20, 1, lighter(wood, 0.3));
    for (int y : {11, 14}) pen.rect(8, y, 16, 1, wood_shade);
    // A shorter last line makes the strokes read as writing.
    pen.rect(8, 17, 10, 1, wood_shade);
    rim(pen);
}

void draw_sparkle(const Pen& pen, int frame) {
    // Something small glinting on the ground.
    int big = frame == 0 ? 4 : 2;
    // A plus sign around (16, 20) with arms 4 long in frame 0 and 2 in frame 1. The small stars
    // beside it go from 1 to 2, so the light seems to jump between them. Nothing here calls rim,
    // so the glint keeps no dark edge.
    for (int i = -big; i <= big; ++i) {
        pen.dot(16 + i, 20, i == 0 ? near_white : gold);
        pen.dot(16, 20 + i, i == 0 ? near_white : gold);
    }
    pen.dot(15, 19, glow_light);
    pen.dot(17, 21, glow_light);
    int small = frame == 0 ? 1 : 2;
    for (int i = -small; i <= small; ++i) {
        pen.dot(8 + i, 12, gold);
        pen.dot(8, 12 + i, gold);
        pen.dot(24 + i, 26, glow_light);
        pen.dot(24, 26 + i, glow_light);
    }
}

void draw_brazier(const Pen& pen, int frame) {
    pen.grid(7, 18, {"MMMMMMMMMMMMMMMMMm", ".MMMMMMMMMMMMMMmm.", "..mmmmmmmmmmmmmm..", "......MMMMmm......",
                     "......MMMMmm......", ".....MMMMMMmm.....", "....MMMMMMMMmm....", "...mmmmmmmmmmmm..."},
             {{'M', metal_shade}, {'m', darker(metal_shade, 0.3)}});
    int s = frame == 0 ? 0 : 1;
    // One flame picture does for both frames: the second is mirrored and moved a pixel right and
    // down, which is enough to make it flicker.
    pen.grid(8 + s, 3 + s, {
                               "......F.........",
                               ".....FF....F....",
                               "....FFF...FF....",
                               "...FFYF..FFF.F..",
                               "..FFYYFFFFYF.FF.",
                               "..FYYYYFFYYFFFF.",
                               ".FFYYLYYYYYYYFF.",
                               ".FYYLLLYYLYYYF..",
                               "FFYLLLLLLLLYYFF.",
                               "FYYLLLLLLLLLYYF.",
                               "FYYYLLLLLLLYYYF.",
                               ".FYYYYYYYYYYYF..",
                               "..FFFFFFFFFFF...",
                           },
             {{'F', lava}, {'Y', lava_light}, {'L', Rgb{255, 240, 168}}}, s == 1);
    rim(pen);
}

void draw_coin_bag(const Pen& pen, int frame) {
    // The lighter disc is a pixel smaller and set up and to the left, which leaves the shade along
    // the lower right.
    pen.ellipse(16, 22, 10, 8, cream_shade);
    pen.ellipse(15, 21, 9, 7, cream);
    pen.rect(12, 11, 8, 4, cream);
    pen.rect(11, 14, 10, 2, cloth_red);
    pen.grid(11, 8, {".C..C.", "CCCCCC"}, {{'C', cream}});
    // The first pair is spelled out so that the list has a type to deduce; the plain braces after
    // it convert to that type.
    for (auto [x, y] : {std::pair{6, 27}, {11, 28}, {24, 27}, {20, 29}}) {  // coins spilled in front
        pen.ellipse(x, y, 3, 2, gold);
        pen.rect(x - 1, y, 3, 1, gold_shade);
    }
    rim(pen);
    pen.dot(8 + frame * 14, 14, near_white);
}

void draw_bed(const Pen& pen, int frame) {
    // The hero asleep at home, a Z drifting up.
    pen.rect(3, 4, 26, 5, wood);
    pen.rect(3, 4, 26, 1, lighter(wood, 0.3));
    pen.rect(3, 26, 26, 5, wood_shade);
    pen.rect(4, 9, 24, 18, cream);
    pen.rect(6, 10, 20, 6, near_white);
    Person h = hero();
    // The closed eyes are short dashes in the skin's shade. The face goes over the pillow, and the
    // blanket drawn next closes the bed below it.
    pen.grid(9, 8, {"..HHHHHHHHHH..", ".HHHHHHHHHHHH.", "HHSSSSSSSSSSHH", "HSSSSSSSSSSSSH", ".SeeeSSSSeeeS.", "..SSSSSSSSSS.."},
             {{'H', h.hair}, {'S', h.skin}, {'e', h.skin_shade}});
    pen.rect(4, 16, 24, 11, cloth_blue);
    pen.rect(4, 16, 24, 2, lighter(cloth_blue, 0.3));
    pen.rect(24, 16, 4, 11, cloth_blue_shade);
    rim(pen);
    // After the rim, so the letter has no outline. It moves from (24, 5) to (26, 2) between the
    // frames.
    int z = frame == 0 ? 0 : -3;
    pen.grid(24 + (frame == 0 ? 0 : 2), 2 + z + 3, {"zzz", "..z", ".z.", "zzz"}, {{'z', cloth_blue_shade}});
}

// Four-legged friends walk with their legs crossing in turn.
void draw_animal(const Pen& pen, int frame, Rgb fur, Rgb fur_shade, bool cat) {
    pen.rect(8, 18, 16, 7, fur);
    pen.rect(8, 23, 16, 2, fur_shade);
    for (int i = 0; i < 4; ++i) {
        // Legs 1 and 3 are lifted in frame 0, legs 0 and 2 in frame 1. A lifted leg is a row
        // shorter. The two nearer the head are lit and the other two shaded.
        int x = 9 + i * 4, lift = ((i + frame) % 2) ? 1 : 0;
        pen.rect(x, 25, 2, 4 - lift, i < 2 ? fur : fur_shade);
    }
    pen.ellipse(10, 14, 6, 5, fur);  // head on the left
    pen.rect(5, 17, 10, 2, fur);
    // The flag chooses between pointed ears with a raised tail and drooping ears with a low tail,
    // a muzzle and a nose; body, legs and eyes are shared. In frame 1 the first tail's tip goes up
    // a pixel and the second's goes down.
    if (cat) {
        pen.grid(4, 7, {"F.....F...", "FF...FF...", "FFF.FFF..."}, {{'F', fur}});
        pen.line(24, 19, 27, 13 - frame, fur_shade);
        pen.line(25, 19, 28, 13 - frame, fur);
    } else {
        pen.grid(3, 10, {"ff.........f", "fff.......ff", "fff.......ff", ".f.........f"}, {{'f', fur_shade}});
        pen.line(24, 19, 27, 16 + frame, fur);
        pen.rect(3, 15, 3, 3, fur);
        pen.dot(3, 15, outline);
    }
    pen.rect(7, 13, 2, 2, eye_dark);
    pen.rect(12, 13, 2, 2, eye_dark);
    pen.dot(10, 16, mouth_red);
    rim(pen);
}

void draw_guardian(const Pen& pen, int frame) {
    // A horned beast that sits on a treasure: big, purple, not a person.
    int s = frame == 0 ? 0 : 1;
    // s moves body, horns, eyes and mouth down together while the feet stay on rows 29 and 30, so
    // the beast heaves instead of hopping.
    pen.ellipse(16, 20 + s, 13, 10, cloth_purple);
    pen.ellipse(18, 22 + s, 11, 8, cloth_purple_shade);
    pen.ellipse(15, 19 + s, 11, 8, cloth_purple);
    pen.grid(3, 4 + s, {"CC....................CC", ".CC..................CC.", "..CC................CC..",
                        "..cCC..............CCc..", "...cCC............CCc...", "....ccC..........Ccc...."},
             {{'C', cream}, {'c', cream_shade}});
    pen.ellipse(11, 16 + s, 3, 3, cloth_yellow);
    pen.ellipse(21, 16 + s, 3, 3, cloth_yellow);
    pen.rect(11, 15 + s, 1, 3, black_cloth);
    pen.rect(21, 15 + s, 1, 3, black_cloth);
    pen.grid(9, 22 + s, {"RRRRRRRRRRRRRR", "RcRRcRRRRcRRcR", ".RRRRRRRRRRRR."}, {{'R', cloth_red_shade}, {'c', cream}});
    pen.rect(4, 29, 6, 2, cloth_purple_shade);
    pen.rect(22, 29, 6, 2, cloth_purple_shade);
    rim(pen);
}

void draw_flame_spirit(const Pen& pen, int frame) {
    int s = frame == 0 ? 0 : 1;
    // The second frame is the same picture mirrored. Its eyes are off centre, at columns 6-7 and
    // 15-16 of 24, so mirroring also moves the face a pixel to the right.
    pen.grid(4, 1, {
                       "..........F.............",
                       ".........FF......F......",
                       "....F...FFF.....FF......",
                       "....FF..FYF....FFF......",
                       "...FFF.FFYFF..FFYF..F...",
                       "...FYFFFYYYFFFFYYF.FF...",
                       "..FFYYFYYYYYFFYYYFFFF...",
                       "..FYYYYYYLYYYYYYYYYYF...",
                       ".FFYYYYYLLLYYYYLYYYYFF..",
                       ".FYYYLLLLLLLLLLLLLYYYF..",
                       ".FYYLLLLLLLLLLLLLLLYYF..",
                       "FFYYLLeeLLLLLLLeeLLYYFF.",
                       "FYYLLLeeLLLLLLLeeLLLYYF.",
                       "FYYLLLLLLLLLLLLLLLLLYYF.",
                       "FYYLLLLLLmmmmmLLLLLLYYF.",
                       "FYYYLLLLLLmmmLLLLLLYYYF.",
                       ".FYYYLLLLLLLLLLLLLYYYF..",
                       ".FFYYYYLLLLLLLLLYYYYFF..",
                       "..FFYYYYYYYYYYYYYYYFF...",
                       "...FFFYYYYYYYYYYYFFF....",
                       ".....FFFFFFFFFFFFF......",
                   },
             {{'F', lava}, {'Y', lava_light}, {'L', Rgb{255, 236, 160}}, {'e', Rgb{120, 24, 24}}, {'m', Rgb{160, 48, 24}}},
             s == 1);
    pen.ellipse(16, 27, 9, 3, Rgb{176, 48, 24});
    rim(pen);
}

void draw_ghost(const Pen& pen, int frame) {
    int s = frame == 0 ? 0 : -2;
    // Frame 1 lifts the ghost by two pixels. Each part adds s to its row, and a new part has to do
    // so too or it would be left behind.
    pen.ellipse(16, 13 + s, 10, 10, Rgb{216, 224, 240});
    pen.rect(6, 13 + s, 21, 10, Rgb{216, 224, 240});
    // The ragged hem: discs at columns 8, 13, 18 and 23 with a height radius of 2 and 3 by turns.
    // They slide a pixel sideways with the frame while the body stays in its columns.
    for (int i = 0; i < 4; ++i) pen.ellipse(8 + i * 5 + frame, 24 + s, 2, 2 + (i % 2), Rgb{216, 224, 240});
    pen.rect(20, 8 + s, 6, 16, Rgb{176, 188, 216});
    pen.rect(10, 10 + s, 3, 4, eye_dark);
    pen.rect(18, 10 + s, 3, 4, eye_dark);
    pen.grid(14, 17 + s, {".d.", "ddd", "ddd", ".d."}, {{'d', eye_dark}});
    pen.dot(11, 10 + s, near_white);
    pen.dot(19, 10 + s, near_white);
    rim(pen);
}

// ---------------------------------------------------------------- world-map entrances

void house(const Pen& pen, int x, int y, int w, int h, Rgb roof, Rgb roof_shade, Rgb wall) {
    // The box x, y, w, h is roof above and wall below. An odd row goes to the wall: a height of 13
    // gives 6 rows of roof and 7 of wall.
    int roof_h = h / 2;
    pen.rect(x, y + roof_h, w, h - roof_h, wall);
    pen.rect(x + w - 2, y + roof_h, 2, h - roof_h, darker(wall, 0.2));
    pen.rect(x + w / 2 - 1, y + h - 3, 2, 3, wood_shade);
    for (int r = 0; r < roof_h; ++r) {
        // Rows narrow towards the ridge. For w = 10 and h = 12, roof_h is 6: the top row gets 5 *
        // 5 / 6 - 1 = 3 and is 6 wide. The bottom row would get -1, which max turns into 0, so it
        // is 12 wide and overhangs the wall by a pixel on both sides.
        int inset = std::max(0, (roof_h - 1 - r) * (w / 2) / std::max(1, roof_h) - 1);
        pen.rect(x - 1 + inset, y + r, w + 2 - 2 * inset, 1, roof);
        pen.rect(x + w / 2, y + r, (w + 2 - 2 * inset) / 2 - 1 + (x - 1 + inset) - x + 1, 1, roof_shade);
    }
    pen.rect(x - 1, y + roof_h - 1, w + 2, 1, roof_shade);
}

void draw_town(const Pen& pen, int frame, Rgb roof, Rgb roof_shade, bool spire) {
    pen.rect(2, 26, 28, 4, sand);
    // The two houses at the back come first; the third stands lower and overlaps them.
    house(pen, 3, 6, 10, 12, roof, roof_shade, cream);
    house(pen, 18, 4, 11, 13, roof, roof_shade, cream);
    house(pen, 9, 15, 13, 14, roof, roof_shade, cream);
    if (spire) {
        pen.rect(24, 0, 3, 6, cloth_purple);
        pen.dot(25, 0, frame == 0 ? gold : near_white);
    }
    // The two windows swap colours between the frames, so one of them is lit at any time.
    pen.dot(6, 14, frame == 0 ? window_blue : cloth_yellow);
    pen.dot(21, 12, frame == 0 ? cloth_yellow : window_blue);
    pen.rect(11, 23, 2, 2, window_blue_light);
    pen.rect(18, 23, 2, 2, window_blue_light);
    rim(pen);
}

void draw_cave(const Pen& pen, int frame) {
    (void)frame;
    pen.ellipse(16, 20, 15, 11, rock);
    pen.ellipse(19, 22, 12, 9, rock_shade);
    pen.ellipse(14, 18, 12, 9, rock);
    pen.ellipse(9, 13, 4, 3, rock_light);
    pen.ellipse(22, 11, 3, 2, rock_light);
    // A disc and a rectangle of the same width, 2 * 6 + 1 = 13, join into an arched mouth. The
    // doorways of the castle, tower, fortress and snow mountain are made the same way with smaller
    // radii.
    pen.ellipse(16, 25, 6, 6, Rgb{24, 20, 28});
    pen.rect(10, 25, 13, 6, Rgb{24, 20, 28});
    pen.rect(1, 30, 30, 1, rock_shade);
    rim(pen);
}

void castle_tower(const Pen& pen, int x, int y, int h, Rgb wall, Rgb wall_shade, Rgb roof, Rgb roof_shade) {
    pen.rect(x, y, 6, h, wall);
    pen.rect(x + 4, y, 2, h, wall_shade);
    // The cone is 8 wide and 6 high and sits on top of the wall, so y must be at least 6 to keep
    // it inside the frame. The castle's middle tower uses exactly that.
    pen.grid(x - 1, y - 6, {"...R....", "..RRr...", "..RRr...", ".RRRrr..", ".RRRrr..", "RRRRrrr."},
             {{'R', roof}, {'r', roof_shade}});
    pen.dot(x + 2, y + 3, window_blue);
}

// Serves two castles in different colours. The window colour is an argument, so a caller can make
// it depend on the frame; in here the frame moves the flag alone.
void draw_castle(const Pen& pen, int frame, Rgb wall, Rgb wall_shade, Rgb roof, Rgb roof_shade, Rgb window) {
    pen.rect(5, 14, 22, 16, wall);
    pen.rect(22, 14, 5, 16, wall_shade);
    for (int x = 5; x < 27; x += 3) pen.rect(x, 12, 2, 2, wall);
    castle_tower(pen, 2, 12, 18, wall, wall_shade, roof, roof_shade);
    castle_tower(pen, 24, 12, 18, wall, wall_shade, roof, roof_shade);
    // Its ten rows end at row 15, over the first two rows of the wall, so the tower seems to rise
    // from the main building.
    castle_tower(pen, 13, 6, 10, wall, wall_shade, roof, roof_shade);
    pen.rect(16, 0, 1, 4, wood_shade);  // the flag flaps
    // The short row of the flag changes from the lower to the upper one. The vector type is
    // written out because a bare brace list cannot be an operand of the conditional operator.
    pen.grid(17, 0, frame == 0 ? std::vector<std::string>{"FFF", "FF."} : std::vector<std::string>{"FF.", "FFF"},
             {{'F', cloth_red}});
    pen.ellipse(16, 25, 3, 3, Rgb{40, 32, 40});
    pen.rect(13, 25, 7, 5, Rgb{40, 32, 40});
    pen.rect(9, 18, 2, 3, window);
    pen.rect(21, 18, 2, 3, window);
    rim(pen);
}

void draw_tower(const Pen& pen, int frame) {
    pen.rect(10, 6, 12, 24, stone);
    pen.rect(18, 6, 4, 24, stone_shade);
    for (int x = 9; x < 23; x += 3) pen.rect(x, 3, 2, 3, stone);
    pen.rect(9, 5, 14, 2, stone);
    // Joints between the stones on every fourth row. The windows come later and cover the ones
    // they meet.
    for (int y = 10; y < 28; y += 4) pen.rect(10, y, 12, 1, stone_shade);
    pen.rect(14, 9, 3, 4, frame == 0 ? window_blue : cloth_yellow);
    pen.rect(14, 17, 3, 4, window_blue);
    pen.ellipse(16, 26, 2, 2, Rgb{40, 32, 40});
    pen.rect(14, 26, 5, 4, Rgb{40, 32, 40});
    pen.rect(7, 29, 18, 2, stone_shade);
    rim(pen);
}

void draw_fortress(const Pen& pen, int frame) {
    pen.rect(2, 14, 28, 16, rock);
    pen.rect(24, 14, 6, 16, rock_shade);
    for (int x = 2; x < 30; x += 4) pen.rect(x, 11, 3, 3, rock);
    pen.rect(9, 7, 14, 8, rock);
    pen.rect(19, 7, 4, 8, rock_shade);
    for (int x = 9; x < 23; x += 4) pen.rect(x, 4, 3, 3, rock);
    for (int y = 18; y < 30; y += 4) pen.rect(2, y, 28, 1, rock_shade);
    pen.ellipse(16, 23, 4, 4, Rgb{40, 32, 40});
    pen.rect(12, 23, 9, 7, Rgb{40, 32, 40});
    // Bars at columns 13, 15, 17 and 19 over the dark arch, with one dark column left between
    // neighbours.
    for (int x = 13; x < 21; x += 2) pen.rect(x, 22, 1, 8, metal_shade);  // the portcullis
    pen.rect(14, 10, 4, 2, frame == 0 ? lava : lava_light);
    rim(pen);
}

// A mountain as rows that widen downwards: lit on the left, shaded on the right.
void peak(const Pen& pen, int cx, int top, int base, int half_width, Rgb lit, Rgb shaded) {
    for (int y = top; y <= base; ++y) {
        // Grows in a straight line from 0 at top to half_width at base. The volcano has top 6,
        // base 30 and half_width 15, so row 18 gives 12 * 15 / 24 = 7: lit columns 9 to 16, shaded
        // 17 to 23. max prevents a division by zero when top equals base.
        int half = (y - top) * half_width / std::max(1, base - top);
        // The lit half includes the centre column, so a row is 2 * half + 1 pixels wide and the
        // summit is a single pixel.
        pen.rect(cx - half, y, half + 1, 1, lit);
        pen.rect(cx + 1, y, half, 1, shaded);
    }
}

void draw_volcano(const Pen& pen, int frame) {
    peak(pen, 16, 6, 30, 15, rock, rock_shade);
    // A flat rectangle over the pointed summit gives the mountain a crater's rim, with the lava
    // laid on its upper row.
    pen.rect(12, 6, 9, 2, rock_shade);
    pen.rect(13, 6, 7, 1, lava);
    // y * 3 / 5 changes between even and odd every row or two, so the stream wavers between
    // columns 15 and 16, and from row 15 on between 14 and 15.
    for (int y = 8; y < 20; ++y) pen.dot(15 + (y * 3 / 5) % 2 - (y > 14 ? 1 : 0), y, lava);  // a lava run
    pen.dot(16, 8, lava_light);
    rim(pen);
    int s = frame == 0 ? 0 : 1;  // smoke drifts up from the crater
    // Drawn after the rim, so the smoke has no hard edge.
    pen.ellipse(14 + s, 3 - s, 2, 1, stone);
    pen.ellipse(18 - s, 1, 2, 1, stone_shade);
}

void draw_snow_mountain(const Pen& pen, int frame) {
    peak(pen, 16, 2, 30, 15, rock, rock_shade);
    // It shares the summit with the rock but widens by 6 pixels in 10 rows against 15 in 28, so
    // the snow is never narrower than the rock under it.
    peak(pen, 16, 2, 12, 6, snow, snow_shade);
    // Breaks up the lower edge of the snow with tips of one and two rows by turns, as x is even or
    // odd.
    for (int x = 10; x <= 22; x += 3) pen.rect(x, 12, 2, 1 + (x % 2), x < 16 ? snow : snow_shade);
    pen.ellipse(16, 26, 3, 3, Rgb{24, 20, 28});
    pen.rect(13, 26, 7, 5, Rgb{24, 20, 28});
    rim(pen);
    if (frame == 1) pen.dot(12, 6, near_white);
}

void draw_hut(const Pen& pen, int frame) {
    // The old master's house up the mountain: a cabin with snow on its roof.
    peak(pen, 16, 10, 28, 14, rock_light, rock);
    pen.rect(8, 18, 16, 10, wood);
    pen.rect(20, 18, 4, 10, wood_shade);
    for (int y = 20; y < 28; y += 2) pen.rect(8, y, 16, 1, wood_shade);
    pen.grid(5, 10, {"........SS........", "......SSSSSS......", "....SSSSSSSSss....", "..SSSSSSSSSSssss..",
                     "SSSSSSSSSSSSssssss", "wwwwwwwwwwwwwwwwww"},
             {{'S', snow}, {'s', snow_shade}, {'w', wood_shade}});
    pen.rect(14, 23, 4, 5, Rgb{64, 40, 32});
    pen.rect(10, 20, 2, 2, frame == 0 ? cloth_yellow : lava_light);
    pen.rect(21, 6, 2, 5, brick);
    // Comes before the rim, so this smoke gets an outline, unlike the volcano's.
    pen.ellipse(22 + frame, 3 - frame, 2, 1, stone);
    rim(pen);
}

// ---------------------------------------------------------------- the sheets

using Draw = std::function<void(const Pen&, int frame)>;

// Wraps a description as a Draw. p and extra are copied into the closure, which is needed because
// it runs after the local descriptions in sprites() are gone.
Draw person(Person p, std::function<void(const Pen&, const Frame&)> extra = {}) {
    return [p, extra](const Pen& pen, int frame) { draw_person(pen, frame, p, extra); };
}

struct Sprite {
    // 0 to 34 go on the first sheet and 35 to 69 on the second. The cell follows from this number
    // and not from the order of the table, and two entries with one number would be painted over
    // each other.
    int number;
    Draw draw;
};

// Describes the townspeople first, then lists what each number shows. The table starts at 1, so
// cell 0 of CHAR001 is left undrawn. A number is also a place on a sheet, so renumbering an entry
// moves its picture.
std::vector<Sprite> sprites() {
    // What is not named keeps the defaults of Person: a tunic, short hair, a bare head and empty
    // hands.
    Person townsman{.hair = hair_brown, .hair_shade = darker(hair_brown), .cloth = cloth_green, .cloth_shade = cloth_green_shade};
    Person townswoman{.hair = hair_brown, .hair_shade = darker(hair_brown), .cloth = cloth_blue, .cloth_shade = cloth_blue_shade,
                      .trim = cloth_blue_shade, .hair_style = Hair::long_straight, .eyes = Eyes::lashes, .body = Body::dress};
    // The brows take the beard's grey, and the bald style leaves hair of the same grey round the
    // ears. The cane makes the robe's right sleeve hold still.
    Person old_man{.hair = hair_grey, .hair_shade = darker(hair_grey), .cloth = brown, .cloth_shade = brown_shade,
                   .trim = wood_shade, .beard = hair_grey, .hair_style = Hair::bald, .eyes = Eyes::closed,
                   .facial = Facial::beard, .body = Body::robe, .held = Held::cane, .brows = true};
    // child goes through frame_of, which puts the head four rows lower and halves the torso; the
    // dress then has a skirt of four rows.
    Person girl{.hair = hair_brown, .hair_shade = darker(hair_brown), .cloth = cloth_yellow, .cloth_shade = cloth_yellow_shade,
                .trim = cloth_red, .hair_style = Hair::pigtails, .eyes = Eyes::lashes, .body = Body::dress, .child = true};
    Person old_woman{.hair = hair_grey, .hair_shade = darker(hair_grey), .cloth = cloth_purple, .cloth_shade = cloth_purple_shade,
                     .trim = cloth_purple_shade, .hair_style = Hair::bun, .eyes = Eyes::closed, .body = Body::dress,
                     .held = Held::cane};
    Person boy{.hair = hair_black, .hair_shade = darker(hair_black, 0.2), .cloth = cloth_red, .cloth_shade = cloth_red_shade,
               .lower = cloth_blue, .lower_shade = cloth_blue_shade, .hat = cloth_blue, .hat_shade = cloth_blue_shade,
               .hair_style = Hair::short_neat, .hat_style = Hat::cap, .child = true};
    Person alsia{.hair = hair_brown, .hair_shade = darker(hair_brown), .cloth = cloth_green, .cloth_shade = cloth_green_shade,
                 .trim = cloth_green_shade, .hair_style = Hair::bun, .eyes = Eyes::lashes, .body = Body::dress, .apron = true};
    Person young_woman{.hair = hair_red, .hair_shade = darker(hair_red), .cloth = cloth_green,
                       .cloth_shade = cloth_green_shade, .trim = cloth_green_shade, .hair_style = Hair::long_straight,
                       .eyes = Eyes::lashes, .body = Body::dress};
    Person farmer{.skin = skin_tan, .skin_shade = skin_tan_shade, .hair = hair_brown, .hair_shade = darker(hair_brown),
                  .cloth = cloth_blue, .cloth_shade = cloth_blue_shade, .lower = cloth_blue_shade, .lower_shade = navy_shade,
                  .hair_style = Hair::short_neat, .hat_style = Hat::straw};
    // ermine is read in the robe part of draw_body alone, so it has an effect only together with
    // Body::robe.
    Person king{.hair = hair_grey, .hair_shade = darker(hair_grey), .cloth = cloth_red, .cloth_shade = cloth_red_shade,
                .trim = gold, .beard = hair_grey, .hair_style = Hair::short_neat, .hat_style = Hat::crown,
                .facial = Facial::beard, .body = Body::robe, .ermine = true};
    Person queen{.hair = hair_blond, .hair_shade = darker(hair_blond, 0.25), .cloth = cloth_purple,
                 .cloth_shade = cloth_purple_shade, .trim = gold, .hair_style = Hair::long_straight, .hat_style = Hat::tiara,
                 .eyes = Eyes::lashes, .body = Body::robe, .ermine = true};
    // Hair::none, because the helmet covers the top and sides of the head. cloth becomes the
    // tabard, and hat is left unset since the plain helmet takes no colour from it.
    Person guard{.cloth = cloth_blue, .cloth_shade = cloth_blue_shade, .lower = navy, .lower_shade = navy_shade,
                 .hair_style = Hair::none, .hat_style = Hat::helmet, .body = Body::armour, .held = Held::spear};
    // Here hat matters, as it colours the plume. The sword hangs at the hip, so both arms swing,
    // while the guard's right one holds the spear.
    Person soldier{.cloth = cloth_red, .cloth_shade = cloth_red_shade, .lower = brown, .lower_shade = brown_shade,
                   .hat = cloth_red, .hat_shade = cloth_red_shade, .hair_style = Hair::none, .hat_style = Hat::plume_helmet,
                   .body = Body::armour, .held = Held::sword};
    // The apron leaves a column of tunic on each side and the sleeves, so the orange still shows.
    Person shopkeeper{.hair = hair_brown, .hair_shade = darker(hair_brown), .cloth = orange, .cloth_shade = orange_shade,
                      .lower = brown, .lower_shade = brown_shade, .hat = teal, .hat_shade = teal_shade, .beard = hair_brown,
                      .hair_style = Hair::short_neat, .hat_style = Hat::bandana, .facial = Facial::mustache, .apron = true};
    // The hood repeats the robe's two colours, so both read as one garment.
    Person sage{.cloth = Rgb{96, 112, 160}, .cloth_shade = Rgb{64, 76, 120}, .trim = gold, .hat = Rgb{96, 112, 160},
                .hat_shade = Rgb{64, 76, 120}, .beard = hair_white, .hair_style = Hair::none, .hat_style = Hat::hood,
                .eyes = Eyes::closed, .facial = Facial::long_beard, .body = Body::robe, .held = Held::staff, .brows = true};
    Person magician{.hair = hair_black, .hair_shade = darker(hair_black, 0.2), .cloth = cloth_purple,
                    .cloth_shade = cloth_purple_shade, .trim = gold, .hat = cloth_purple, .hat_shade = cloth_purple_shade,
                    .hair_style = Hair::short_neat, .hat_style = Hat::wizard, .body = Body::robe, .held = Held::wand};
    Person priestess{.hair = hair_brown, .cloth = cream, .cloth_shade = cream_shade, .trim = gold, .hat = navy,
                     .hat_shade = navy_shade, .hair_style = Hair::none, .hat_style = Hat::veil,
                     .eyes = Eyes::lashes, .body = Body::robe};
    auto chains = [](const Pen& pen, const Frame& f) {
        // Alternating light and dark pixels read as links. Columns 9 to 22 take in the width of
        // the arms too, one row below the belt.
        for (int x = 9; x <= 22; ++x) pen.dot(x, f.waist + 1, x % 2 ? metal : metal_shade);
    };
    Person captive{.hair = hair_brown, .hair_shade = darker(hair_brown), .cloth = grey_cloth, .cloth_shade = grey_cloth_shade,
                   .lower = grey_cloth_shade, .lower_shade = darker(grey_cloth_shade), .trim = grey_cloth_shade,
                   .hair_style = Hair::spiky, .eyes = Eyes::closed, .body = Body::rags};
    Person adventurer{.skin = skin_tan, .skin_shade = skin_tan_shade, .hair = hair_black, .hair_shade = darker(hair_black, 0.2),
                      .cloth = brown, .cloth_shade = brown_shade, .lower = cloth_green_shade, .lower_shade = tree_shade,
                      .hat = cloth_green, .hat_shade = cloth_green_shade, .hair_style = Hair::short_neat,
                      .hat_style = Hat::bandana, .held = Held::sword};
    Person innkeeper{.hair = hair_red, .hair_shade = darker(hair_red), .cloth = teal, .cloth_shade = teal_shade,
                     .trim = teal_shade, .hat = cloth_red, .hat_shade = cloth_red_shade, .hair_style = Hair::bob,
                     .hat_style = Hat::bandana, .eyes = Eyes::lashes, .body = Body::dress, .apron = true};
    // Hair::none leaves the bare head from draw_head. Hair::bald would add the patches of hair
    // round the ears.
    Person monk{.skin = skin_tan, .skin_shade = skin_tan_shade, .hair = skin_tan_shade, .hair_shade = skin_tan_shade,
                .cloth = orange, .cloth_shade = orange_shade, .trim = cloth_red_shade, .hair_style = Hair::none,
                .eyes = Eyes::closed, .body = Body::robe};
    Person scholar{.hair = hair_white, .hair_shade = hair_grey, .cloth = cloth_green, .cloth_shade = cloth_green_shade,
                   .trim = gold, .beard = hair_white, .hair_style = Hair::short_neat, .facial = Facial::beard,
                   .body = Body::robe, .brows = true};
    // A cream headband over the bob makes the maid's cap; it is the picture win() wears in red,
    // loose ends included.
    Person maid{.hair = hair_brown, .hair_shade = darker(hair_brown), .cloth = black_cloth, .cloth_shade = black_cloth_shade,
                .trim = black_cloth_shade, .hat = cream, .hat_shade = cream_shade, .hair_style = Hair::bob,
                .hat_style = Hat::headband, .eyes = Eyes::lashes, .body = Body::dress, .apron = true};
    Person minister{.hair = hair_black, .hair_shade = darker(hair_black, 0.2), .cloth = teal, .cloth_shade = teal_shade,
                    .trim = gold, .beard = hair_black, .hair_style = Hair::short_neat, .facial = Facial::mustache,
                    .body = Body::robe};
    // Shares the hair picture of hero() and is told apart by its colour.
    Person young_man{.hair = hair_blond, .hair_shade = darker(hair_blond, 0.25), .cloth = cloth_red,
                     .cloth_shade = cloth_red_shade, .lower = navy, .lower_shade = navy_shade, .hair_style = Hair::spiky};
    Person woman_bob{.hair = hair_black, .hair_shade = darker(hair_black, 0.2), .cloth = orange, .cloth_shade = orange_shade,
                     .trim = orange_shade, .hair_style = Hair::bob, .eyes = Eyes::lashes, .body = Body::dress};
    Person traveller{.skin = skin_tan, .skin_shade = skin_tan_shade, .cloth = cloth_yellow, .cloth_shade = cloth_yellow_shade,
                     .lower = cloth_red, .lower_shade = cloth_red_shade, .trim = cloth_red_shade, .hat = cream,
                     .hat_shade = cream_shade, .beard = hair_black, .hair_style = Hair::none, .hat_style = Hat::turban,
                     .facial = Facial::beard, .body = Body::tunic};
    // A copy with one field changed. Dazed eyes also bring the hanging mouth, which shows under
    // the moustache; the bandage is added in the table.
    Person dazed_rozal = rozal();
    dazed_rozal.eyes = Eyes::dazed;

    return {
        {1, person(hero())},
        {2, person(melena())},
        {3, person(win())},
        {4, [](const Pen& pen, int frame) {
             // Not wrapped by person(): twinkle has to follow draw_person, after the rim, and
             // needs the frame number, which an extra is not given.
             draw_person(pen, frame, hermit());
             twinkle(pen, frame);
         }},
        {5, person(god(), laurel)},
        {6, person(slayer(), sword_in_head)},
        {7, person(townsman)},
        {8, person(townswoman)},
        {9, person(rozal())},
        {10, person(old_man)},
        {11, person(girl)},
        {12, person(old_woman)},
        {13, person(boy)},
        {14, person(alsia)},
        {15, person(young_woman)},
        {16, person(farmer)},
        {17, person(king)},
        {18, person(queen)},
        {19, person(guard)},
        {20, person(soldier)},
        {21, person(shopkeeper)},
        {22, person(sage)},
        {23, person(magician)},
        {24, person(priestess)},
        {25, draw_exit_sign},
        {26, [](const Pen& pen, int frame) { draw_chest(pen, frame, false); }},
        {27, [](const Pen& pen, int frame) { draw_chest(pen, frame, true); }},
        {28, draw_grave},
        {29, draw_tiger_balls},
        {30, draw_guardian},
        {31, person(captive, chains)},
        {32, person(adventurer)},
        {33, draw_boulder},
        {34, draw_barrier},
        {35, person(shadow_of(hero()))},
        {36, person(shadow_of(melena()))},
        {37, person(shadow_of(win()))},
        {38, person(shadow_of(hermit()))},
        {39, [](const Pen& pen, int frame) { draw_town(pen, frame, cloth_red, cloth_red_shade, false); }},
        {40, draw_cave},
        {41, [](const Pen& pen, int frame) { draw_castle(pen, frame, stone, stone_shade, cloth_blue, cloth_blue_shade, window_blue); }},
        {42, draw_tower},
        {43, draw_gate},
        {44, person(innkeeper)},
        {45, draw_fortress},
        {46, draw_save_point},
        {47, person(slayer())},
        {48, draw_hut},
        {49, draw_volcano},
        {50, [](const Pen& pen, int frame) {
             // The window colour is worked out from the frame here, since draw_castle paints
             // whatever it is handed; that makes these windows flicker like fire.
             draw_castle(pen, frame, Rgb{88, 72, 104}, Rgb{60, 48, 76}, cloth_purple_shade, Rgb{56, 28, 80},
                         frame == 0 ? lava : lava_light);
         }},
        {51, draw_snow_mountain},
        {52, [](const Pen& pen, int frame) { draw_town(pen, frame, cloth_purple, cloth_purple_shade, true); }},
        {53, person(dazed_rozal, bandage)},
        {54, person(monk)},
        {55, person(scholar)},
        {56, person(maid)},
        {57, person(minister)},
        {58, [](const Pen& pen, int frame) { draw_animal(pen, frame, Rgb{200, 152, 96}, Rgb{152, 104, 64}, false); }},
        {59, [](const Pen& pen, int frame) { draw_animal(pen, frame, grey_cloth, grey_cloth_shade, true); }},
        {60, draw_sign_board},
        {61, draw_sparkle},
        {62, draw_brazier},
        {63, draw_bed},
        {64, draw_coin_bag},
        {65, draw_flame_spirit},
        {66, draw_ghost},
        {67, person(young_man)},
        {68, person(woman_bob)},
        {69, person(traveller)},
    };
}

}  // namespace

// Paints all sprites on two sheets, each in its own cell and both frames side by side, and saves
// them in the folder run_generator hands over.
int main(int argc, char** argv) {
    return run_generator(argc, argv, [](const std::string& folder) {
        // Five cells of 64 across and seven of 32 down take 320 x 224, so the last 16 rows of a
        // sheet stay unused.
        Canvas first(320, 240), second(320, 240);
        for (const Sprite& s : sprites()) {
            Canvas& sheet = s.number < 35 ? first : second;
            // Number 41 goes to the second sheet as cell 6, which is column 1, row 1. Its frames
            // start at (64, 32) and (96, 32).
            int cell = s.number % 35;
            for (int frame = 0; frame < 2; ++frame)
                s.draw(Pen{sheet, 64 * (cell % 5) + 32 * frame, 32 * (cell / 5)}, frame);
        }
        save_sheet(folder, "CHAR001", first, true);
        save_sheet(folder, "CHAR002", second, true);
    });
}
