/*
 * Finds a file by name without regard to ASCII letter case, and reads a file whole. The exact name
 * is tried first; otherwise its folder is listed and the variants are compared. The two functions
 * share no state, and the path from the first can be passed to the second.
 */
#include "shell/data_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace

std::optional<std::string> FindDataFile(std::string_view name)
{
    std::error_code ec;
    const fs::path wanted{name};
    if (fs::exists(wanted, ec)) return std::string{name};

    const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path{"."};
    const std::string leaf = wanted.filename().string();
    // Several case variants: take the first by name, so the choice never
    // depends on the order the directory happens to list them in.
    std::optional<std::string> best;
    for (fs::directory_iterator it{folder, ec}, end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (!SameIgnoringCase(candidate, leaf)) continue;
        // With Level.1 and LEVEL.1 both there, LEVEL.1 wins, as E sorts before e.
        if (!best || candidate < fs::path{*best}.filename().string()) {
            best = wanted.has_parent_path() ? (folder / candidate).string() : candidate;
        }
    }
    return best;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::fopen(path.c_str(), "rb"), &std::fclose};
    if (!file) return false;
    // Cleared once the file is open, so a failed open leaves the caller's bytes as they were.
    bytes.clear();
    uint8_t chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    // fread gives 0 at the end and on an error alike; after an error the bytes read so far stay in
    // the vector.
    return std::ferror(file.get()) == 0;
}
