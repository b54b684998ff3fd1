// The list of recent puzzle sets, and the pruning of old ones.
#include "shell/recent_sets.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/atomic_file.h"
#include "base/data_file.h"
#include "game/scores/high_score_file.h"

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

}  // namespace

void NoteSetPlayed(const std::string& setsDir, const std::string& id)
{
    const std::string listPath = setsDir + "/recent.txt";
    std::vector<std::string> ids = ReadList(listPath);
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    ids.insert(ids.begin(), id);
    std::string text;
    for (size_t k = 0; k < ids.size(); ++k) {
        const std::string folder = setsDir + "/" + ids[k];
        if (k >= KeptRecentSets && IsSetName(ids[k]) && !HoldsEarnedPlace(folder + "/HISCORE.DAT")) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
            continue;
        }
        text += ids[k] + "\n";
    }
    WriteFileAtomically(listPath, text);
}
