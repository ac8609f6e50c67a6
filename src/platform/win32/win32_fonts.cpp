// Fonts and text through GDI. A face the system lacks (ＭＳ ゴシック is an optional feature outside
// Japan) is drawn with the IPAGothic the program carries, registered for this process only.
#include "platform/surface_internal.h"
#include "platform/synthetic_bold.h"
#include "platform/text_internal.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

struct PlatformFont {
    HFONT handle;
    std::wstring face;
    bool embolden;  // drawn bold by embolden_row, each character a pixel wider
};

namespace {

const char* const carried_font_resource = "IPAGothic.ttf";
const wchar_t* const carried_face = L"IPAGothic";

HANDLE carried_font = nullptr;  // the registration of the carried font, once made
std::map<std::wstring, bool> installed_faces;

// A face's advances in its design units, to cut them to whole pixels as the font has them (the hinter
// would round a half-width 6.5 up to 7, and two half-width characters would no longer fill one full width).
struct DesignWidths {
    HFONT font = nullptr;  // the face at one pixel per design unit
    int32_t em_square = 0;
    std::map<wchar_t, int32_t> widths;
};
std::map<std::wstring, DesignWidths> design_widths;

// Text is drawn white on black into a scratch picture, and its white pixels become ink.
HDC scratch_dc = nullptr;
HBITMAP scratch_bitmap = nullptr;
uint32_t* scratch_pixels = nullptr;
int32_t scratch_width = 0, scratch_height = 0;

std::wstring wide_from_shift_jis(const char* text, int32_t length) {
    std::vector<char32_t> characters(size_t(length > 0 ? length : 0));
    int count = decode_shift_jis(text, length, characters.data(), int(characters.size()));
    std::wstring wide;
    for (int i = 0; i < count; ++i) wide += wchar_t(characters[size_t(i)]);
    return wide;
}

int CALLBACK note_face(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool face_installed(const std::wstring& face) {
    auto known = installed_faces.find(face);
    if (known != installed_faces.end()) return known->second;
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, note_face, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    installed_faces.emplace(face, found);
    return found;
}

// The face to ask GDI for: the one named when the system has it, else the carried one.
std::wstring usable_face(const char* face) {
    std::wstring wide = wide_from_shift_jis(face, int32_t(std::strlen(face)));
    if (face_installed(wide)) return wide;
    if (carried_font == nullptr) {
        const ResourceEntry* entry = find_resource(carried_font_resource);
        DWORD count = 0;
        if (entry != nullptr)
            carried_font = AddFontMemResourceEx(const_cast<unsigned char*>(entry->data), DWORD(entry->size), nullptr, &count);
    }
    return carried_face;
}

DesignWidths& design_widths_of(const std::wstring& face, HDC dc) {
    DesignWidths& design = design_widths[face];
    if (design.font != nullptr || design.em_square < 0) return design;
    OUTLINETEXTMETRICW metrics{};
    metrics.otmSize = sizeof metrics;
    design.em_square = GetOutlineTextMetricsW(dc, sizeof metrics, &metrics) != 0 ? int32_t(metrics.otmEMSquare) : -1;
    if (design.em_square > 0)
        design.font = CreateFontW(-design.em_square, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    return design;
}

// The advance of each character in whole pixels of the font selected into dc; false when the face has
// no outlines to measure.
bool pixel_advances(const PlatformFont& font, HDC dc, const std::wstring& text, std::vector<INT>& advances) {
    DesignWidths& design = design_widths_of(font.face, dc);
    if (design.font == nullptr) return false;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int32_t pixels_per_em = metrics.tmHeight - metrics.tmInternalLeading;
    HGDIOBJ selected = SelectObject(dc, design.font);
    for (size_t i = 0; i < text.size(); ++i) {
        auto known = design.widths.find(text[i]);
        if (known == design.widths.end()) {
            INT width = 0;
            GetCharWidth32W(dc, text[i], text[i], &width);
            known = design.widths.emplace(text[i], int32_t(width)).first;
        }
        advances[i] = INT(int64_t(known->second) * pixels_per_em / design.em_square);
    }
    SelectObject(dc, selected);
    return true;
}

bool ensure_scratch(int32_t width, int32_t height) {
    if (scratch_dc == nullptr) scratch_dc = CreateCompatibleDC(nullptr);
    if (scratch_dc == nullptr) return false;
    if (width <= scratch_width && height <= scratch_height) return true;
    width = std::max(width, scratch_width);
    height = std::max(height, scratch_height);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP made = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (made == nullptr) return false;
    SelectObject(scratch_dc, made);
    if (scratch_bitmap != nullptr) DeleteObject(scratch_bitmap);
    scratch_bitmap = made;
    scratch_pixels = static_cast<uint32_t*>(pixels);
    scratch_width = width;
    scratch_height = height;
    SetBkMode(scratch_dc, TRANSPARENT);
    SetTextColor(scratch_dc, RGB(255, 255, 255));
    SetTextAlign(scratch_dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    return true;
}

}  // namespace

void release_fonts() {
    if (scratch_dc != nullptr) DeleteDC(scratch_dc);
    if (scratch_bitmap != nullptr) DeleteObject(scratch_bitmap);
    scratch_dc = nullptr;
    scratch_bitmap = nullptr;
    scratch_pixels = nullptr;
    scratch_width = scratch_height = 0;
    for (auto& [face, design] : design_widths)
        if (design.font != nullptr) DeleteObject(design.font);
    design_widths.clear();
    if (carried_font != nullptr) RemoveFontMemResourceEx(carried_font);
    carried_font = nullptr;
    installed_faces.clear();
}

// The game's faces have no bold of their own; their bold is made here (embolden_row), the same picture on
// every system (Wine thickens outlines instead).
FontHandle create_font(const char* face, int32_t height, int32_t weight) {
    std::wstring chosen = usable_face(face);
    bool embolden = weight >= 600;
    HFONT handle = CreateFontW(height, 0, 0, 0, embolden ? FW_NORMAL : weight, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, chosen.c_str());
    return new PlatformFont{handle, chosen, embolden};
}

void delete_font(FontHandle font) {
    if (font == nullptr) return;
    if (font->handle != nullptr) DeleteObject(font->handle);
    delete font;
}

void text_out(ContextHandle context, int32_t x, int32_t y, const char* text, int32_t length) {
    if (context == nullptr || context->font == nullptr || context->font->handle == nullptr || length <= 0) return;
    std::wstring wide = wide_from_shift_jis(text, length);
    if (wide.empty() || !ensure_scratch(1, 1)) return;
    SelectObject(scratch_dc, context->font->handle);
    const int extra = context->font->embolden ? 1 : 0;
    // Each character's advance, widened by the bold's extra pixel.
    std::vector<INT> ends(wide.size()), advances(wide.size());
    SIZE extent{};
    GetTextExtentExPointW(scratch_dc, wide.c_str(), int(wide.size()), 0, nullptr, ends.data(), &extent);
    if (!pixel_advances(*context->font, scratch_dc, wide, advances))
        for (size_t i = 0; i < wide.size(); ++i) advances[i] = ends[i] - (i > 0 ? ends[i - 1] : 0);
    for (INT& advance : advances) advance += extra;
    // Room on both sides for ink that leans out of the cell: a negative bearing, a wide last character.
    int32_t margin = extent.cy;
    int32_t width = extent.cx + int32_t(wide.size()) * extra + 2 * margin, height = extent.cy;
    if (width <= 0 || height <= 0 || !ensure_scratch(width, height)) return;
    for (int32_t row = 0; row < height; ++row) std::memset(scratch_pixels + size_t(row) * scratch_width, 0, size_t(width) * 4);
    ExtTextOutW(scratch_dc, margin, 0, 0, nullptr, wide.c_str(), UINT(wide.size()), advances.data());
    GdiFlush();
    const PlatformBitmap& target = *context->bitmap;
    const uint32_t ink = pack_colour(context->text_colour);
    std::vector<uint8_t> plain(static_cast<size_t>(width)), inked(static_cast<size_t>(width) + 1);
    for (int32_t row = 0; row < height; ++row) {
        int32_t py = y + row;
        if (py < 0 || py >= target.height) continue;
        const uint32_t* in = scratch_pixels + size_t(row) * scratch_width;
        for (int32_t column = 0; column < width; ++column) plain[size_t(column)] = (in[column] & 0x00FFFFFFu) != 0;
        if (extra)
            embolden_row(plain.data(), inked.data(), width);
        else
            std::copy(plain.begin(), plain.end(), inked.begin());
        for (int32_t column = 0; column < width; ++column) {
            int32_t px = x - margin + column;
            if (inked[size_t(column)] != 0 && px >= 0 && px < target.width) target.pixels[size_t(py) * target.width + px] = ink;
        }
    }
}
