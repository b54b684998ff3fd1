// The mouse as a second keyboard: motion of 32 driver positions from the
// centre makes an arrow command, the left button 1, the right button 13.
#pragma once

void MouseReset();
void MouseCentre();
void MouseRead();
void MouseRecentreX();
void MouseRecentreY();
void PollMouse();

// Back to the program-start state (tests).
void ResetMouseLatch();
