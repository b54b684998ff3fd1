// Finding and reading the data files of the working directory. The game
// was made for a file system that ignores letter case, so "LEVEL.1" or
// "hiscore.dat" must be found as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The path to open for `name`: the exact name when it exists, else a file
// in the same folder whose name differs only in ASCII letter case, else
// nullopt. A name without a folder is looked up in the current directory.
std::optional<std::string> FindDataFile(std::string_view name);

// What came of reading a data file.
enum class FileRead {
    Read,
    Missing,      // no such file, or a link to nothing
    NotRegular,   // a folder, pipe, device or socket: never opened for reading
    NotOpened,    // a file that may not be opened (its mode)
    TooLarge,     // more bytes than any real data file holds
    ReadFailed,   // an error of the disk after opening
};

// Far beyond any level file, saved game or high-score table.
constexpr size_t MaxTextFileBytes = size_t{1} << 20;

// Reads the whole of `path` (links followed) when it is a regular file of
// at most `maxBytes`. Never waits: pipes and devices are refused unopened.
FileRead ReadDataFile(const std::string& path, std::vector<uint8_t>& bytes, size_t maxBytes = MaxTextFileBytes);

// Reads the first `into.size()` bytes of a regular file; `got` tells how
// many there were. Read when the file was read, however short it was.
FileRead ReadFileStart(const std::string& path, std::span<uint8_t> into, size_t& got);

// The outcome in a few words, for error lines ("is not a regular file").
std::string FileReadText(FileRead outcome);

// The whole content of a regular text file (ReadDataFile with its usual
// limit). False when it cannot be read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);
