// EncodePng for the browser and Node builds, where there is no libpng:
// stb's writer. The file itself is written by WritePng, as on the desktop.
#include "platform/video/png_file.h"

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

void Append(void* context, void* data, int size)
{
    auto* bytes = static_cast<std::string*>(context);
    bytes->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::string EncodePng(const RgbImage& image)
{
    std::vector<unsigned char> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (const uint32_t p : image.pixels) {
        rgb.push_back(static_cast<unsigned char>(p >> 16));
        rgb.push_back(static_cast<unsigned char>(p >> 8));
        rgb.push_back(static_cast<unsigned char>(p));
    }
    std::string png;
    if (!stbi_write_png_to_func(Append, &png, image.width, image.height, 3, rgb.data(), image.width * 3))
        png.clear();
    return png;
}
