// Sound in the browser until it has a synthesiser and effects: the music sequencer keeps time on the
// clock and nothing sounds, as on a desktop without an audio device.
#include "platform/platform.h"

void play_wav_memory(const unsigned char*, size_t) {}
void stop_wav() {}
int32_t decode_wav(const unsigned char*, size_t, float** samples) {
    *samples = nullptr;
    return -1;
}
void free_decoded_wav(float*) {}
int32_t render_midi_file(const char*, float*, int32_t) { return -1; }
void set_music_volume(int32_t) {}
void set_sound_volume(int32_t) {}
