// WritePng for the browser and Node builds, where there is no libpng:
// stb's writer, into a temporary file renamed into place as on the desktop.
#include "platform/video/png_file.h"

#include <cstdio>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

void Append(void* context, void* data, int size)
{
    auto* bytes = static_cast<std::vector<unsigned char>*>(context);
    const auto* from = static_cast<const unsigned char*>(data);
    // Appends at the end, so the result is right however many pieces the writer delivers.
    bytes->insert(bytes->end(), from, from + size);
}

}  // namespace

bool WritePng(const std::string& path, const RgbImage& image)
{
    std::vector<unsigned char> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (const uint32_t p : image.pixels) {
        rgb.push_back(static_cast<unsigned char>(p >> 16));
        rgb.push_back(static_cast<unsigned char>(p >> 8));
        rgb.push_back(static_cast<unsigned char>(p));
    }
    std::vector<unsigned char> png;
    // Rows are packed without padding, hence a stride of width * 3; zero means the encoding
    // failed, and no file has been touched yet.
    if (!stbi_write_png_to_func(Append, &png, image.width, image.height, 3, rgb.data(), image.width * 3))
        return false;
    // Beside the target, so the rename stays within one folder.
    const std::string temp = path + ".part";
    FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Closed even after a short write; buffered bytes may fail to reach the file only now, so the
    // result counts too.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        // Drops the partial file; whatever stood at `path` before is left as it was.
        std::remove(temp.c_str());
        return false;
    }
    return true;
}
