// Things that stand on the maps; see things.h.
#include "art/field_sprites/things.h"

#include <cmath>

namespace field_art {

// Both frames are the same here, so the frame number goes unused and the sign stands still.
void draw_exit_sign(const Pen& pen, int frame) {
    (void)frame;
    pen.rect(15, 16, 2, 14, wood);
    pen.rect(17, 16, 1, 14, wood_shade);
    pen.rect(4, 5, 24, 13, wood);
    pen.rect(4, 16, 24, 2, wood_shade);
    pen.rect(26, 5, 2, 13, wood_shade);
    pen.rect(5, 6, 20, 1, lighter(wood, 0.3));
    // text belongs to the canvas and not to the pen, so the cell's origin has to be added by hand;
    // without ox and oy the letters would land in the sheet's top left cell.
    pen.c.text(pen.ox + 7, pen.oy + 6, 8, "出口", cream);
    pen.rect(11, 30, 10, 1, grass_shade);
    rim(pen);
}

void draw_chest(const Pen& pen, int frame) {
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
    rim(pen);
}

void draw_grave(const Pen& pen, int frame) {
    pen.rect(4, 27, 24, 3, grass_shade);
    pen.rect(6, 26, 20, 1, grass);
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
    // This bunch moves left while the other moves right, so both lean towards the stone on frame
    // 1.
    pen.grid(23 - frame, 24, {"p.r", "g.g"}, {{'r', cloth_rose}, {'p', cloth_purple}, {'g', grass_shade}});
    rim(pen);
}

void draw_tiger_balls(const Pen& pen, int frame) {
    auto ball = [&](int cx, int cy) {
        // Three ellipses make the shading: a full one, a dark one shifted down and right, then a
        // lit one in the middle that leaves a dark crescent at the lower right.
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
    ball(16, 15);
    rim(pen);
    // Sparkles follow rim, since two of frame 1's float clear of the balls and would otherwise
    // count as part of the shape.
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
            // Integer division numbers the bars from 2 at x = 7 to 8 at x = 25, and each runs 2
            // steps ahead of the one before, so the bright patches lie on a slant. Frame 1 adds 4,
            // half the cycle of 8: at x = 7, y = 8 the wave is 12 % 8 = 4, blue, and then 16 % 8 =
            // 0, bright.
            int wave = (y + x / 3 * 2 + frame * 4) % 8;
            pen.dot(x, y, wave < 2 ? glow_light : glow_blue);
            if (wave == 0) pen.dot(x + 1, y, glow_light);
        }
    for (int y : {9, 19, 29}) pen.rect(6, y, 20, 1, Rgb{72, 136, 224});
    rim(pen);
    // Columns 10 and 19 both hold a bar, so the spark stays on the light.
    pen.dot(10 + frame * 9, 13 + frame * 8, near_white);
}

void draw_gate(const Pen& pen, int frame) {
    // The door between places: a stone arch full of turning light.
    pen.rect(3, 6, 5, 25, stone);
    pen.rect(24, 6, 5, 25, stone_shade);
    pen.ellipse(16, 10, 13, 9, stone);
    pen.rect(3, 10, 26, 3, stone);
    // portal_deep doubles as a mask: the loop below repaints whatever still has this colour, so
    // the opening has to be filled first.
    pen.ellipse(16, 13, 8, 8, portal_deep);
    pen.rect(8, 13, 16, 17, portal_deep);
    for (int y = 6; y < 30; ++y)
        for (int x = 8; x < 24; ++x) {
            // Compares red and blue alone, so the stone colours have to differ from portal_deep in
            // at least one of them. Skipping other pixels keeps the swirl inside the curved arch.
            if (pen.get(x, y).r != portal_deep.r || pen.get(x, y).b != portal_deep.b) continue;
            double a = std::atan2(y - 18.0, x - 16.0), r = std::hypot(x - 16.0, (y - 18.0) * 0.8);
            // Doubling the angle gives two arms and hides the jump where atan2 wraps, as the sine
            // then moves by whole turns. Distance bends the arms into a spiral, and 1.6 shifts the
            // wave about a quarter cycle between frames. At x = 20, y = 18 the angle is 0 and the
            // distance 4: sin 2.8 is about 0.33, mid, then sin 1.2 is about 0.93, light.
            double swirl = std::sin(a * 2 + r * 0.7 - frame * 1.6);
            pen.dot(x, y, swirl > 0.5 ? portal_light : swirl > -0.2 ? portal_mid : portal_deep);
        }
    pen.dot(16, 18, near_white);
    // Covers row 29, the lowest of the light, so the swirl ends on a sill.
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
    // Just the crystal moves, from rows 4 to 14 up to rows 2 to 12; the ring stays put, which
    // makes the crystal seem to float.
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
    rim(pen, cloth_blue_shade);
    // Four sparks shift 3 pixels: the first two inwards, the third up and the fourth down. They
    // come after rim so they stay bare dots.
    int s = frame * 3;
    pen.dot(5 + s, 12, near_white);
    pen.dot(26 - s, 7, near_white);
    pen.dot(7, 20 - s, glow_light);
    pen.dot(25, 17 + s, glow_light);
}


void draw_sparkle(const Pen& pen, int frame) {
    // Something small glinting on the ground.
    int big = frame == 0 ? 4 : 2;
    for (int i = -big; i <= big; ++i) {
        pen.dot(16 + i, 20, i == 0 ? near_white : gold);
        pen.dot(16, 20 + i, i == 0 ? near_white : gold);
    }
    pen.dot(15, 19, glow_light);
    pen.dot(17, 21, glow_light);
    // The sizes run opposite ways: the big star's arms shrink from 4 to 2 while the two small ones
    // grow from 1 to 2, so something is bright in both frames. No rim call follows, so the glints
    // get no edge.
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
    // Frame 1 shifts the fire one pixel right and down and passes true as grid's last argument;
    // the bowl stays fixed.
    int s = frame == 0 ? 0 : 1;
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



void draw_animal(const Pen& pen, int frame, Rgb fur, Rgb fur_shade, bool cat) {
    pen.rect(8, 18, 16, 7, fur);
    pen.rect(8, 23, 16, 2, fur_shade);
    for (int i = 0; i < 4; ++i) {
        // Legs at columns 9, 13, 17 and 21. Neighbours alternate: frame 0 lifts the second and
        // fourth, frame 1 the first and third, by shortening them a row.
        int x = 9 + i * 4, lift = ((i + frame) % 2) ? 1 : 0;
        pen.rect(x, 25, 2, 4 - lift, i < 2 ? fur : fur_shade);
    }
    pen.ellipse(10, 14, 6, 5, fur);  // head on the left
    pen.rect(5, 17, 10, 2, fur);
    // Ears and tail tell the animals apart: the cat's tail stands up and rises a pixel on frame 1,
    // the other's hangs lower and drops a pixel, and it gets a muzzle with a nose. Eyes and mouth
    // come afterwards so the ears can't cover them.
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




}  // namespace field_art
