// The converter's PNG reading and writing, through libpng.
#include "png_io.h"

#include <png.h>

// Wraps libpng's simplified interface: ReadPng turns a file into 32-bit pixels, and
// WriteIndexedPng stores palette indices with their colour table. Both pass libpng's own message
// on, prefixed with the path.
bool ReadPng(const std::string& path, RgbaImage& image, std::string& error)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        error = path + ": " + png.message;
        return false;
    }
    png.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB in a little-endian word
    std::vector<uint32_t> pixels(static_cast<size_t>(png.width) * png.height);
    // A row stride of 0 means rows without padding, which matches the vector's size of width x
    // height.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        error = path + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    // The caller's image is filled only now, so a failed read leaves it as it was.
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels = std::move(pixels);
    return true;
}

bool WriteIndexedPng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& indices, const uint32_t* palette, int colours,
                     std::string& error)
{
    std::vector<uint8_t> colourMap;
    for (int i = 0; i < colours; ++i) {
        // libpng wants the colour table as separate bytes in the order red, green, blue: 0xAA5500
        // becomes AA, 55, 00.
        colourMap.push_back(static_cast<uint8_t>(palette[i] >> 16));
        colourMap.push_back(static_cast<uint8_t>(palette[i] >> 8));
        colourMap.push_back(static_cast<uint8_t>(palette[i]));
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGB_COLORMAP;
    png.colormap_entries = static_cast<png_uint_32>(colours);
    if (!png_image_write_to_file(&png, path.c_str(), 0, indices.data(), 0, colourMap.data())) {
        error = path + ": " + png.message;
        return false;
    }
    return true;
}
