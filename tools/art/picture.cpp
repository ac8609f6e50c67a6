// A picture drawn in parts; see picture.h.
#include "art/picture.h"

#include "art/colour.h"

// Keeps a picture as one array of pixels in which white means empty. Anything drawn goes through
// set, which clips to the picture and turns white into near_white, so has can tell drawn pixels
// from empty ones; erase is what puts white back. stamp then copies just the drawn pixels and
// leaves the canvas as it was elsewhere.
bool Pic::has(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && !is_white(px_[size_t(y * w_ + x)]); }

void Pic::set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[size_t(y * w_ + x)] = is_white(c) ? near_white : c;
}

void Pic::erase(int x, int y) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[size_t(y * w_ + x)] = white;
}

// The rim is inked before the body is toned, so where the two share a pixel the body's tone wins.
void Pic::part(const Mask& m, const Ramp& r, Shade s) {
    if (s.ink)
        trace_rim(w_, h_, [&](int x, int y) { return m.in(x, y); }, [&](int x, int y) { set(x, y, s.ink_colour); });
    auto inside = [&](int x, int y) { return m.in(x, y); };
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (m.in(x, y)) set(x, y, shaded_tone(r, inside, x, y, s.sx, s.sy, s.light, s.light));
}

void Pic::fill(const Mask& m, Rgb c) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (m.in(x, y)) set(x, y, c);
}

void Pic::under(const Mask& m, Rgb c) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (m.in(x, y) && !has(x, y)) set(x, y, c);
}

void Pic::paint_on(const Mask& m, Rgb c) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (m.in(x, y) && has(x, y) && !same(get(x, y), palette::outline)) set(x, y, c);
}

void Pic::rows(int x, int y, const Rows& rows, const Legend& legend) {
    trace_rows(rows, legend, false, [&](int px, int py, Rgb colour) { set(x + px, y + py, colour); });
}

// A pass traces whatever has reports, the ring of the pass before included, so the halo grows
// outwards; a width of 0 draws nothing.
void Pic::halo(Rgb c, int width) {
    for (int pass = 0; pass < width; ++pass)
        trace_rim(w_, h_, [&](int x, int y) { return has(x, y); }, [&](int x, int y) { set(x, y, c); });
}

void Pic::stamp(Canvas& canvas, int x, int y) const {
    for (int row = 0; row < h_; ++row)
        for (int column = 0; column < w_; ++column)
            if (has(column, row)) canvas.set(x + column, y + row, get(column, row));
}
