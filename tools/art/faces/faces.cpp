// The faces, one function each; see faces.h.
#include "art/faces/faces.h"

#include "art/colour.h"
#include "art/faces/cast.h"
#include "art/faces/extras.h"
#include "art/faces/hair_styles.h"
#include "art/palette.h"

#include <cmath>
#include <utility>
#include <vector>

namespace face_art {

namespace {

// Shared base of the father's faces: it takes his Look from father(), swaps in the given
// expression and draws the bust. The moustache has to come after draw_bust to lie over the mouth,
// and callers add veins, sweat, tears or the knife on top afterwards.
void face_father(Pen& pen, Eyes eyes, Brows brows, Mouth mouth) {
    Look l = father();
    l.eyes = eyes;
    l.brows = brows;
    l.mouth = mouth;
    draw_bust(pen, l);
    // His big moustache sits over the top lip.
    Region moustache = polygon({{50, 71}, {44, 70}, {36, 73}, {33, 78}, {40, 76}, {46, 75}, {50, 74}});
    // The half shape ends on x = 50, so its mirror image joins it without a gap.
    pen.tone(moustache | mirrored(moustache), father_hair, {2, 1, 0, 0});
}

// With the sword he keeps the fierce expression from slayer(); without it the eyes, brows and
// mouth are replaced before the bust is drawn. The beard, the shine and the sword or hole are
// painted over the finished head.
void face_slayer(Pen& pen, bool with_sword) {
    Look l = slayer();
    if (!with_sword) {
        l.eyes = Eyes::Blank;
        l.brows = Brows::Worried;
        l.mouth = Mouth::Flat;
    }
    draw_bust(pen, l);
    Ramp beard = tones(palette::hair_black, Rgb{24, 20, 32});
    pen.tone(polygon({{45, 80}, {55, 80}, {53, 87}, {50, 93}, {47, 87}}), beard, {1, 2, 0, 0});
    pen.fill(ellipse(38, 36, 5, 3), l.skin.light);  // the shine on his scalp
    // The sword's head_top of 28 and the hole's centre at (50, 29) go together; move one and the
    // hole no longer matches where the blade stood.
    if (with_sword) draw_sword_in_head(pen, 50, 28);
    else pen.tone(ellipse(50, 29, 6, 2.5), tones(Rgb{232, 128, 120}), {1, 1, 0, 0});  // the hole it left
}

// The hero lying in bed: his head on the pillow, the quilt drawn up to the chin.
void face_hero_in_bed(Pen& pen, bool asleep) {
    Ramp pillow = tones(Rgb{200, 216, 240}, Rgb{152, 168, 208});
    // The pillow is painted before the bust so that the head rests on it.
    pen.tone(ellipse(50, 62, 46, 30), pillow, {4, 4, 0, 0});
    Look l = hero();
    // No clothes are drawn because the quilt covers the area below the chin.
    l.clothes = Clothes::None;
    l.eyes = asleep ? Eyes::Closed : Eyes::Open;
    l.brows = asleep ? Brows::Calm : Brows::Worried;
    l.mouth = asleep ? Mouth::Sleep : Mouth::Frown;
    draw_bust(pen, l);
    pen.tone(polygon({{61, 66}, {67, 64}, {68, 68}, {62, 70}}), tones(Rgb{240, 224, 200}), {1, 1, 0, 0});  // plaster
    // The quilt, its turned-down sheet and a patchwork of squares.
    Region cover = below({{0, 96}, {14, 90}, {30, 87}, {50, 86}, {70, 87}, {86, 90}, {100, 96}}) & box(3, 0, 97, 121);
    // Taking away the same curve 7 lower leaves a strip 7 high along the top edge of the quilt.
    // The two lists of points must keep the same x values and offset for the strip to stay even.
    Region fold = cover - below({{0, 103}, {14, 97}, {30, 94}, {50, 93}, {70, 94}, {86, 97}, {100, 103}});
    pen.tone(cover, tones(palette::cloth_red, palette::cloth_red_shade), {0, 0, 0, 0});
    // A Region can be given as a plain rule on x and y. This one is a checkerboard of cells 12
    // wide and 10 high: (10, 93) gives 1 + 9 = 10, even, so it is filled, while (22, 93) gives 2 +
    // 9 = 11 and is left red.
    Region patches = [](int x, int y) { return ((x + 2) / 12 + (y - 3) / 10) % 2 == 0; };
    pen.fill(cover & patches, mix(palette::cloth_red, palette::cloth_yellow, 0.55));
    // The seams follow the same 12-wide cells: x = 9 is the last column before the cell that
    // begins at 10. Changing the patch width or its offset means changing these steps too.
    for (int x = 9; x < 96; x += 12) pen.line(x, 96, x, 119, palette::cloth_red_shade);
    // The sheet is painted after the patches and seams, since it lies within the cover and has to
    // hide them.
    pen.tone(fold, tones(Rgb{232, 232, 244}, Rgb{184, 184, 216}), {0, 2, 0, 0});
    if (asleep) pen.sprite(74, 16, sleep_rows, {{'o', outline}});
}

// Layers run from the halo behind him, through the bust and beard, to the laurel over his hair.
// The perm is chosen before draw_bust because it swaps the whole hair; its extra curls and
// sparkles can only be added afterwards.
void face_god(Pen& pen, bool permed) {
    draw_sun_halo(pen, 50, 50);
    Look l = god();
    if (permed) {
        l.hair = perm_hair(god_hair);
        l.mouth = Mouth::Grin;
    }
    draw_bust(pen, l);
    // A pointed little beard: he is pleased with himself.
    pen.tone(polygon({{46, 81}, {54, 81}, {51, 89}, {50, 91}}), god_hair, {1, 1, 0, 0});
    draw_laurel(pen);
    if (permed) {
        for (auto [x, y] : {std::pair{28, 36}, {40, 24}, {58, 22}, {70, 30}, {75, 44}, {23, 50}, {22, 70}, {78, 66},
                            {24, 84}, {76, 84}}) {
            // The hole is set slightly off centre, so the ring is thicker on one side; a single
            // light pixel at its upper left gives the curl its gleam.
            pen.rim(ellipse(x, y, 3, 3) - ellipse(x + 0.7, y + 0.5, 1.4, 1.4), god_hair.dark);  // one curl
            pen.set(x - 1, y - 2, god_hair.light);
        }
        draw_sparkle(pen, 8, 20);
        draw_sparkle(pen, 84, 50);
    }
}

}  // namespace

void face_hero(Pen& pen) {
    Look l = hero();
    draw_bust(pen, l);
    // It gets the very Look that was drawn, since the band is cut to that hair.
    draw_headband(pen, l, red_cloth);
}

void face_melena(Pen& pen) {
    Look l = melena();
    draw_bust(pen, l);
    // The bow has fixed coordinates that fit the ponytail from melena(); another hair style would
    // leave it floating.
    draw_ribbon(pen, red_cloth);
}

void face_win(Pen& pen) {
    Look l = win();
    draw_bust(pen, l);
    // Tied on the right and raised by 3; face_win_powered and face_dark_win pass the same values,
    // so change all three together.
    draw_headband(pen, l, red_cloth, Knot::Right, 3);
    pen.line(36, 68, 40, 72, l.skin.dark);  // the scar of an old duel
    // The second stroke lies one pixel up and to the right of the first and is tinted with blood,
    // so the scar reads as a two-tone mark.
    pen.line(37, 67, 41, 71, mix(l.skin.dark, blood, 0.3));
}

// Reuses the living hermit's shape and changes only colours and the closed eyes. The wisps go in
// before the bust; the beard, cloth and halo go over it, in that order.
void face_hermit_ghost(Pen& pen) {
    Look l = hermit();
    l.skin = skin_ghost;
    l.eyes = Eyes::Closed;
    l.cloth = tones(Rgb{196, 184, 236}, Rgb{148, 136, 204});  // his purple robe and gold collar, faded
    l.trim = tones(Rgb{236, 224, 168}, Rgb{192, 176, 136});
    Ramp flame = tones(Rgb{120, 176, 248}, Rgb{72, 112, 216});
    for (int side : {-1, 1}) {  // will-o'-wisps on either side
        int x = 50 + side * 38;
        // The wisp is a ball with a flame whose tip leans outward: for side -1, x is 12 and the
        // tip is at 5; for side 1 they are 88 and 95. The literals are doubles because x is an
        // int, and braces do not allow an int variable to be narrowed to double.
        Region wisp = ellipse(x, 80, 6, 6) | polygon({{x - 6.0, 79}, {x + side * 2.0, 66}, {x + side * 7.0, 58}, {x + 6.0, 79}});
        pen.tone(wisp, flame, {2, 2, 1, 1});
        pen.fill(ellipse(x - 1, 80, 2.5, 3), flame.light);
    }
    draw_bust(pen, l);
    draw_hermit_hair(pen, l, tones(Rgb{224, 232, 244}, Rgb{168, 184, 216}), false);
    pen.tone(polygon({{43, 42}, {57, 42}, {50, 31}}), tones(near_white, Rgb{200, 208, 224}), {1, 2, 0, 0});  // the ghost's cloth
    // The halo is an ellipse with a smaller one cut out, so what lies behind shows through the
    // middle. Rim and fill must use the same two ellipses.
    pen.rim(ellipse(50, 12, 16, 4) - ellipse(50, 12, 13, 2.2), palette::gold_shade);
    pen.fill(ellipse(50, 12, 16, 4) - ellipse(50, 12, 13, 2.2), palette::gold);
}

void face_hermit(Pen& pen) {
    Look l = hermit();
    draw_bust(pen, l);
    draw_hermit_hair(pen, l, white_hair, true);
    draw_sparkle(pen, 74, 28);
    draw_sparkle(pen, 56, 72);
}

// The pin is drawn after the bust, and its red head after the shaft, so the head covers the
// shaft's upper end at (58, 18).
void face_mother(Pen& pen) {
    Look l = mother();
    draw_bust(pen, l);
    pen.line(58, 18, 66, 30, palette::gold_shade);  // hairpin through the bun
    pen.fill(ellipse(58, 18, 2, 2), palette::cloth_red);
}

void face_father_smile(Pen& pen) { face_father(pen, Eyes::Happy, Brows::Calm, Mouth::Grin); }

void face_father_shout(Pen& pen) {
    face_father(pen, Eyes::Adult, Brows::Angry, Mouth::Shout);
    pen.sprite(66, 30, vein_rows, {{'o', palette::cloth_red}});
}

void face_father_startled(Pen& pen) {
    face_father(pen, Eyes::Wide, Brows::Raised, Mouth::Oh);
    pen.sprite(73, 40, sweat_rows, {{'o', palette::sea_deep}, {'s', palette::sea_light}, {'h', near_white}});
}

void face_father_dazed(Pen& pen) {
    face_father(pen, Eyes::Blank, Brows::Hidden, Mouth::Flat);
    // The plaster over the wound the sword left.
    pen.tone(polygon({{40, 26}, {44, 23}, {60, 33}, {56, 36}}), tones(Rgb{232, 200, 152}), {1, 1, 0, 0});
    // This strip is the first one mirrored about x = 50, so the two cross in the middle of the
    // forehead. Both go over the finished face.
    pen.tone(polygon({{56, 23}, {60, 26}, {44, 36}, {40, 33}}), tones(Rgb{232, 200, 152}), {1, 1, 0, 0});
}

void face_father_wounded(Pen& pen) {
    face_father(pen, Eyes::Pain, Brows::Worried, Mouth::Wavy);
    // With head_top 26 the blade's tip reaches y = 29 and the blood runs down to 46.
    draw_knife_in_head(pen, 48, 26);
    pen.sprite(34, 64, tear_rows, {{'t', palette::sea_light}, {'h', near_white}});
    pen.sprite(63, 64, tear_rows, {{'t', palette::sea_light}, {'h', near_white}});
}

void face_slayer_sword(Pen& pen) { face_slayer(pen, true); }
void face_slayer_bare(Pen& pen) { face_slayer(pen, false); }

// Two bursts are painted before the bust to glow behind it. The hair keeps its shape and only its
// ramp is replaced, so the headband still fits.
void face_hero_light(Pen& pen) {
    pen.fill(star(50, 56, 30, 49, 14), light_yellow);
    // Fourteen points lie 2 * pi / 14 apart, so a turn of pi / 14 puts the paler points halfway
    // between the larger ones. Keep the two counts and this angle in step.
    pen.fill(star(50, 56, 24, 40, 14, pi / 14), mix(light_yellow, near_white, 0.6));
    Look l = hero();
    l.skin = skin_glow;
    l.hair.colour = tones(Rgb{200, 136, 64}, Rgb{144, 88, 48});
    l.iris = tones(Rgb{120, 200, 248});
    l.brows = Brows::Angry;
    l.mouth = Mouth::Shout;
    draw_bust(pen, l);
    draw_headband(pen, l, red_cloth);
    draw_sparkle(pen, 8, 14);
    draw_sparkle(pen, 84, 22);
    draw_sparkle(pen, 12, 82);
}

// Built without a Look or draw_bust, purely from back to front: scalp, burst, spider, knife, speed
// lines.
void face_knife_and_spider(Pen& pen) {
    // The top of ロザル's head fills the bottom; the spider sits on it as the knife comes down.
    Region scalp = ellipse(50, 140, 56, 44);
    pen.tone(scalp, father_hair, {3, 3, 0, 3});
    for (int x = 10; x < 92; x += 9) pen.line(x, 104, x + 4, 116, father_hair.dark);
    pen.fill(star(44, 62, 10, 26, 9), light_yellow);
    pen.rim(star(44, 62, 10, 26, 9), palette::gold_shade);
    // The scalp's top is at 140 - 44 = 96, and at size 1 the spider's body ends at 84 + 4 + 11 =
    // 99, so it overlaps the hair by 3 and seems to sit on it.
    draw_spider(pen, 42, 84, 1, false);
    Ramp blade = tones(palette::metal, palette::metal_shade);
    pen.tone(polygon({{46, 66}, {70, 30}, {78, 36}}), blade, {1, 2, 0, 0});
    pen.line(51, 62, 72, 33, near_white);
    pen.tone(polygon({{66, 28}, {76, 22}, {84, 38}, {74, 42}}), blade, {1, 1, 0, 0});
    pen.tone(polygon({{72, 25}, {88, 2}, {96, 8}, {80, 32}}), tones(palette::wood, palette::wood_shade), {1, 1, 0, 0});
    // The first two lines end above the canvas, at y = -4 and -1, so they run off the top edge.
    for (int i = 0; i < 4; ++i) pen.line(84 - i * 12, 6 + i * 2, 96 - i * 10, -4 + i * 3, outline);  // speed lines
}

// The boy starts from a default Look rather than a cast member. The cap goes over the finished
// bust and hides the top of the hair, leaving the fringe to show below it.
void face_friend_cap(Pen& pen) {
    Look l;
    l.hair = short_hair(tones(Rgb{200, 112, 48}, Rgb{144, 72, 40}));
    // Replaces the fringe that came with short_hair, so it must follow that call. The zigzag moves
    // between y = 48 and 58, around and below the brim's lower edge at 49.5.
    l.hair.fringe = {{25, 58}, {30, 50}, {36, 54}, {42, 48}, {48, 53}, {54, 48}, {60, 54}, {66, 48}, {71, 52}, {75, 58}};
    l.iris = tones(Rgb{88, 136, 56});
    l.mouth = Mouth::Grin;
    l.brows = Brows::Raised;
    l.clothes = Clothes::Shirt;
    l.cloth = tones(palette::cloth_yellow, palette::cloth_yellow_shade);
    l.trim = tones(palette::cloth_green, palette::cloth_green_shade);
    draw_bust(pen, l);
    Ramp cap = tones(palette::cloth_green, palette::cloth_green_shade);
    pen.tone(ellipse(50, 40, 25, 17) & box(0, 0, 100, 44), cap, {3, 2, 0, 2});
    // The crown is cut off at 44 and the brim begins at 42, so they overlap and no hair shows
    // between them.
    pen.tone(ellipse(50, 45, 29, 4.5) & box(0, 42, 100, 60), cap, {0, 2, 0, 0});
    pen.fill(ellipse(50, 23, 3, 2), palette::cloth_green_shade);
    for (int x : {33, 37, 35, 63, 67, 65}) pen.set(x, x % 2 ? 69 : 71, Rgb{192, 112, 72});  // freckles
}

void face_friend_pigtails(Pen& pen) {
    Look l;
    l.hair = pigtail_hair(tones(palette::hair_blond, Rgb{192, 136, 48}));
    l.eyes = Eyes::Lashes;
    l.iris = tones(Rgb{64, 120, 216});
    l.mouth = Mouth::Talk;
    l.blush = true;
    l.brow_colour = Rgb{192, 136, 48};
    l.clothes = Clothes::Dress;
    l.cloth = tones(Rgb{232, 120, 160}, Rgb{176, 72, 120});
    l.trim = tones(Rgb{240, 232, 208}, Rgb{200, 184, 168});
    l.shoulders = 34;
    l.head.rx = 20;
    l.head.chin = 79;
    draw_bust(pen, l);
    // Ties at x = 27 and 73, equally far from the middle, are painted after the bust so that they
    // sit on top of the hair.
    for (int x : {27, 73}) pen.tone(ellipse(x, 53, 4, 4), tones(palette::cloth_red, palette::cloth_red_shade), {1, 1, 1, 1});
}

void face_friend_glasses(Pen& pen) {
    Look l;
    l.hair = bowl_hair(tones(palette::hair_black, palette::hair_black_shade));
    l.head.rx = 24;
    l.head.jaw = 1.2;
    l.head.chin = 82;
    l.eyes = Eyes::Adult;
    l.iris = tones(Rgb{72, 56, 48});
    l.brows = Brows::Hidden;
    l.mouth = Mouth::Smile;
    l.blush = true;
    l.clothes = Clothes::Shirt;
    l.cloth = tones(Rgb{96, 176, 216}, Rgb{56, 112, 168});
    l.trim = tones(near_white, Rgb{184, 192, 216});
    l.shoulders = 46;
    draw_bust(pen, l);
    for (int x : {39, 61}) {
        // Only the ring between the two ellipses is filled, 1.5 thick, so the eyes drawn by
        // draw_bust stay visible through the lens.
        Region lens = ellipse(x, 57, 9, 7.5) - ellipse(x, 57, 7.5, 6);
        pen.fill(lens, outline);
        // The glints sit at the upper left of both lenses, not mirrored, as if lit from one side.
        pen.set(x - 4, 53, near_white);
        pen.set(x - 5, 54, near_white);
    }
    // The rings' inner edges are at 39 + 9 = 48 and 61 - 9 = 52, so a bridge from 47 to 53 touches
    // both frames.
    pen.line(47, 56, 53, 56, outline);
}

void face_win_powered(Pen& pen) {
    draw_aura(pen, Rgb{152, 72, 216}, 50, 56);
    Look l = win();
    l.hair = swept_hair(Ramp{win_hair.dark, win_hair.mid, Rgb{168, 128, 232}});  // the aura lights his dark hair
    // Swaps only the mass for taller spikes and keeps the other parts from swept_hair. It must
    // happen before draw_bust and draw_headband, since both work from this Look and the band is
    // cut to the new shape. The box keeps the hair above y = 62.
    l.hair.mass = spiky(50, 47, 23, 23,
                        {{-172, 12, 14}, {-146, 19, 12}, {-120, 18, 11}, {-95, 17, 10}, {-68, 20, 11}, {-40, 20, 11},
                         {-12, 14, 13}, {12, 8, 11}}) &
                  box(0, 0, 100, 62);
    l.iris = tones(Rgb{240, 48, 64}, Rgb{160, 24, 48});
    l.mouth = Mouth::Grin;
    draw_bust(pen, l);
    draw_headband(pen, l, red_cloth, Knot::Right, 3);
    pen.line(36, 68, 40, 72, l.skin.dark);
    pen.sprite(68, 44, vein_rows, {{'o', palette::cloth_red}});
}

void face_hero_awake(Pen& pen) { face_hero_in_bed(pen, false); }
void face_hero_asleep(Pen& pen) { face_hero_in_bed(pen, true); }
void face_god_plain(Pen& pen) { face_god(pen, false); }
void face_god_permed(Pen& pen) { face_god(pen, true); }

// The same spider as on the scalp, half as large again and asleep. The bubble comes after it so
// that it lies over the body, and the two glints go on last.
void face_spider_asleep(Pen& pen) {
    draw_spider(pen, 50, 76, 1.5, true);
    pen.sprite(72, 18, sleep_rows, {{'o', outline}});
    pen.rim(ellipse(63, 68, 6, 6));  // the sleeping bubble
    pen.fill(ellipse(63, 68, 6, 6), Rgb{200, 224, 248});
    pen.set(61, 65, near_white);
    pen.set(60, 66, near_white);
}

void face_dark_hero(Pen& pen) {
    draw_aura(pen, Rgb{72, 40, 96}, 50, 56);
    Look l = dark_double(hero());
    draw_bust(pen, l);
    // dark_double only changes the Look. The headband's colour is passed separately, so a dulled
    // red has to be given here in place of red_cloth; the ribbon in face_dark_melena needs the
    // same.
    draw_headband(pen, l, tones(Rgb{96, 32, 56}, Rgb{56, 24, 40}));
}

void face_dark_melena(Pen& pen) {
    draw_aura(pen, Rgb{72, 40, 96}, 50, 56);
    Look l = dark_double(melena());
    draw_bust(pen, l);
    draw_ribbon(pen, tones(Rgb{96, 32, 56}, Rgb{56, 24, 40}));
}

void face_dark_win(Pen& pen) {
    draw_aura(pen, Rgb{72, 40, 96}, 50, 56);
    Look l = dark_double(win());
    draw_bust(pen, l);
    draw_headband(pen, l, tones(Rgb{96, 32, 56}, Rgb{56, 24, 40}), Knot::Right, 3);
}

// Works on a wide picture centred at (150, 62), not on a bust cell. Puffs are gathered into two
// lists, joined into one region each, and then painted from the cool outside to the white centre.
void draw_explosion(Pen& pen) {
    const double cx = 150, cy = 62;
    // Smoke puffs around a fiery core, placed by a fixed scatter so every build draws the same.
    struct Puff {
        double x, y, r;
    };
    std::vector<Puff> smoke, fire;
    for (int i = 0; i < 22; ++i) {
        // Puffs are spaced evenly round the circle and then nudged by sines of i. The distance
        // varies from 82 to 110 and is stretched to 1.25 across and 0.42 down, which flattens the
        // ring into a wide cloud.
        double a = i * 2 * pi / 22 + 0.3 * std::sin(i * 2.7);
        double d = 96 + 14 * std::sin(i * 1.9);
        smoke.push_back({cx + std::cos(a) * d * 1.25, cy + std::sin(a) * d * 0.42, 15 + 5 * std::sin(i * 3.1)});
    }
    for (int i = 0; i < 16; ++i) {
        double a = i * 2 * pi / 16 + 0.2 * std::sin(i * 1.3);
        double d = 62 + 10 * std::sin(i * 2.3);
        fire.push_back({cx + std::cos(a) * d * 1.3, cy + std::sin(a) * d * 0.55, 16 + 4 * std::sin(i * 2.1)});
    }
    auto puffs = [](const std::vector<Puff>& list) {
        Region r = nothing();
        // Joining the puffs first makes tone shade the cloud as one shape; toning them one by one
        // would give each its own shading.
        for (const Puff& p : list) r = r | ellipse(p.x, p.y, p.r, p.r);
        return r;
    };
    // The ellipse fills the hollow inside the ring of puffs. The box trims the smoke at y = 118,
    // since a low puff could otherwise reach about 62 + 46 + 20 = 128.
    Region smoke_region = (puffs(smoke) | ellipse(cx, cy, 126, 46)) & box(0, 0, 300, 118);
    Region fire_region = puffs(fire) | ellipse(cx, cy, 90, 40);
    pen.tone(smoke_region, tones(Rgb{120, 104, 112}, Rgb{80, 64, 80}), {4, 4, 3, 3});
    // Each star is painted before the fire or core that follows, so its centre is covered and only
    // the points stick out.
    pen.fill(star(cx, cy, 60, 150, 12, 0.1, 0.4), lava_dark);
    pen.tone(fire_region, tones(palette::lava, Rgb{176, 48, 24}), {4, 4, 0, 0});
    pen.fill(star(cx, cy, 48, 110, 10, 0.4, 0.45), palette::lava_light);
    pen.fill(ellipse(cx, cy, 62, 30), palette::lava_light);
    pen.fill(star(cx, cy, 34, 74, 8, 0.2, 0.5), light_yellow);
    pen.fill(ellipse(cx, cy, 30, 17), mix(light_yellow, near_white, 0.6));
    pen.fill(ellipse(cx, cy, 16, 9), near_white);
    for (int i = 0; i < 9; ++i) {  // flying debris
        double a = i * 2 * pi / 9 + 0.5;
        // The chips lie on an ellipse reaching x = 10 to 290 and y = 12 to 112, so with 3 to spare
        // on each side they stay inside the 300 by 118 area of the smoke.
        double x = cx + std::cos(a) * 140, y = cy + std::sin(a) * 50;
        Region chip = polygon({{x - 3, y - 2}, {x + 3, y - 3}, {x + 2, y + 3}, {x - 2, y + 2}});
        pen.ink(chip, palette::rock_shade);
    }
}

}  // namespace face_art
