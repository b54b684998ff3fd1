// The set options (--levels, --puzzles, --daily) and the set they choose.
#include "shell/set_choice.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "base/data_file.h"
#include "base/messages.h"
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

// What the options and the recording ask for. ParseSetOption and TakeRecordingHeader fill it,
// ChooseLevelSet completes it with the folder's id or today's date, and the functions that name
// the set read it afterwards.
struct SetRequest {
    std::string levelsDir;
    bool levelsGiven = false;
    std::string seedText;  // as written, for the title
    bool daily = false;
    // Stays empty for a bare --daily until the recording or ChooseLevelSet supplies the day.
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
    // Catches something other than a folder at that path even where create_directories reports no
    // error.
    if (!ec && !std::filesystem::is_directory(dir, ec))
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        char line[512];
        // The text is used as a format string, so each language's version must hold exactly one
        // %s. A message past 511 bytes is cut.
        std::snprintf(line, sizeof line, Words().report.noSetFolder, ec.message().c_str());
        RunError(ErrDiskWrite, dir, line);
    }
    // The slash at the end lets a file name be appended directly.
    levelSet.dataDir = dir + "/";
}

// A set option that names another set than the recording's.
bool MatchesRecording(std::string& error)
{
    // For a --levels set the comparison needs levelsId, so the folder must have been read before
    // this is called.
    if (!request.recorded || ChosenRecordedSet() == *request.recorded)
        return true;
    error = Say(Msg::RecordingSetChosen, FormatRecordedSet(*request.recorded), FormatRecordedSet(ChosenRecordedSet()));
    return false;
}

// The recorded set, played as if its option had been given.
bool AdoptRecordedSet(const RecordedSet& set, std::string& error)
{
    switch (set.kind) {
    case RecordedSet::Kind::Shipped:
        // Returns before the count goes up: the shipped set is what is played when nothing is
        // chosen.
        return true;
    case RecordedSet::Kind::Puzzles:
        // ChosenRecordedSet and ChooseLevelSet dereference the parsed seed without a test, so this
        // value must be one that ParsePuzzleSeed accepts.
        request.seedText = set.value;
        break;
    case RecordedSet::Kind::Daily:
        request.daily = true;
        request.date = set.value;
        break;
    case RecordedSet::Kind::Levels:
        error = Say(Msg::RecordingFolderSet, set.value);
        return false;
    }
    ++request.chosen;
    return true;
}

// Serves seeds and days alike. The id comes from the seed alone, so seed 42 keeps its files in
// sets/puzzles-42/, and a day whose seed is 42 would share them. Folder sets don't pass through
// here and are not put on the recent list.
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
        if (value.empty()) {
            error = Words().report.levelsEmpty;
            return OptionTaken::Error;
        }
        request.levelsDir = value;
        request.levelsGiven = true;
        ++request.chosen;
    } else if (arg == "--puzzles") {
        // Checked while the option is read, so a bad seed stops here and the later uses can
        // dereference the result directly.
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
        // --daily and --date ask for the same set and count once together, in either order.
        // "--daily --date 2024-03-05" leaves the count at 1, while "--puzzles 5 --daily" brings it
        // to 2 and is refused below.
        if (!request.daily)
            ++request.chosen;
        request.daily = true;
        // --daily carries no value, so it keeps a day that an earlier --date gave.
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

bool TakeRecordingHeader(const Script& script, bool headless, std::string& error)
{
    // A script without a version is accepted; one that has it must match exactly.
    if (!script.version.empty() && script.version != TALVORO_VERSION) {
        error = Say(Msg::RecordingVersion, script.version, TALVORO_VERSION);
        return false;
    }
    if (!script.set.empty()) {
        const std::optional<RecordedSet> set = ParseRecordedSet(script.set);
        if (!set) {
            error = Say(Msg::RecordingUnknownSet, script.set);
            return false;
        }
        if (request.chosen == 0 && !AdoptRecordedSet(*set, error))
            return false;
        // Covers --daily given on the command line without a day: with a recording of 2024-03-05
        // that day is played, not today.
        if (request.daily && request.date.empty() && set->kind == RecordedSet::Kind::Daily)
            request.date = set->value;
        request.recorded = set;
    }
    // Tested last because the recording may just have supplied the day. Past this point
    // ChooseLevelSet would fill in today, and a headless run would depend on the clock.
    if (headless && request.daily && request.date.empty()) {
        error = Say(Msg::DailyNeedsDay);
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
    // The seed is written back from its number, so two spellings that parse to the same number
    // compare as equal.
    if (!request.seedText.empty())
        return {RecordedSet::Kind::Puzzles, std::to_string(*ParsePuzzleSeed(request.seedText))};
    return {};
}

void ResetSetChoice()
{
    request = SetRequest{};
    // Also drops the board maker, and with it that maker's hold on a folder's boards.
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
        // Comes after the id is known and before UseSetFolder, so a refused command line leaves no
        // folder behind.
        if (!MatchesRecording(error))
            return false;
        UseSetFolder(folder->id);
        levelSet.count = static_cast<int>(folder->boards.size());
        levelSet.levelsDir = request.levelsDir;
        // The captured pointer keeps the boards alive after this function returns. Levels count
        // from 1, so level 1 is boards[0]; the index is not checked, and `level` must lie between
        // 1 and the count.
        levelSet.makeBoard = [folder](int level, int16_t board[7][7]) {
            std::memcpy(board, folder->boards[static_cast<size_t>(level - 1)].cells, sizeof(FolderBoard::cells));
        };
        return true;
    }
    if (!MatchesRecording(error))
        return false;
    if (request.daily) {
        // Today is read once and stored, so the seed, the title and the records agree on the day
        // even when a game runs past midnight.
        if (request.date.empty())
            request.date = LocalToday();
        return ChooseGenerated(DailySeed(request.date));
    }
    if (!request.seedText.empty())
        return ChooseGenerated(*ParsePuzzleSeed(request.seedText));
    return true;
}

// Call after ChooseLevelSet: before it, a folder's id and the day of a bare --daily are still
// empty, and the key would lack them.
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
        // The shipped set leaves here with `recorded` still false and no key or link.
        return set;
    }
    set.recorded = true;
    const std::string address = PageAddress();
    const std::string query = request.daily ? "?daily&date=" + request.date : "?puzzles=" + request.seedText;
    const std::string command = request.daily ? "talvoro --daily --date " + request.date : "talvoro --puzzles " + request.seedText;
    set.link = address.empty() ? command : address + query;
    return set;
}

namespace {

// The set's name in the words of `lines`.
std::string NameOfSet(MessageTable lines)
{
    if (request.levelsGiven) {
        // A path that ends in a slash has no last part: "packs/animals" gives "animals", but
        // "packs/animals/" gives an empty name and is shown as written.
        const std::string name = std::filesystem::path(request.levelsDir).filename().string();
        return SayListIn(lines, Msg::SetLevelsOf, {name.empty() ? request.levelsDir : name});
    }
    if (request.daily)
        return SayListIn(lines, Msg::SetPuzzleOf, {request.date});
    if (!request.seedText.empty())
        return SayListIn(lines, Msg::SetPuzzles, {request.seedText});
    return "";
}

}  // namespace

std::string SetName() { return NameOfSet(MessagesInUse()); }

std::string SetName(Language language) { return NameOfSet(TextsOf(language).messages); }
