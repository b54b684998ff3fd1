// The 80 x 25 text screen: characters at a cursor, CR and LF as on a
// terminal, scrolling at the bottom.
#include <algorithm>

#include "platform/platform.h"
#include "platform/video/display.h"

namespace {

void ScrollUp(Display& d)
{
    // Copying forwards suits this overlap, as each row moves to a lower place.
    std::copy(d.text.begin() + TextCols, d.text.end(), d.text.begin());
    std::fill(d.text.end() - TextCols, d.text.end(), ' ');
}

void LineFeed(Display& d)
{
    if (++d.textRow >= TextRows) {
        ScrollUp(d);
        // The cursor stays on the last row, which ScrollUp has just blanked.
        d.textRow = TextRows - 1;
    }
}

}  // namespace

void TextClear()
{
    Display& d = TheDisplay();
    d.text.fill(' ');
    d.textCol = d.textRow = 0;
    ++d.revision;
}

void TextWrite(std::string_view s)
{
    Display& d = TheDisplay();
    // Unsigned, so that codes above 127 do not turn negative.
    for (unsigned char ch : s) {
        if (ch == 13) {
            d.textCol = 0;
        } else if (ch == 10) {
            LineFeed(d);
        } else {
            d.text[static_cast<size_t>(d.textRow) * TextCols + d.textCol] = ch;
            // Wraps as soon as the last column is filled, so a full 80-character line followed by
            // CR LF leaves an empty row.
            if (++d.textCol >= TextCols) {
                d.textCol = 0;
                LineFeed(d);
            }
        }
    }
    ++d.revision;
}

void SetCursorShape(uint16_t shape)
{
    TheDisplay().cursorShape = shape;
    ++TheDisplay().revision;
}

void TextMode()
{
    // Read before the switch, so DisplayModeChanged runs only when coming from another mode.
    const bool wasGraphics = TheDisplay().mode != ScreenMode::Text;
    DisplaySetText();
    if (wasGraphics)
        DisplayModeChanged();
}
