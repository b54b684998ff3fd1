// The page's canvas: shows the screen of display.h in the canvas's 4:3
// area with the window's own scaler (whole multiples crisp, smooth in
// between). The page sizes the canvas to its letterboxed place.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/video/display.h"

class WebVideo {
public:
    // Presents when the screen or the canvas changed since the last: only
    // the rows that changed, unless the canvas was cleared.
    void PresentIfChanged();

private:
    void Present(int width, int height, bool cleared);

    uint64_t presented_ = ~0ull;
    int width_ = 0;
    int height_ = 0;
    RgbImage image_;    // the screen on the canvas
    RgbImage next_;     // the screen to show, compared with image_
    std::vector<uint32_t> pixels_;
};
