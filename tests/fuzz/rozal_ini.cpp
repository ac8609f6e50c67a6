// rozal.ini as start-up reads it: the scale, the two keys, the full screen and both volumes.
#include "fuzz_support.h"

#include "app/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    write_input("rozal.ini", data, size);
    int32_t chosen_scale = clamp_scale(read_config_int("Bai", default_scale));
    int32_t decide_key = read_config_key("KetteiKey", default_decide_key);
    int32_t cancel_key = read_config_key("CancelKey", default_cancel_key);
    int32_t music = read_config_volume("MusicVolume");
    int32_t sound = read_config_volume("SoundVolume");
    read_full_screen();
    // What start-up goes on to do with them must be possible.
    if (chosen_scale < 1 || chosen_scale > 4 || decide_key < 1 || decide_key > 254 || cancel_key < 1 ||
        cancel_key > 254 || music < 0 || music > max_volume || sound < 0 || sound > max_volume)
        __builtin_trap();
    return 0;
}
