// Number texts as the screens show them: gs.numberText padded at the front
// to five characters (longer texts are left alone).
#pragma once

void PadZeros();
void PadSpaces();
