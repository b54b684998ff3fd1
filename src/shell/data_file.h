// Finding and reading the data files of the working directory. The game
// was made for a file system that ignores letter case, so "LEVEL.1" or
// "hiscore.dat" must be found as well.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The path to open for `name`: the exact name when it exists, else a file
// in the same folder whose name differs only in ASCII letter case, else
// nullopt. A name without a folder is looked up in the current directory.
std::optional<std::string> FindDataFile(std::string_view name);

// The whole content of a file. False when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
