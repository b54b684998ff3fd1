/*
 * Counts the Level.N files of a folder, reads every board and folds the files' bytes into one
 * hash, from which the set's id is made. ReadLevelFolder lets CountFolderLevels settle the number
 * first, so a folder refused for its count leaves `folder` untouched. The levels are then read and
 * hashed in rising order, which the id depends on: the same boards under other numbers make
 * another set.
 */
#include "shell/level_folder.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "base/data_file.h"
#include "base/messages.h"
#include "game/play/level_file.h"
#include "game/puzzles/random.h"

namespace {

std::string LevelPath(const std::string& dir, int level) { return dir + "/Level." + std::to_string(level); }

// The levels of a folder: Level.1 .. Level.N, none missing between.
bool CountFolderLevels(const std::string& dir, int& count, std::string& error)
{
    count = 0;
    // The bound lets the count reach 100, one past the limit, so that 99 levels can be told from
    // too many.
    while (count <= MaxFolderLevels && FindDataFile(LevelPath(dir, count + 1)))
        ++count;
    if (count == 0) {
        std::error_code ec;
        error = std::filesystem::is_directory(dir, ec) ? Say(Msg::LevelsNoFirst, dir) : Say(Msg::LevelsNoFolder, dir);
        return false;
    }
    if (count > MaxFolderLevels) {
        error = Say(Msg::LevelsTooMany, std::to_string(MaxFolderLevels), dir);
        return false;
    }
    // With Level.1 to Level.3 and Level.6 present, count is 3, the search starts at 5, and the
    // error names 6 as found and 4 as missing.
    for (int later = count + 2; later <= MaxFolderLevels + 1; ++later) {
        if (FindDataFile(LevelPath(dir, later))) {
            error = Say(Msg::LevelsGap, dir, std::to_string(later), std::to_string(count + 1));
            return false;
        }
    }
    return true;
}

// A folder set is known by its files' contents: the same levels copied
// elsewhere keep their table, changed levels get a table of their own.
uint64_t HashLevel(uint64_t hash, const std::vector<uint8_t>& bytes)
{
    // The length goes in ahead of the bytes, so that shifting bytes from the end of one file to
    // the start of the next changes the hash.
    hash = HashText(("/" + std::to_string(bytes.size()) + "/").c_str(), hash);
    for (const uint8_t byte : bytes)
        hash = (hash ^ byte) * 0x100000001B3ull;
    return hash;
}

}  // namespace

bool ReadLevelFolder(const std::string& dir, LevelFolder& folder, std::string& error)
{
    int count = 0;
    if (!CountFolderLevels(dir, count, error))
        return false;
    folder.boards.assign(static_cast<size_t>(count), FolderBoard{});
    uint64_t hash = HashText("levels");
    for (int level = 1; level <= count; ++level) {
        std::vector<uint8_t> bytes;
        ReadBoardFile(LevelPath(dir, level), folder.boards[static_cast<size_t>(level - 1)].cells, &bytes);
        hash = HashLevel(hash, bytes);
    }
    // "levels-" and 16 zero-padded hex digits take 24 bytes with the terminator.
    char id[32];
    std::snprintf(id, sizeof id, "levels-%016llx", static_cast<unsigned long long>(hash));
    folder.id = id;
    return true;
}
