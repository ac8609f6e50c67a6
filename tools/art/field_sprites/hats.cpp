// The hats, from crowns and helmets to hoods, straw hats and turbans.
#include "art/field_sprites/person.h"

namespace field_art {

// Places each hat relative to head_top, so it follows the head when that moves. The plume reaches
// highest, to head_top - 5, and Pen::grid does not check the frame's edges as Pen::dot does, so
// head_top has to be at least 5 to keep every hat inside. The hat goes on after the front hair,
// whose rows it overlaps.
void draw_hat(const Pen& pen, const Person& p, const Frame& f, int frame) {
    int t = f.head_top;
    Rgb a = p.hat, as = p.hat_shade, al = lighter(p.hat, 0.35);
    switch (p.hat_style) {
    case Hat::none: break;
    // The crown, the tiara, the straw hat and the metal of the helmets use fixed colours; hat and
    // hat_shade have no effect on them.
    case Hat::crown:
        pen.grid(9, t - 4, {"G....G....G...", "GG..GGG..GG...", "GGGGGGGGGGGg..", "GrGGGbGGGrGg..", "gggggggggggg.."},
                 {{'G', gold}, {'g', gold_shade}, {'r', cloth_red}, {'b', cloth_blue}});
        // Brightens the tip of the left spike, which the grid has just painted gold, so it must
        // follow the grid.
        pen.rect(9, t - 4, 1, 1, lighter(gold, 0.5));
        break;
    case Hat::tiara:
        pen.grid(10, t - 3, {"......G.....", "..G..GrG..G.", ".GbG.GGG.GbG", "GGGGGGGGGGGg"},
                 {{'G', gold}, {'g', gold_shade}, {'r', cloth_rose}, {'b', cloth_blue}});
        break;
    case Hat::helmet:
    // Both helmets share this bowl and differ only in what stands on top. The picture has the same
    // origin and width as the hair pictures, so it covers the hair at the sides. Its dark band
    // falls on t + 5, two rows above the eyes, and the rows below it leave the face open.
    case Hat::plume_helmet:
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
            // The plume sways one column to the right in the second frame. Its lowest row shares t
            // - 2 with the top of the bowl, so no gap opens between them.
            pen.grid(13 + s, t - 5, {"..AAA.", ".AAAAa", "AAAAaa", "..Aaa."}, {{'A', a}, {'a', as}});
        } else {
            pen.rect(15, t - 3, 2, 2, gold);
        }
        break;
    case Hat::hood:
        // At 20 columns it is one wider on each side than the hair pictures, enough to enclose
        // them. The opening for the face starts at t + 5, and the cloth closes again at t + 14,
        // just under the last row of the head.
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
        // Unlike the hood it never closes under the chin: the sides hang straight down and end
        // level with the head at t + 13, flaring to the full 20 columns from t + 10. The band
        // across the forehead is cream whatever the hat colour.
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
        // The tip of the hat covers columns 19 and 20. In frame 0 the star sits on column 20; in
        // the second frame it moves to 21, just off the tip, and the next line keeps column 20 in
        // the hat's colour. Both dots must come after the grid, which paints the tip.
        pen.dot(20 + s, t - 4, gold);  // a star on the tip that twinkles
        pen.dot(19 + s, t - 4, a);
        break;
    }
    case Hat::straw:
        // The brim is 26 columns wide, from 3 to 28, and its three rows end at t + 3, which leaves
        // the eyes at t + 7 clear.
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
        pen.rect(7, t + 3, 18, 2, a);
        // Repaints the lower of the band's two rows, so the order of these two calls matters. The
        // band is 18 wide, one column past the head on each side, to go over the hair as well.
        pen.rect(7, t + 4, 18, 1, as);
        // The loose ends drop one row in the second frame while the band stays still.
        pen.grid(24, t + 3 + s, {"AA..", "AAAa", ".Aaa", "..aa"}, {{'A', a}, {'a', as}});
        break;
    }
    case Hat::bandana:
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
        // The knot is separate from the cloth so that it can bob by a row without moving the part
        // on the head.
        pen.grid(23, t + 2 + (frame == 0 ? 0 : 1), {"AA..", ".Aa.", ".aaa"}, {{'A', a}, {'a', as}});
        break;
    case Hat::ribbon: {
        int s = frame == 0 ? 0 : 1;
        // Sits at the back of the head, over the root of the ponytail that draw_back_hair starts
        // at column 20, and bobs as a whole by one row.
        pen.grid(19, t - 2 + s, {"AA.AA", "AAAAA", "AaAaA", "a...a"}, {{'A', a}, {'a', as}});
        break;
    }
    case Hat::cap:
        // The dome covers columns 9 to 22, while the last row runs from 5 to 22; those four extra
        // columns are the peak, so the cap points left.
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
        // The jewel is part of the picture: a red diamond centred on column 17 with its gold heart
        // at t + 1. The 'a' pixels inside the cloth are folds, not an edge, so they should stay in
        // broken diagonals.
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

}  // namespace field_art
