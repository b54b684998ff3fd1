/*
 * Packs statistics and high-score tables into one line of text that can be copied, reads such a
 * code back, and merges two sets of records. Writing joins the statistics' text and one line per
 * table, encodes it as base64 and appends a checksum of the plain text. Reading undoes these steps
 * in reverse and returns records only when every part parses, otherwise a fault says why. Merging
 * works on records already read and knows nothing of the code format.
 */
#include "game/stats/records_code.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr std::string_view Prefix = "TALVORO";
constexpr std::string_view Version = "1";
// The last two characters replace the usual + and /. As '-' can thus occur inside the encoded
// text, a reader must not split the code at every dash.
constexpr const char* Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The common reflected CRC-32, one byte at a time through a table built on the first call. The
// text "123456789" gives cbf43926.
uint32_t Crc32(std::string_view bytes)
{
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string Base64(std::string_view bytes)
{
    std::string out;
    uint32_t bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        // Old bits may shift out at the top: fewer than 6 are still waiting when a byte arrives,
        // and the mask hides those already written.
        bits = (bits << 8) | static_cast<uint8_t>(byte);
        held += 8;
        while (held >= 6) {
            held -= 6;
            out += Alphabet[(bits >> held) & 63];
        }
    }
    // Leftover bits are filled up with zeros and no '=' is added. The single byte 0x41 gives 16
    // from its top six bits and 16 from the padded rest, so "QQ".
    if (held > 0)
        out += Alphabet[(bits << (6 - held)) & 63];
    return out;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string out;
    uint32_t bits = 0;
    int held = 0;
    for (const char c : text) {
        // The search covers exactly the 64 characters, so the alphabet's closing zero byte does
        // not count as a match.
        const char* at = std::char_traits<char>::find(Alphabet, 64, c);
        if (!at)
            return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(at - Alphabet);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out += static_cast<char>((bits >> held) & 0xFF);
        }
    }
    if (held >= 6)
        return std::nullopt;   // a length base64 never gives
    return out;
}

std::string Hex(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const char byte : bytes) {
        out += digits[static_cast<uint8_t>(byte) >> 4];
        out += digits[static_cast<uint8_t>(byte) & 15];
    }
    // An empty name becomes "-", so that it still fills a visible word in the table line; FromHex
    // turns it back.
    return out.empty() ? "-" : out;
}

std::optional<std::string> FromHex(std::string_view hex)
{
    if (hex == "-")
        return std::string();
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string out;
    for (size_t k = 0; k < hex.size(); k += 2) {
        int value = 0;
        for (size_t j = k; j < k + 2; ++j) {
            const char c = hex[j];
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        if (value == '\r' || value == '\n')
            return std::nullopt;   // a table's name never holds a line end
        out += static_cast<char>(value);
    }
    return out;
}

// "table KEY SCORE1 NAME1 ... SCORE10 NAME10", the names in hex.
std::string TableLine(const std::string& key, const ScoreTable& table)
{
    std::string line = "table " + key;
    for (int k = 1; k <= HighScoreCount; ++k)
        line += " " + std::to_string(table.score[k]) + " " + Hex(table.name[k]);
    return line + "\n";
}

bool IsKey(std::string_view key)
{
    // A key holds no space or line end, so it stays one word of its table line.
    return !key.empty() && key.size() <= 80 && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

bool ReadTableLine(std::string_view line, std::map<std::string, ScoreTable>& tables)
{
    std::vector<std::string> words;
    size_t at = 0;
    // Each single space separates, so a doubled or trailing one yields an empty word and the count
    // below no longer fits.
    while (at <= line.size()) {
        const size_t end = std::min(line.find(' ', at), line.size());
        words.emplace_back(line.substr(at, end - at));
        at = end + 1;
    }
    // Ten places make 2 + 20 = 22 words: place 1 is in words 2 and 3, place 10 in words 20 and 21.
    // A key seen before is refused, not overwritten.
    if (words.size() != 2 + 2 * HighScoreCount || words[0] != "table" || !IsKey(words[1]) || tables.count(words[1]))
        return false;
    ScoreTable table;
    for (int k = 1; k <= HighScoreCount; ++k) {
        const std::string& score = words[2 * k];
        const auto name = FromHex(words[2 * k + 1]);
        long long value = 0;
        int used = 0;
        // Eleven characters are enough for -2147483648. %n reports how many were consumed, so
        // "12x" stops at 2 of 3 and is refused.
        if (!name || name->size() > MaxNameLength || score.empty() || score.size() > 11 ||
            std::sscanf(score.c_str(), "%lld%n", &value, &used) != 1 || used != static_cast<int>(score.size()) ||
            value < INT32_MIN || value > INT32_MAX || score[0] == '+' || score[0] == ' ')
            return false;
        table.score[k] = static_cast<int32_t>(value);
        table.name[k] = *name;
    }
    // The table is stored only once all ten places have been read, so a bad line adds nothing.
    tables[words[1]] = table;
    return true;
}

std::string Squeezed(std::string_view code)
{
    std::string out;
    for (const char c : code)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            out += c;
    return out;
}

}  // namespace

std::string RecordsCode(const Records& records)
{
    // The reader takes the first line starting with "table " as the end of the statistics, so they
    // must come first and end in a line end.
    std::string text = StatsText(records.stats);
    for (const auto& [key, table] : records.tables)
        text += TableLine(key, table);
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(text)));
    return std::string(Prefix) + std::string(Version) + "-" + Base64(text) + "-" + crc;
}

std::optional<Records> ReadRecordsCode(std::string_view given, CodeFault& fault)
{
    fault = CodeFault::None;
    // Raw input is bounded before it is copied, with room for spaces and line ends; the exact
    // limit applies after squeezing.
    if (given.size() > 4 * MaxRecordsCode) {
        fault = CodeFault::TooLarge;
        return std::nullopt;
    }
    const std::string code = Squeezed(given);
    if (code.empty()) {
        fault = CodeFault::Empty;
        return std::nullopt;
    }
    if (code.size() > MaxRecordsCode) {
        fault = CodeFault::TooLarge;
        return std::nullopt;
    }
    const size_t dash = code.find('-');
    const std::string_view head = std::string_view(code).substr(0, dash);
    // A different number after the prefix, as in "TALVORO2-", is reported as another version
    // before the stricter checks could call it damaged.
    if (head.substr(0, Prefix.size()) == Prefix && head.size() > Prefix.size() && head.substr(Prefix.size()) != Version &&
        std::all_of(head.begin() + Prefix.size(), head.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        fault = CodeFault::OtherVersion;
        return std::nullopt;
    }
    // Set in advance for all the failing returns below; only the end of the function clears it.
    fault = CodeFault::Damaged;
    // The text lies between the first and the last dash, whatever dashes it holds itself. The last
    // one and eight checksum digits make the 9; a code without a dash fails because both searches
    // give npos.
    const size_t last = code.rfind('-');
    if (head != std::string(Prefix) + std::string(Version) || last == dash || code.size() - last != 9)
        return std::nullopt;
    const auto text = FromBase64(std::string_view(code).substr(dash + 1, last - dash - 1));
    char crc[16];
    if (!text)
        return std::nullopt;
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(*text)));
    if (code.substr(last + 1) != crc)
        return std::nullopt;
    // The statistics' lines come first, the tables' after them.
    const size_t tables = text->find("\ntable ");
    // The + 1 leaves the line end with the statistics, so the rest begins right at "table".
    // Without tables everything is statistics and the loop below does not run.
    const std::string_view statsPart = std::string_view(*text).substr(0, tables == std::string::npos ? text->size() : tables + 1);
    Records records;
    const auto stats = ParseStats(statsPart);
    if (!stats)
        return std::nullopt;
    records.stats = *stats;
    size_t at = statsPart.size();
    while (at < text->size()) {
        const size_t end = text->find('\n', at);
        if (end == std::string::npos || !ReadTableLine(std::string_view(*text).substr(at, end - at), records.tables))
            return std::nullopt;
        at = end + 1;
    }
    fault = CodeFault::None;
    return records;
}

ScoreTable MergeTables(const ScoreTable& a, const ScoreTable& b)
{
    using Place = std::pair<int32_t, std::string>;
    auto places = [](const ScoreTable& t) {
        std::vector<Place> list;
        for (int k = 1; k <= HighScoreCount; ++k)
            list.emplace_back(t.score[k], t.name[k]);
        // std::includes and std::set_union need both lists in this same ascending order.
        std::sort(list.begin(), list.end());
        return list;
    };
    // The table of a fresh game holds nothing a player earned.
    const ScoreTable start = DefaultScoreTable();
    if (b == start)
        return a;
    if (a == start)
        return b;
    const std::vector<Place> pa = places(a), pb = places(b);
    // A table that already contains the other is returned untouched, so merging the same records
    // again changes nothing, not even the order of equal scores.
    if (std::includes(pa.begin(), pa.end(), pb.begin(), pb.end()))
        return a;
    if (std::includes(pb.begin(), pb.end(), pa.begin(), pa.end()))
        return b;
    // Each place as often as the table holding it more often has it.
    std::vector<Place> all;
    // A place held twice in one table and once in the other appears twice, not three times. The
    // union has at least the ten places of either list, so the loop below stays in range.
    std::set_union(pa.begin(), pa.end(), pb.begin(), pb.end(), std::back_inserter(all));
    std::sort(all.begin(), all.end(), [](const Place& x, const Place& y) {
        return x.first != y.first ? x.first > y.first : x.second < y.second;
    });
    ScoreTable merged;
    for (int k = 1; k <= HighScoreCount; ++k) {
        merged.score[k] = all[static_cast<size_t>(k - 1)].first;
        merged.name[k] = all[static_cast<size_t>(k - 1)].second;
    }
    return merged;
}

void MergeRecords(Records& into, const Records& other)
{
    MergeStats(into.stats, other.stats);
    // Tables known to one side only are kept or copied as they are; a key on both sides is merged.
    for (const auto& [key, table] : other.tables) {
        const auto mine = into.tables.find(key);
        into.tables[key] = mine == into.tables.end() ? table : MergeTables(mine->second, table);
    }
}
