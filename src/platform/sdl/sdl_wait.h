// Sleeping until the window system has something for us. On X11 we watch
// the connection's socket ourselves: one system call per wait, where SDL's
// own wait pumps the whole event machinery twice. Elsewhere SDL waits.
#pragma once

#include <SDL.h>

class EventWaiter {
public:
    void Attach(SDL_Window* window);
    // Waits up to `ms` (0 = just look); true when events may be pending.
    bool Wait(int ms);

private:
    int fd_ = -1;
};
