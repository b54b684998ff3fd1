// The set options (--levels, --puzzles, --daily) and the set they choose.
#include "shell/set_choice.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "base/run_error.h"
#include "game/puzzles/puzzle_set.h"
#include "game/puzzles/random.h"
#include "game/state/level_set.h"
#include "game/texts/texts.h"
#include "platform/platform.h"
#include "platform/script/script.h"
#include "shell/level_folder.h"
#include "shell/puzzle_boards.h"
#include "shell/recent_sets.h"

namespace {

struct SetRequest {
    std::string levelsDir;
    bool levelsGiven = false;
    std::string seedText;  // as written, for the title
    bool daily = false;
    std::string date;
    int chosen = 0;        // how many of --levels, --puzzles, --daily/--date
    std::string levelsId;  // the --levels folder's set id, once chosen
    std::optional<RecordedSet> recorded;   // the set the input script names
};

SetRequest request;

constexpr const char* SetsFolder = "sets";

// Without its folder a set could keep nothing: the game does not start,
// with the write error the set's files would have had.
void UseSetFolder(const std::string& id)
{
    const std::string dir = std::string(SetsFolder) + "/" + id;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec && !std::filesystem::is_directory(dir, ec))
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        char line[512];
        std::snprintf(line, sizeof line, Words().report.noSetFolder, ec.message().c_str());
        RunError(ErrDiskWrite, dir, line);
    }
    levelSet.dataDir = dir + "/";
}

// A set option that names another set than the recording's.
bool MatchesRecording(std::string& error)
{
    if (!request.recorded || ChosenRecordedSet() == *request.recorded)
        return true;
    error = "the recording is of the set " + FormatRecordedSet(*request.recorded) + ", the command line chose " +
            FormatRecordedSet(ChosenRecordedSet());
    return false;
}

// The recorded set, played as if its option had been given.
bool AdoptRecordedSet(const RecordedSet& set, std::string& error)
{
    switch (set.kind) {
    case RecordedSet::Kind::Shipped:
        return true;
    case RecordedSet::Kind::Puzzles:
        request.seedText = set.value;
        break;
    case RecordedSet::Kind::Daily:
        request.daily = true;
        request.date = set.value;
        break;
    case RecordedSet::Kind::Levels:
        error = "the recording is of the levels of a folder (" + set.value + "): give it with --levels DIR";
        return false;
    }
    ++request.chosen;
    return true;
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
        if (value.empty()) {
            error = Words().report.levelsEmpty;
            return OptionTaken::Error;
        }
        request.levelsDir = value;
        request.levelsGiven = true;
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
               "  --daily             play the puzzle of the day (the local date)\n"
               "  --date YYYY-MM-DD   the puzzle of that day\n";
    return "\nAndere Level (jede Sammlung mit eigener Bestenliste und eigenem Spielstand):\n"
           "  --levels ORDNER     die Level Level.1 .. Level.N (N bis 99) aus ORDNER spielen\n"
           "  --puzzles SAAT      19 neue Level spielen, aus SAAT gemacht (eine Zahl oder ein Wort)\n"
           "  --daily             das Rätsel des Tages (nach dem Ortsdatum) spielen\n"
           "  --date JJJJ-MM-TT   das Rätsel jenes Tages\n";
}

bool TakeRecordingHeader(const Script& script, bool headless, std::string& error)
{
    if (!script.version.empty() && script.version != TALVORO_VERSION) {
        error = "the recording was made by version " + script.version + ", this is " + TALVORO_VERSION;
        return false;
    }
    if (!script.set.empty()) {
        const std::optional<RecordedSet> set = ParseRecordedSet(script.set);
        if (!set) {
            error = "the recording names an unknown set \"" + script.set + "\"";
            return false;
        }
        if (request.chosen == 0 && !AdoptRecordedSet(*set, error))
            return false;
        if (request.daily && request.date.empty() && set->kind == RecordedSet::Kind::Daily)
            request.date = set->value;
        request.recorded = set;
    }
    if (headless && request.daily && request.date.empty()) {
        error = "--daily: a run without a window takes its day from --date or from its recording";
        return false;
    }
    return true;
}

RecordedSet ChosenRecordedSet()
{
    if (!request.levelsDir.empty())
        return {RecordedSet::Kind::Levels, request.levelsId};
    if (request.daily)
        return DailyRecordedSet(request.date);
    if (!request.seedText.empty())
        return {RecordedSet::Kind::Puzzles, std::to_string(*ParsePuzzleSeed(request.seedText))};
    return {};
}

void ResetSetChoice()
{
    request = SetRequest{};
    levelSet = LevelSet{};
}

bool ChooseLevelSet(std::string& error)
{
    if (request.levelsGiven) {
        // Every level is read and checked before anything is made for the set.
        auto folder = std::make_shared<LevelFolder>();
        if (!ReadLevelFolder(request.levelsDir, *folder, error))
            return false;
        request.levelsId = folder->id;
        if (!MatchesRecording(error))
            return false;
        UseSetFolder(folder->id);
        levelSet.count = static_cast<int>(folder->boards.size());
        levelSet.levelsDir = request.levelsDir;
        levelSet.makeBoard = [folder](int level, int16_t board[7][7]) {
            std::memcpy(board, folder->boards[static_cast<size_t>(level - 1)].cells, sizeof(FolderBoard::cells));
        };
        return true;
    }
    if (!MatchesRecording(error))
        return false;
    if (request.daily) {
        if (request.date.empty())
            request.date = LocalToday();
        return ChooseGenerated(DailySeed(request.date));
    }
    if (!request.seedText.empty())
        return ChooseGenerated(*ParsePuzzleSeed(request.seedText));
    return true;
}

SetForRecords ChosenSetRecords()
{
    SetForRecords set;
    if (!request.levelsDir.empty()) {
        set.kind = SetKind::Levels;
        set.key = request.levelsId;
    } else if (request.daily) {
        set.kind = SetKind::Daily;
        set.key = "daily-" + request.date;
        set.date = request.date;
        set.shared = true;
    } else if (!request.seedText.empty()) {
        set.kind = SetKind::Puzzles;
        set.key = "puzzles-" + request.seedText;
        set.shared = true;
    } else {
        return set;
    }
    set.recorded = true;
    const std::string address = PageAddress();
    const std::string query = request.daily ? "?daily&date=" + request.date : "?puzzles=" + request.seedText;
    const std::string command = request.daily ? "talvoro --daily --date " + request.date : "talvoro --puzzles " + request.seedText;
    set.link = address.empty() ? command : address + query;
    return set;
}

std::string SetName(Language language)
{
    const bool english = language == Language::English;
    if (request.levelsGiven) {
        const std::string name = std::filesystem::path(request.levelsDir).filename().string();
        return (english ? "levels of " : "Level aus ") + (name.empty() ? request.levelsDir : name);
    }
    if (request.daily)
        return (english ? "puzzle of " : "R\xC3\xA4tsel vom ") + request.date;
    if (!request.seedText.empty())
        return (english ? "puzzles " : "R\xC3\xA4tsel ") + request.seedText;
    return "";
}
