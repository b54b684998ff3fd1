// Reads a submission's JSON and checks its name and day.
#include "server/submission.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/puzzles/puzzle_set.h"
#include "game/scores/name_entry.h"
#include "game/state/game_state.h"
#include "platform/input/cp437.h"

namespace {

// The next code point of `text` (moved past it); nothing when malformed.
std::optional<uint32_t> NextCodePoint(std::string_view& text)
{
    // Reads the first byte unchecked, so the caller must pass text that is not empty.
    const auto lead = static_cast<uint8_t>(text[0]);
    // The lead byte's high bits give the sequence's length: 110xxxxx starts two bytes, 1110xxxx
    // three, 11110xxx four. A stray continuation byte (10xxxxxx) matches none of them and gets 0.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || text.size() < static_cast<size_t>(length))
        return std::nullopt;
    // The mask drops the length bits: for "ü" (C3 BC) it is 0x1F, leaving 3, and the loop makes (3
    // << 6) | 0x3C = 0xFC.
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    text.remove_prefix(static_cast<size_t>(length));
    return code;
}

// What the entry keeps of a typed code: a caret becomes the centred dot.
bool EntryKeeps(uint8_t code)
{
    constexpr uint8_t CentredDot = 250;
    if (code == CentredDot)
        return true;
    // A typed caret is turned into the dot, so a finished name cannot hold one. Tested before the
    // list below, it is refused whatever that list contains.
    if (code == '^')
        return false;
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
           code == ' ' || std::find(extraNameChars.begin(), extraNameChars.end(), code) != extraNameChars.end();
}

// Always returns false, so that a caller can set both texts and refuse in one return statement.
bool Fail(std::string& reason, std::string& message, const char* code, const std::string& words)
{
    reason = code;
    message = words;
    return false;
}

}  // namespace

bool NameEntryCouldMake(std::string_view utf8)
{
    int count = 0;
    bool onlySpaces = true;
    while (!utf8.empty()) {
        const auto code = NextCodePoint(utf8);
        if (!code)
            return false;
        // The name is judged in the game's own character set; 0 stands for a character without a
        // place there, and also refuses a NUL byte in the name.
        const uint8_t cp437 = *code < 0x80 ? static_cast<uint8_t>(*code) : Cp437FromUnicode(*code);
        // Counts characters, not bytes: a name of umlauts may take twice MaxNameLength in UTF-8
        // and still fit.
        if (cp437 == 0 || !EntryKeeps(cp437) || ++count > MaxNameLength)
            return false;
        onlySpaces = onlySpaces && cp437 == ' ';
    }
    return count > 0 && !onlySpaces;
}

bool ParseSubmission(std::string_view body, Submission& submission, std::string& reason, std::string& message)
{
    // With exceptions turned off, malformed input comes back as a discarded value instead of a
    // throw.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return Fail(reason, message, "bad_request", "the body is no JSON object");
    // Presence and type are settled here because the reads below rely on them: get throws on
    // another type, and a const object must not be indexed by a missing key.
    for (const char* field : {"name", "day", "recording"}) {
        if (!json.contains(field) || !json[field].is_string())
            return Fail(reason, message, "bad_request", std::string("\"") + field + "\" must be a string");
    }
    submission.name = json["name"].get<std::string>();
    submission.day = json["day"].get<std::string>();
    submission.recording = json["recording"].get<std::string>();
    if (json.contains("table")) {
        // The limit is in bytes and inclusive: 1024 pass, 1025 are refused. Without the field,
        // submission.table stays as the caller handed it in.
        if (!json["table"].is_string() || json["table"].get_ref<const std::string&>().size() > MaxTableBytes)
            return Fail(reason, message, "bad_request", "\"table\" must be a string of at most " +
                                                            std::to_string(MaxTableBytes) + " bytes");
        submission.table = json["table"].get<std::string>();
    }
    // By now the submission is filled in, so after a refusal for name or day it still holds the
    // refused values.
    if (!NameEntryCouldMake(submission.name))
        return Fail(reason, message, "name", "the name holds what the name entry cannot type, or is empty or too long");
    if (!ValidDate(submission.day))
        return Fail(reason, message, "day", "the day must be YYYY-MM-DD");
    return true;
}
