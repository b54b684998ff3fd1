// The replay's answer travels from the child to the server as one JSON line.
#include "server/replay_result.h"

#include <nlohmann/json.hpp>

// ReplayResultLine writes either the score fields or the refusal fields, depending on ok, and
// ParseReplayResultLine reads them back with defaults for those left out. Line breaks inside
// strings are escaped, so the answer stays one line.
std::string ReplayResultLine(const ReplayResult& result)
{
    nlohmann::json line = {{"ok", result.ok}};
    if (result.ok) {
        line["points"] = result.points;
        line["level"] = result.level;
        line["ending"] = result.ending;
    } else {
        line["reason"] = result.reason;
        line["message"] = result.message;
    }
    return line.dump() + "\n";
}

ReplayResult ParseReplayResultLine(const std::string& line)
{
    ReplayResult result;
    // With false as the last argument bad JSON gives a discarded value instead of an exception.
    const auto json = nlohmann::json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("ok")) {
        result.reason = "replay_failed";
        result.message = "the replay gave no result";
        return result;
    }
    result.ok = json.value("ok", false);
    result.points = json.value("points", 0);
    result.level = json.value("level", 0);
    result.ending = json.value("ending", "");
    // A line with ok true has no reason and gets this default too, so ok must be looked at first.
    result.reason = json.value("reason", "replay_failed");
    result.message = json.value("message", "");
    return result;
}
