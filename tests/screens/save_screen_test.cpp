// The save and load screen's keys: cancel first, left before right, up before down, wrap-around, the page text.
#include "app/config.h"
#include "app/input.h"
#include "gfx/surface.h"
#include "platform/platform.h"
#include "screens/save_screen.h"

#include "support/in_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <optional>

namespace {

class SaveScreenKeys : public ::testing::Test {
protected:
    void SetUp() override {
        // Entered before the screen opens, because the slot folders are looked up by relative path
        // and must not mix between tests.
        in_folder.emplace(this_test_folder("save_screen_fixture_"));
        scale = 1;
        for (Surface* surface : {&back_buffer, &work_surface, &screen_copy, &magnified, &pieces, &cursor, &mask})
            create_surface(*surface, 320, 240);
        init_input(90, 88);
        open_save_screen(SaveModeLoad, pieces, magnified, cursor, mask);
    }
    void TearDown() override {
        for (Surface* surface : {&back_buffer, &work_surface, &screen_copy, &magnified, &pieces, &cursor, &mask})
            release_surface(*surface);
        set_held_keys(nullptr, 0);
        scale = 2;
        in_folder.reset();
    }
    // One frame with exactly these keys newly down.
    int frame(std::initializer_list<int32_t> keys) {
        // The empty sample first makes every key count as newly pressed, even one that the
        // previous call held. The screen itself runs only once, after the second sample.
        set_held_keys(nullptr, 0);
        sample_input();
        set_held_keys(keys.begin(), int(keys.size()));
        sample_input();
        return run_save_screen_frame();
    }
    std::optional<InFolder> in_folder;
    Surface magnified{}, pieces{}, cursor{}, mask{};
};

TEST_F(SaveScreenKeys, CancelWinsOverEveryOtherKey) {
    // Page and slot stay 0 although left and down are pressed too, so cancel ends the frame before
    // any movement.
    EXPECT_EQ(frame({88, 90, vk::left, vk::down}), save_screen_closed);
    EXPECT_EQ(save_screen.save_page, 0);
    EXPECT_EQ(save_screen.save_slot, 0);
    EXPECT_FALSE(std::filesystem::exists("SAVE000001"));
}

TEST_F(SaveScreenKeys, LeftBeforeRightAndUpBeforeDownWithWrapAround) {
    // Left wraps page 0 to 499 and up wraps slot 0 to 9, in the same frame. Had right and down
    // won, both would be 1; had opposite keys both acted, both would be 0.
    EXPECT_EQ(frame({vk::left, vk::right, vk::up, vk::down}), 0);
    EXPECT_EQ(save_screen.save_page, 499);
    EXPECT_EQ(save_screen.save_slot, 9);
    frame({vk::right});
    frame({vk::down});
    EXPECT_EQ(save_screen.save_page, 0);
    EXPECT_EQ(save_screen.save_slot, 0);
}

TEST_F(SaveScreenKeys, HeldRightTurnsAPageEveryFrameAfterFifteen) {
    // Done without frame(), which would let the key go between frames and turn every one into a
    // new press.
    set_held_keys(nullptr, 0);
    sample_input();
    const int32_t right = vk::right;
    set_held_keys(&right, 1);
    for (int held = 1; held <= 18; ++held) {
        sample_input();
        run_save_screen_frame();
    }
    // The first press gives page 1, frames 2 to 15 add nothing, and the last three frames add one
    // each.
    EXPECT_EQ(save_screen.save_page, 4);  // frames 1, 16, 17 and 18
}

TEST_F(SaveScreenKeys, DecideOnAnEmptySlotStillReportsALoad) {
    // The caller gets the same result as for a filled slot. The folder for page 0 is numbered from
    // 1 and exists afterwards even though nothing was saved.
    EXPECT_EQ(frame({90}), save_screen_loaded);
    EXPECT_TRUE(std::filesystem::is_directory("SAVE000001"));
}

// The box where a failed save says so, as pixels of the screen.
std::vector<uint32_t> failure_box_pixels() {
    int32_t width = 0;
    uint32_t* pixels = context_pixels(back_buffer.dc, &width, nullptr);
    std::vector<uint32_t> box;
    for (int y = 5; y < 35; ++y) box.insert(box.end(), pixels + y * width + 6, pixels + y * width + 174);
    return box;
}

TEST_F(SaveScreenKeys, ASaveThatCannotBeWrittenSaysSoForAMoment) {
    std::ofstream("SAVE000001") << "a file where the page folder would be";
    open_save_screen(SaveModeSave, pieces, magnified, cursor, mask);
    frame({});
    std::vector<uint32_t> before = failure_box_pixels();
    frame({90});
    EXPECT_NE(failure_box_pixels(), before);
    for (int i = 0; i < 60; ++i) frame({});
    EXPECT_EQ(failure_box_pixels(), before);
}

TEST(SavePageText, ShowsThePageAndThePageCount) {
    char text[32];
    // Pages count from 0 inside and from 1 on screen, each number right-aligned to five
    // characters.
    save_page_text(0, text, sizeof text);
    EXPECT_STREQ(text, "    1/  500");
    save_page_text(499, text, sizeof text);
    EXPECT_STREQ(text, "  500/  500");
}

}  // namespace
