// Fits the shown screen into the window's 4:3 area in software: every
// pixel is enlarged to the smallest whole multiple at least as large as
// the area, then the whole is smoothly reduced to the area. Edges stay
// crisp (at most one blended pixel between two colours) at any size.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/video/display.h"

// Writes areaW x areaH pixels (0x00RRGGBB) to dst, whose rows are pitch
// pixels apart. Writes nothing outside that area; an empty image or area
// writes nothing at all.
void ScaleToArea(const RgbImage& src, uint32_t* dst, int pitch, int areaW, int areaH);

// The same, for output rows [firstRow, endRow) only: a screen that changed
// in a few rows is scaled again there alone (the other rows of dst stay).
void ScaleRowsToArea(const RgbImage& src, uint32_t* dst, int pitch, int areaW, int areaH, int firstRow, int endRow);

// The output rows [first, end) of an area areaH rows high that take colour
// from the source rows [srcFirst, srcEnd) of an image srcH rows high (an
// empty range when none do).
std::pair<int, int> RowsReached(int srcH, int areaH, int srcFirst, int srcEnd);
