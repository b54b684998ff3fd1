// The program's own output files (snapshots, screenshots, --wav): each is
// written whole through the all-or-nothing writer, and never over something
// that is not a plain file, so a device or a pipe given as the name is not
// replaced by a file.
#pragma once

#include <string>
#include <string_view>

// False, with `why` in plain words, when `path` names something other than
// a regular file (a device, a pipe, a folder). A missing file is fine.
bool OutputPathUsable(const std::string& path, std::string& why);

// Writes `bytes` as the whole new content of `path`: the earlier file stays
// whole on any failure. False, with `why`, when nothing was written.
bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& why);
