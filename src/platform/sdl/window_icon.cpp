// The window's icon, from the menu icon built into the program.
#include "platform/sdl/window_icon.h"

#include <png.h>

#include <cstddef>

extern const uint8_t WindowIconPng[];
extern const size_t WindowIconPngSize;

bool DecodeWindowIcon(int& width, int& height, std::vector<uint8_t>& rgba)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, WindowIconPng, WindowIconPngSize))
        return false;
    // Set before PNG_IMAGE_SIZE, which depends on the format: at four bytes a pixel, a 32 x 32
    // icon needs 4096 bytes. libpng converts whatever the PNG holds to it.
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

void SetWindowIcon(SDL_Window* window)
{
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!DecodeWindowIcon(width, height, rgba))
        return;
    // The surface borrows the pixels of `rgba` instead of copying them, so the vector has to
    // outlive it.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon)
        return;
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}
