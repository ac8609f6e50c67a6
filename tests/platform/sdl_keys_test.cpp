// The virtual-key table of the window: the keys each code names, and the code each key reports.
#include "platform/platform.h"
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// An SDL keyboard state with only these keys down.
std::vector<Uint8> keys_down(std::initializer_list<SDL_Scancode> down) {
    // One entry per scancode, so a key passed in indexes inside the array; sdl_key_down gets only
    // a pointer, without a length.
    std::vector<Uint8> keys(SDL_NUM_SCANCODES, 0);
    for (SDL_Scancode key : down) keys[key] = 1;
    return keys;
}

// The keysym carries a scancode but no typed character, so the answer rests on the key's position
// alone.
int32_t reported(SDL_Scancode key) { return key_code_for(SDL_Keysym{key, SDLK_UNKNOWN, 0, 0}); }

// The two directions are separate mappings, not inverses: left shift answers to both 16 and 160
// yet reports 16, so each row states both.
TEST(SdlKeys, CodesNameTheirKeysAndKeysReportTheirCodes) {
    struct Case {
        int32_t code;
        SDL_Scancode key;
        int32_t reported;  // the code a key-down message carries for that key
    };
    // Codes that share a key still report just one: 192, 223, 243 and 244 all name the grave key,
    // which reports 192. Caps lock answers to 240 but reports 20.
    const Case cases[] = {
        {8, SDL_SCANCODE_BACKSPACE, 8},       {9, SDL_SCANCODE_TAB, 9},
        {13, SDL_SCANCODE_RETURN, 13},        {13, SDL_SCANCODE_KP_ENTER, 13},
        {16, SDL_SCANCODE_LSHIFT, 16},        {16, SDL_SCANCODE_RSHIFT, 16},
        {17, SDL_SCANCODE_RCTRL, 17},         {18, SDL_SCANCODE_LALT, 18},
        {160, SDL_SCANCODE_LSHIFT, 16},       {161, SDL_SCANCODE_RSHIFT, 16},
        {162, SDL_SCANCODE_LCTRL, 17},        {163, SDL_SCANCODE_RCTRL, 17},
        {164, SDL_SCANCODE_LALT, 18},         {165, SDL_SCANCODE_RALT, 18},
        {32, SDL_SCANCODE_SPACE, 32},         {27, SDL_SCANCODE_ESCAPE, 27},
        {37, SDL_SCANCODE_LEFT, 37},          {40, SDL_SCANCODE_DOWN, 40},
        {48, SDL_SCANCODE_0, 48},             {57, SDL_SCANCODE_9, 57},
        {96, SDL_SCANCODE_KP_0, 96},
        {101, SDL_SCANCODE_KP_5, 101},        {105, SDL_SCANCODE_KP_9, 105},
        {106, SDL_SCANCODE_KP_MULTIPLY, 106}, {107, SDL_SCANCODE_KP_PLUS, 107},
        {109, SDL_SCANCODE_KP_MINUS, 109},    {110, SDL_SCANCODE_KP_PERIOD, 110},
        {111, SDL_SCANCODE_KP_DIVIDE, 111},   {112, SDL_SCANCODE_F1, 112},
        {123, SDL_SCANCODE_F12, 123},         {124, SDL_SCANCODE_F13, 124},
        {186, SDL_SCANCODE_SEMICOLON, 186},   {187, SDL_SCANCODE_EQUALS, 187},
        {188, SDL_SCANCODE_COMMA, 188},       {189, SDL_SCANCODE_MINUS, 189},
        {190, SDL_SCANCODE_PERIOD, 190},      {191, SDL_SCANCODE_SLASH, 191},
        {192, SDL_SCANCODE_GRAVE, 192},       {219, SDL_SCANCODE_LEFTBRACKET, 219},
        {220, SDL_SCANCODE_BACKSLASH, 220},   {220, SDL_SCANCODE_INTERNATIONAL3, 220},
        {221, SDL_SCANCODE_RIGHTBRACKET, 221}, {222, SDL_SCANCODE_APOSTROPHE, 222},
        {226, SDL_SCANCODE_INTERNATIONAL1, 226},
        {21, SDL_SCANCODE_LANG1, 21},         {25, SDL_SCANCODE_LANG2, 25},
        {146, SDL_SCANCODE_KP_EQUALS, 146},   {223, SDL_SCANCODE_GRAVE, 192},
        {240, SDL_SCANCODE_CAPSLOCK, 20},     {242, SDL_SCANCODE_INTERNATIONAL2, 242},
        {243, SDL_SCANCODE_GRAVE, 192},       {244, SDL_SCANCODE_GRAVE, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(key_code_exists(c.code));
        // The temporary vector lives until the end of the full expression, so its pointer stays
        // valid during the call.
        EXPECT_TRUE(sdl_key_down(c.code, keys_down({c.key}).data()));
        // No row uses X, so a code found down here would be matching the wrong key.
        EXPECT_FALSE(sdl_key_down(c.code, keys_down({SDL_SCANCODE_X}).data()));
        EXPECT_EQ(reported(c.key), c.reported);
    }
    EXPECT_FALSE(sdl_key_down(160, keys_down({SDL_SCANCODE_RSHIFT}).data()));  // a sided code is that side only
    // A letter is reported by what it types, wherever the layout puts it.
    EXPECT_EQ(key_code_for(SDL_Keysym{SDL_SCANCODE_Q, SDLK_a, 0, 0}), 'A');
    EXPECT_TRUE(sdl_key_down('Z', keys_down({SDL_SCANCODE_Z}).data()));
}

TEST(SdlKeys, CodesThatNameNoKeyAreNeverDown) {
    // With every entry set, a false answer below can come only from the code, not from a key that
    // happens to be up.
    std::vector<Uint8> everything(SDL_NUM_SCANCODES, 1);
    // Besides unused codes inside 0 to 255, the list has values outside it, negative and large,
    // which must be refused too.
    for (int32_t code : {0, 1, 2, 4, 7, 10, 255, 256, -1, 100000}) {
        EXPECT_FALSE(key_code_exists(code)) << code;
        EXPECT_FALSE(sdl_key_down(code, everything.data())) << code;
    }
}

// Holds one key at a time and gathers the codes it turns on, so a code counts as reachable only if
// a single key is enough for it.
TEST(SdlKeys, EveryCodeHasAKeyAndEveryReportedCodeIsDownForItsKey) {
    std::set<int32_t> reachable;
    // Starts at 1 because scancode 0 is SDL_SCANCODE_UNKNOWN, which is no key.
    for (int key = 1; key < SDL_NUM_SCANCODES; ++key) {
        std::vector<Uint8> keys = keys_down({SDL_Scancode(key)});
        for (int32_t code = 0; code < 256; ++code)
            if (sdl_key_down(code, keys.data())) reachable.insert(code);
        int32_t code = reported(SDL_Scancode(key));
        // Zero means the key has no code to report, so there is nothing to look up.
        if (code != 0) {
            EXPECT_TRUE(sdl_key_down(code, keys.data())) << "scancode " << key << " reports " << code;
        }
    }
    // Runs after the sweep, when the set is complete, and checks both ways: a code that exists
    // needs a key, and a code with a key must exist.
    for (int32_t code = 0; code < 256; ++code)
        EXPECT_EQ(key_code_exists(code), reachable.count(code) == 1) << code;
}

}  // namespace
