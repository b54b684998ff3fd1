// Reading PNG files back in the tests.
#pragma once

#include <string>

#include "platform/video/display.h"

// Reads an 8-bit RGB or RGBA PNG into 0x00RRGGBB pixels.
bool ReadPng(const std::string& path, RgbImage& image);
