// The Windows devices: a real window and its messages, the keyboard while the window has the focus,
// the multimedia clock, and the back buffer drawn into the window by GDI.
#include "platform/device.h"
#include "platform/surface_internal.h"
#include "platform/win32/win32_gamepad.h"
#include "platform/win32/win32_text.h"
#include "platform/window_internal.h"
#include "platform/window_picture.h"

#include <windows.h>
#include <imm.h>
#include <mmsystem.h>

#include <vector>

namespace {

const wchar_t* const window_class_name = L"RozalMainWindow";

HWND window = nullptr;
HICON icon_handle = nullptr;
bool shown = false;              // the window has been placed and shown by move
bool full_screen_wanted = false;
bool in_full_screen = false;
RECT windowed_rect{};            // where leaving full screen puts the window back
std::vector<uint32_t> logical_pixels;  // the logical screen, in full screen

void cover_monitor(HMONITOR screen) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(screen, &monitor);
    const RECT& area = monitor.rcMonitor;
    SetWindowPos(window, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_FRAMECHANGED);
}

void enter_full_screen() {
    GetWindowRect(window, &windowed_rect);
    SetWindowLongPtrW(window, GWL_STYLE, WS_POPUP | WS_VISIBLE);
    cover_monitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
    in_full_screen = true;
}

void leave_full_screen() {
    SetWindowLongPtrW(window, GWL_STYLE, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SetWindowPos(window, HWND_NOTOPMOST, windowed_rect.left, windowed_rect.top, windowed_rect.right - windowed_rect.left,
                 windowed_rect.bottom - windowed_rect.top, SWP_FRAMECHANGED);
    in_full_screen = false;
}

// Before the window is shown the wish is kept; move shows the window and then grants it.
void change_full_screen(bool on) {
    full_screen_wanted = on;
    if (window == nullptr || !shown || on == in_full_screen) return;
    if (on)
        enter_full_screen();
    else
        leave_full_screen();
    InvalidateRect(window, nullptr, TRUE);
    invalidate_window();
}

// The full-screen keys belong to the window, not to the game; a held key toggles once. Held, such a
// key reads as up to the game until it is released, so an Enter that is also the decide key decides
// nothing.
WPARAM window_key_held = 0;

bool full_screen_key(UINT message, WPARAM wparam, LPARAM lparam) {
    bool alt_enter = message == WM_SYSKEYDOWN && wparam == VK_RETURN && (lparam & (1 << 29)) != 0;
    bool f11 = message == WM_KEYDOWN && wparam == VK_F11;
    if (!alt_enter && !f11) return false;
    if ((lparam & (1 << 30)) == 0) change_full_screen(!full_screen_wanted);
    window_key_held = wparam;
    return true;
}

// The message may come a frame after the key went down: Enter with Alt is the window's from the start.
bool held_for_window(int32_t key_code) {
    if (key_code == VK_RETURN && (GetAsyncKeyState(VK_MENU) & 0x8000) != 0) return true;
    return window_key_held != 0 && WPARAM(key_code) == window_key_held;
}

// Moved onto a screen of another scale, the window takes that screen's frame around the same client
// area, so the picture keeps its pixels; in full screen it covers the new screen.
void follow_screen_scale(UINT dpi, const RECT& suggested) {
    if (in_full_screen) {
        cover_monitor(MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST));
        return;
    }
    using FrameForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto frame_for_dpi = reinterpret_cast<FrameForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame{};
    GetClientRect(window, &frame);
    if (frame_for_dpi == nullptr || !frame_for_dpi(&frame, DWORD(GetWindowLongPtrW(window, GWL_STYLE)), FALSE, 0, dpi))
        return;
    SetWindowPos(window, nullptr, suggested.left, suggested.top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK window_procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && full_screen_key(message, wparam, lparam)) return 0;
    switch (message) {
    case WM_CLOSE: post_message(MessageKind::Close, 0); return 0;  // the game decides whether to close
    case WM_KEYDOWN: post_message(MessageKind::KeyDown, int32_t(wparam)); return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (wparam == window_key_held) window_key_held = 0;
        return DefWindowProcW(handle, message, wparam, lparam);
    case WM_KILLFOCUS: window_key_held = 0; return 0;
    // Alt+Enter's character would open the keyboard menu, which finds no item for it and beeps.
    case WM_SYSCHAR:
        if (wparam == '\r') return 0;
        return DefWindowProcW(handle, message, wparam, lparam);
    case WM_LBUTTONDOWN: post_message(MessageKind::LeftButtonDown, 0); return 0;
    case WM_DPICHANGED: follow_screen_scale(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam)); return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(handle, &paint);
        EndPaint(handle, &paint);
        invalidate_window();  // the game's own Paint draws the picture
        return 0;
    }
    default: return DefWindowProcW(handle, message, wparam, lparam);
    }
}

bool register_window_class() {
    static bool registered = false;
    if (registered) return true;
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    window_class.lpszClassName = window_class_name;
    registered = RegisterClassExW(&window_class) != 0;
    return registered;
}

// An icon from a picture: every pixel opaque.
HICON make_icon(BitmapHandle picture) {
    if (picture == nullptr) return nullptr;
    HBITMAP colour = CreateBitmap(picture->width, picture->height, 1, 32, picture->pixels);
    HBITMAP mask = CreateBitmap(picture->width, picture->height, 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, mask);
    PatBlt(dc, 0, 0, picture->width, picture->height, BLACKNESS);
    SelectObject(dc, previous);
    DeleteDC(dc);
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(colour);
    DeleteObject(mask);
    return icon;
}

bool create(const char* caption, BitmapHandle icon, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!register_window_class()) return false;
    window = CreateWindowExW(0, window_class_name, wide_from_utf8(caption).c_str(), WS_OVERLAPPEDWINDOW, x, y, width,
                             height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) return false;
    // The game reads keys, never text: a Japanese player's input method would take Z and X for itself.
    ImmAssociateContext(window, nullptr);
    icon_handle = make_icon(icon);
    if (icon_handle != nullptr) {
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_handle));
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_handle));
    }
    return true;
}

void destroy() {
    if (window != nullptr) DestroyWindow(window);
    window = nullptr;
    shown = in_full_screen = false;
    if (icon_handle != nullptr) DestroyIcon(icon_handle);
    icon_handle = nullptr;
}

WindowRect window_rect_now() {
    RECT rect{};
    if (window != nullptr) GetWindowRect(window, &rect);
    return WindowRect{rect.left, rect.top, rect.right, rect.bottom};
}

WindowRect client_rect_now() {
    RECT rect{};
    if (window != nullptr) GetClientRect(window, &rect);
    return WindowRect{rect.left, rect.top, rect.right, rect.bottom};
}

void move(int32_t x, int32_t y, int32_t width, int32_t height) {
    if (window == nullptr) return;
    if (in_full_screen) {
        windowed_rect = RECT{x, y, x + width, y + height};
        return;
    }
    MoveWindow(window, x, y, width, height, TRUE);
    ShowWindow(window, SW_SHOW);
    shown = true;
    if (full_screen_wanted) change_full_screen(true);
}

void pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void present(const uint32_t* pixels, int32_t pitch, int32_t width, int32_t height) {
    if (window == nullptr) return;
    Picture picture{pixels, pitch, width, height};
    HDC dc = GetDC(window);
    PicturePlace place;
    if (in_full_screen) {
        picture = logical_picture(picture, picture_magnification(), logical_pixels);
        RECT client{};
        GetClientRect(window, &client);
        place = full_screen_place(picture.width, picture.height, client.right, client.bottom);
        // Black around the picture: the window's own background is white.
        int32_t shown_width = picture.width * place.factor, shown_height = picture.height * place.factor;
        int32_t right = place.x + shown_width, bottom = place.y + shown_height;
        auto black = [dc](int32_t x, int32_t y, int32_t w, int32_t h) {
            if (w > 0 && h > 0) PatBlt(dc, x, y, w, h, BLACKNESS);
        };
        black(0, 0, client.right, place.y);
        black(0, bottom, client.right, client.bottom - bottom);
        black(0, place.y, place.x, shown_height);
        black(right, place.y, client.right - right, shown_height);
        SetStretchBltMode(dc, COLORONCOLOR);  // whole pixels, nearest-neighbour
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.pitch;
    info.bmiHeader.biHeight = -picture.height;  // rows from the top, as the back buffer holds them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    StretchDIBits(dc, place.x, place.y, picture.width * place.factor, picture.height * place.factor, 0, 0,
                  picture.width, picture.height, picture.pixels, &info, DIB_RGB_COLORS, SRCCOPY);
    ReleaseDC(window, dc);
}

// Keys count only while the window has the focus, so typing in another program never moves the party;
// a controller's presses too.
int16_t key_state(int32_t key_code) {
    if (window == nullptr || GetForegroundWindow() != window || !key_code_exists(key_code) || held_for_window(key_code))
        return 0;
    bool down = (GetAsyncKeyState(key_code) & 0x8000) != 0 || gamepad_key_down(key_code);
    return down ? int16_t(0x8000) : int16_t(0);
}

uint32_t now() {
    static const DWORD start = timeGetTime();
    return uint32_t(timeGetTime() - start);
}

void sleep_for(uint32_t ms) { Sleep(ms); }

// Asleep until a message comes to the window's thread or ms pass (the timer is set to a millisecond at start).
void wait_for_event(uint32_t ms) {
    if (ms > 0) MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(ms), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void screen_size(int32_t* width, int32_t* height) {
    *width = GetSystemMetrics(SM_CXSCREEN);
    *height = GetSystemMetrics(SM_CYSCREEN);
}

}  // namespace

const Device win32_device = {create, destroy, window_rect_now, client_rect_now, move, pump, present,
                             key_state, now, sleep_for, screen_size, change_full_screen, wait_for_event};
