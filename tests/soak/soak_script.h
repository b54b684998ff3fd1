// Random but legal-looking input for whole programs: the start-up dialog
// answered, then keys, mouse moves and buttons, names and long pauses in
// any order. The same seed always gives the same script.
#pragma once

#include <cstdint>
#include <string>

struct SoakKind {
    char screenKey;   // '1' CGA, '2' EGA
    char inputKey;    // '1' mouse and keyboard, '2' keyboard only
};

// A script of about `events` events after the dialog.
std::string SoakScript(uint32_t seed, SoakKind kind, int events);
