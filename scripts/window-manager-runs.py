#!/usr/bin/env python3
"""Exits 0 when a window manager runs on the X display $DISPLAY, 1 when none
does, 2 when the display cannot be opened.

A window manager is the one client that redirects the root window's
substructure (it places and frames the top-level windows); asking for that
redirection fails with BadAccess while one holds it, whatever manager it is.
"""
import ctypes
import sys

SUBSTRUCTURE_REDIRECT_MASK = 1 << 20
BAD_ACCESS = 10


class XErrorEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("display", ctypes.c_void_p), ("resourceid", ctypes.c_ulong),
                ("serial", ctypes.c_ulong), ("error_code", ctypes.c_ubyte), ("request_code", ctypes.c_ubyte),
                ("minor_code", ctypes.c_ubyte)]


def main():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = x.XOpenDisplay(None)
    if not display:
        return 2
    refused = []

    @ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(XErrorEvent))
    def on_error(_display, event):
        refused.append(event.contents.error_code)
        return 0

    x.XSetErrorHandler(on_error)
    # Closing the display gives the redirection back at once when it was granted.
    x.XSelectInput(display, x.XDefaultRootWindow(display), SUBSTRUCTURE_REDIRECT_MASK)
    x.XSync(display, 0)
    x.XCloseDisplay(display)
    return 0 if BAD_ACCESS in refused else 1


if __name__ == "__main__":
    sys.exit(main())
