// Writing a file so that it is never lost: the new content goes to a fresh
// file next to the old one, is flushed to the disk, and then renamed over
// the old file in one step. A full disk, a write error or a crash leaves the
// earlier file whole.
#pragma once

#include <string>
#include <string_view>

enum class WriteResult {
    Written,
    NotCreated,   // no file could be made in the folder; nothing changed
    Failed,       // writing or renaming failed; the earlier file is intact
};

// On failure `why`, when given, says what went wrong in plain words.
WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* why = nullptr);
