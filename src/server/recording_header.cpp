// Reads a recording's header lines and hands the rest on as a script the
// game's own reader takes.
#include "server/recording_header.h"

#include <cctype>

namespace {

// The text is cut into lines, and each is copied to the body as it stood, with a comment mark
// before header lines. TakeHeaderLine fills in the version and the set, and the first event closes
// the header. On failure the error names the line, and the header may be half filled.
std::string_view Trimmed(std::string_view line)
{
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
        line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.remove_suffix(1);
    return line;
}

// The first word of `line`, and `line` moved past it and its spaces.
std::string_view TakeWord(std::string_view& line)
{
    size_t end = 0;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
        ++end;
    const std::string_view word = line.substr(0, end);
    line = Trimmed(line.substr(end));
    return word;
}

// Events are known by a leading digit, so blank lines and comments do not end the header.
bool IsEvent(std::string_view line) { return !line.empty() && std::isdigit(static_cast<unsigned char>(line.front())); }

// Expects a line whose key is "version" or "set"; whatever is not "version" is read as a set line.
bool TakeHeaderLine(std::string_view line, RecordingHeader& header, std::string& error)
{
    const std::string_view key = TakeWord(line);
    if (key == "version") {
        // The rest of the line is already trimmed, so a space left in it means a second word:
        // "version 1.0 beta" is refused.
        if (!header.version.empty() || line.empty() || line.find(' ') != std::string_view::npos) {
            error = "a second or malformed version line";
            return false;
        }
        header.version = line;
        return true;
    }
    if (!header.setKind.empty()) {
        error = "a second set line";
        return false;
    }
    header.setKind = TakeWord(line);
    header.setValue = TakeWord(line);
    // "set daily monday" leaves nothing over and passes, as does "set daily" with an empty value;
    // "set daily monday x" leaves "x" and fails.
    if (header.setKind.empty() || !line.empty()) {
        error = "a malformed set line";
        return false;
    }
    return true;
}

}  // namespace

bool ReadRecordingHeader(std::string_view text, RecordingHeader& header, std::string& error)
{
    // Cleared first, or values from an earlier call would count as repeated lines.
    header = RecordingHeader{};
    bool inHeader = true;
    size_t lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // A last line without a newline takes all that is left and ends the loop; it still gets a
        // newline in the body.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        const std::string_view line = Trimmed(raw);
        std::string_view rest = line;
        const std::string_view key = TakeWord(rest);
        const bool headerLine = key == "version" || key == "set";
        if (headerLine && !inHeader) {
            error = "line " + std::to_string(lineNumber) + ": " + std::string(key) + " after the first event";
            return false;
        }
        if (headerLine) {
            if (!TakeHeaderLine(line, header, error)) {
                error = "line " + std::to_string(lineNumber) + ": " + error;
                return false;
            }
            header.body += "# ";   // the game's reader skips it, line numbers stay
        }
        if (IsEvent(line))
            inHeader = false;
        header.body.append(raw);
        header.body += '\n';
    }
    return true;
}
