// The bust; see bust.h.
#include "art/faces/bust.h"

#include "art/colour.h"
#include "art/palette.h"

#include <string>
#include <vector>

namespace face_art {

namespace {

// Paints the clothes in layers, each shape covering the one before, so within a case the garment
// or bare skin comes first and trim, straps and buttons follow. The shapes are centred on x = 50,
// not on the head's centre, and most trims have fixed coordinates that don't move with the
// shoulder width.
void draw_torso(Pen& pen, const Look& look) {
    double s = look.shoulders;
    // Half-width s sets the outline: with shoulders of 30 the base runs from x 20 to 80, narrowing
    // to 36.5 to 63.5 at the neck line, y 93.
    Region torso = polygon({{50 - s, 121}, {50 - s + 1, 108}, {50 - s + 8, 99}, {50 - s * 0.45, 93}, {50 + s * 0.45, 93},
                            {50 + s - 8, 99}, {50 + s - 1, 108}, {50 + s, 121}});
    Light cloth_light{4, 0, 0, 3};
    const Ramp& c = look.cloth;
    const Ramp& t = look.trim;
    switch (look.clothes) {
    case Clothes::None: return;
    case Clothes::Tunic:  // the hero's travelling tunic, a leather strap and one shoulder guard
        pen.tone(torso, c, cloth_light);
        pen.tone(polygon({{41, 92}, {59, 92}, {50, 106}}), look.skin);
        pen.tone(polygon({{38, 91}, {42, 91}, {50, 104}, {58, 91}, {62, 91}, {50, 110}}), t);
        pen.tone(polygon({{62, 94}, {69, 96}, {38, 121}, {29, 121}}), tones(palette::wood, palette::wood_shade));
        // The guard is placed from the torso's left edge, so it follows the shoulder width; the
        // box cuts its lower part flat at y 108, where the full ellipse would reach 113.
        pen.tone(ellipse(50 - s + 14, 103, 14, 10) & box(0, 0, 100, 108), tones(palette::metal, palette::metal_shade),
                 {3, 2, 2, 2});
        break;
    case Clothes::Robe:  // the hermit's wide robe crossed at the chest, its collar wide enough to show past his beard
        pen.tone(torso, c, cloth_light);
        pen.tone(polygon({{24, 96}, {34, 92}, {60, 121}, {47, 121}}), t, {2, 0, 0, 0});
        pen.tone(polygon({{76, 96}, {66, 92}, {50, 112}, {54, 117}}), t, {2, 0, 0, 0});
        break;
    case Clothes::Dress:  // a house dress with a round pale collar
        pen.tone(torso, c, cloth_light);
        pen.tone(ellipse(41, 96, 10, 6), t, {2, 2, 0, 0});
        pen.tone(ellipse(59, 96, 10, 6), t, {2, 2, 0, 0});
        pen.tone(polygon({{44, 90}, {56, 90}, {50, 97}}), look.skin);
        pen.tone(ellipse(50, 99, 2, 2), tones(palette::cloth_red, palette::cloth_red_shade));
        break;
    case Clothes::Vest:  // shirt and an open vest
        // The roles swap here: trim colours the shirt over the whole torso, and cloth colours the
        // two vest panels laid on top, leaving a gap that narrows towards the bottom.
        pen.tone(torso, t, cloth_light);
        pen.tone(polygon({{42, 92}, {58, 92}, {50, 102}}), look.skin);
        pen.tone(torso & polygon({{0, 90}, {42, 90}, {46, 121}, {0, 121}}), c, cloth_light);
        pen.tone(torso & polygon({{58, 90}, {100, 90}, {100, 121}, {54, 121}}), c, cloth_light);
        pen.fill(ellipse(50, 108, 1.5, 1.5), t.dark);
        pen.fill(ellipse(50, 116, 1.5, 1.5), t.dark);
        break;
    case Clothes::Toga:  // one bare shoulder and a gold-edged drape
        pen.tone(torso, look.skin, cloth_light);
        pen.tone(torso & polygon({{0, 121}, {0, 96}, {28, 90}, {44, 92}, {82, 121}}), c, cloth_light);
        pen.tone(polygon({{30, 92}, {40, 91}, {84, 121}, {74, 121}}), t, {2, 1, 0, 0});
        pen.tone(ellipse(34, 96, 4, 4), t, {2, 2, 1, 1});
        break;
    case Clothes::TigerVest:  // a tiger-striped vest over a bare chest
        pen.tone(torso, look.skin, cloth_light);
        pen.tone(torso - polygon({{40, 90}, {60, 90}, {54, 121}, {46, 121}}), c, cloth_light);
        for (int i = 0; i < 4; ++i) {  // tapering stripes from the sides in
            // Rows start at y 99, 105, 111 and 117, with reaches of 28, 20, 28 and 20. Stripes
            // begin at x = 0, outside the body, so the torso mask below is what trims them to its
            // edge.
            double y = 99 + i * 6, reach = i % 2 ? 20 : 28;
            Region stripe = polygon({{0, y}, {reach * 0.6, y + 1}, {reach, y + 3.5}, {reach * 0.5, y + 3}, {0, y + 4}});
            pen.fill(torso & (stripe | mirrored(stripe)), outline);
        }
        pen.line(45, 100, 50, 103, look.skin.dark);
        pen.line(55, 100, 50, 103, look.skin.dark);
        break;
    case Clothes::Shirt:  // a plain shirt with a round neck
        pen.tone(torso, c, cloth_light);
        // Taking the smaller, higher ellipse out leaves a ring, and the box drops its top, so only
        // a crescent 3 units thick at the middle remains.
        pen.tone((ellipse(50, 93, 10, 5) - ellipse(50, 92, 7.5, 3)) & box(0, 92, 100, 100), t, {1, 1, 0, 0});
        break;
    }
}

// The slope of the brows carries the expression. Offsets are subtracted from y, so a larger one
// sits higher: Angry, with inner 1 and outer 8, drops steeply towards the nose.
void draw_brows(Pen& pen, const Look& look) {
    const Head& h = look.head;
    double inner = 0, outer = 0;  // heights of the inner and outer ends above the eyes
    switch (look.brows) {
    case Brows::Calm: inner = 5, outer = 6; break;
    case Brows::Determined: inner = 3, outer = 7; break;
    case Brows::Angry: inner = 1, outer = 8; break;
    case Brows::Worried: inner = 8, outer = 5; break;
    case Brows::Raised: inner = 9, outer = 10; break;
    case Brows::Hidden: return;
    }
    // Must match the row where draw_eyes starts its sprites, or the brows drift from the eyes.
    double eye_top = h.cy + 4;
    for (int side : {-1, 1}) {
        Point a{h.cx + side * 4.5, eye_top - inner}, b{h.cx + side * 15.5, eye_top - outer};
        pen.fill(stroke(a, b, 1.1), look.brow_colour);
    }
}

void draw_eyes(Pen& pen, const Look& look) {
    const Head& h = look.head;
    const auto& rows = eye_rows(look.eyes);
    int w = int(rows[0].size());
    int y = int(h.cy) + 4;
    // The eyes leave a ten-pixel gap around the centre: with cx 50 and rows 12 wide, the left one
    // starts at 33 and the right at 55. The width comes from the first row, so the art must have
    // at least one.
    int left = int(h.cx) - 5 - w, right = int(h.cx) + 5;
    auto draw = [&](int x, const std::vector<std::string>& r, bool mirror) {
        pen.sprite(x, y, r,
                   {{'o', outline}, {'w', near_white}, {'d', look.iris.dark}, {'i', look.iris.mid},
                    {'l', look.iris.light}, {'p', mix(look.iris.dark, outline, 0.6)}, {'h', near_white}},
                   mirror);
    };
    draw(left, rows, false);
    // A wink changes only the right eye; the left keeps the rows chosen above.
    if (look.eyes == Eyes::Wink) draw(right, eye_happy, true);
    else draw(right, rows, true);
}

void draw_face_details(Pen& pen, const Look& look) {
    const Head& h = look.head;
    int cx = int(h.cx);
    if (look.blush) {
        pen.fill(ellipse(h.cx - 14, h.cy + 18, 4, 1.6), mix(look.skin.mid, blush, 0.6));
        pen.fill(ellipse(h.cx + 14, h.cy + 18, 4, 1.6), mix(look.skin.mid, blush, 0.6));
    }
    draw_brows(pen, look);
    draw_eyes(pen, look);
    pen.set(cx + 1, int(h.cy) + 19, look.skin.dark);  // the nose is only its shadow
    pen.set(cx + 1, int(h.cy) + 20, look.skin.dark);
    pen.set(cx, int(h.cy) + 20, look.skin.dark);
    const auto& mouth = mouth_rows(look.mouth);
    // Integer halving centres the mouth: 9 columns start 4 left of cx, while an even width of 8
    // sits half a pixel to the left.
    pen.sprite(cx - int(mouth[0].size()) / 2, int(h.cy) + 24, mouth,
               {{'o', outline}, {'m', mouth_inside}, {'t', tongue}, {'w', near_white}});
}

void draw_hair_back(Pen& pen, const Look& look) { pen.tone(look.hair.back, look.hair.colour, {3, 3, 0, 0}); }

// Needs the face already painted, since it shades it. The fringe cuts hair away only inside the
// face, so hair beside it still hangs down; locks are added after the cut and may cross the face.
void draw_hair_front(Pen& pen, const Look& look, const Region& face) {
    const Hair& hair = look.hair;
    Region front = hair.fringe.empty() ? hair.mass | hair.locks : (hair.mass - (face & below(hair.fringe))) | hair.locks;
    // Painted before the hair, which then covers all but the sliver showing past its edge.
    pen.fill(face & shifted(front, 1, 3), look.skin.dark);  // the bangs shade the forehead
    pen.tone(front, hair.colour, {3, 3, 0, 0});
    // Keeps only points whose diagonal neighbours two steps away both ways are also hair, holding
    // the shine off the edges.
    Region inner = front & shifted(front, 2, 2) & shifted(front, -2, -2);
    // Partings between the bangs: a shade stroke up from each high point of the fringe.
    const auto& f = hair.fringe;
    // Writing i + 1 < size also copes with an empty fringe, where size() - 1 would wrap around.
    // End points are skipped for want of two neighbours, and a flat top gets no parting because
    // both comparisons are strict.
    for (size_t i = 1; i + 1 < f.size(); ++i)
        if (f[i].y < f[i - 1].y && f[i].y < f[i + 1].y) {
            // Partings lean away from the middle: a point at (60, 40) gives a top at (62, 32).
            Point top{f[i].x + (f[i].x - 50) * 0.2, f[i].y - 8};
            pen.fill(stroke({f[i].x, f[i].y - 1}, top, 0.6) & front, hair.colour.dark);
        }
    if (hair.shine) {
        const Head& h = look.head;
        // The difference of two offset ellipses is an arc about 5 units thick at the crown,
        // thinning towards the sides.
        Region band = (ellipse(h.cx - 2, h.cy - 4, h.rx + 1, h.ry - 2) - ellipse(h.cx - 2, h.cy - 1, h.rx - 2, h.ry - 4)) &
                      box(0, 0, 100, h.cy - 6);
        // Breaks the arc into dashes: x 0 to 5 is kept, 6 to 8 is left out, and so on every 9
        // columns.
        Region broken = [](int x, int) { return (x / 3) % 3 != 2; };
        pen.fill(band & broken & inner, hair.colour.light);
    }
}

}  // namespace

// Joins an ellipse for the skull to a polygon for the jaw. The jaw factor moves only the cheek and
// chin corners: with rx 20, a jaw of 0.8 puts the cheeks 13.5 from the centre instead of 17.5.
// Being a union, a small jaw never cuts into the ellipse.
Region face_region(const Head& h) {
    double w = h.rx * h.jaw;
    return ellipse(h.cx, h.cy, h.rx, h.ry) |
           polygon({{h.cx - h.rx + 0.5, h.cy + 2},
                    {h.cx - w + 2.5, h.cy + 19},
                    {h.cx - 9 * h.jaw, h.chin - 3},
                    {h.cx, h.chin},
                    {h.cx + 9 * h.jaw, h.chin - 3},
                    {h.cx + w - 2.5, h.cy + 19},
                    {h.cx + h.rx - 0.5, h.cy + 2}});
}

void draw_bust(Pen& pen, const Look& look) {
    const Head& h = look.head;
    Region face = face_region(h);
    draw_hair_back(pen, look);
    // The back of the clothes rises behind the neck to the jaw, so no gap beside the neck lets the field show through.
    double jaw = h.rx * h.jaw - 3, s = look.shoulders;
    if (look.clothes != Clothes::None)
        pen.tone(polygon({{h.cx - jaw, h.cy + 17}, {h.cx + jaw, h.cy + 17}, {50 + s - 8, 99}, {50 - s + 8, 99}}),
                 tones(look.cloth.dark));
    Region neck = box(h.cx - 7, h.cy + 16, h.cx + 7, 98);
    pen.tone(neck, look.skin);
    pen.fill(neck & shifted(face, 1, 5), look.skin.dark);
    draw_torso(pen, look);
    for (int side : {-1, 1}) pen.tone(ellipse(h.cx + side * (h.rx - 0.5), h.cy + 11, 3.5, 5.5), look.skin, {side, 1, 0, 0});
    pen.tone(face, look.skin, {4, 1, 0, 0});
    draw_face_details(pen, look);
    draw_hair_front(pen, look, face);
}

}  // namespace face_art
