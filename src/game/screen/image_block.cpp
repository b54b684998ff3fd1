// Image blocks encoded from pixels and decoded back.
#include "game/screen/image_block.h"

// Packs colour indices into image blocks and unpacks them again. ImageRowPixel is the reader for a
// single row, and DecodeImage calls it for every pixel; EncodeImage writes the same bit order, so
// the two must change together. Any factor other than the EGA one is treated as the CGA layout.
uint8_t ImageRowPixel(const uint8_t* row, int width, int x, int factor)
{
    if (factor == EgaImageFactor) {
        const int planeBytes = (width + 7) / 8;
        const int byte = x / 8;
        // The leftmost pixel is the top bit: x = 10 lies in byte 1, bit 5, of each of the four
        // planes.
        const int bit = 7 - x % 8;
        uint8_t colour = 0;
        for (int p = 0; p < 4; ++p)
            colour = static_cast<uint8_t>(colour | (((row[p * planeBytes + byte] >> bit) & 1) << p));
        return colour;
    }
    // For x = 5 this takes byte 1 and shifts by 4, giving the second pair of bits from the top.
    return static_cast<uint8_t>((row[x / 4] >> (6 - 2 * (x % 4))) & 3);
}

std::vector<uint8_t> EncodeImage(int width, int height, const uint8_t* pixels, int factor)
{
    // The zero fill matters: pixels are only ORed in below, and the two spare bytes at the end are
    // never written.
    std::vector<uint8_t> block(static_cast<size_t>(ImageBlockBytes(width, height, factor)), 0);
    block[0] = static_cast<uint8_t>((width - 1) & 0xFF);
    block[1] = static_cast<uint8_t>((width - 1) >> 8);
    block[2] = static_cast<uint8_t>((height - 1) & 0xFF);
    block[3] = static_cast<uint8_t>((height - 1) >> 8);
    const int rowBytes = ImageRowBytes(width, factor);
    const int planeBytes = (width + 7) / 8;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = &block[ImageHeaderBytes + static_cast<size_t>(y) * rowBytes];
        for (int x = 0; x < width; ++x) {
            const uint8_t c = pixels[static_cast<size_t>(y) * width + x];
            if (factor == EgaImageFactor) {
                for (int p = 0; p < 4; ++p)
                    if (c & (1 << p))
                        row[p * planeBytes + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            } else {
                row[x / 4] |= static_cast<uint8_t>((c & 3) << (6 - 2 * (x % 4)));
            }
        }
    }
    return block;
}

bool DecodeImage(const uint8_t* block, size_t size, int factor, int& width, int& height,
                 std::vector<uint8_t>& pixels)
{
    // The outputs are emptied before any check, so both failure returns leave nothing of an
    // earlier picture.
    width = height = 0;
    pixels.clear();
    if (size < ImageHeaderBytes)
        return false;
    const int w = (block[0] | block[1] << 8) + 1;
    const int h = (block[2] | block[3] << 8) + 1;
    const size_t rowBytes = static_cast<size_t>(ImageRowBytes(w, factor));
    // The spare bytes are not required: a 69 x 57 EGA block passes with 4 + 36 * 57 = 2056 bytes,
    // though EncodeImage makes 2058.
    if (size < ImageHeaderBytes + rowBytes * static_cast<size_t>(h))
        return false;
    width = w;
    height = h;
    pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<size_t>(y) * w + x] =
                ImageRowPixel(block + ImageHeaderBytes + y * rowBytes, w, x, factor);
    return true;
}
