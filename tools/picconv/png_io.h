// The PNG side of the converter, through libpng's simplified interface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row
};

// Any PNG (indexed, grey or true colour) as RGBA. False with a message.
bool ReadPng(const std::string& path, RgbaImage& image, std::string& error);

// An indexed PNG with the given palette (0x00RRGGBB entries). Writes no
// time or text chunks, so the same pixels always give the same file.
bool WriteIndexedPng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& indices, const uint32_t* palette, int colours,
                     std::string& error);
