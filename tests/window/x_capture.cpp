// Reading back an SDL window's pixels from the X server.
#include "x_capture.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Asks the X server itself for a window's pixels, size and icon instead of relying on SDL's record
// of them. Each public function first gets the connection and window id through X11Info, and
// writes its outputs only once the request has succeeded, so a false return leaves the caller's
// values as they were.
bool X11Info(SDL_Window* window, SDL_SysWMinfo& info)
{
    // SDL reads the version from the struct to know which layout the caller was built with, so it
    // must be set before the call.
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

bool CaptureWindow(SDL_Window* window, int& width, int& height, std::vector<uint32_t>& pixels)
{
    SDL_SysWMinfo info;
    if (!X11Info(window, info))
        return false;
    ::Display* x = info.info.x11.display;
    // Waits until the server has handled the requests already sent on this connection, so that the
    // image includes them.
    XSync(x, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x, info.info.x11.window, &attributes))
        return false;
    // The size comes from the server's attributes, so the request matches the real window. The
    // window has to be mapped and wholly on the screen for the server to supply an image.
    XImage* image = XGetImage(x, info.info.x11.window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    width = attributes.width;
    height = attributes.height;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    // XGetPixel hides the image's byte order and pixel layout. The mask clears everything above
    // the 24 colour bits, so values compare directly with 0x00RRGGBB.
    for (int y = 0; y < height; ++y)
        for (int x0 = 0; x0 < width; ++x0)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x0)] =
                static_cast<uint32_t>(XGetPixel(image, x0, y)) & 0xFFFFFF;
    XDestroyImage(image);
    return true;
}

bool RealWindowSize(SDL_Window* window, int& width, int& height)
{
    SDL_SysWMinfo info;
    if (!X11Info(window, info))
        return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return false;
    width = attributes.width;
    height = attributes.height;
    return true;
}

bool WindowIconSize(SDL_Window* window, int& width, int& height)
{
    SDL_SysWMinfo info;
    if (!X11Info(window, info))
        return false;
    ::Display* x = info.info.x11.display;
    XSync(x, False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(x, "_NET_WM_ICON", False);
    // The length of 2 counts 32-bit units, so only width and height are fetched and not the icon's
    // pixels. A window without the property leaves data null.
    if (XGetWindowProperty(x, info.info.x11.window, icon, 0, 2, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) != Success || !data)
        return false;
    // Format 32 properties come as longs: width, height, then the pixels.
    const auto* longs = reinterpret_cast<const long*>(data);
    const bool found = format == 32 && count == 2;
    if (found) {
        width = static_cast<int>(longs[0]);
        height = static_cast<int>(longs[1]);
    }
    // Xlib allocated the data, so it is freed here whether or not it had the expected form.
    XFree(data);
    return found;
}
