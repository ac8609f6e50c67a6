// Off-screen surfaces, sprite sheets magnified once at load, and the mask convention.
#pragma once

#include "platform/platform.h"

constexpr int32_t logical_width = 320;   // logical pixels
constexpr int32_t logical_height = 240;

struct Surface {
    ContextHandle dc;
    BitmapHandle bitmap;
    BitmapHandle previous_object;
};

// Live for the whole run, each scale x the logical screen.
extern Surface back_buffer;
extern Surface work_surface;
extern Surface screen_copy;

extern const Colour pure_red;
extern const Colour pure_white;
extern const Colour pure_black;

int create_surface(Surface& surface, int32_t width, int32_t height);
int load_surface(Surface& surface, const char* name);
int release_surface(Surface& surface);
int fill_surface(ContextHandle dc, int32_t width, int32_t height, Colour colour);
int load_sheet_scaled(Surface& surface, const char* name);
int stretch_to_screen(ContextHandle destination, ContextHandle source);

// A transparent sprite: the mask cell ORed in, then the colour cell ANDed over it.
void draw_masked(ContextHandle destination, int32_t x, int32_t y, int32_t width, int32_t height,
                 const Surface& colour_sheet, const Surface& mask_sheet, int32_t source_x, int32_t source_y);
