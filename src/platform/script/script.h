// Scripts of timed input: one event per line, "T kind args", T in ms since
// program start, never decreasing and at most a day; '#' starts a comment.
// An optional line "clock HH:MM:SS[.mmm]" gives the time of day at start.
// A recording (docs/scripting.md) also names the version that made it and
// its set ("version V", "set KIND [VALUE]", before the first event), and
// holds busy-wait passes longer than a millisecond ("T pass MS").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/pad_keys.h"

enum class ScriptEventKind { Key, MouseMove, MousePress, MouseRelease, Tap, Pad, Snap, Close };

struct ScriptEvent {
    int64_t time = 0;
    ScriptEventKind kind = ScriptEventKind::Key;
    uint8_t code = 0;       // key code, or second code when `extended`
    bool extended = false;  // a key without character: 0, then `code`
    int dx = 0;             // mouse move; a tap's place in thousandths of the screen
    int dy = 0;
    PadButton pad = PadButton::A;
    int button = 0;         // 0 left, 1 right
    std::string name;       // snapshot name
};

// The latest time an event may have: a day, which keeps every sum of times
// the platform makes (and --wav's sample counts) far from overflowing.
constexpr int64_t MaxScriptMs = 24 * 3600 * 1000LL;

// A busy-wait pass at `time` that lasts `ms` (1 to MaxPassMs) instead of
// one millisecond.
struct ScriptPass {
    int64_t time = 0;
    int64_t ms = 1;
};
constexpr int64_t MaxPassMs = 1000;

struct Script {
    std::vector<ScriptEvent> events;
    std::vector<ScriptPass> passes;   // in time order
    std::optional<int64_t> clockMs;
    std::string version;              // "version" line; empty without
    std::string set;                  // "set" line's words after "set", one blank between; empty without
};

// Parses a whole script. On a fault returns false with "line N: what".
bool ParseScript(std::string_view text, Script& script, std::string& error);

// Reads and parses the script in a file (or a pipe). False with a message
// naming the file when it cannot be read (a folder, say), is larger than
// any real script, or does not parse.
bool LoadScriptFile(const std::string& path, Script& script, std::string& error);

// "HH:MM:SS" or "HH:MM:SS.mmm" to ms after midnight.
std::optional<int64_t> ParseClock(std::string_view text);
std::string FormatClock(int64_t ms);

// The script spelling of a key, as "key" takes it.
std::string FormatKey(uint8_t code, bool extended);
