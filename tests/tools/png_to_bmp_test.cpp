// The picture converter: an indexed PNG of any depth becomes a BMP that the system's decoder shows in the
// same colours, with the PNG's palette in its order; a picture without a palette, a damaged file or an index
// past the palette is refused and leaves no BMP behind.
#include "platform/surface_internal.h"

#include "support/in_folder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path converter = fs::path(ROZAL_BUILD_FOLDER) / "tools/png_to_bmp";

struct PngPicture {
    int width, height, bit_depth;
    bool interlaced;
    std::vector<png_color> palette;
    std::vector<png_byte> indices;  // rows top-down
    int colour_type = PNG_COLOR_TYPE_PALETTE;
};

// A picture whose every pixel differs from its neighbours, in a palette of distinct colours.
PngPicture indexed(int width, int height, int bit_depth, bool interlaced = false) {
    PngPicture picture{width, height, bit_depth, interlaced, {}, {}};
    int colours = 1 << bit_depth;
    for (int i = 0; i < colours; ++i) picture.palette.push_back({png_byte(i * 7), png_byte(255 - i), png_byte(i * 3 + 1)});
    for (int i = 0; i < width * height; ++i) picture.indices.push_back(png_byte((i * 5 + i / width) % colours));
    return picture;
}

void write_png(const fs::path& path, const PngPicture& picture) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_check_for_invalid_index(png, 0);  // so that a fixture may use one
        png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), picture.bit_depth, picture.colour_type,
                     picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        if (picture.colour_type == PNG_COLOR_TYPE_PALETTE)
            png_set_PLTE(png, info, picture.palette.data(), int(picture.palette.size()));
        png_write_info(png, info);
        png_set_packing(png);
        int bytes_per_pixel = picture.colour_type == PNG_COLOR_TYPE_RGB ? 3 : 1;
        std::vector<png_bytep> rows;
        for (int y = 0; y < picture.height; ++y)
            rows.push_back(const_cast<png_bytep>(picture.indices.data()) + size_t(y * picture.width * bytes_per_pixel));
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
    } else {
        ADD_FAILURE() << "libpng could not write " << path;
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ConverterRun {
    int status;
    std::string errors;
};

ConverterRun convert(const fs::path& png, const fs::path& bmp) {
    std::string command = converter.string() + " '" + png.string() + "' '" + bmp.string() + "' 2> errors.txt";
    return {std::system(command.c_str()), read_file("errors.txt")};
}

class PngToBmp : public ::testing::Test {
protected:
    InFolder folder{this_test_folder("png_to_bmp_")};
};

TEST_F(PngToBmp, EveryDepthShowsItsColoursWithThePaletteInItsOrder) {
    const PngPicture cases[] = {
        indexed(5, 3, 1), indexed(6, 4, 2), indexed(7, 2, 4), indexed(5, 3, 8),
        indexed(9, 9, 8, true),  // interlaced, its rows filled over seven passes
    };
    for (const PngPicture& picture : cases) {
        std::string what = std::to_string(picture.bit_depth) + " bits, " + std::to_string(picture.width) + " wide";
        write_png("picture.png", picture);
        ASSERT_EQ(convert("picture.png", "picture.bmp").status, 0) << what;
        std::string bmp = read_file("picture.bmp");
        BitmapHandle decoded = decode_bmp(reinterpret_cast<const unsigned char*>(bmp.data()), bmp.size());
        ASSERT_NE(decoded, nullptr) << what;
        ASSERT_EQ(decoded->width, picture.width) << what;
        ASSERT_EQ(decoded->height, picture.height) << what;
        int wrong = 0;
        for (int i = 0; i < picture.width * picture.height; ++i) {
            png_color colour = picture.palette[picture.indices[size_t(i)]];
            if (decoded->pixels[i] != pack_colour({colour.red, colour.green, colour.blue})) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << what;
        delete_bitmap(decoded);
        EXPECT_EQ(bmp[28], 8) << what;  // always 8 bits, as the game's sheets are
        for (size_t i = 0; i < 256; ++i) {
            png_color colour = i < picture.palette.size() ? picture.palette[i] : png_color{0, 0, 0};
            EXPECT_EQ(bmp.substr(54 + 4 * i, 4), std::string({char(colour.blue), char(colour.green), char(colour.red), '\0'}))
                << what << ", palette entry " << i;
        }
    }
}

TEST_F(PngToBmp, WhatIsNoIndexedPictureIsRefusedAndLeavesNoBmp) {
    PngPicture truecolour = indexed(4, 4, 8);
    truecolour.colour_type = PNG_COLOR_TYPE_RGB;
    truecolour.indices.resize(4 * 4 * 3);
    PngPicture past_palette = indexed(4, 4, 8);
    past_palette.palette.resize(12);
    struct Case {
        const char* what;
        PngPicture picture;
        bool cut_in_half;
        const char* says;
    };
    const Case cases[] = {
        {"truecolour", truecolour, false, "not an indexed picture"},
        {"cut short", indexed(16, 16, 2), true, "picture.png: "},
        {"index past the palette", past_palette, false, "of a palette of 12"},
    };
    for (const Case& c : cases) {
        write_png("picture.png", c.picture);
        if (c.cut_in_half) fs::resize_file("picture.png", fs::file_size("picture.png") / 2);
        ConverterRun run = convert("picture.png", "picture.bmp");
        EXPECT_NE(run.status, 0) << c.what;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.what << ": " << run.errors;
        EXPECT_FALSE(fs::exists("picture.bmp")) << c.what;
    }
}

}  // namespace
