// The header of a recording: which program version made it and which set
// of levels it plays. The one place the server reads it (see "Recordings"
// in docs/scripting.md).
#pragma once

#include <string>
#include <string_view>

struct RecordingHeader {
    std::string version;   // "1.0.0"; empty when the recording names none
    std::string setKind;   // "daily", "puzzles", "levels", "shipped"; empty when none
    std::string setValue;  // the day, seed or folder id
    std::string body;      // the script the game replays: the header lines left as comments
};

// Reads the header lines (`version V`, `set KIND [VALUE]`) before the first
// event. False with a reason when one is repeated or malformed.
bool ReadRecordingHeader(std::string_view text, RecordingHeader& header, std::string& error);
