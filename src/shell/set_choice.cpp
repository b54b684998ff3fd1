#include "shell/set_choice.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/data_file.h"
#include "base/messages.h"
#include "game/puzzles/puzzle_set.h"
#include "game/puzzles/random.h"
#include "game/state/level_set.h"
#include "game/texts/texts.h"
#include "platform/platform.h"
#include "shell/puzzle_boards.h"
#include "shell/recent_sets.h"

namespace {

struct SetRequest {
    std::string levelsDir;
    std::string seedText;  // as written, for the title
    bool daily = false;
    std::string date;
    int chosen = 0;        // how many of --levels, --puzzles, --daily/--date
};

SetRequest request;

constexpr int MaxFolderLevels = 99;
constexpr const char* SetsFolder = "sets";

std::string LevelPath(const std::string& dir, int level) { return dir + "/Level." + std::to_string(level); }

// The levels of a folder: Level.1 .. Level.N, none missing between.
bool CountFolderLevels(const std::string& dir, int& count, std::string& error)
{
    count = 0;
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
std::string FolderSetId(const std::string& dir, int count)
{
    uint64_t hash = HashText("levels");
    for (int level = 1; level <= count; ++level) {
        std::vector<uint8_t> bytes;
        ReadDataFile(*FindDataFile(LevelPath(dir, level)), bytes);
        hash = HashText(("/" + std::to_string(bytes.size()) + "/").c_str(), hash);
        for (const uint8_t byte : bytes)
            hash = (hash ^ byte) * 0x100000001B3ull;
    }
    char id[32];
    std::snprintf(id, sizeof id, "levels-%016llx", static_cast<unsigned long long>(hash));
    return id;
}

void UseSetFolder(const std::string& id)
{
    const std::string dir = std::string(SetsFolder) + "/" + id;
    std::error_code ignored;   // without the folder the set's files are not kept, as with a read-only folder
    std::filesystem::create_directories(dir, ignored);
    levelSet.dataDir = dir + "/";
}

bool ChooseGenerated(uint64_t seed)
{
    levelSet.count = PuzzleSetLevels;
    levelSet.makeBoard = PuzzleBoardMaker(seed);
    const std::string id = "puzzles-" + std::to_string(seed);
    UseSetFolder(id);
    NoteSetPlayed(SetsFolder, id);
    return true;
}

}  // namespace

OptionTaken ParseSetOption(int argc, char** argv, int& i, std::string& error)
{
    const std::string_view arg = argv[i];
    const bool takesValue = arg == "--levels" || arg == "--puzzles" || arg == "--date";
    if (!takesValue && arg != "--daily")
        return OptionTaken::No;
    if (takesValue && i + 1 >= argc) {
        error = Say(Msg::NeedsValue, arg);
        return OptionTaken::Error;
    }
    const std::string value = takesValue ? argv[++i] : "";
    if (arg == "--levels") {
        request.levelsDir = value;
        ++request.chosen;
    } else if (arg == "--puzzles") {
        if (!ParsePuzzleSeed(value)) {
            error = Say(Msg::PuzzlesTakes, value);
            return OptionTaken::Error;
        }
        request.seedText = value;
        ++request.chosen;
    } else {
        if (arg == "--date" && !ValidDate(value)) {
            error = Say(Msg::DateTakes, value);
            return OptionTaken::Error;
        }
        if (!request.daily)
            ++request.chosen;
        request.daily = true;
        if (!value.empty())
            request.date = value;
    }
    if (request.chosen > 1) {
        error = Say(Msg::OneSet);
        return OptionTaken::Error;
    }
    return OptionTaken::Yes;
}

std::string SetUsageText(Language language) { return std::string(TextsOf(language).setUsage); }

void ResetSetChoice()
{
    request = SetRequest{};
    levelSet = LevelSet{};
}

bool ChooseLevelSet(std::string& error)
{
    if (!request.levelsDir.empty()) {
        if (!CountFolderLevels(request.levelsDir, levelSet.count, error))
            return false;
        levelSet.levelsDir = request.levelsDir;
        UseSetFolder(FolderSetId(request.levelsDir, levelSet.count));
        return true;
    }
    if (request.daily) {
        if (request.date.empty())
            request.date = TodayUtc();
        return ChooseGenerated(DailySeed(request.date));
    }
    if (!request.seedText.empty())
        return ChooseGenerated(*ParsePuzzleSeed(request.seedText));
    return true;
}

std::string SetName()
{
    if (!request.levelsDir.empty()) {
        const std::string name = std::filesystem::path(request.levelsDir).filename().string();
        return Say(Msg::SetLevelsOf, name.empty() ? request.levelsDir : name);
    }
    if (request.daily)
        return Say(Msg::SetPuzzleOf, request.date);
    if (!request.seedText.empty())
        return Say(Msg::SetPuzzles, request.seedText);
    return "";
}
