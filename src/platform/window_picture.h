// The back buffer into the window's pixels: where it goes, how large, and only the rows that changed.
#pragma once

#include <cstdint>
#include <vector>

// The picture magnified by a whole factor, its top-left corner at (x, y) in the window.
struct PicturePlace {
    int32_t factor = 1;
    int32_t x = 0, y = 0;
    bool operator==(const PicturePlace&) const = default;
};

// Full screen: the largest whole factor at which the picture fits the screen, centred. A picture larger
// than the screen stays unmagnified and centred, its edges cut.
PicturePlace full_screen_place(int32_t width, int32_t height, int32_t screen_width, int32_t screen_height);

struct Picture {
    const uint32_t* pixels;
    int32_t pitch;  // pixels from one row to the next
    int32_t width, height;
};

// The logical screen inside a picture that magnifies it by a whole factor: the top-left pixel of each
// factor by factor block, kept in pixels. Full screen magnifies that, so that it shows the game as large
// as the screen allows whatever the window's magnification.
Picture logical_picture(const Picture& magnified, int32_t magnification, std::vector<uint32_t>& pixels);

struct Canvas {
    uint32_t* pixels;
    int32_t pitch;  // pixels from one row to the next
    int32_t width, height;
};

// Rows of the canvas from first up to end.
struct RowSpan {
    int32_t first = 0, end = 0;
    bool empty() const { return end <= first; }
};

// Draws the picture nearest-neighbour at its place on the canvas, clipped to it. A row the canvas already
// shows as it should is left alone, unless every row is asked for (the canvas holds something else); the
// rows written come back, so that only they go to the screen. Magnified, the picture last drawn is kept
// in shown as it was, which is quicker to compare with than the canvas.
RowSpan copy_picture(const Picture& picture, const Canvas& canvas, PicturePlace place, bool every_row,
                     std::vector<uint32_t>& shown);
