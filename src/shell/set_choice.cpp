// The set options (--levels, --puzzles, --daily) and the set they choose.
#include "shell/set_choice.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/data_file.h"
#include "game/puzzles/puzzle_set.h"
#include "game/puzzles/random.h"
#include "game/state/level_set.h"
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
        error = "--levels: " + dir + " holds no Level.1";
        return false;
    }
    if (count > MaxFolderLevels) {
        error = "--levels: at most " + std::to_string(MaxFolderLevels) + " levels, " + dir + " holds Level.100";
        return false;
    }
    for (int later = count + 2; later <= MaxFolderLevels + 1; ++later) {
        if (FindDataFile(LevelPath(dir, later))) {
            error = "--levels: " + dir + " holds Level." + std::to_string(later) + " but no Level." +
                    std::to_string(count + 1);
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
        error = std::string(arg) + " needs a value";
        return OptionTaken::Error;
    }
    const std::string value = takesValue ? argv[++i] : "";
    if (arg == "--levels") {
        request.levelsDir = value;
        ++request.chosen;
    } else if (arg == "--puzzles") {
        if (!ParsePuzzleSeed(value)) {
            error = "--puzzles takes a number from 0 to 18446744073709551615 or a word of up to 32 letters and "
                    "digits, not \"" + value + "\"";
            return OptionTaken::Error;
        }
        request.seedText = value;
        ++request.chosen;
    } else {
        if (arg == "--date" && !ValidDate(value)) {
            error = "--date takes a day as YYYY-MM-DD, not \"" + value + "\"";
            return OptionTaken::Error;
        }
        if (!request.daily)
            ++request.chosen;
        request.daily = true;
        if (!value.empty())
            request.date = value;
    }
    if (request.chosen > 1) {
        error = "--levels, --puzzles and --daily each choose a set: give only one";
        return OptionTaken::Error;
    }
    return OptionTaken::Yes;
}

const char* SetUsageText(Language language)
{
    if (language == Language::English)
        return "\nSets of levels (each with its own high scores and saved game):\n"
               "  --levels DIR        play the levels Level.1 .. Level.N (N up to 99) of DIR\n"
               "  --puzzles SEED      play 19 new levels made from SEED (a number or a word)\n"
               "  --daily             play the puzzle of the day (UTC)\n"
               "  --date YYYY-MM-DD   the puzzle of that day\n";
    return "\nAndere Level (jede Sammlung mit eigener Bestenliste und eigenem Spielstand):\n"
           "  --levels ORDNER     die Level Level.1 .. Level.N (N bis 99) aus ORDNER spielen\n"
           "  --puzzles SAAT      19 neue Level spielen, aus SAAT gemacht (eine Zahl oder ein Wort)\n"
           "  --daily             das Rätsel des Tages (UTC) spielen\n"
           "  --date JJJJ-MM-TT   das Rätsel jenes Tages\n";
}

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

std::string SetName(Language language)
{
    const bool english = language == Language::English;
    if (!request.levelsDir.empty()) {
        const std::string name = std::filesystem::path(request.levelsDir).filename().string();
        return (english ? "levels of " : "Level aus ") + (name.empty() ? request.levelsDir : name);
    }
    if (request.daily)
        return (english ? "puzzle of " : "R\xC3\xA4tsel vom ") + request.date;
    if (!request.seedText.empty())
        return (english ? "puzzles " : "R\xC3\xA4tsel ") + request.seedText;
    return "";
}
