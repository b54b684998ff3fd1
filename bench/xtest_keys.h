// Keys typed through the X server's test extension, as a keyboard would
// send them. Kept apart: X11's names clash with the game's.
#pragma once

enum class BenchKey { Left, Right, Space };

// Opens the display and moves the pointer into the window, so that it has
// the focus; false without an X server.
bool XTestOpen();
void XTestType(BenchKey key);
