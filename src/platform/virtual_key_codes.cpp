// The Windows virtual-key codes that name a key of a PC keyboard (Japanese, US, British or Korean), as the
// window reports them; both hosts accept these codes and no others.
#include "platform/platform.h"

#include <array>

namespace {

struct CodeRun {
    int32_t first, last;
};

constexpr CodeRun keyboard_codes[] = {
    {8, 9},     {12, 13},   {16, 21},   {25, 25},          // backspace, tab; clear, enter; shift .. caps lock, 한/영; 한자
    {vk::escape, 29},                                      // escape, 変換, 無変換
    {32, 41},   {43, 47},                                  // space, page keys, end, home, arrows, select; execute .. help
    {'0', '9'}, {'A', 'Z'}, {91, 93},   {95, 95},          // digits, letters, the Windows and menu keys, sleep
    {96, 135},                                             // the keypad, F1 .. F24
    {144, 146}, {160, 183},                                // num and scroll lock, NEC's keypad =; sided shifts .. media keys
    {186, 192}, {219, 223}, {226, 226},                    // punctuation, ¥, the British grave key and ろ
    {240, 240}, {242, 244},                                // 英数, カタカナ/ひらがな, 半角/全角 without the input method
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
