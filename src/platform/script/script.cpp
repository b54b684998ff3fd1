// Reading input scripts, and the names a recording writes.
#include "platform/script/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "base/messages.h"
#include "platform/input/key_codes.h"

namespace {

// Far more than any real script; a device that never ends stops here.
constexpr size_t MaxScriptBytes = 64 << 20;

// Whole numbers of digits only: no sign, no blanks.
std::optional<long> ParseDigits(std::string_view s)
{
    // from_chars would take a leading minus, so a digit check comes first: "-5" is refused here.
    // An empty text gets through this loop and is refused below.
    for (char c : s)
        if (c < '0' || c > '9')
            return std::nullopt;
    long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A number too large for long sets ec, and "12x" stops before the end; both give nothing
    // rather than a clipped value.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty())
        return std::nullopt;
    return value;
}

// Like ParseDigits, but a leading minus is allowed: "-12" is read, while "+12" and "12 " are not.
std::optional<long> ParseLong(std::string_view s)
{
    long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty())
        return std::nullopt;
    return value;
}

// A regular file or a pipe, to its end. False with a message about `what`.
bool ReadAllOf(int fd, const std::string& what, std::string& text, std::string& error)
{
    // Zeroed, so that after a failed fstat S_ISDIR is false and the message gives errno's reason,
    // not the folder text.
    struct stat st {};
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        error = Say(Msg::CannotRead, what, S_ISDIR(st.st_mode) ? Say(Msg::IsFolder) : SystemReason(errno));
        return false;
    }
    char buffer[65536];
    for (;;) {
        // One read may bring less than the buffer holds, above all from a pipe, so only a return
        // of 0 counts as the end.
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = Say(Msg::CannotRead, what, SystemReason(errno));
        if (n <= 0)
            return n == 0;
        text.append(buffer, static_cast<size_t>(n));
        // Checked after each block, so text outgrows the limit by one buffer at most; a script of
        // exactly the limit still passes.
        if (text.size() > MaxScriptBytes) {
            error = Say(Msg::ScriptTooLarge, what, std::to_string(MaxScriptBytes >> 20));
            return false;
        }
    }
}

// A script line's words, between blanks.
std::vector<std::string_view> SplitWords(std::string_view line)
{
    // The words are views into the caller's line and hold only while that line lives. A carriage
    // return counts as a blank, so files with CRLF line ends read the same.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Tries a key's name first, then "code:N" or "ext:N", then a single character. So "5" is the
// character 5 (code 53), and "code:5" is code 5.
bool ParseKey(std::string_view word, ScriptEvent& event)
{
    if (const auto key = KeyNamedInScript(word)) {
        event.code = key->code;
        event.extended = key->extended;
        return true;
    }
    auto numbered = [&](std::string_view prefix, bool extended) {
        if (word.substr(0, prefix.size()) != prefix)
            return false;
        auto n = ParseLong(word.substr(prefix.size()));
        // Code 0 is allowed only with "ext:", since a plain 0 is what announces an extended key.
        // The upper bound keeps the cast to uint8_t exact.
        if (!n || *n < (extended ? 0 : 1) || *n > 255)
            return false;
        event.code = static_cast<uint8_t>(*n);
        event.extended = extended;
        return true;
    };
    if (word.size() > 4 && (numbered("code:", false) || numbered("ext:", true)))
        return true;
    // Sets only the code: `extended` stays as the caller left it, so the event must come in fresh,
    // as ParseScript makes it.
    if (word.size() == 1 && word[0] > ' ' && word[0] < 127 && word[0] != '#') {
        event.code = static_cast<uint8_t>(word[0]);
        return true;
    }
    return false;
}

// Snapshot names become file names: keep them to plain names in DIR.
bool ValidSnapName(std::string_view name)
{
    // Refusing a leading dot rules out "." and "..", and the loop below lets no slash through, so
    // a name cannot lead out of its folder.
    if (name.empty() || name.size() > 100 || name[0] == '.')
        return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

// w[0] is the time and w[1] the kind. Word counts must match exactly: "5 key" with no key falls
// through to the unknown event message at the end. On false the event may be half filled, and the
// caller drops it.
bool ParseEvent(const std::vector<std::string_view>& w, ScriptEvent& event, std::string& why)
{
    const std::string_view kind = w.size() > 1 ? w[1] : std::string_view();
    if (kind == "key" && w.size() == 3) {
        event.kind = ScriptEventKind::Key;
        if (ParseKey(w[2], event))
            return true;
        why = Say(Msg::ScriptUnknownKey, w[2]);
        return false;
    }
    if (kind == "mouse" && w.size() == 5 && w[2] == "move") {
        auto dx = ParseLong(w[3]);
        auto dy = ParseLong(w[4]);
        // The bounds are checked on the long values, before the casts to int can lose anything.
        if (dx && dy && *dx > -100000 && *dx < 100000 && *dy > -100000 && *dy < 100000) {
            event.kind = ScriptEventKind::MouseMove;
            event.dx = static_cast<int>(*dx);
            event.dy = static_cast<int>(*dy);
            return true;
        }
        why = Say(Msg::ScriptMouseMove);
        return false;
    }
    if (kind == "mouse" && w.size() == 4 && (w[2] == "press" || w[2] == "release")) {
        event.kind = w[2] == "press" ? ScriptEventKind::MousePress : ScriptEventKind::MouseRelease;
        if (w[3] == "left" || w[3] == "right") {
            event.button = w[3] == "left" ? 0 : 1;
            return true;
        }
        why = Say(Msg::ScriptMouseButtons);
        return false;
    }
    if (kind == "tap" && w.size() == 4) {
        auto x = ParseLong(w[2]);
        auto y = ParseLong(w[3]);
        // Thousandths from 0 to 999, so the place stays below the far edge: 500 500 is the middle
        // of the screen.
        if (x && y && *x >= 0 && *x < 1000 && *y >= 0 && *y < 1000) {
            event.kind = ScriptEventKind::Tap;
            event.dx = static_cast<int>(*x);
            event.dy = static_cast<int>(*y);
            return true;
        }
        why = Say(Msg::ScriptTap);
        return false;
    }
    if (kind == "pad" && w.size() == 3) {
        event.kind = ScriptEventKind::Pad;
        if (const auto button = PadButtonNamed(w[2])) {
            event.pad = *button;
            return true;
        }
        why = Say(Msg::ScriptPad);
        return false;
    }
    if (kind == "snap" && w.size() == 3) {
        event.kind = ScriptEventKind::Snap;
        event.name = std::string(w[2]);
        if (ValidSnapName(event.name))
            return true;
        why = Say(Msg::ScriptSnapName);
        return false;
    }
    if (kind == "close" && w.size() == 2) {
        event.kind = ScriptEventKind::Close;
        return true;
    }
    why = Say(Msg::ScriptUnknownEvent);
    return false;
}

}  // namespace

std::optional<int64_t> ParseClock(std::string_view text)
{
    int h = 0, m = 0, s = 0, ms = 0;
    // The length is tested first, which makes the indexes 2 and 5 valid. Each part needs two
    // digits: "9:05:00" is too short.
    if (text.size() < 8 || text[2] != ':' || text[5] != ':')
        return std::nullopt;
    auto hh = ParseDigits(text.substr(0, 2));
    auto mm = ParseDigits(text.substr(3, 2));
    auto ss = ParseDigits(text.substr(6, 2));
    if (!hh || !mm || !ss)
        return std::nullopt;
    h = static_cast<int>(*hh);
    m = static_cast<int>(*mm);
    s = static_cast<int>(*ss);
    if (text.size() > 8) {
        // With exactly nine characters, substr(9) is still legal and gives an empty fraction,
        // which the next test refuses.
        std::string_view frac = text.substr(9);
        if (text[8] != '.' || frac.empty() || frac.size() > 3)
            return std::nullopt;
        auto f = ParseDigits(frac);
        if (!f)
            return std::nullopt;
        ms = static_cast<int>(*f);
        // The fraction is scaled to milliseconds by its number of digits: ".5" becomes 500, ".05"
        // becomes 50 and ".005" stays 5.
        for (size_t i = frac.size(); i < 3; ++i)
            ms *= 10;
    }
    if (h > 23 || m > 59 || s > 59)
        return std::nullopt;
    // 01:02:03.5 gives ((1 * 60 + 2) * 60 + 3) * 1000 + 500 = 3723500.
    return ((h * 60L + m) * 60 + s) * 1000 + ms;
}

// Hours wrap at midnight: 90000000 ms, 25 hours, gives "01:00:00.000". The three-digit fraction
// lets ParseClock read back the same millisecond. Expects a time that is not negative, as the
// remainders would take its sign.
std::string FormatClock(int64_t ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", static_cast<int>(ms / 3600000 % 24),
                  static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
                  static_cast<int>(ms % 1000));
    return text;
}

std::string FormatKey(uint8_t code, bool extended)
{
    // Names come first, as in ParseKey; a key listed without a script name goes on to the forms
    // below.
    for (const NamedKey& named : NamedKeys)
        if (!named.script.empty() && named.key == KeyCode{code, extended})
            return std::string(named.script);
    if (extended)
        return "ext:" + std::to_string(code);
    // A blank would split the word and '#' would start a comment when read back, so such keys are
    // written by number: '#' becomes "code:35".
    if (code > ' ' && code < 127 && code != '#')
        return std::string(1, static_cast<char>(code));
    return "code:" + std::to_string(code);
}

namespace {

// A header word: printable ASCII, not too long.
bool ValidHeaderWord(std::string_view word)
{
    if (word.empty() || word.size() > 64)
        return false;
    // Bytes above 126 are refused whether char is signed or not: they are either negative, and so
    // below the blank, or at least 127.
    for (char c : word)
        if (c <= ' ' || c >= 127)
            return false;
    return true;
}

// "version V" and "set KIND [VALUE]": once each, before the first event.
bool ParseHeader(const std::vector<std::string_view>& words, bool eventsSeen, Script& script, std::string& why)
{
    const bool version = words[0] == "version";
    // The caller passes only "version" or "set" lines, so whatever is not the one is the other.
    std::string& field = version ? script.version : script.set;
    if (eventsSeen) {
        why = Say(Msg::ScriptHeaderLate, words[0]);
        return false;
    }
    // An empty field means not yet seen. This holds because an accepted line stores at least one
    // word, and no word is empty.
    if (!field.empty()) {
        why = Say(Msg::ScriptHeaderTwice, words[0]);
        return false;
    }
    const size_t most = version ? 2 : 3;
    bool ok = words.size() >= 2 && words.size() <= most;
    for (size_t i = 1; ok && i < words.size(); ++i)
        ok = ValidHeaderWord(words[i]);
    if (!ok) {
        why = Say(version ? Msg::ScriptVersionWord : Msg::ScriptSetWords);
        return false;
    }
    // Runs only once all words have passed, so a refused line leaves the field empty. "set daily
    // 2026-12-18" is stored as "daily 2026-12-18".
    for (size_t i = 1; i < words.size(); ++i)
        field += (i > 1 ? " " : "") + std::string(words[i]);
    return true;
}

// "T pass MS": the pass at T lasts MS ms.
bool ParsePass(const std::vector<std::string_view>& words, int64_t time, Script& script, std::string& why)
{
    const auto ms = words.size() == 3 ? ParseDigits(words[2]) : std::nullopt;
    if (!ms || *ms < 1 || *ms > MaxPassMs) {
        why = Say(Msg::ScriptPass, std::to_string(MaxPassMs));
        return false;
    }
    // Appending keeps the passes in time order, since ParseScript has already refused a time that
    // goes backwards.
    script.passes.push_back({time, *ms});
    return true;
}

}  // namespace

bool ParseScript(std::string_view text, Script& script, std::string& error)
{
    // Nothing of an earlier script survives. After a fault the script holds the lines read before
    // it, so callers should use it only on true.
    script = Script{};
    int64_t last = 0;
    bool eventsSeen = false;
    // Line by line as std::getline would read them (no stream: the page's
    // WebAssembly would carry the whole of iostreams for this loop).
    size_t next = 0;
    for (int number = 1; next < text.size(); ++number) {
        // Without a further newline, find returns npos and min picks the text's end; next then
        // passes the size and the loop ends. A final newline adds no empty line.
        const size_t end = std::min(text.find('\n', next), text.size());
        const std::string line(text.substr(next, end - next));
        next = end + 1;
        const size_t hash = line.find('#');
        auto words = SplitWords(std::string_view(line).substr(0, hash == std::string::npos ? line.size() : hash));
        // Blank and comment lines are skipped but still counted, so the number in a message
        // matches the file.
        if (words.empty())
            continue;
        auto fail = [&](const std::string& why) {
            error = Say(Msg::ScriptLine, std::to_string(number), why);
            return false;
        };
        // Unlike the other header lines, a clock line may also follow events, and a later one
        // replaces an earlier.
        if (words[0] == "clock") {
            std::optional<int64_t> clock = words.size() == 2 ? ParseClock(words[1]) : std::nullopt;
            if (!clock)
                return fail(Say(Msg::ScriptClock));
            script.clockMs = clock;
            continue;
        }
        if (words[0] == "version" || words[0] == "set") {
            std::string why;
            if (!ParseHeader(words, eventsSeen, script, why))
                return fail(why);
            continue;
        }
        if (words[0].find_first_not_of("0123456789") != std::string_view::npos)
            return fail(Say(Msg::ScriptTime));
        const auto time = ParseDigits(words[0]);   // none: too large for a number
        if (!time || *time > MaxScriptMs)
            return fail(Say(Msg::ScriptTimeMax, std::to_string(MaxScriptMs)));
        // Equal times are fine: such events keep their order in the file. Passes share this check
        // with events.
        if (*time < last)
            return fail(Say(Msg::ScriptBackwards));
        last = *time;
        // Set for passes too, so a "version" or "set" line after a pass is refused as late.
        eventsSeen = true;
        std::string why;
        if (words.size() > 1 && words[1] == "pass") {
            if (!ParsePass(words, *time, script, why))
                return fail(why);
            continue;
        }
        ScriptEvent event;
        event.time = *time;
        if (!ParseEvent(words, event, why))
            return fail(why);
        script.events.push_back(event);
    }
    return true;
}

bool LoadScriptFile(const std::string& path, Script& script, std::string& error)
{
    const std::string what = Say(Msg::InputScript, path);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Say(Msg::CannotRead, what, SystemReason(errno));
        return false;
    }
    std::string text;
    const bool read = ReadAllOf(fd, what, text, error);
    // Closed before the result is looked at, so a failed read does not leak the descriptor.
    close(fd);
    if (!read)
        return false;
    std::string why;
    if (!ParseScript(text, script, why)) {
        // ParseScript knows only the line number, so the path is added here; ReadAllOf's messages
        // already carry it in `what`.
        error = path + ": " + why;
        return false;
    }
    return true;
}
