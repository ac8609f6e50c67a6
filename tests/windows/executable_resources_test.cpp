// rozal.exe as Explorer reads it: its icon is the window's, its version names the game, and its
// manifest says that the program keeps its own pixels on a scaled screen.
#include "platform/platform.h"
#include "platform/surface_internal.h"
#include "res/embedded_resources.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ExecutableResources : public testing::Test {
protected:
    void SetUp() override {
        program = LoadLibraryExA(ROZAL_EXECUTABLE, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(program, nullptr) << ROZAL_EXECUTABLE;
    }
    void TearDown() override {
        if (program != nullptr) FreeLibrary(program);
    }
    HMODULE program = nullptr;
};

std::wstring version_string(const std::vector<char>& info, const wchar_t* name) {
    std::wstring path = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0) return L"";
    return static_cast<const wchar_t*>(value);
}

TEST_F(ExecutableResources, IconIsTheWindowsPictureAtItsOwnSize) {
    HICON icon = static_cast<HICON>(LoadImageW(program, L"ICON_KUMO", IMAGE_ICON, 32, 32, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO parts{};
    ASSERT_TRUE(GetIconInfo(icon, &parts));
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = 32;
    format.bmiHeader.biHeight = -32;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<uint32_t> shown(32 * 32);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDIBits(screen, parts.hbmColor, 0, 32, shown.data(), &format, DIB_RGB_COLORS), 32);
    ReleaseDC(nullptr, screen);
    DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    DestroyIcon(icon);

    use_resources(embedded_resources, embedded_resource_count);
    BitmapHandle picture = load_bitmap_resource("ICON_KUMO");
    use_resources(nullptr, 0);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width, 32);
    int differing = 0;
    for (size_t i = 0; i < shown.size(); ++i) differing += (shown[i] & 0xFFFFFFu) != picture->pixels[i];
    delete_bitmap(picture);
    EXPECT_EQ(differing, 0);
}

TEST_F(ExecutableResources, VersionNamesTheGame) {
    DWORD size = GetFileVersionInfoSizeA(ROZAL_EXECUTABLE, nullptr);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(ROZAL_EXECUTABLE, 0, size, info.data()));
    EXPECT_EQ(version_string(info, L"ProductName"), L"ろざりえん");
    EXPECT_NE(version_string(info, L"FileDescription").find(L"ロールプレイングゲーム"), std::wstring::npos);
    std::wstring version = version_string(info, L"ProductVersion");
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(version, std::to_wstring(HIWORD(fixed->dwProductVersionMS)) + L"." +
                           std::to_wstring(LOWORD(fixed->dwProductVersionMS)) + L"." +
                           std::to_wstring(HIWORD(fixed->dwProductVersionLS)));
}

TEST_F(ExecutableResources, ManifestDeclaresScreenScaling) {
    HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr);
    const char* text = static_cast<const char*>(LockResource(LoadResource(program, found)));
    std::string manifest(text, SizeofResource(program, found));
    EXPECT_NE(manifest.find("<dpiAwareness"), std::string::npos);
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
    EXPECT_NE(manifest.find("true/pm"), std::string::npos);
}

}  // namespace
