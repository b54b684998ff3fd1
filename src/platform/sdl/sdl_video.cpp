// The SDL window and its software present.
#include "platform/sdl/sdl_video.h"

#include <algorithm>

#include "platform/sdl/window_icon.h"
#include "platform/video/scaler.h"

namespace {

constexpr int BaseWidth = 640;   // the 4:3 area at scale 1
constexpr int BaseHeight = 480;

// The first window: the largest 4:3 size within 85 % of the desktop's
// usable area (the scaler fits the screen to any size), never below the
// window's minimum size.
SDL_Point AutomaticSize()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return {BaseWidth, BaseHeight};
    const int w = std::min(usable.w * 85 / 100, usable.h * 85 / 100 * 4 / 3) / 4 * 4;
    return {std::max(w, BaseWidth / 2), std::max(w, BaseWidth / 2) * 3 / 4};
}

SDL_Rect AspectArea(int outW, int outH)
{
    SDL_Rect r;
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

// Black bars beside or above and below the area.
void FillBorders(SDL_Surface* surface, const SDL_Rect& area)
{
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    const SDL_Rect bars[] = {
        {0, 0, surface->w, area.y},
        {0, area.y + area.h, surface->w, surface->h - area.y - area.h},
        {0, area.y, area.x, area.h},
        {area.x + area.w, area.y, surface->w - area.x - area.w, area.h},
    };
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0)
            SDL_FillRect(surface, &bar, black);
}

}  // namespace

bool SdlVideo::Open(int scale, bool fullscreen)
{
    // X11 has its own shared-memory window surface; without this SDL would
    // put one on top of GL.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Point size = scale > 0 ? SDL_Point{BaseWidth * scale, BaseHeight * scale} : AutomaticSize();
    // Fullscreen is entered after the window is up, the same way as Alt+Enter.
    window_ = SDL_CreateWindow("Talvoro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_)
        return false;
    SDL_SetWindowMinimumSize(window_, BaseWidth / 2, BaseHeight / 2);
    SetWindowIcon(window_);
    if (fullscreen)
        ToggleFullscreen();
    if (!SDL_GetWindowSurface(window_))
        return false;
    Present();
    return true;
}

void SdlVideo::Close()
{
    if (window_)
        SDL_DestroyWindow(window_);
    window_ = nullptr;
}

// A window manager resizes a window that asks for fullscreen; without one
// nothing does, and SDL would draw a desktop-sized picture into the small
// window. So the window is first given the desktop's place and size itself,
// and on the way back its own: both are no-ops where a window manager
// already did the same.
void SdlVideo::ToggleFullscreen()
{
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    } else {
        SDL_Rect desktop;
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &desktop) == 0) {
            SDL_SetWindowPosition(window_, desktop.x, desktop.y);
            SDL_SetWindowSize(window_, desktop.w, desktop.h);
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    Present();
}

void SdlVideo::PresentIfChanged()
{
    if (TheDisplay().revision != presented_)
        Present();
}

void SdlVideo::Present()
{
    if (!window_)
        return;
    // Made anew by SDL after the window changed size.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->w <= 0 || surface->h <= 0)
        return;
    const Display& d = TheDisplay();
    presented_ = d.revision;
    RenderShown(d, image_);
    const SDL_Rect area = AspectArea(surface->w, surface->h);
    if (SDL_LockSurface(surface) != 0)
        return;
    FillBorders(surface, area);
    Draw(surface, area);
    SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_);
    LastPresent().counter = SDL_GetPerformanceCounter();
    ++LastPresent().count;
}

void SdlVideo::Draw(SDL_Surface* surface, const SDL_Rect& area)
{
    auto* pixels = static_cast<uint8_t*>(surface->pixels) + area.y * surface->pitch;
    if (surface->format->format == SDL_PIXELFORMAT_RGB888 && surface->pitch % 4 == 0) {
        ScaleToArea(image_, reinterpret_cast<uint32_t*>(pixels) + area.x, surface->pitch / 4, area.w, area.h);
        return;
    }
    converted_.resize(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
    ScaleToArea(image_, converted_.data(), area.w, area.w, area.h);
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGB888, converted_.data(), area.w * 4,
                      surface->format->format, pixels + area.x * surface->format->BytesPerPixel, surface->pitch);
}

PresentStamp& LastPresent()
{
    static PresentStamp stamp;
    return stamp;
}

bool SdlVideo::ScreenPoint(float windowX, float windowY, double& x, double& y) const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const SDL_Rect area = AspectArea(w, h);
    if (area.w <= 0 || area.h <= 0)
        return false;
    x = (windowX * w - area.x) / area.w;
    y = (windowY * h - area.y) / area.h;
    return x >= 0 && x < 1 && y >= 0 && y < 1;
}
