// Writing an RGB PNG whole, through libpng and the all-or-nothing writer.
#include "platform/video/png_file.h"

#include "base/atomic_file.h"
#include "base/messages.h"

bool WritePng(const std::string& path, const RgbImage& image, std::string* why)
{
    std::string reason = Say(Msg::PictureNotEncoded);
    const std::string bytes = EncodePng(image);
    if (!bytes.empty() && WriteFileAtomically(path, bytes, &reason) == WriteResult::Written)
        return true;
    if (why)
        *why = reason;
    return false;
}
