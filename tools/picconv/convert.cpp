// Picture files to PNG and back.
#include "convert.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "game/screen/image_block.h"
#include "platform/video/display.h"

namespace {

// Converts pictures both ways between PNG files and image blocks, with one palette index per pixel
// as the meeting point. PngToPicture reads RGBA pixels, lets ToIndices refuse what the palette
// cannot show, then encodes the indices and writes the block. PictureToPng decodes a block to
// indices and stores them as an indexed PNG. Palette, palette length and layout factor are looked
// up separately by PicKind, so they must be asked for with the same kind.
std::string Hex(uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFFu);
    return text;
}

const char* KindName(PicKind kind) { return kind == PicKind::Ega ? "EGA" : "CGA"; }

// Compares the whole word, so the caller masks off the alpha byte first. If two entries were equal
// the lower index would win; -1 means no entry matches.
int PaletteIndex(PicKind kind, uint32_t rgb)
{
    for (int i = 0; i < KindColours(kind); ++i)
        if (KindPalette(kind)[i] == rgb)
            return i;
    return -1;
}

}  // namespace

const uint32_t* KindPalette(PicKind kind) { return kind == PicKind::Ega ? EgaPalette : CgaPalette; }
int KindColours(PicKind kind) { return kind == PicKind::Ega ? 16 : 4; }
int KindFactor(PicKind kind) { return kind == PicKind::Ega ? EgaImageFactor : CgaImageFactor; }

bool ToIndices(const RgbaImage& image, PicKind kind, ExpectedSize expected,
               std::vector<uint8_t>& indices, std::string& error)
{
    // A width of 0 switches the size check off, whatever the height says.
    if (expected.width != 0 &&
        (image.width != expected.width || image.height != expected.height)) {
        error = "the picture is " + std::to_string(image.width) + " x " +
                std::to_string(image.height) + " pixels, it must be " +
                std::to_string(expected.width) + " x " + std::to_string(expected.height);
        return false;
    }
    if (image.width < 1 || image.height < 1 || image.width > 65536 || image.height > 65536) {
        error = "an image block cannot hold a picture of that size";
        return false;
    }
    indices.resize(image.pixels.size());
    // Stops at the first bad pixel, so after a failure indices is only partly filled. Pixel 645 of
    // a picture 320 wide is reported as (5, 2).
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint32_t argb = image.pixels[i];
        const int x = static_cast<int>(i % static_cast<size_t>(image.width));
        const int y = static_cast<int>(i / static_cast<size_t>(image.width));
        const std::string where = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        if ((argb >> 24) != 0xFF) {
            error = where + " is not opaque; pictures have no transparency";
            return false;
        }
        const int index = PaletteIndex(kind, argb & 0xFFFFFFu);
        if (index < 0) {
            error = where + " has colour " + Hex(argb) + ", which is not one of the " +
                    std::to_string(KindColours(kind)) + " " + KindName(kind) + " colours";
            return false;
        }
        indices[i] = static_cast<uint8_t>(index);
    }
    return true;
}

bool PngToPicture(const std::string& png, const std::string& picture, PicKind kind,
                  ExpectedSize expected, std::string& error)
{
    RgbaImage image;
    if (!ReadPng(png, image, error))
        return false;
    std::vector<uint8_t> indices;
    if (!ToIndices(image, kind, expected, indices, error)) {
        error = png + ": " + error;
        return false;
    }
    // The picture file is opened only after reading and conversion have succeeded, so a rejected
    // PNG leaves an existing file untouched.
    const std::vector<uint8_t> block =
        EncodeImage(image.width, image.height, indices.data(), KindFactor(kind));
    std::ofstream out(picture, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    // A failed open or write leaves the stream in a failed state, so this one test covers both;
    // the flush brings out errors in data still buffered.
    if (!out.flush()) {
        error = picture + ": cannot write";
        return false;
    }
    return true;
}

bool PictureToPng(const std::string& picture, const std::string& png, PicKind kind,
                  std::string& error)
{
    std::ifstream in(picture, std::ios::binary);
    if (!in) {
        error = picture + ": cannot open";
        return false;
    }
    const std::vector<uint8_t> block{std::istreambuf_iterator<char>(in), {}};
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices;
    if (!DecodeImage(block.data(), block.size(), KindFactor(kind), width, height, indices)) {
        error = picture + ": shorter than the image block its header describes";
        return false;
    }
    return WriteIndexedPng(png, width, height, indices, KindPalette(kind), KindColours(kind), error);
}
