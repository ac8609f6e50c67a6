// The committed pictures as the game embeds them: every sheet by name in any case, at its size, each mask
// true to its sheet.
#include "platform/platform.h"
#include "res/embedded_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

namespace {

struct Sheet {
    const char* name;
    // True when a second picture exists under the same name with MASK added.
    bool has_mask;
};

const Sheet sheets[] = {
    {"TITLE001", false}, {"BG001", false},         {"BG002", false},          {"BG003", false},
    {"CHAR001", true},   {"CHAR002", true},        {"ETC001", true},          {"ITEM", false},
    {"MSG001", false},   {"KAO001", true},         {"KAO002", true},          {"KAO003", true},
    {"KAO004", true},    {"KAO005", true},         {"BATTLE_BG001", false},   {"BATTLE_CHAR001", true},
    {"BATTLE_ENEMY001", true}, {"BATTLE_ENEMY002", true}, {"BATTLE_SKILL001", true},
};

std::string lower(std::string text) {
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Owns a bitmap and the memory context it is selected into, so the pixels can be read while it
// lives.
struct Loaded {
    BitmapHandle bitmap;
    ContextHandle context;
    explicit Loaded(const std::string& name) : bitmap(load_bitmap_resource(name.c_str())), context(create_memory_context()) {
        // A name that is not found leaves the context without a picture, so the test's own null
        // check reports it.
        if (bitmap != nullptr) select_bitmap(context, bitmap);
    }
    ~Loaded() {
        // The bitmap is taken out of the context before either is deleted.
        select_bitmap(context, nullptr);
        delete_bitmap(bitmap);
        delete_context(context);
    }
    const uint32_t* pixels() const { return context_pixels(context, nullptr, nullptr); }
};

class Sheets : public ::testing::Test {
protected:
    void SetUp() override { use_resources(embedded_resources, embedded_resource_count); }
    void TearDown() override { use_resources(nullptr, 0); }
};

TEST_F(Sheets, EverySheetLoadsByNameInAnyCaseAtItsSize) {
    int count = 0;
    for (const Sheet& sheet : sheets) {
        for (const std::string& name : {std::string(sheet.name), lower(sheet.name)}) {
            Loaded loaded(name);
            ASSERT_NE(loaded.bitmap, nullptr) << name;
            EXPECT_EQ(bitmap_width(loaded.bitmap), 320) << name;
            EXPECT_EQ(bitmap_height(loaded.bitmap), 240) << name;
        }
        // Counted once per sheet, outside the loop over spellings: 7 sheets without a mask and 12
        // with one give 7 + 24 = 31. Masks are only counted here; the next test loads them.
        count += sheet.has_mask ? 2 : 1;
    }
    EXPECT_EQ(count, 31);  // the game's sheets, masks included
    Loaded icon("icon_kumo");
    ASSERT_NE(icon.bitmap, nullptr);
    EXPECT_EQ(bitmap_width(icon.bitmap), 32);
}

TEST_F(Sheets, EveryMaskIsWhiteExactlyWhereItsSheetDrawsAShape) {
    for (const Sheet& sheet : sheets) {
        if (!sheet.has_mask) continue;
        Loaded colour(sheet.name), mask(std::string(sheet.name) + "MASK");
        ASSERT_NE(mask.bitmap, nullptr) << sheet.name;
        int wrong = 0;
        for (int i = 0; i < 320 * 240; ++i) {
            // Only exact white is background; a pixel one shade off, such as 0xFEFFFF, is shape
            // and needs a white mask pixel. All 32 bits are compared, so the top byte must be zero
            // in both pictures.
            bool shape = colour.pixels()[i] != 0xFFFFFFu;
            uint32_t expected = shape ? 0xFFFFFFu : 0x000000u;
            // Counted instead of checked one by one, so a bad mask gives one failure with a total,
            // not up to 76,800 of them.
            if (mask.pixels()[i] != expected) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << sheet.name;
    }
}

// A face is drawn over the field through its mask, so a gap in the bust under the jaw shows whatever
// walks behind it: every column there is covered in one run from the head down to the cell's foot.
TEST_F(Sheets, EveryBustIsSolidFromTheHeadDownToTheShoulders) {
    const int not_busts[] = {14, 24, 25, 26, 27};  // the knife and the spider, the spider asleep, the explosion
    for (int face = 1; face <= 30; ++face) {
        if (std::find(std::begin(not_busts), std::end(not_busts), face) != std::end(not_busts)) continue;
        int cell = (face - 1) % 6;
        Loaded mask("KAO00" + std::to_string((face - 1) / 6 + 1) + "MASK");
        int left = 100 * (cell % 3), top = 120 * (cell / 3);
        for (int x = left + 34; x <= left + 66; ++x) {  // between the corners of the jaw
            int runs = 0;
            bool covered = false;
            for (int y = top + 40; y < top + 120; ++y) {
                bool now = mask.pixels()[y * 320 + x] == 0xFFFFFFu;
                if (now && !covered) ++runs;
                covered = now;
            }
            EXPECT_TRUE(runs == 1 && covered) << "face " << face << ", column " << x - left;
        }
    }
}

}  // namespace
