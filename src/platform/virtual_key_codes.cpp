// The Windows virtual-key codes that name a key of a PC keyboard (Japanese or US), as the window reports them.
#include "platform/platform.h"

#include <array>

namespace {

struct CodeRun {
    int32_t first, last;
};

constexpr CodeRun keyboard_codes[] = {
    {8, 9},     {12, 13},   {16, 20},   {vk::escape, 29},  // backspace, tab; clear, enter; shift .. caps lock; escape, 変換, 無変換
    {32, 41},   {43, 47},                                  // space, page keys, end, home, arrows, select; execute .. help
    {'0', '9'}, {'A', 'Z'}, {91, 93},   {95, 95},          // digits, letters, the Windows and menu keys, sleep
    {96, 135},                                             // the keypad, F1 .. F24
    {144, 145}, {160, 183},                                // num and scroll lock; sided shifts .. browser and media keys
    {186, 192}, {219, 222}, {226, 226},                    // punctuation, ¥ and ろ
};

constexpr std::array<bool, 256> build_known_codes() {
    std::array<bool, 256> known{};
    for (const CodeRun& run : keyboard_codes)
        for (int32_t code = run.first; code <= run.last; ++code) known[size_t(code)] = true;
    return known;
}

constexpr std::array<bool, 256> known_codes = build_known_codes();

}  // namespace

bool key_code_exists(int32_t key_code) { return key_code >= 0 && key_code < 256 && known_codes[size_t(key_code)]; }
