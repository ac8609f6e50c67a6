// BMP images in memory decoded by GDI, which reads every depth, palette and row order a BMP may have.
#include "platform/surface_internal.h"

#include <windows.h>

#include <cstring>

BitmapHandle decode_bmp(const unsigned char* data, size_t size) {
    BITMAPFILEHEADER file{};
    if (data == nullptr || size < sizeof file + sizeof(BITMAPINFOHEADER)) return nullptr;
    std::memcpy(&file, data, sizeof file);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(data + sizeof file);
    BITMAPINFOHEADER header{};
    std::memcpy(&header, info, sizeof header);
    int64_t height = header.biHeight < 0 ? -int64_t(header.biHeight) : header.biHeight;
    if (file.bfType != 0x4D42 || file.bfOffBits >= size || header.biWidth <= 0 || height == 0 ||
        header.biSize > size - sizeof file || int64_t(header.biWidth) * height > (int64_t(1) << 28))
        return nullptr;
    // The pixels must all be there before GDI reads them.
    if (header.biCompression == BI_RGB) {
        int64_t row_bytes = (int64_t(header.biWidth) * header.biBitCount + 31) / 32 * 4;
        if (header.biBitCount == 0 || int64_t(file.bfOffBits) + row_bytes * height > int64_t(size)) return nullptr;
    }
    BitmapHandle bitmap = create_bitmap(header.biWidth, int32_t(height));
    BITMAPINFO target{};
    target.bmiHeader.biSize = sizeof target.bmiHeader;
    target.bmiHeader.biWidth = header.biWidth;
    target.bmiHeader.biHeight = -int32_t(height);
    target.bmiHeader.biPlanes = 1;
    target.bmiHeader.biBitCount = 32;
    target.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &target, DIB_RGB_COLORS, &pixels, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    bool drawn = false;
    if (section != nullptr && dc != nullptr) {
        HGDIOBJ previous = SelectObject(dc, section);
        drawn = SetDIBitsToDevice(dc, 0, 0, DWORD(header.biWidth), DWORD(height), 0, 0, 0, UINT(height),
                                  data + file.bfOffBits, info, DIB_RGB_COLORS) > 0;
        GdiFlush();
        SelectObject(dc, previous);
        const auto* in = static_cast<const uint32_t*>(pixels);
        for (size_t i = 0; drawn && i < size_t(bitmap->width) * size_t(bitmap->height); ++i)
            bitmap->pixels[i] = in[i] & 0x00FFFFFFu;
    }
    if (dc != nullptr) DeleteDC(dc);
    if (section != nullptr) DeleteObject(section);
    if (!drawn) {
        delete_bitmap(bitmap);
        return nullptr;
    }
    return bitmap;
}
