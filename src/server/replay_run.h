// The replay mode of talvoro-server: the child process that plays one
// recording of the puzzle of a day on the headless backend and writes what
// the game computed (replay_result.h) on stdout.
#pragma once

#include <string>

// Reads the recording's script from stdin, plays it with the game's data
// files from `dataDir` in a fresh folder of its own, and writes the result
// line. Returns the process's exit code.
int RunReplay(const std::string& day, const std::string& dataDir);
