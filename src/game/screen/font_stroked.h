// Font 1 of the graphics screen: glyphs drawn as line segments, used by the
// name entry on CGA. At size 0 (and 1) a glyph lies in a cell of 8 x 9
// pixels, columns 0..7 and rows 0..8 from the text position; the advance is
// 8 pixels, so 15 characters fit the 121-pixel bar that erases a name and
// no remains of earlier text survive a redraw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int StrokedCellWidth = 8;
constexpr int StrokedCellHeight = 9;

// A glyph as text: polylines separated by spaces, each a run of points
// written as two digits "xy" (x 0..7, y 0..8, y downwards from the top of
// the text). A polyline of one point is a dot.
struct StrokedGlyphArt {
    uint8_t code;
    const char* strokes;
};

extern const StrokedGlyphArt StrokedFontArt[];
extern const size_t StrokedFontArtCount;

struct StrokeSegment {
    int x1, y1, x2, y2;  // in cell units; a dot has both ends equal
};

// The segments of the glyph of `code`; empty for a code without a glyph
// (the space among them).
const std::vector<StrokeSegment>& StrokedGlyph(uint8_t code);
