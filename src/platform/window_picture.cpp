// The back buffer into the window's pixels: where it goes, how large, and only the rows that changed.
#include "platform/window_picture.h"

#include <algorithm>
#include <cstring>

namespace {

void magnify_row(const uint32_t* source, uint32_t* target, int32_t count, int32_t factor) {
    if (factor == 1) {
        std::memcpy(target, source, size_t(count) * sizeof *source);
        return;
    }
    for (int32_t column = 0; column < count; ++column) std::fill_n(target + size_t(column) * factor, factor, source[column]);
}

// The first picture line or column whose magnified copy starts on the canvas, and the end of those that
// fit on it whole.
int32_t first_visible(int32_t at, int32_t factor) { return at < 0 ? (factor - 1 - at) / factor : 0; }
int32_t end_visible(int32_t at, int32_t factor, int32_t length, int32_t canvas_length) {
    return std::min(length, (canvas_length - at) / factor);
}

}  // namespace

PicturePlace full_screen_place(int32_t width, int32_t height, int32_t screen_width, int32_t screen_height) {
    int32_t factor = 1;
    if (width > 0 && height > 0) factor = std::max(1, std::min(screen_width / width, screen_height / height));
    return PicturePlace{factor, (screen_width - width * factor) / 2, (screen_height - height * factor) / 2};
}

Picture logical_picture(const Picture& magnified, int32_t magnification, std::vector<uint32_t>& pixels) {
    if (magnification <= 1) return magnified;
    const int32_t width = magnified.width / magnification, height = magnified.height / magnification;
    pixels.resize(size_t(width) * size_t(height));
    for (int32_t line = 0; line < height; ++line) {
        const uint32_t* source = magnified.pixels + size_t(line) * magnification * magnified.pitch;
        uint32_t* target = pixels.data() + size_t(line) * width;
        for (int32_t column = 0; column < width; ++column) target[column] = source[size_t(column) * magnification];
    }
    return Picture{pixels.data(), width, width, height};
}

RowSpan copy_picture(const Picture& picture, const Canvas& canvas, PicturePlace place, bool every_row,
                     std::vector<uint32_t>& shown) {
    const int32_t factor = place.factor;
    const int32_t first_column = first_visible(place.x, factor);
    const int32_t end_column = end_visible(place.x, factor, picture.width, canvas.width);
    const int32_t first_line = first_visible(place.y, factor);
    const int32_t end_line = end_visible(place.y, factor, picture.height, canvas.height);
    const int32_t count = end_column - first_column;
    RowSpan written;
    if (count <= 0 || end_line <= first_line) return written;
    const size_t row_bytes = size_t(count) * sizeof(uint32_t);
    if (factor > 1 && shown.size() != size_t(count) * size_t(end_line - first_line)) {
        shown.assign(size_t(count) * size_t(end_line - first_line), 0);
        every_row = true;
    }
    for (int32_t line = first_line; line < end_line; ++line) {
        const uint32_t* source = picture.pixels + size_t(line) * picture.pitch + first_column;
        int32_t top = place.y + line * factor;
        uint32_t* target = canvas.pixels + size_t(top) * canvas.pitch + place.x + first_column * factor;
        // Unmagnified, the canvas shows the picture as it is; magnified, the copy beside it does.
        uint32_t* last = factor == 1 ? target : shown.data() + size_t(line - first_line) * count;
        if (!every_row && std::memcmp(source, last, row_bytes) == 0) continue;
        if (factor > 1) std::memcpy(last, source, row_bytes);
        magnify_row(source, target, count, factor);
        // The repeated rows are copies of the first.
        for (int32_t repeat = 1; repeat < factor; ++repeat)
            std::memcpy(target + size_t(repeat) * canvas.pitch, target, row_bytes * factor);
        if (written.empty()) written.first = top;
        written.end = top + factor;
    }
    return written;
}
