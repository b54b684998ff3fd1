// Number texts as the screens show them: gs.numberText padded at the front
// to five characters (longer texts are left alone).
#pragma once

#include <cstdint>

// gs.numberText = the decimal text of `value`, kept to its 10 characters.
void NumberText(int32_t value);
void PadZeros();
void PadSpaces();
