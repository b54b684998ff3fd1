// The page's canvas, drawn with the window's scaler.
#include "platform/web/web_video.h"

#include <emscripten.h>

#include "platform/video/scaler.h"

namespace {

// clang-format off
EM_JS(int, web_canvas_width, (), { return Module.talvoro.canvasWidth(); });
EM_JS(int, web_canvas_height, (), { return Module.talvoro.canvasHeight(); });
EM_JS(void, web_put_pixels, (const uint32_t* pixels, int width, int height), {
    Module.talvoro.putPixels(pixels, width, height);
});
// clang-format on

RgbImage shownForTests;

}  // namespace

void WebVideo::PresentIfChanged()
{
    const int width = web_canvas_width();
    const int height = web_canvas_height();
    if (TheDisplay().revision != presented_ || width != width_ || height != height_)
        Present(width, height);
}

void WebVideo::Present(int width, int height)
{
    presented_ = TheDisplay().revision;
    width_ = width;
    height_ = height;
    if (width <= 0 || height <= 0)
        return;
    RenderShown(TheDisplay(), image_);
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    ScaleToArea(image_, pixels_.data(), width, width, height);
    // 0x00RRGGBB to the canvas's bytes R, G, B, A.
    for (uint32_t& p : pixels_)
        p = 0xFF000000u | (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
    web_put_pixels(pixels_.data(), width, height);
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
