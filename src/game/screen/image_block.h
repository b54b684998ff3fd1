// Image blocks: the pictures that "put image" draws and that the picture
// files hold byte for byte.
//
// Layout (the game's own):
//   bytes 0-1  width - 1, 16-bit little-endian
//   bytes 2-3  height - 1, 16-bit little-endian
//   then height rows of RowBytes(width) bytes each, top row first
//   then 2 spare bytes (zero), which make the size 6 + height * rowBytes,
//   the figure the image-size operation reports.
// A row holds the pixels left to right, the leftmost in the highest bits:
//   EGA (factor 4): four bit planes one after the other, each ceil(width/8)
//     bytes; plane p holds bit p of each pixel's colour (0..15).
//   CGA (factor 2): 2 bits a pixel, four pixels a byte, 2 * ceil(width/8)
//     bytes (the last byte of a row may be padding).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int EgaImageFactor = 4;
constexpr int CgaImageFactor = 2;
constexpr int ImageHeaderBytes = 4;

inline int ImageRowBytes(int width, int factor) { return (width + 7) / 8 * factor; }

// Size in bytes of a block of width x height; may exceed 16 bits.
inline long ImageBlockBytes(int width, int height, int factor)
{
    return 6L + static_cast<long>(height) * ImageRowBytes(width, factor);
}

// Colour of pixel x of one row in the given layout.
uint8_t ImageRowPixel(const uint8_t* row, int width, int x, int factor);

// Builds a block from width * height colour indices (row by row).
std::vector<uint8_t> EncodeImage(int width, int height, const uint8_t* pixels, int factor);

// Decodes a block into colour indices. Returns false, leaving the outputs
// empty, when the block is shorter than its header claims.
bool DecodeImage(const uint8_t* block, size_t size, int factor, int& width, int& height,
                 std::vector<uint8_t>& pixels);
