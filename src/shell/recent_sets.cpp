// The list of recent puzzle sets, and the pruning of old ones.
#include "shell/recent_sets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/atomic_file.h"
#include "base/data_file.h"
#include "game/scores/high_score_file.h"
#include "game/texts/texts.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ReadList(const std::string& path)
{
    std::vector<uint8_t> bytes;
    std::vector<std::string> ids;
    if (!ReadWholeFile(path, bytes))
        return ids;
    std::string line;
    for (const uint8_t byte : bytes) {
        if (byte == '\n' || byte == '\r') {
            if (!line.empty())
                ids.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(byte);
        }
    }
    if (!line.empty())
        ids.push_back(line);
    return ids;
}

// Only names the game made itself are ever removed.
bool IsSetName(const std::string& id)
{
    return id.rfind("puzzles-", 0) == 0 && id.find_first_not_of("0123456789", 8) == std::string::npos;
}

// A set's folder may go when it holds nothing of the player's: nothing but
// a table with no place earned (its name in any letter case). A saved
// game, a table that cannot be read as one, a file of any other name or a
// folder that cannot be looked into keeps it.
bool HoldsOnlyADefaultTable(const fs::path& folder)
{
    std::error_code ec;
    for (fs::directory_iterator it{folder, ec}, end; it != end; it.increment(ec)) {
        if (ec)
            return false;
        const std::string path = it->path().string();
        if (FindDataFile((folder / HighScoreFileName).string()) != path || HoldsEarnedPlace(path))
            return false;
    }
    return !ec;
}

// Removes the folder of an old set when nothing of the player's is in it;
// false when it is kept (it holds something, or could not be removed).
bool Prune(const fs::path& folder)
{
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(folder, ec)))
        return !ec;   // already gone: off the list
    if (!fs::is_directory(fs::symlink_status(folder, ec)) || !HoldsOnlyADefaultTable(folder))
        return false;
    fs::remove_all(folder, ec);
    if (ec)
        return false;
    std::fprintf(stderr, Words().report.setRemoved, folder.string().c_str());
    std::fputc('\n', stderr);
    return true;
}

}  // namespace

void NoteSetPlayed(const std::string& setsDir, const std::string& id)
{
    const std::string listPath = setsDir + "/recent.txt";
    std::vector<std::string> ids = ReadList(listPath);
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    ids.insert(ids.begin(), id);
    std::string text;
    for (size_t k = 0; k < ids.size(); ++k) {
        if (k >= KeptRecentSets && IsSetName(ids[k]) && Prune(fs::path(setsDir) / ids[k]))
            continue;
        text += ids[k] + "\n";
    }
    WriteFileAtomically(listPath, text);
}
