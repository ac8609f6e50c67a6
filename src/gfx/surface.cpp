// Off-screen surfaces, sprite sheets magnified once at load, and the mask convention.
#include "gfx/surface.h"

#include "app/config.h"

// Creates, loads, magnifies and releases drawing surfaces, each a memory context with a bitmap
// selected into it. The object that the bitmap displaced is kept in the surface so that
// release_surface can put it back. A null dc marks an empty surface, and both load_surface and
// release_surface rely on that.
Surface back_buffer;
Surface work_surface;
Surface screen_copy;

const Colour pure_red{255, 0, 0};
const Colour pure_white{255, 255, 255};
const Colour pure_black{0, 0, 0};

// A width or height of 0 or less means that of the screen. The old handles are overwritten, so
// pass an empty or released surface.
int create_surface(Surface& surface, int32_t width, int32_t height) {
    if (width <= 0) width = screen_width();
    if (height <= 0) height = screen_height();
    surface.dc = create_memory_context();
    surface.bitmap = create_bitmap(width, height);
    surface.previous_object = select_bitmap(surface.dc, surface.bitmap);
    fill_rect(surface.dc, 0, 0, width, height, pure_red);
    return 1;
}

int load_surface(Surface& surface, const char* name) {
    // A surface already in use is left as it is, whatever name is passed.
    if (surface.dc == nullptr) {
        surface.dc = create_memory_context();
        surface.bitmap = load_bitmap_resource(name);
        surface.previous_object = select_bitmap(surface.dc, surface.bitmap);
    }
    return 1;
}

int release_surface(Surface& surface) {
    if (surface.dc != nullptr) {
        // The bitmap must be deselected before it can be deleted.
        select_bitmap(surface.dc, surface.previous_object);
        delete_bitmap(surface.bitmap);
        delete_context(surface.dc);
    }
    // Back to empty, so a second release does nothing and a later load works.
    surface = Surface{};
    return 1;
}

int fill_surface(ContextHandle dc, int32_t width, int32_t height, Colour colour) {
    fill_rect(dc, 0, 0, width, height, colour);
    return 0;
}

int load_sheet_scaled(Surface& surface, const char* name) {
    // Settles the shared scale itself, within 1..4, not just a local copy; at 3 the sheet becomes
    // 960 x 720.
    if (scale <= 0) scale = 2;
    if (scale >= 4) scale = 4;
    Surface original{};
    load_surface(original, name);
    create_surface(surface, scale * logical_width, scale * logical_height);
    stretch_rect(surface.dc, 0, 0, scale * logical_width, scale * logical_height, original.dc, 0, 0, logical_width,
                 logical_height);
    release_surface(original);
    return 0;
}

int stretch_to_screen(ContextHandle destination, ContextHandle source) {
    stretch_rect(destination, 0, 0, scale * logical_width, scale * logical_height, source, 0, 0, logical_width,
                 logical_height);
    return 0;
}

// One source position serves both sheets, so a sprite and its mask must lie at the same place.
void draw_masked(ContextHandle destination, int32_t x, int32_t y, int32_t width, int32_t height,
                 const Surface& colour_sheet, const Surface& mask_sheet, int32_t source_x, int32_t source_y) {
    copy_masked(destination, x, y, width, height, colour_sheet.dc, mask_sheet.dc, source_x, source_y);
}
