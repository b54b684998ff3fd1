#include "xtest_keys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {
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

void XTestTypeArrow(bool right)
{
    const KeyCode code = XKeysymToKeycode(x, right ? XK_Right : XK_Left);
    XTestFakeKeyEvent(x, code, True, 0);
    XTestFakeKeyEvent(x, code, False, 0);
    XFlush(x);
}
