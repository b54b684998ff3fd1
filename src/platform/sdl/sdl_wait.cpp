// Waiting for the window system: the X connection's socket, else SDL.
#include "platform/sdl/sdl_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

void EventWaiter::Attach(SDL_Window* window)
{
    // Stays -1 unless SDL reports an X11 window, which sends Wait to SDL instead.
    fd_ = -1;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the caller's version is filled in first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        fd_ = ConnectionNumber(info.info.x11.display);
#else
    (void)window;
#endif
}

bool EventWaiter::Wait(int ms)
{
    if (fd_ < 0) {
        if (ms > 0)
            SDL_WaitEventTimeout(nullptr, ms);
        return true;
    }
    pollfd watch{fd_, POLLIN, 0};
    // Only a timeout gives 0, so a poll error also counts as events pending.
    return poll(&watch, 1, ms) != 0;
}
