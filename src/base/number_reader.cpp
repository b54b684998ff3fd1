// The game's text files read a number or a name per line.
#include "base/number_reader.h"

#include <algorithm>
#include <string_view>

#include "base/messages.h"
#include "base/run_error.h"

namespace {

constexpr uint8_t Cr = 13;
constexpr uint8_t Lf = 10;
constexpr uint8_t EndOfText = 0x1A;
constexpr size_t ScoreSignificantBytes = 32;

bool IsSeparator(uint8_t c) { return c <= ' '; }

// A bare LF ends a line as well, so files edited or converted on Linux
// read as they look.
bool EndsLine(uint8_t c) { return c == Cr || c == Lf; }

// Takes one byte; a CR takes one LF right after it along.
void PassByte(TextReader& r)
{
    const uint8_t c = r.text[r.pos++];
    if (c == Cr && r.pos < r.text.size() && r.text[r.pos] == Lf) r.pos++;
    if (EndsLine(c)) r.line++;
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

enum class Parse { Ok, NotANumber, TooLarge };

// Sign, then digits of `base` up to `limit`. The value comes back as the
// 32-bit pattern; a "-" negates it with wrap-around (so "-$80000000" reads
// as INT32_MIN).
Parse ParseDigits(std::string_view s, unsigned base, uint64_t limit, uint32_t& value)
{
    const bool negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    if (base == 16) {
        if (s.empty() || s.front() != '$') return Parse::NotANumber;
        s.remove_prefix(1);
    }
    if (s.empty()) return Parse::NotANumber;
    uint64_t v = 0;
    bool tooLarge = false;
    for (const char c : s) {
        const int digit = DigitValue(c);
        if (digit >= static_cast<int>(base)) return Parse::NotANumber;
        v = v * base + static_cast<unsigned>(digit);
        if (v > limit) {
            tooLarge = true;
            v = limit;  // keep going: a bad byte further on still makes it "not a number"
        }
    }
    if (tooLarge) return Parse::TooLarge;
    value = static_cast<uint32_t>(v);
    if (negative) value = 0u - value;
    return Parse::Ok;
}

Parse ParseToken(std::string_view token, bool scoreRules, int32_t& out)
{
    const size_t signLength = (!token.empty() && (token[0] == '-' || token[0] == '+')) ? 1 : 0;
    const bool hex = scoreRules && token.size() > signLength && token[signLength] == '$';
    // -2147483648 is a 32-bit number too, and the table writes it.
    const uint64_t decimalLimit = token.starts_with('-') ? 2147483648u : 2147483647u;
    uint32_t bits = 0;
    const Parse result = hex ? ParseDigits(token, 16, 0xFFFFFFFFu, bits) : ParseDigits(token, 10, decimalLimit, bits);
    out = static_cast<int32_t>(bits);
    return result;
}

// A bad token as an error line shows it, quoted: its first few dozen
// bytes, every byte outside printable ASCII as \xNN, so that no file can
// flood or garble the report.
std::string ShownToken(std::string_view run)
{
    constexpr size_t MaxShown = 40;
    static const char Hex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : run.substr(0, MaxShown)) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            shown.push_back(c);
        } else {
            shown += "\\x";
            shown.push_back(Hex[byte >> 4]);
            shown.push_back(Hex[byte & 15]);
        }
    }
    if (run.size() > MaxShown)
        shown += "...";
    shown = "\"" + shown + "\"";
    return run.size() > MaxShown ? Say(Msg::LongToken, shown, std::to_string(run.size())) : shown;
}

int32_t ReadToken(TextReader& r, bool scoreRules)
{
    while (r.pos < r.text.size() && IsSeparator(r.text[r.pos])) PassByte(r);
    if (AtTextEnd(r)) return 0;

    const size_t start = r.pos;
    while (r.pos < r.text.size() && !IsSeparator(r.text[r.pos])) r.pos++;
    const std::string_view run{reinterpret_cast<const char*>(r.text.data()) + start, r.pos - start};
    const std::string_view counted = scoreRules ? run.substr(0, ScoreSignificantBytes) : run;

    int32_t value = 0;
    const Parse result = ParseToken(counted, scoreRules, value);
    if (result != Parse::Ok) {
        const Msg why = result == Parse::TooLarge ? Msg::NumberTooLarge : Msg::NotANumber;
        RunError(ErrInvalidNumber, r.fileName, Say(why, std::to_string(r.line), ShownToken(run)));
    }
    SkipLine(r);
    return value;
}

}  // namespace

TextReader OpenText(std::vector<uint8_t> bytes, std::string fileName)
{
    bytes.erase(std::find(bytes.begin(), bytes.end(), EndOfText), bytes.end());
    return TextReader{std::move(fileName), std::move(bytes)};
}

bool AtTextEnd(const TextReader& reader) { return reader.pos >= reader.text.size(); }

int32_t ReadNumber(TextReader& reader) { return ReadToken(reader, false); }

int32_t ReadScoreNumber(TextReader& reader) { return ReadToken(reader, true); }

std::string ReadNameLine(TextReader& reader, size_t maxLength)
{
    std::string name;
    for (size_t p = reader.pos; p < reader.text.size() && !EndsLine(reader.text[p]); p++) {
        if (name.size() < maxLength) name.push_back(static_cast<char>(reader.text[p]));
    }
    SkipLine(reader);
    return name;
}

void SkipLine(TextReader& reader)
{
    while (!AtTextEnd(reader)) {
        const uint8_t c = reader.text[reader.pos];
        PassByte(reader);
        if (EndsLine(c)) return;
    }
}
