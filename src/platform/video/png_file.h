// Writing PNG files (snapshots and screenshots).
#pragma once

#include <string>

#include "platform/video/display.h"

// Writes an RGB PNG whole, through the all-or-nothing writer: the earlier
// file stays on failure, and a device or pipe at `path` is never replaced.
// On failure `why`, when given, says what went wrong.
bool WritePng(const std::string& path, const RgbImage& image, std::string* why = nullptr);

// The PNG file's bytes; empty when libpng fails.
std::string EncodePng(const RgbImage& image);
