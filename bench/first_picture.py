#!/usr/bin/env python3
# Watches a square of a black root window on the X display and prints the wall-clock time (ns) at which
# anything is drawn there. It prints "ready" first, so the caller launches the program only once it watches.
# Usage: first_picture.py X Y SIZE (the square at X, Y, SIZE pixels wide); gives up after 10 s.
import ctypes
import sys
import time

x, y, size = (int(word) for word in sys.argv[1:4])
xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XGetImage.restype = ctypes.c_void_p
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                           ctypes.c_ulong, ctypes.c_int]
xlib.XDestroyImage.argtypes = [ctypes.c_void_p]


class XImageHead(ctypes.Structure):
    # The leading fields of Xlib's XImage, as far as the row length.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int)]


z_pixmap = 2
display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("first_picture: no X display")
root = xlib.XDefaultRootWindow(display)
print("ready", flush=True)
deadline = time.monotonic() + 10
while time.monotonic() < deadline:
    image = xlib.XGetImage(display, root, x, y, size, size, 0xFFFFFF, z_pixmap)
    head = XImageHead.from_address(image)
    pixels = ctypes.string_at(head.data, head.height * head.bytes_per_line)
    xlib.XDestroyImage(image)
    if pixels.strip(b"\0"):
        print(time.time_ns(), flush=True)
        sys.exit(0)
    time.sleep(0.0005)
sys.exit("first_picture: nothing drawn in 10 s")
