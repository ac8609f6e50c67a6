// The names the driver and recordings give to keys.
#include "driver/key_names.h"

#include "platform/platform.h"

const char* const input_key_names[input_key_count] = {"up", "down", "left", "right", "decide", "cancel"};

const NamedKey window_keys[7] = {
    {"f1", vk::f1}, {"f2", vk::f2}, {"f3", vk::f3}, {"f4", vk::f4}, {"f5", vk::f5}, {"f12", vk::f12}, {"esc", vk::escape},
};
