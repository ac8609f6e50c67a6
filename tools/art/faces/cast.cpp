// The cast; see cast.h.
#include "art/faces/cast.h"

#include "art/colour.h"
#include "art/faces/hair_styles.h"
#include "art/palette.h"

namespace face_art {

// Starts from Look's defaults and overrides only what sets him apart, as the other builders here
// do. His head, skin, eyes, clothes and shoulders stay as bust.h gives them, so changing a default
// there changes his face too.
Look hero() {
    Look l;
    l.hair = spiky_hair(hero_hair);
    l.iris = tones(Rgb{56, 104, 192});
    l.brows = Brows::Determined;
    // The brows take the dark tone of the hair ramp, so a change of hair colour carries over to
    // them.
    l.brow_colour = hero_hair.dark;
    l.mouth = Mouth::Smile;
    l.cloth = tones(palette::cloth_blue, palette::cloth_blue_shade);
    l.trim = tones(palette::cloth_yellow, palette::cloth_yellow_shade);
    return l;
}

Look melena() {
    Look l;
    l.hair = ponytail_hair(melena_hair);
    l.eyes = Eyes::Lashes;
    l.iris = tones(Rgb{48, 160, 96});
    l.brows = Brows::Calm;
    l.brow_colour = melena_hair.dark;
    l.mouth = Mouth::Talk;
    l.blush = true;
    l.clothes = Clothes::Dress;
    l.cloth = rose_dress;
    l.trim = tones(Rgb{240, 228, 212}, Rgb{208, 192, 176});
    l.shoulders = 36;
    l.head.rx = 20;
    l.head.chin = 79;
    return l;
}

Look win() {
    Look l;
    l.hair = swept_hair(win_hair);
    l.eyes = Eyes::Sharp;
    l.iris = tones(Rgb{208, 152, 40});
    l.brows = Brows::Angry;
    l.brow_colour = win_hair.dark;
    l.mouth = Mouth::Smirk;
    l.clothes = Clothes::Vest;
    l.cloth = tones(palette::cloth_green, palette::cloth_green_shade);
    l.trim = win_shirt;
    l.shoulders = 44;
    return l;
}

// His tufts, beard and brows come from draw_hermit_hair, which has to run after draw_bust, so the
// Look itself carries no hair and hides its brows. The taller skull moves cy - ry from the default
// 50 - 22 = 28 up to 49 - 24 = 25.
Look hermit() {
    Look l;
    l.hair = no_hair();
    l.head.ry = 24;
    l.head.cy = 49;
    l.head.jaw = 1.08;
    l.eyes = Eyes::Wink;
    l.iris = tones(Rgb{72, 56, 48});
    l.brows = Brows::Hidden;
    l.mouth = Mouth::Grin;
    l.clothes = Clothes::Robe;
    l.cloth = tones(palette::cloth_purple, palette::cloth_purple_shade);
    l.trim = tones(palette::gold, palette::gold_shade);
    return l;
}

Look mother() {
    Look l;
    l.hair = bun_hair(mother_hair);
    l.eyes = Eyes::Lashes;
    l.iris = tones(Rgb{56, 104, 192});
    l.brows = Brows::Worried;
    l.brow_colour = mother_hair.dark;
    l.mouth = Mouth::Gentle;
    l.blush = true;
    l.clothes = Clothes::Dress;
    l.cloth = tones(palette::cloth_green, palette::cloth_green_shade);
    l.trim = tones(Rgb{240, 232, 208}, Rgb{200, 184, 168});
    l.shoulders = 37;
    l.head.rx = 20;
    l.head.chin = 80;
    return l;
}

Look father() {
    Look l;
    l.hair = short_hair(father_hair);
    l.head.rx = 22;
    l.head.jaw = 1.12;
    l.head.chin = 82;
    l.eyes = Eyes::Adult;
    l.iris = tones(Rgb{104, 64, 40});
    l.brows = Brows::Calm;
    l.brow_colour = father_hair.mid;
    l.mouth = Mouth::Grin;
    l.clothes = Clothes::Vest;
    l.cloth = tones(Rgb{120, 88, 56}, Rgb{80, 56, 40});
    l.trim = tones(Rgb{232, 216, 176}, Rgb{192, 168, 128});
    l.shoulders = 44;
    return l;
}

Look slayer() {
    Look l;
    l.hair = no_hair();
    l.skin = skin_tan;
    l.head.rx = 22;
    l.head.ry = 23;
    l.head.jaw = 1.15;
    l.head.chin = 83;
    l.eyes = Eyes::Adult;
    l.iris = tones(Rgb{64, 48, 40});
    l.brows = Brows::Angry;
    // There is no hair ramp to borrow from here, so the brow colour is named directly; trim stays
    // at Look's default gold.
    l.brow_colour = palette::hair_black;
    l.mouth = Mouth::Grin;
    l.clothes = Clothes::TigerVest;
    l.cloth = tones(Rgb{240, 152, 40}, Rgb{192, 96, 32});
    l.shoulders = 46;
    return l;
}

Look god() {
    Look l;
    l.hair = flowing_hair(god_hair);
    l.eyes = Eyes::Smug;
    l.iris = tones(Rgb{200, 48, 64});
    l.brows = Brows::Raised;
    l.brow_colour = god_hair.dark;
    l.mouth = Mouth::Smirk;
    l.clothes = Clothes::Toga;
    l.cloth = tones(Rgb{240, 232, 208}, Rgb{200, 188, 160});
    l.trim = tones(palette::gold, palette::gold_shade);
    return l;
}

// The Look is taken by value, so the caller's own stays as it was. Head, hair regions, clothes and
// shoulders are kept while colours and expression change, which lets the same headband or ribbon
// still fit the double.
Look dark_double(Look l) {
    auto drain = [](const Ramp& t) {
        auto one = [](Rgb c) {
            // The weights add up to 9, so grey stays within 0 to 255 and the narrowing casts lose
            // nothing: Rgb{240, 228, 212} gives 2056 / 9 = 228.
            int grey = (c.r * 3 + c.g * 4 + c.b * 2) / 9;
            return mix(Rgb{uint8_t(grey), uint8_t(grey), uint8_t(grey)}, Rgb{64, 40, 96}, 0.45);
        };
        return Ramp{one(t.dark), one(t.mid), one(t.light)};
    };
    l.skin = skin_dark;
    l.hair.colour = tones(Rgb{64, 48, 80}, Rgb{40, 32, 56});
    l.brow_colour = outline;
    l.cloth = drain(l.cloth);
    l.trim = drain(l.trim);
    l.iris = tones(Rgb{232, 32, 48}, Rgb{144, 16, 40});
    l.blush = false;
    // Only Open and Lashes are replaced; win()'s Sharp and the remaining shapes pass through,
    // while brows and mouth are overwritten for everyone.
    if (l.eyes == Eyes::Open || l.eyes == Eyes::Lashes) l.eyes = Eyes::Sharp;
    l.brows = Brows::Angry;
    l.mouth = Mouth::Smirk;
    return l;
}

}  // namespace face_art
