// The replay mode of talvoro-server: the child process that plays one
// recording of the puzzle of a day on the headless backend and writes what
// the game computed (replay_result.h) on stdout.
#pragma once

#include <string>

// Reads from stdin the puzzle's table (its first `tableBytes` bytes; none:
// the game's first table) and the recording's script, plays it with the
// game's data files from `dataDir` in a fresh folder of its own, and writes
// the result line: that of the last game the recording ends. Returns the
// process's exit code.
int RunReplay(const std::string& day, const std::string& dataDir, int tableBytes);
