// A picture drawn in parts: each part is a mask filled with three tones of one colour (shaded on its
// lower right, lit on its upper left) and ringed with the dark outline, painted over the parts before
// it. Pure white is "nothing here", as on the sheets, so what is drawn never takes it.
#pragma once

#include "art/canvas.h"
#include "art/mask.h"
#include "art/palette.h"
#include "art/ramp.h"

#include <vector>

// How a part is toned: the shade reaches (sx, sy) in from its lower-right edge, the light `light`
// pixels in from its upper-left edge; the outline rings it unless `ink` is off.
struct Shade {
    int sx = 2, sy = 2, light = 1;
    bool ink = true;
    Rgb ink_colour = palette::outline;
};
const Shade flat_shade{0, 0, 0, true, palette::outline};
const Shade soft{1, 1, 1, true, palette::outline};
const Shade deep{3, 3, 1, true, palette::outline};

class Pic {
public:
    Pic(int width, int height) : w_(width), h_(height), px_(size_t(w_ * h_), white) {}
    int width() const { return w_; }
    int height() const { return h_; }
    Mask mask() const { return Mask(w_, h_); }
    bool has(int x, int y) const;
    Rgb get(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ ? px_[size_t(y * w_ + x)] : white; }
    void set(int x, int y, Rgb c);
    void erase(int x, int y);

    // A shaded, outlined part painted over what is there.
    void part(const Mask& m, const Ramp& r, Shade s = {});
    // One flat colour, no outline: stripes, patches, glows.
    void fill(const Mask& m, Rgb c);
    // Like fill, but only where nothing is drawn yet: glows and auras go behind.
    void under(const Mask& m, Rgb c);
    // Like fill, but only where something is already drawn and is not outline: markings stay inside their body.
    void paint_on(const Mask& m, Rgb c);
    // Pixel art: each string a row, each character a pixel looked up in the legend; '.' and ' ' are left alone.
    void rows(int x, int y, const Rows& rows, const Legend& legend);
    // A ring of one colour around everything drawn so far, `width` pixels thick: auras and glows.
    void halo(Rgb c, int width = 1);
    // Copies what is drawn onto the canvas with its top left at (x, y).
    void stamp(Canvas& canvas, int x, int y) const;

private:
    int w_, h_;
    std::vector<Rgb> px_;
};
