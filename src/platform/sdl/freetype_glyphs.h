// The desktop's glyphs: Windows face names found through fontconfig, rendered with FreeType. The game's
// fonts and the build's glyph atlas both draw through here, so they show the same pixels.
#pragma once

#include "platform/glyph_runs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

struct FreetypeFont {
    FT_Face face;  // shared per font file; null when no face was found
    int32_t em_pixels;
    bool embolden;
};

// The font a Windows face name (Shift-JIS), height and weight ask for; the face stays open until
// close_freetype_faces.
FreetypeFont open_freetype_font(const char* face, int32_t height, int32_t weight);

// The face's glyph for a character; a character it lacks gives its missing-glyph box.
GlyphBitmap render_glyph(const FreetypeFont& font, char32_t code);
// The glyph the face draws for characters it has no glyph of.
GlyphBitmap render_missing_glyph(const FreetypeFont& font);
bool has_glyph(const FreetypeFont& font, char32_t code);

// The baseline's distance below the top of the text, in pixels.
int32_t ascent_pixels(const FreetypeFont& font);

void close_freetype_faces();
