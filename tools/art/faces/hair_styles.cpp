// Hair styles; see hair_styles.h.
#include "art/faces/hair_styles.h"

namespace face_art {

Hair spiky_hair(Ramp colour) {  // the hero's: strands sticking up and out
    Hair hair;
    hair.colour = colour;
    hair.mass = spiky(50, 47, 24, 24,
                      {{-178, 8, 16}, {-152, 11, 14}, {-125, 13, 13}, {-98, 14, 12}, {-72, 13, 13}, {-45, 12, 14},
                       {-18, 9, 15}, {8, 5, 12}, {172, 5, 12}}) &
                box(0, 0, 100, 66);
    hair.fringe = {{24, 62}, {29, 50}, {32, 58}, {37, 45}, {41, 56}, {46, 44}, {50, 55},
                   {55, 43}, {59, 53}, {64, 45}, {68, 57}, {72, 50}, {76, 62}};
    return hair;
}

Hair ponytail_hair(Ramp colour) {  // メレナ's: tied high on the right, the tail falling behind the shoulder
    Hair hair;
    hair.colour = colour;
    hair.back = ellipse(50, 50, 25, 26) |
                polygon({{62, 22}, {76, 16}, {87, 24}, {91, 42}, {90, 62}, {86, 82}, {81, 104}, {76, 96},
                         {72, 78}, {75, 58}, {73, 40}, {66, 30}});
    hair.mass = ellipse(50, 47, 24, 25) & box(0, 0, 100, 64);
    hair.fringe = {{26, 64}, {30, 51}, {35, 56}, {40, 49}, {45, 55}, {50, 48}, {55, 55}, {60, 49}, {65, 56}, {70, 51}, {74, 64}};
    Region lock = polygon({{26, 46}, {33, 50}, {34, 66}, {31, 78}, {28, 72}, {25, 60}});
    hair.locks = lock | mirrored(lock);
    return hair;
}

Hair swept_hair(Ramp colour) {  // ウィン's: swept up and back, one lock over the brow
    Hair hair;
    hair.colour = colour;
    hair.mass = spiky(50, 47, 23, 23,
                      {{-172, 10, 16}, {-146, 15, 13}, {-120, 14, 12}, {-95, 13, 11}, {-68, 16, 12}, {-40, 17, 12},
                       {-12, 12, 14}, {12, 6, 12}}) &
                box(0, 0, 100, 62);
    hair.fringe = {{24, 60}, {29, 44}, {34, 40}, {42, 37}, {47, 41}, {52, 54}, {55, 40}, {62, 37}, {68, 41}, {72, 46}, {76, 58}};
    return hair;
}

Hair bun_hair(Ramp colour) {  // アルシア's: parted in the middle and tied up in a bun
    Hair hair;
    hair.colour = colour;
    hair.back = ellipse(50, 25, 12, 10);
    hair.mass = ellipse(50, 47, 24, 25) & box(0, 0, 100, 62);
    hair.fringe = {{25, 64}, {29, 51}, {35, 44}, {42, 40}, {48, 36}, {50, 40}, {52, 36}, {58, 40}, {65, 44}, {71, 51}, {75, 64}};
    Region lock = polygon({{27, 48}, {32, 52}, {32, 70}, {29, 80}, {26, 64}});
    hair.locks = lock | mirrored(lock);
    return hair;
}

Hair short_hair(Ramp colour) {  // ロザル's: short, a high forehead, a tuft on top
    Hair hair;
    hair.colour = colour;
    hair.mass = spiky(50, 46, 24, 22, {{-102, 5, 10}, {-84, 6, 10}, {-66, 4, 9}}) & box(0, 0, 100, 60);
    hair.fringe = {{25, 58}, {29, 44}, {36, 37}, {44, 35}, {50, 37}, {56, 35}, {64, 37}, {71, 44}, {75, 58}};
    hair.locks = box(27, 50, 31, 60) | box(69, 50, 73, 60);
    return hair;
}

Hair perm_hair(Ramp colour) {  // ゴッド's fresh perm: a round cloud of curls
    Hair hair;
    hair.colour = colour;
    hair.back = curly(50, 54, 33, 36, 18, 4) & box(0, 0, 100, 94);
    hair.mass = curly(50, 43, 32, 28, 16, 4) & box(0, 0, 100, 60);
    hair.fringe = {{24, 58}, {29, 48}, {34, 52}, {39, 46}, {44, 51}, {50, 45}, {56, 51}, {61, 46}, {66, 52}, {71, 48}, {76, 58}};
    return hair;
}

Hair flowing_hair(Ramp colour) {  // ゴッド's before the perm: long, combed back from a parting
    Hair hair;
    hair.colour = colour;
    hair.back = ellipse(50, 50, 26, 27) | polygon({{25, 52}, {75, 52}, {80, 98}, {68, 94}, {50, 98}, {32, 94}, {20, 98}});
    hair.mass = ellipse(50, 46, 24, 25) & box(0, 0, 100, 60);
    hair.fringe = {{25, 62}, {30, 48}, {38, 40}, {46, 38}, {50, 44}, {54, 38}, {62, 40}, {70, 48}, {75, 62}};
    Region lock = polygon({{27, 46}, {32, 50}, {33, 74}, {28, 84}, {25, 64}});
    hair.locks = lock | mirrored(lock);
    return hair;
}

Hair bowl_hair(Ramp colour) {  // a round bowl cut, straight across the brow
    Hair hair;
    hair.colour = colour;
    hair.mass = ellipse(50, 47, 26, 25) & box(0, 0, 100, 62);
    hair.fringe = {{24, 62}, {27, 51}, {38, 52}, {50, 51}, {62, 52}, {73, 51}, {76, 62}};
    return hair;
}

Hair pigtail_hair(Ramp colour) {  // a little girl's: straight fringe and two tails
    Hair hair = bowl_hair(colour);
    hair.mass = ellipse(50, 47, 24, 24) & box(0, 0, 100, 60);
    hair.fringe = {{25, 60}, {29, 50}, {34, 53}, {40, 50}, {46, 53}, {52, 50}, {58, 53}, {64, 50}, {70, 52}, {75, 60}};
    Region tail = polygon({{26, 52}, {20, 60}, {14, 78}, {16, 96}, {22, 86}, {26, 70}, {31, 58}});
    hair.back = tail | mirrored(tail);
    return hair;
}

Hair no_hair() {
    Hair hair;
    hair.shine = false;
    return hair;
}

}  // namespace face_art
