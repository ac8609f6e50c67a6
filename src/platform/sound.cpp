// Music and effect devices. Until the synthesiser is wired in, no device opens:
// every music command reports an error and effects are silent, which the game tolerates by design.
#include "platform/platform.h"

namespace {
constexpr int32_t no_device = 263;  // the "no such device" answer of the string-command interface
}

int32_t send_music_command(const char*, bool) { return no_device; }
void play_wav_memory(const unsigned char*) {}
void stop_wav() {}
