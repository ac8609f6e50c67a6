// What every picture generator draws with: an RGB canvas, simple shapes, pixel-art sprites written
// as rows of characters, the game's own text, and the 8-bit BMP files the game embeds.
//
// The mask rule: pure white (255, 255, 255) is "nothing here" on every colour sheet, so shapes never
// use it; draw highlights in near_white. make_mask turns every other pixel white and white black.
#pragma once

#include "art/trace.h"
#include "platform/platform.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
};

constexpr double pi = 3.14159265358979323846;

constexpr Rgb white{255, 255, 255};
constexpr Rgb near_white{248, 248, 248};
constexpr Rgb black{0, 0, 0};

// Pixel art is written as rows of characters, each looked up in a legend of colours.
using Rows = std::vector<std::string>;
using Legend = std::map<char, Rgb>;

// The legend's colour for key; exits the generator with an error when the legend has none.
Rgb legend_colour(const Legend& legend, char key);

// Calls put(x, y, colour) for every pixel of the rows but '.' and ' ', which are left alone; mirror
// reads each row from its end.
template <class Put>
void trace_rows(const Rows& rows, const Legend& legend, bool mirror, Put put) {
    for (size_t row = 0; row < rows.size(); ++row) {
        const std::string& line = rows[row];
        for (size_t column = 0; column < line.size(); ++column) {
            char key = line[column];
            if (key == '.' || key == ' ') continue;
            int x = mirror ? int(line.size() - 1 - column) : int(column);
            put(x, int(row), legend_colour(legend, key));
        }
    }
}

class Canvas {
public:
    Canvas(int width, int height, Rgb background = white);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    ContextHandle context() const { return context_; }  // for the game's own text routines

    Rgb get(int x, int y) const;
    void set(int x, int y, Rgb colour);  // ignores points outside
    void fill_rect(int x, int y, int w, int h, Rgb colour);
    void fill_ellipse(int cx, int cy, int rx, int ry, Rgb colour);
    void line(int x0, int y0, int x1, int y1, Rgb colour);
    void fill_polygon(std::initializer_list<std::pair<int, int>> points, Rgb colour);
    // Pixel art, as trace_rows reads it, each pixel magnify x magnify.
    void sprite(int x, int y, const Rows& rows, const Legend& legend, int magnify = 1, bool mirror = false);
    // Copies a rectangle of another canvas, leaving out its pure white.
    void paste(const Canvas& from, int fx, int fy, int w, int h, int x, int y);
    // Japanese text in the game's font with its shadow, size in points (Shift-JIS text).
    void text(int x, int y, int size, const char* shift_jis, Rgb colour);

private:
    int width_, height_;
    ContextHandle context_;
    BitmapHandle bitmap_;
    BitmapHandle previous_;
};

// Rings every shape with a one-pixel outline where it meets the pure white around it, so a picture
// reads on bright and dark grounds alike; the second form looks only inside one cell of a sheet.
void outline_shapes(Canvas& canvas, Rgb colour);
void outline_shapes(Canvas& canvas, int left, int top, int width, int height, Rgb colour);

// Every pixel that is not pure white becomes white, every white pixel black.
void make_mask(const Canvas& colour, Canvas& mask);
// Writes an 8-bit palettised BMP; more than 256 colours are reduced to a fixed palette that keeps
// pure white and black exact. Returns false when the file cannot be written.
bool write_bmp8(const Canvas& canvas, const std::string& path);

// Writes NAME.bmp into folder, and NAMEMASK.bmp made by make_mask when with_mask is set.
// Warns when the sheet has more colours than write_bmp8 keeps exactly, since that shows as banding.
// Exits the generator with an error when a file cannot be written.
void save_sheet(const std::string& folder, const std::string& name, const Canvas& colour, bool with_mask);
