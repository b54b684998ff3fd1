#!/usr/bin/env python3
# Types keys through the X server (XTest, as xdotool does) at given wall
# times, each to the millisecond: from one process, with no spawn between
# a key's time and its press. Usage: type_at.py NS:KEYSYM ... (NS: the
# wall clock's time, ns since the epoch; KEYSYM as X names it: Left, s).
import ctypes
import sys
import time

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("type_at: no display")
for arg in sys.argv[1:]:
    when, keysym = arg.split(":", 1)
    code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(keysym.encode()))
    if code == 0:
        sys.exit("type_at: no key for " + keysym)
    while time.time_ns() < int(when) - 2_000_000:
        time.sleep(0.001)
    while time.time_ns() < int(when):
        pass
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XFlush(display)
    print(f"{keysym} {(time.time_ns() - int(when)) / 1e6:.2f} ms late")
