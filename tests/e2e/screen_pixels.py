# SPDX-License-Identifier: MIT
"""The screen's pixels read straight from the X server through Xlib, for a moment a test
must see at once: a grab through ImageMagick starts a process, which takes a good part
of a second on a busy machine."""

import ctypes
import ctypes.util

from xtools import Image

Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(-1).value


class _XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, as far as the colour masks.
    _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")] + [
        ("data", ctypes.c_void_p)] + [
        (name, ctypes.c_int) for name in ("byte_order", "bitmap_unit", "bitmap_bit_order",
                                          "bitmap_pad", "depth", "bytes_per_line",
                                          "bits_per_pixel")] + [
        (name, ctypes.c_ulong) for name in ("red_mask", "green_mask", "blue_mask")]


def _channel(pixel, mask):
    return (pixel & mask) >> ((mask & -mask).bit_length() - 1)


class ScreenPixels:
    def __init__(self, display):
        x = ctypes.CDLL(ctypes.util.find_library("X11"))
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.POINTER(_XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XGetPixel.restype = ctypes.c_ulong
        x.XGetPixel.argtypes = [ctypes.POINTER(_XImage), ctypes.c_int, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._x = x
        self._display = x.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError(f"cannot open the X display {display}")
        self._root = x.XDefaultRootWindow(self._display)

    def close(self):
        if self._display:
            self._x.XCloseDisplay(self._display)
            self._display = None

    def grab(self, rect):
        """The screen's pixels in rect, as an xtools.Image."""
        image = self._x.XGetImage(self._display, self._root, rect.x, rect.y, rect.width,
                                  rect.height, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError(f"the X server gave no image of {rect}")
        try:
            masks = (image.contents.red_mask, image.contents.green_mask, image.contents.blue_mask)
            rgb = bytearray()
            for y in range(rect.height):
                for x in range(rect.width):
                    pixel = self._x.XGetPixel(image, x, y)
                    rgb.extend(_channel(pixel, mask) for mask in masks)
        finally:
            self._x.XDestroyImage(image)
        return Image(rect.width, rect.height, bytes(rgb))
