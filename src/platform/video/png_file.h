#pragma once

#include <string>

#include "platform/video/display.h"

// Writes an RGB PNG (through a temporary file renamed into place).
bool WritePng(const std::string& path, const RgbImage& image);
