// Windows virtual-key codes and the keys SDL reports for them, placed as on a US keyboard
// (letters follow the host's layout), with the second key some codes also answer to.
#include "platform/sdl/sdl_keys.h"

#include "platform/platform.h"

#include <array>

namespace {

constexpr int32_t key_code_count = 256;

struct KeyNames {
    SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
    SDL_Scancode also = SDL_SCANCODE_UNKNOWN;  // counts as the same key: the right shift for 16, say
};

struct KeyRun {
    int32_t first_code, last_code;
    SDL_Scancode first_key;
};

struct SingleKey {
    int32_t code;
    KeyNames names;
};

constexpr KeyRun key_runs[] = {
    {'A', 'Z', SDL_SCANCODE_A},
    {'1', '9', SDL_SCANCODE_1},
    {'0', '0', SDL_SCANCODE_0},
    {96, 96, SDL_SCANCODE_KP_0},
    {97, 105, SDL_SCANCODE_KP_1},
    {vk::f1, vk::f12, SDL_SCANCODE_F1},
    {124, 135, SDL_SCANCODE_F13},  // F13..F24
};

constexpr SingleKey single_keys[] = {
    {8, {SDL_SCANCODE_BACKSPACE}},
    {9, {SDL_SCANCODE_TAB}},
    {12, {SDL_SCANCODE_CLEAR, SDL_SCANCODE_KP_5}},  // Clear: on PC keyboards the keypad's 5 without Num Lock
    {13, {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}},
    {16, {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT}},
    {17, {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL}},
    {18, {SDL_SCANCODE_LALT, SDL_SCANCODE_RALT}},
    {19, {SDL_SCANCODE_PAUSE}},
    {20, {SDL_SCANCODE_CAPSLOCK}},
    {21, {SDL_SCANCODE_LANG1}},  // 한/영
    {25, {SDL_SCANCODE_LANG2}},  // 한자
    {vk::escape, {SDL_SCANCODE_ESCAPE}},
    {28, {SDL_SCANCODE_INTERNATIONAL4}},  // 変換
    {29, {SDL_SCANCODE_INTERNATIONAL5}},  // 無変換
    {32, {SDL_SCANCODE_SPACE}},
    {33, {SDL_SCANCODE_PAGEUP}},
    {34, {SDL_SCANCODE_PAGEDOWN}},
    {35, {SDL_SCANCODE_END}},
    {36, {SDL_SCANCODE_HOME}},
    {vk::left, {SDL_SCANCODE_LEFT}},
    {vk::up, {SDL_SCANCODE_UP}},
    {vk::right, {SDL_SCANCODE_RIGHT}},
    {vk::down, {SDL_SCANCODE_DOWN}},
    {41, {SDL_SCANCODE_SELECT}},
    {43, {SDL_SCANCODE_EXECUTE}},
    {44, {SDL_SCANCODE_PRINTSCREEN}},
    {45, {SDL_SCANCODE_INSERT}},
    {46, {SDL_SCANCODE_DELETE}},
    {47, {SDL_SCANCODE_HELP}},
    {91, {SDL_SCANCODE_LGUI}},
    {92, {SDL_SCANCODE_RGUI}},
    {93, {SDL_SCANCODE_APPLICATION}},
    {95, {SDL_SCANCODE_SLEEP}},
    {106, {SDL_SCANCODE_KP_MULTIPLY}},
    {107, {SDL_SCANCODE_KP_PLUS}},
    {108, {SDL_SCANCODE_KP_COMMA}},
    {109, {SDL_SCANCODE_KP_MINUS}},
    {110, {SDL_SCANCODE_KP_PERIOD}},
    {111, {SDL_SCANCODE_KP_DIVIDE}},
    {144, {SDL_SCANCODE_NUMLOCKCLEAR}},
    {145, {SDL_SCANCODE_SCROLLLOCK}},
    {146, {SDL_SCANCODE_KP_EQUALS}},  // the keypad's = of NEC keyboards
    {160, {SDL_SCANCODE_LSHIFT}},
    {161, {SDL_SCANCODE_RSHIFT}},
    {162, {SDL_SCANCODE_LCTRL}},
    {163, {SDL_SCANCODE_RCTRL}},
    {164, {SDL_SCANCODE_LALT}},
    {165, {SDL_SCANCODE_RALT}},
    {166, {SDL_SCANCODE_AC_BACK}},
    {167, {SDL_SCANCODE_AC_FORWARD}},
    {168, {SDL_SCANCODE_AC_REFRESH}},
    {169, {SDL_SCANCODE_AC_STOP}},
    {170, {SDL_SCANCODE_AC_SEARCH}},
    {171, {SDL_SCANCODE_AC_BOOKMARKS}},
    {172, {SDL_SCANCODE_AC_HOME}},
    {173, {SDL_SCANCODE_MUTE}},
    {174, {SDL_SCANCODE_VOLUMEDOWN}},
    {175, {SDL_SCANCODE_VOLUMEUP}},
    {176, {SDL_SCANCODE_AUDIONEXT}},
    {177, {SDL_SCANCODE_AUDIOPREV}},
    {178, {SDL_SCANCODE_AUDIOSTOP}},
    {179, {SDL_SCANCODE_AUDIOPLAY}},
    {180, {SDL_SCANCODE_MAIL}},
    {181, {SDL_SCANCODE_MEDIASELECT}},
    {182, {SDL_SCANCODE_COMPUTER}},
    {183, {SDL_SCANCODE_CALCULATOR}},
    {186, {SDL_SCANCODE_SEMICOLON}},
    {187, {SDL_SCANCODE_EQUALS}},
    {188, {SDL_SCANCODE_COMMA}},
    {189, {SDL_SCANCODE_MINUS}},
    {190, {SDL_SCANCODE_PERIOD}},
    {191, {SDL_SCANCODE_SLASH}},
    {192, {SDL_SCANCODE_GRAVE}},
    {219, {SDL_SCANCODE_LEFTBRACKET}},
    {220, {SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_INTERNATIONAL3}},       // also the Japanese ¥ key
    {221, {SDL_SCANCODE_RIGHTBRACKET}},
    {222, {SDL_SCANCODE_APOSTROPHE}},
    {223, {SDL_SCANCODE_GRAVE}},  // the key left of 1 on a British keyboard
    {226, {SDL_SCANCODE_NONUSBACKSLASH, SDL_SCANCODE_INTERNATIONAL1}},  // also the Japanese ろ key
    // What a Japanese keyboard sends without the input method: 英数, カタカナ/ひらがな and 半角/全角 (two codes
    // in turn), which USB keyboards report as caps lock, the second international key and the grave key.
    {240, {SDL_SCANCODE_CAPSLOCK}},
    {242, {SDL_SCANCODE_INTERNATIONAL2}},
    {243, {SDL_SCANCODE_GRAVE}},
    {244, {SDL_SCANCODE_GRAVE}},
};

constexpr std::array<KeyNames, key_code_count> build_key_table() {
    std::array<KeyNames, key_code_count> table{};
    for (const KeyRun& run : key_runs)
        for (int32_t code = run.first_code; code <= run.last_code; ++code)
            table[code].key = SDL_Scancode(run.first_key + (code - run.first_code));
    for (const SingleKey& single : single_keys) table[single.code] = single.names;
    return table;
}

constexpr std::array<KeyNames, key_code_count> key_table = build_key_table();

bool is_letter(int32_t key_code) { return key_code >= 'A' && key_code <= 'Z'; }

KeyNames names_for(int32_t key_code) {
    if (key_code < 0 || key_code >= key_code_count) return KeyNames{};
    KeyNames names = key_table[key_code];
    // A letter is the key that types it on the host's layout, as Windows has it.
    if (is_letter(key_code)) {
        SDL_Scancode typed = SDL_GetScancodeFromKey(SDL_Keycode(SDLK_a + (key_code - 'A')));
        if (typed != SDL_SCANCODE_UNKNOWN) names.key = typed;
    }
    return names;
}

}  // namespace

bool sdl_key_down(int32_t key_code, const Uint8* keys) {
    KeyNames names = names_for(key_code);
    return (names.key != SDL_SCANCODE_UNKNOWN && keys[names.key]) ||
           (names.also != SDL_SCANCODE_UNKNOWN && keys[names.also]);
}

int32_t key_code_for(const SDL_Keysym& key) {
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + int32_t(key.sym - SDLK_a);
    if (key.scancode == SDL_SCANCODE_UNKNOWN) return 0;
    // A key's own code before one it also counts for; the messages carry shift, control and alt
    // by their generic codes 16 to 18, never by the sided 160 to 165.
    for (bool own : {true, false})
        for (int32_t code = 1; code < key_code_count; ++code) {
            if (is_letter(code) || (code >= 160 && code <= 165)) continue;
            const KeyNames& names = key_table[code];
            if ((own ? names.key : names.also) == key.scancode) return code;
        }
    return 0;
}
