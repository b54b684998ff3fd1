// A game controller for tests, through SDL's virtual joystick: pressed and
// unplugged by the test, with no device.
#pragma once

// Plugs one in; its device index, or < 0 when SDL cannot (SDL_GetError
// says why). SDL's joystick subsystem must be running.
int AttachVirtualPad();
