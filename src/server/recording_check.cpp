// Refuses what the replay need not even start for, with the reason the
// player is told.
#include "server/recording_check.h"

#include "platform/script/script.h"
#include "server/recording_header.h"

namespace {

// The checks go from cheap to costly and the first that fails ends them: the size, then the
// header, then the parsed events. Refusals carry a short code and a sentence for the player. The
// caller's script is written at the very end, so a refusal leaves it as it was.
ReplayResult Refused(const std::string& reason, const std::string& message)
{
    ReplayResult result;
    result.reason = reason;
    result.message = message;
    return result;
}

}  // namespace

ReplayResult CheckRecording(std::string_view recording, const std::string& day, const std::string& version,
                            const RecordingLimits& limits, std::string& script)
{
    if (recording.size() > limits.maxBytes)
        return Refused("too_large", "the recording is larger than " + std::to_string(limits.maxBytes) + " bytes");
    RecordingHeader header;
    std::string error;
    if (!ReadRecordingHeader(recording, header, error))
        return Refused("recording", error);
    if (header.version != version)
        return Refused("version", "the recording was made by version " +
                                      (header.version.empty() ? std::string("(none)") : header.version) +
                                      ", this server replays " + version);
    if (header.setKind != "daily")
        return Refused("set", "the recording plays no puzzle of a day");
    if (header.setValue != day)
        return Refused("day", "the recording plays the puzzle of " + header.setValue + ", not of " + day);
    Script parsed;
    // The body is parsed, not the recording itself, since there the header lines have become
    // comments.
    if (!ParseScript(header.body, parsed, error))
        return Refused("recording", error);
    for (const ScriptEvent& event : parsed.events) {
        if (event.kind == ScriptEventKind::Snap)
            return Refused("recording", "a recording takes no snapshots");
        // The limit itself is allowed: by default an event at 1800000 ms passes and one at 1800001
        // ms does not.
        if (event.time > limits.maxGameMs)
            return Refused("too_long", "the recording is longer than a game can be");
    }
    script = std::move(header.body);
    // ok is still false here, since no game has been played yet.
    return ReplayResult{};
}
