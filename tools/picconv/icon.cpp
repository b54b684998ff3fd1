// Menu icons in every size, from the one square icon.
#include "icon.h"

#include <vector>

#include "platform/video/png_file.h"
#include "platform/video/scaler.h"
#include "png_io.h"

// Reads a PNG, insists that it is square, drops its alpha byte and scales the colours to the
// wanted size before writing them out.
bool MakeIcon(const std::string& in, int size, const std::string& out, std::string& error)
{
    RgbaImage source;
    if (!ReadPng(in, source, error))
        return false;
    if (source.width != source.height) {
        error = in + ": an icon must be square, this is " + std::to_string(source.width) + " x " +
                std::to_string(source.height);
        return false;
    }
    RgbImage rgb{source.width, source.height, {}};
    rgb.pixels.reserve(source.pixels.size());
    for (const uint32_t p : source.pixels)
        rgb.pixels.push_back(p & 0xFFFFFFu);
    // The pixels must exist before the scaler runs, since it gets only a raw pointer to them and
    // cannot grow the vector.
    RgbImage icon{size, size, std::vector<uint32_t>(static_cast<size_t>(size) * size)};
    ScaleToArea(rgb, icon.pixels.data(), size, size, size);
    if (!WritePng(out, icon)) {
        error = out + ": cannot write";
        return false;
    }
    return true;
}
