// Text as the game holds it, Shift-JIS bytes of any kind: decoded by the desktop's code page and by the
// browser's table (which must agree), turned into UTF-8 for the driver, and drawn in the game's font.
#include "fuzz_support.h"

#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/code_page.h"
#include "platform/cp932_table.h"
#include "platform/text_internal.h"

#include <memory>
#include <string>

namespace {

constexpr int32_t text_sizes[] = {9, 12};  // points, the message window's and the menus'

// Every one- and two-byte unit of the text, the way the decoders step through it.
void compare_code_pages(const char* text, size_t length) {
    for (size_t at = 0; at < length; ++at) {
        for (size_t width = 1; width <= 2 && at + width <= length; ++width) {
            char32_t desktop = 0, browser = 0;
            bool desktop_found = decode_cp932_character(text + at, width, desktop);
            bool browser_found = decode_cp932_from_table(cp932_table, text + at, width, browser);
            if (desktop_found != browser_found || (desktop_found && desktop != browser)) __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_game_once();
    std::string text(reinterpret_cast<const char*>(data), size);
    auto length = int32_t(size);
    compare_code_pages(text.data(), size);

    std::unique_ptr<char32_t[]> characters(new char32_t[size + 1]);
    std::unique_ptr<uint16_t[]> codes(new uint16_t[size + 1]);
    if (decode_shift_jis(text.data(), length, characters.get(), length) != split_shift_jis(text.data(), length, codes.get(), length))
        __builtin_trap();
    std::unique_ptr<char[]> utf8(new char[size * 4 + 1]);
    shift_jis_to_utf8(text.c_str(), utf8.get(), size * 4 + 1);

    // NUL bytes end the game's own strings but not what a length says.
    for (int32_t size_in_points : text_sizes) draw_text(back_buffer.dc, -4, 100, size_in_points, text.c_str(), pure_white);
    FontHandle font = create_game_font(back_buffer.dc, 12);
    FontHandle previous = select_font(back_buffer.dc, font);
    text_out(back_buffer.dc, 630, 470, text.data(), length);
    select_font(back_buffer.dc, previous);
    delete_font(font);
    return 0;
}
