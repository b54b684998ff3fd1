#include "platform/video/png_file.h"

#include "platform/output_file.h"

bool WritePng(const std::string& path, const RgbImage& image, std::string* why)
{
    std::string reason = "the picture could not be encoded";
    const std::string bytes = EncodePng(image);
    if (!bytes.empty() && WriteOutputFile(path, bytes, reason))
        return true;
    if (why)
        *why = reason;
    return false;
}
