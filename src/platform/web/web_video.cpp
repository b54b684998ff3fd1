// The page's canvas, drawn with the window's scaler.
#include "platform/web/web_video.h"

#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/video/scaler.h"

namespace {

// clang-format off
EM_JS(int, web_canvas_width, (), { return Module.talvoro.canvasWidth(); });
EM_JS(int, web_canvas_height, (), { return Module.talvoro.canvasHeight(); });
EM_JS(int, web_canvas_cleared, (), { return Module.talvoro.takeCanvasCleared() ? 1 : 0; });
EM_JS(void, web_put_pixels, (const uint32_t* pixels, int width, int height, int top, int rows), {
    Module.talvoro.putPixels(pixels, width, height, top, rows);
});
// clang-format on

RgbImage shownForTests;

// The source rows [first, end) in which two screens of one size differ.
std::pair<int, int> ChangedRows(const RgbImage& was, const RgbImage& is)
{
    const size_t w = static_cast<size_t>(is.width);
    auto same = [&](int y) {
        const size_t at = static_cast<size_t>(y) * w;
        return std::equal(is.pixels.begin() + at, is.pixels.begin() + at + w, was.pixels.begin() + at);
    };
    int first = 0, end = is.height;
    while (first < end && same(first))
        ++first;
    while (end > first && same(end - 1))
        --end;
    return {first, end};
}

}  // namespace

void WebVideo::PresentIfChanged()
{
    const int width = web_canvas_width();
    const int height = web_canvas_height();
    const bool cleared = web_canvas_cleared() != 0;
    if (cleared || TheDisplay().revision != presented_ || width != width_ || height != height_)
        Present(width, height, cleared);
}

// Only the rows that changed are scaled and handed to the canvas (a
// countdown's second costs a band of rows, not the whole canvas, which on a
// slow phone took longer than a frame); a canvas the page cleared (a new
// size, even one it had before) is drawn whole.
void WebVideo::Present(int width, int height, bool cleared)
{
    presented_ = TheDisplay().revision;
    const bool resized = cleared || width != width_ || height != height_;
    width_ = width;
    height_ = height;
    if (width <= 0 || height <= 0)
        return;
    RenderShown(TheDisplay(), next_);
    std::pair<int, int> rows{0, height};
    if (!resized && next_.width == image_.width && next_.height == image_.height) {
        const auto [first, end] = ChangedRows(image_, next_);
        rows = RowsReached(next_.height, height, first, end);
    }
    std::swap(image_, next_);
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    ScaleRowsToArea(image_, pixels_.data(), width, width, height, rows.first, rows.second);
    // 0x00RRGGBB to the canvas's bytes R, G, B, A.
    const auto end = pixels_.begin() + static_cast<std::ptrdiff_t>(rows.second) * width;
    for (auto p = pixels_.begin() + static_cast<std::ptrdiff_t>(rows.first) * width; p != end; ++p)
        *p = 0xFF000000u | (*p & 0xFF) << 16 | (*p & 0xFF00) | (*p >> 16 & 0xFF);
    web_put_pixels(pixels_.data(), width, height, rows.first, rows.second - rows.first);
}

// The test hook: the screen as shown, at its own size, as 0x00RRGGBB;
// returns the pixels with width and height in the two words before them.
extern "C" EMSCRIPTEN_KEEPALIVE const uint32_t* web_shown_image()
{
    RenderShown(TheDisplay(), shownForTests);
    static std::vector<uint32_t> out;
    out.assign({static_cast<uint32_t>(shownForTests.width), static_cast<uint32_t>(shownForTests.height)});
    out.insert(out.end(), shownForTests.pixels.begin(), shownForTests.pixels.end());
    return out.data() + 2;
}
