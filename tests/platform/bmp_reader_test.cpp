// The game's own BMP reader, which the browser uses, against the system's decoder: every embedded picture
// and small images of every depth it reads, and the damaged images it must refuse.
#include "platform/surface_internal.h"
#include "res/embedded_resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Compares two readers pixel by pixel, over the embedded pictures and over bitmaps built here in
// memory. The builder writes a complete file for a given depth and row order, and the damage test
// then spoils one thing at a time in such a file. Both readers hand over ownership of what they
// return, so results go straight into an owning pointer with this deleter, which also frees a
// picture that should have been refused.
struct BitmapDeleter {
    void operator()(PlatformBitmap* bitmap) const { delete_bitmap(bitmap); }
};
using Bitmap = std::unique_ptr<PlatformBitmap, BitmapDeleter>;

// Null and size are checked before the pixels, since the loop reads both pictures by the first
// one's size. A failed ASSERT leaves this helper at the first difference, and the caller goes on
// to its next picture.
void expect_same_pixels(const Bitmap& read, const Bitmap& decoded, const std::string& what) {
    ASSERT_NE(decoded, nullptr) << what;
    ASSERT_NE(read, nullptr) << what;
    ASSERT_EQ(read->width, decoded->width) << what;
    ASSERT_EQ(read->height, decoded->height) << what;
    size_t count = size_t(read->width) * size_t(read->height);
    for (size_t i = 0; i < count; ++i)
        ASSERT_EQ(read->pixels[i], decoded->pixels[i]) << what << ", pixel " << i % size_t(read->width) << ", "
                                                       << i / size_t(read->width);
}

// Writes the low count bytes, lowest first: 257 in four bytes becomes 01 01 00 00. There is no
// bounds check, so the vector must already reach at + count.
void put_le(std::vector<unsigned char>& bytes, size_t at, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + size_t(i)] = static_cast<unsigned char>(value >> (8 * i));
}

// An uncompressed BMP whose pixels and palette differ from one another, rows padded to four bytes.
std::vector<unsigned char> make_bmp(uint32_t bits, int32_t width, int32_t height, bool top_down) {
    uint32_t colours = bits <= 8 ? 1u << bits : 0;
    // Rounds the row up to whole 32-bit units: seven pixels at 24 bits are 168 bits, (168 + 31) /
    // 32 = 6 units, so 24 bytes for 21 bytes of colour.
    size_t row_bytes = (size_t(width) * bits + 31) / 32 * 4;
    // The file header, the info header and four bytes per palette entry; at 8 bits that is 14 + 40
    // + 1024 = 1078.
    size_t offset = 14 + 40 + colours * 4;
    std::vector<unsigned char> bytes(offset + row_bytes * size_t(height), 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    put_le(bytes, 2, uint32_t(bytes.size()), 4);
    put_le(bytes, 10, uint32_t(offset), 4);
    put_le(bytes, 14, 40, 4);
    put_le(bytes, 18, uint32_t(width), 4);
    // A negative height marks the rows as stored from the top down. The loop below fills rows in
    // file order either way, so the flag alone turns the picture over.
    put_le(bytes, 22, uint32_t(top_down ? -height : height), 4);
    put_le(bytes, 26, 1, 2);
    put_le(bytes, 28, bits, 2);
    // Entry 1 is 0x204060 ^ 0x100000 = 0x304060. Higher entries of a large palette spill into the
    // fourth byte, so the readers must also agree on how they treat it.
    for (uint32_t i = 0; i < colours; ++i) put_le(bytes, 54 + i * 4, 0x102030u * (i + 1) ^ (i << 20), 4);
    for (int32_t y = 0; y < height; ++y) {
        unsigned char* row = bytes.data() + offset + size_t(y) * row_bytes;
        for (int32_t x = 0; x < width; ++x) {
            // The unsigned product wraps around, which scatters neighbouring positions over very
            // different values.
            uint32_t value = uint32_t(x * 7 + y * 13 + 3) * 2654435761u;
            if (bits >= 24) {
                for (uint32_t channel = 0; channel < bits / 8; ++channel) row[size_t(x) * (bits / 8) + channel] = uint8_t(value >> (8 * channel));
            } else {
                size_t bit = size_t(x) * bits;
                // The top byte chooses the palette entry: at the first pixel it is 218, which
                // gives entry 218 at 8 bits, 10 at 4 bits and 0 at 1 bit.
                uint32_t index = (value >> 24) % colours;
                // The leftmost pixel takes the highest bits of a byte. At 4 bits, pixel 0 is
                // shifted by 4 and pixel 1 by 0; OR keeps the pixels already packed there.
                row[bit / 8] = uint8_t(row[bit / 8] | index << (8 - bits - bit % 8));
            }
        }
    }
    return bytes;
}

TEST(BmpReader, ReadsEveryEmbeddedPictureAsTheSystemDecodes) {
    ASSERT_GT(embedded_resource_count, 0);
    for (int i = 0; i < embedded_resource_count; ++i) {
        const ResourceEntry& entry = embedded_resources[i];
        // Resources of other kinds are passed over; the size is tested first so that the compare
        // never reads past a tiny entry.
        if (entry.size < 2 || std::memcmp(entry.data, "BM", 2) != 0) continue;
        expect_same_pixels(Bitmap(read_uncompressed_bmp(entry.data, entry.size)), Bitmap(decode_bmp(entry.data, entry.size)),
                           entry.name);
    }
}

TEST(BmpReader, ReadsEveryDepthBothWaysUpAsTheSystemDecodes) {
    for (uint32_t bits : {1u, 4u, 8u, 24u, 32u})
        for (bool top_down : {false, true}) {
            std::vector<unsigned char> bmp = make_bmp(bits, 7, 3, top_down);  // seven pixels: every depth pads its rows
            expect_same_pixels(Bitmap(read_uncompressed_bmp(bmp.data(), bmp.size())), Bitmap(decode_bmp(bmp.data(), bmp.size())),
                               std::to_string(bits) + " bits" + (top_down ? ", top-down" : ""));
        }
}

TEST(BmpReader, RefusesWhatItCannotReadWhole) {
    struct Damage {
        const char* what;
        void (*apply)(std::vector<unsigned char>& bmp);
    };
    // Offsets count from the file's start: 10 is where the pixels begin, 18 the width, 28 the
    // depth, 30 the compression and 46 the palette count. With 257 colours the palette would end
    // at 54 + 1028 = 1082, past the pixels' start at 1078.
    const Damage damages[] = {
        {"the last row cut short", [](std::vector<unsigned char>& bmp) { bmp.pop_back(); }},
        {"pixels said to start past the end", [](std::vector<unsigned char>& bmp) { put_le(bmp, 10, uint32_t(bmp.size() + 1), 4); }},
        {"a palette running into the pixels", [](std::vector<unsigned char>& bmp) { put_le(bmp, 46, 257, 4); }},
        {"run-length compressed", [](std::vector<unsigned char>& bmp) { put_le(bmp, 30, 1, 4); }},
        {"no width", [](std::vector<unsigned char>& bmp) { put_le(bmp, 18, 0, 4); }},
        {"sixteen bits", [](std::vector<unsigned char>& bmp) { put_le(bmp, 28, 16, 2); }},
        {"not BM", [](std::vector<unsigned char>& bmp) { bmp[1] = 'A'; }},
        {"only the file header", [](std::vector<unsigned char>& bmp) { bmp.resize(14); }},
    };
    for (const Damage& damage : damages) {
        // A fresh good image for each case, so a refusal comes from that one damage.
        std::vector<unsigned char> bmp = make_bmp(8, 7, 3, false);
        damage.apply(bmp);
        EXPECT_EQ(Bitmap(read_uncompressed_bmp(bmp.data(), bmp.size())), nullptr) << damage.what;
    }
}

}  // namespace
