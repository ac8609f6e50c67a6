// Browser key codes to the game's virtual-key codes: the same numbers but for the few Firefox gives
// punctuation of its own.
#include "platform/web/web_keys.h"

#include "platform/platform.h"

namespace {

struct Renumbered {
    uint32_t browser;
    int32_t code;
};

constexpr Renumbered firefox_codes[] = {{59, 186}, {61, 187}, {173, 189}};  // ; = -

}  // namespace

int32_t key_code_for_browser(uint32_t key_code) {
    for (const Renumbered& renumbered : firefox_codes)
        if (renumbered.browser == key_code) return renumbered.code;
    return key_code_exists(int32_t(key_code)) ? int32_t(key_code) : 0;
}

int32_t sided_key_code(int32_t key_code, uint32_t location) {
    if (key_code < 16 || key_code > 18 || location < 1 || location > 2) return 0;
    return 160 + (key_code - 16) * 2 + int32_t(location - 1);
}
