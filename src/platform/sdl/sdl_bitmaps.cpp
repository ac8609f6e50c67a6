// The embedded BMP pictures decoded by SDL into the game's 32-bit bitmaps.
#include "platform/surface_internal.h"

#include <SDL.h>

BitmapHandle decode_bmp(const unsigned char* data, size_t size) {
    SDL_RWops* stream = SDL_RWFromConstMem(data, int(size));
    if (stream == nullptr) return nullptr;
    SDL_Surface* loaded = SDL_LoadBMP_RW(stream, 1);
    if (loaded == nullptr) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) return nullptr;
    BitmapHandle bitmap = create_bitmap(converted->w, converted->h);
    for (int row = 0; row < converted->h; ++row) {
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) +
                                                           size_t(row) * converted->pitch);
        uint32_t* out = bitmap->pixels + size_t(row) * bitmap->width;
        for (int column = 0; column < converted->w; ++column) out[column] = in[column] & 0x00FFFFFFu;
    }
    SDL_FreeSurface(converted);
    return bitmap;
}
