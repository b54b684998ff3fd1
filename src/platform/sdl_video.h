// The window: shows the screen of display.h in a 4:3 area, letterboxed,
// with crisp pixels (nearest-neighbour up to a whole multiple at least as
// large as the area, then a smooth fit down to it).
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/display.h"

// Frames presented so far and the SDL_GetPerformanceCounter() value of the
// latest; the key-to-frame benchmark reads them from another thread.
struct PresentStamp {
    std::atomic<uint64_t> count{0};
    std::atomic<uint64_t> counter{0};
};
PresentStamp& LastPresent();

class SdlVideo {
public:
    bool Open(int scale, bool fullscreen);
    void Close();
    // Presents the display when it changed since the last present.
    void PresentIfChanged();
    void Present();
    void ToggleFullscreen();
    SDL_Window* Window() const { return window_; }

private:
    bool EnsureTextures(int width, int height, int outW, int outH);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* native_ = nullptr;   // the screen at its own size
    SDL_Texture* scaled_ = nullptr;   // whole-multiple enlargement
    int nativeW_ = 0, nativeH_ = 0, scaledW_ = 0, scaledH_ = 0;
    uint64_t presented_ = ~0ull;
    RgbImage image_;
};
