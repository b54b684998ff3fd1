// Typing through the X server's test extension, for the key-latency benchmark.
#include "xtest_keys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {
// Set by XTestOpen; XTestType uses it unchecked, so XTestOpen must have returned true first.
Display* x = nullptr;
}

bool XTestOpen()
{
    x = XOpenDisplay(nullptr);
    if (!x)
        return false;
    XTestFakeMotionEvent(x, -1, 100, 100, 0);
    XFlush(x);
    return true;
}

void XTestType(BenchKey key)
{
    const KeySym sym = key == BenchKey::Left ? XK_Left : key == BenchKey::Right ? XK_Right : XK_space;
    const KeyCode code = XKeysymToKeycode(x, sym);
    XTestFakeKeyEvent(x, code, True, 0);
    XTestFakeKeyEvent(x, code, False, 0);
    // Xlib buffers requests: without the flush both key events could stay in this process while
    // the caller already waits for their frame.
    XFlush(x);
}
