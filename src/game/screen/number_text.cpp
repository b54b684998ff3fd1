// Numbers as the screens show them, padded to five characters.
#include "game/screen/number_text.h"

#include "game/state/game_state.h"

namespace {

void PadFront(char fill)
{
    const size_t length = gs.numberText.size();
    if (length < 5)
        gs.numberText.insert(0, 5 - length, fill);
}

}  // namespace

void NumberText(int32_t value) { gs.numberText = DecimalText(value).substr(0, 10); }

void PadZeros() { PadFront('0'); }
void PadSpaces() { PadFront(' '); }
