// The window: shows the screen of display.h in a 4:3 area, letterboxed,
// with crisp pixels (scaler.h). Drawn in software into the window's own
// surface: a 640 x 350 screen needs no GL driver, which would cost more
// start-up time and memory than the whole game.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/video/display.h"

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
    // A point of the window (fractions of its size, as SDL gives a finger)
    // as fractions of the game's screen; false outside it.
    bool ScreenPoint(float windowX, float windowY, double& x, double& y) const;
    SDL_Window* Window() const { return window_; }

private:
    void Draw(SDL_Surface* surface, const SDL_Rect& area);

    SDL_Window* window_ = nullptr;
    SDL_Rect windowed_{};   // where the window was before fullscreen
    uint64_t presented_ = ~0ull;
    RgbImage image_;
    std::vector<uint32_t> converted_;  // for a surface that is not 0x00RRGGBB
};
