// Picture files <-> PNG. A picture file is one image block (see
// screen/image_block.h) of the EGA or CGA layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "png_io.h"

enum class PicKind { Ega, Cga };

struct ExpectedSize {
    int width = 0;   // 0: any size
    int height = 0;
};

// Colour indices of an RGBA image in the kind's palette. Fails, naming the
// first offending pixel, on a colour outside the palette, a pixel that is
// not opaque, or a size other than `expected`.
bool ToIndices(const RgbaImage& image, PicKind kind, ExpectedSize expected,
               std::vector<uint8_t>& indices, std::string& error);

// PNG file -> picture file.
bool PngToPicture(const std::string& png, const std::string& picture, PicKind kind,
                  ExpectedSize expected, std::string& error);

// Picture file -> indexed PNG in the kind's palette.
bool PictureToPng(const std::string& picture, const std::string& png, PicKind kind,
                  std::string& error);

const uint32_t* KindPalette(PicKind kind);
int KindColours(PicKind kind);
int KindFactor(PicKind kind);
