// What every picture generator draws with; see canvas.h.
#include "art/canvas.h"

#include "art/colour.h"

#include "gfx/text.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// Implements the drawing canvas over a platform memory context and writes it out as 8-bit BMP
// files. The shape calls end in set or in the platform's rectangle fill, and pixels are stored as
// 0xRRGGBB, which pack and unpack convert. Pure white stands for empty in paste, outline_shapes
// and make_mask, and get returns it outside the canvas. write_bmp8 gathers the colours, picks an
// exact or a fixed palette, then builds the whole file in memory; save_sheet runs it for the
// picture and, if asked, for its mask.
uint32_t pack(Rgb c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }
Rgb unpack(uint32_t v) { return Rgb{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }

// Low byte first, the byte order BMP fields use.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// 6 x 7 x 6 levels (252 colours) and four greys: enough for smooth shading, exact at white and black.
std::vector<uint32_t> fixed_palette() {
    std::vector<uint32_t> palette;
    // The integer steps for green come out as 0, 42, 85, 127, 170, 212 and 255, so both ends of
    // the range are exact.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 7; ++g)
            for (int b = 0; b < 6; ++b) palette.push_back(pack(Rgb{uint8_t(r * 51), uint8_t(g * 255 / 6), uint8_t(b * 51)}));
    for (int grey : {34, 68, 136, 187}) palette.push_back(pack(Rgb{uint8_t(grey), uint8_t(grey), uint8_t(grey)}));
    return palette;
}

int nearest(const std::vector<uint32_t>& palette, uint32_t colour) {
    int best = 0;
    long best_distance = -1;
    Rgb c = unpack(colour);
    for (size_t i = 0; i < palette.size(); ++i) {
        Rgb p = unpack(palette[i]);
        // Squared distance weighted 3, 4, 2 for red, green, blue. The channels widen to int before
        // subtracting, so negative differences are fine; a tie keeps the earlier entry.
        long d = long(c.r - p.r) * (c.r - p.r) * 3 + long(c.g - p.g) * (c.g - p.g) * 4 + long(c.b - p.b) * (c.b - p.b) * 2;
        if (best_distance < 0 || d < best_distance) {
            best_distance = d;
            best = int(i);
        }
    }
    return best;
}

}  // namespace

Rgb legend_colour(const Legend& legend, char key) {
    auto found = legend.find(key);
    if (found == legend.end()) {
        std::fprintf(stderr, "pixel art: no colour for '%c'\n", key);
        std::exit(1);
    }
    return found->second;
}

Canvas::Canvas(int width, int height, Rgb background) : width_(width), height_(height) {
    context_ = create_memory_context();
    bitmap_ = create_bitmap(width, height);
    // The bitmap selected before is kept, because the destructor must put it back before deleting
    // ours.
    previous_ = select_bitmap(context_, bitmap_);
    fill_rect(0, 0, width, height, background);
}

Canvas::~Canvas() {
    select_bitmap(context_, previous_);
    delete_bitmap(bitmap_);
    delete_context(context_);
}

Rgb Canvas::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return white;
    // Row by row from the top; the cast makes the product size_t rather than int.
    return unpack(context_pixels(context_, nullptr, nullptr)[size_t(y) * width_ + x]);
}

void Canvas::set(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    context_pixels(context_, nullptr, nullptr)[size_t(y) * width_ + x] = pack(colour);
}

void Canvas::fill_rect(int x, int y, int w, int h, Rgb colour) {
    ::fill_rect(context_, x, y, w, h, Colour{colour.r, colour.g, colour.b});
}

void Canvas::fill_ellipse(int cx, int cy, int rx, int ry, Rgb colour) {
    // This also keeps the division below away from zero. Both ends count, so rx 3 covers 7
    // columns.
    if (rx <= 0 || ry <= 0) return;
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x)
            if (double(x * x) / (double(rx) * rx) + double(y * y) / (double(ry) * ry) <= 1.0) set(cx + x, cy + y, colour);
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgb colour) {
    trace_line(x0, y0, x1, y1, [&](int x, int y) { set(x, y, colour); });
}

void Canvas::fill_polygon(std::initializer_list<std::pair<int, int>> points, Rgb colour) {
    trace_polygon(std::vector<std::pair<int, int>>(points), [&](int x, int y) { set(x, y, colour); });
}

void Canvas::sprite(int x, int y, const Rows& rows, const Legend& legend, int magnify, bool mirror) {
    trace_rows(rows, legend, mirror, [&](int px, int py, Rgb colour) {
        fill_rect(x + px * magnify, y + py * magnify, magnify, magnify, colour);
    });
}

void Canvas::paste(const Canvas& from, int fx, int fy, int w, int h, int x, int y) {
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column) {
            Rgb c = from.get(fx + column, fy + row);
            if (pack(c) != pack(white)) set(x + column, y + row, c);
        }
}

void Canvas::text(int x, int y, int size, const char* shift_jis, Rgb colour) {
    draw_text(context_, x, y, size, shift_jis, Colour{colour.r, colour.g, colour.b});
}

void outline_shapes(Canvas& canvas, Rgb colour) { outline_shapes(canvas, 0, 0, canvas.width(), canvas.height(), colour); }

void outline_shapes(Canvas& canvas, int left, int top, int width, int height, Rgb colour) {
    auto solid = [&](int x, int y) {
        // The bounds are tested in the cell's own coordinates first, so a neighbouring cell's
        // pixels never count as solid.
        return x >= 0 && y >= 0 && x < width && y < height && !is_white(canvas.get(left + x, top + y));
    };
    trace_rim(width, height, solid, [&](int x, int y) { canvas.set(left + x, top + y, colour); });
}

void make_mask(const Canvas& colour, Canvas& mask) {
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x) mask.set(x, y, pack(colour.get(x, y)) == pack(white) ? black : white);
}

bool write_bmp8(const Canvas& canvas, const std::string& path) {
    std::map<uint32_t, int> index;
    std::vector<uint32_t> palette;
    // Both loops stop at the 257th colour. index is incomplete from then on, which is why the
    // inexact path below does not use it.
    for (int y = 0; y < canvas.height() && palette.size() <= 256; ++y)
        for (int x = 0; x < canvas.width() && palette.size() <= 256; ++x) {
            uint32_t c = pack(canvas.get(x, y));
            if (index.emplace(c, int(palette.size())).second) palette.push_back(c);
        }
    bool exact = palette.size() <= 256;
    if (!exact) palette = fixed_palette();
    // BMP rows are padded to a multiple of 4 bytes: a width of 30 takes 32.
    int row_bytes = (canvas.width() + 3) / 4 * 4;
    // File header, info header and 256 palette entries of 4 bytes: 1078 bytes before the pixels.
    uint32_t pixel_offset = 14 + 40 + 256 * 4;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, pixel_offset + uint32_t(row_bytes * canvas.height()));
    put32(out, 0);
    put32(out, pixel_offset);
    put32(out, 40);
    put32(out, uint32_t(canvas.width()));
    put32(out, uint32_t(canvas.height()));
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);
    put32(out, uint32_t(row_bytes * canvas.height()));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 256);
    put32(out, 0);
    for (int i = 0; i < 256; ++i) {
        // Palette slots beyond the colours in use are written as black. The bytes go out as blue,
        // green, red, zero.
        uint32_t c = i < int(palette.size()) ? palette[size_t(i)] : 0;
        out.push_back(uint8_t(c));
        out.push_back(uint8_t(c >> 8));
        out.push_back(uint8_t(c >> 16));
        out.push_back(0);
    }
    std::map<uint32_t, int> nearest_cache;
    // The height in the header is positive, which means the bottom row comes first.
    for (int y = canvas.height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.width(); ++x) {
            uint32_t c = pack(canvas.get(x, y));
            int i = 0;
            if (exact) {
                i = index[c];
            } else {
                auto found = nearest_cache.find(c);
                // The cache means each distinct colour searches the palette once, not once per
                // pixel.
                i = found != nearest_cache.end() ? found->second : nearest_cache[c] = nearest(palette, c);
            }
            out.push_back(uint8_t(i));
        }
        for (int pad = canvas.width(); pad < row_bytes; ++pad) out.push_back(0);
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose runs first, so the file is closed even after a short write, and a failure while
    // flushing also counts.
    return std::fclose(file) == 0 && written;
}

void save_sheet(const std::string& folder, const std::string& name, const Canvas& colour, bool with_mask) {
    if (size_t n = colour_count(colour); n > 256)
        std::fprintf(stderr, "%s: %zu colours, more than a sheet keeps exactly; its palette will be coarse\n", name.c_str(), n);
    if (!write_bmp8(colour, folder + "/" + name + ".bmp")) {
        std::fprintf(stderr, "cannot write %s/%s.bmp\n", folder.c_str(), name.c_str());
        std::exit(1);
    }
    if (!with_mask) return;
    Canvas mask(colour.width(), colour.height(), black);
    make_mask(colour, mask);
    if (!write_bmp8(mask, folder + "/" + name + "MASK.bmp")) {
        std::fprintf(stderr, "cannot write %s/%sMASK.bmp\n", folder.c_str(), name.c_str());
        std::exit(1);
    }
}
