// The checks a recording passes before it is replayed: its size, its
// header (the server's version, the puzzle of the submitted day), its
// events (the game's own script reader; no snapshots, nothing later than
// the longest game the server replays).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/replay_result.h"

struct RecordingLimits {
    size_t maxBytes = 64 * 1024;
    int64_t maxGameMs = 30 * 60 * 1000;   // the game's virtual time of the last event
};

// Empty result.reason when the recording may be replayed; then `script`
// holds what the game reads. Else a refusal (reason and message).
ReplayResult CheckRecording(std::string_view recording, const std::string& day, const std::string& version,
                            const RecordingLimits& limits, std::string& script);
