// The program's own output files (snapshots, screenshots, --wav) are
// written whole through the all-or-nothing writer, which never replaces
// something that is not a plain file. --wav is checked before the run
// starts, so that a device or a pipe given as its name is refused at once.
#pragma once

#include <string>

// False, with `why` in plain words, when `path` names something other than
// a regular file (a device, a pipe, a folder). A missing file is fine.
bool OutputPathUsable(const std::string& path, std::string& why);
