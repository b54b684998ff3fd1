// Runs a replay in a child process: this program's own binary in its
// replay mode, with limits on CPU time, memory and wall time.
#pragma once

#include <string>

#include "server/replay_result.h"

struct ReplayLimits {
    int cpuSeconds = 5;
    long memoryBytes = 512L * 1024 * 1024;
    int wallMs = 15000;
};

// Plays `script` (checked by CheckRecording) as the puzzle of `day`, the
// puzzle's table beginning as `table` (empty: the game's first table).
ReplayResult ReplayInChild(const std::string& script, const std::string& table, const std::string& day,
                           const std::string& dataDir, const ReplayLimits& limits);
