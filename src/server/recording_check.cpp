// Refuses what the replay need not even start for, with the reason the
// player is told.
#include "server/recording_check.h"

#include <optional>

#include "game/puzzles/recorded_set.h"
#include "platform/script/script.h"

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
    // The game's own reader, header and events; the replay reads the same.
    Script parsed;
    std::string error;
    if (!ParseScript(recording, parsed, error))
        return Refused("recording", error);
    // The game's check of the header; the API's code and words for its answer.
    if (!CheckRecordingHeader(parsed, version, DailyRecordedSet(day), error)) {
        if (parsed.version != version)
            return Refused("version", "the recording was made by version " +
                                          (parsed.version.empty() ? std::string("(none)") : parsed.version) +
                                          ", this server replays " + version);
        const std::optional<RecordedSet> set = ParseRecordedSet(parsed.set);
        if (!set || set->kind != RecordedSet::Kind::Daily)
            return Refused("set", "the recording plays no puzzle of a day");
        return Refused("day", "the recording plays the puzzle of " + set->value + ", not of " + day);
    }
    for (const ScriptEvent& event : parsed.events) {
        if (event.kind == ScriptEventKind::Snap)
            return Refused("recording", "a recording takes no snapshots");
        if (event.time > limits.maxGameMs)
            return Refused("too_long", "the recording is longer than a game can be");
    }
    script = recording;
    return ReplayResult{};
}
