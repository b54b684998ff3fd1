#include "x_capture.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

bool CaptureWindow(SDL_Window* window, int& width, int& height, std::vector<uint32_t>& pixels)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    ::Display* x = info.info.x11.display;
    XSync(x, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x, info.info.x11.window, &attributes))
        return false;
    XImage* image = XGetImage(x, info.info.x11.window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    width = attributes.width;
    height = attributes.height;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x0 = 0; x0 < width; ++x0)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x0)] =
                static_cast<uint32_t>(XGetPixel(image, x0, y)) & 0xFFFFFF;
    XDestroyImage(image);
    return true;
}
