/*
 * Draws the game's screen through an SDL renderer in two steps. Present renders the display into
 * image_, uploads it to native_, enlarges that into scaled_ and fits the result into a centred 4:3
 * area. EnsureTextures remakes either texture when the size it depends on changes. Open has to
 * succeed before anything is drawn, and PresentIfChanged compares revisions to skip frames that
 * would look the same.
 */
#include "platform/sdl_video.h"

#include <algorithm>

namespace {

constexpr int BaseWidth = 640;   // the 4:3 area at scale 1
constexpr int BaseHeight = 480;

int AutomaticScale()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return 1;
    // The tighter direction decides: 1920 x 1080 gives 1728 / 640 = 2 and 972 / 480 = 2, so scale
    // 2.
    const int fit = std::min(usable.w * 9 / 10 / BaseWidth, usable.h * 9 / 10 / BaseHeight);
    return std::clamp(fit, 1, 4);
}

SDL_Rect AspectArea(int outW, int outH)
{
    SDL_Rect r;
    // Compares the ratios without division: 1920 x 1080 is wider than 4:3 (5760 > 4320), so the
    // area is 1440 x 1080 with 240 pixels left on either side.
    if (outW * 3 > outH * 4) {
        r.h = outH;
        r.w = outH * 4 / 3;
    } else {
        r.w = outW;
        r.h = outW * 3 / 4;
    }
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

bool SdlVideo::Open(int scale, bool fullscreen)
{
    if (scale <= 0)
        scale = AutomaticScale();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Talvoro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, BaseWidth * scale,
                               BaseHeight * scale, flags);
    if (!window_)
        return false;
    SDL_SetWindowMinimumSize(window_, BaseWidth / 2, BaseHeight / 2);
    // Drawing into scaled_ needs render-target support, hence the flag.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_)
        return false;
    Present();
    return true;
}

void SdlVideo::Close()
{
    // Textures go before their renderer, because destroying the renderer frees them too. The
    // cleared pointers make a second Close harmless.
    if (scaled_)
        SDL_DestroyTexture(scaled_);
    if (native_)
        SDL_DestroyTexture(native_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    scaled_ = native_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
}

void SdlVideo::ToggleFullscreen()
{
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The output size changed but the revision did not, so PresentIfChanged would not redraw.
    Present();
}

bool SdlVideo::EnsureTextures(int width, int height, int outW, int outH)
{
    if (!native_ || width != nativeW_ || height != nativeH_) {
        if (native_)
            SDL_DestroyTexture(native_);
        native_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!native_)
            return false;
        SDL_SetTextureScaleMode(native_, SDL_ScaleModeNearest);
        nativeW_ = width;
        nativeH_ = height;
    }
    const SDL_Rect area = AspectArea(outW, outH);
    // Rounded up, so the later smooth fit only ever shrinks: a 640 x 350 screen in a 1440 x 1080
    // area becomes 1920 x 1400 (3 and 4 times).
    const int sw = width * std::max(1, CeilDiv(area.w, width));
    const int sh = height * std::max(1, CeilDiv(area.h, height));
    if (!scaled_ || sw != scaledW_ || sh != scaledH_) {
        if (scaled_)
            SDL_DestroyTexture(scaled_);
        scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, sw, sh);
        // A failure here is not fatal: Present then draws native_ straight to the window, and the
        // next call tries again.
        if (scaled_)
            SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
        scaledW_ = sw;
        scaledH_ = sh;
    }
    return true;
}

void SdlVideo::PresentIfChanged()
{
    if (TheDisplay().revision != presented_)
        Present();
}

void SdlVideo::Present()
{
    if (!renderer_)
        return;
    const Display& d = TheDisplay();
    presented_ = d.revision;
    RenderShown(d, image_);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (outW <= 0 || outH <= 0 || !EnsureTextures(image_.width, image_.height, outW, outH))
        return;
    SDL_UpdateTexture(native_, nullptr, image_.pixels.data(), image_.width * 4);
    const SDL_Rect area = AspectArea(outW, outH);
    if (scaled_) {
        SDL_SetRenderTarget(renderer_, scaled_);
        SDL_RenderCopy(renderer_, native_, nullptr, nullptr);
        // Back to the window; otherwise the clear and the final copy would land in scaled_.
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clears the whole output, which leaves the bars around the area black.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, scaled_ ? scaled_ : native_, nullptr, &area);
    SDL_RenderPresent(renderer_);
    // Stored before the count goes up, so a thread that sees the new count also finds a time at
    // least as new.
    LastPresent().counter = SDL_GetPerformanceCounter();
    ++LastPresent().count;
}

PresentStamp& LastPresent()
{
    static PresentStamp stamp;
    return stamp;
}
