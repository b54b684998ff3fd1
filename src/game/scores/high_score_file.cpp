// HISCORE.DAT: the table's ten places read and written.
#include "game/scores/high_score_file.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/data_file.h"
#include "base/folder_lock.h"
#include "base/messages.h"
#include "base/number_reader.h"
#include "base/run_error.h"
#include "game/state/game_state.h"
#include "game/state/level_set.h"

namespace {

std::chrono::milliseconds lockPatience = DefaultHighScoreLockPatience;

using Table = ScoreTable;

Table DefaultTable()
{
    Table table;
    for (int k = 1; k <= HighScoreCount; ++k) {
        table.score[k] = 5 * k;
        table.name[k] = "Talvoro";
    }
    return table;
}

// The table the file holds; nullopt when there is none to read (missing, no
// regular file, may not be opened). Read errors end the program.
std::optional<Table> ReadTable(const std::string& path)
{
    std::vector<uint8_t> bytes;
    const FileRead read = ReadDataFile(path, bytes);
    if (read == FileRead::Missing || read == FileRead::NotRegular || read == FileRead::NotOpened)
        return std::nullopt;
    if (read != FileRead::Read)
        RunError(ErrReadPastEnd, path, Say(Msg::ScoresBad, FileReadText(read)));
    TextReader reader = OpenText(std::move(bytes), path);
    Table table;
    for (int k = 1; k <= HighScoreCount; ++k)
        table.score[k] = ReadScoreNumber(reader);
    for (int k = 1; k <= HighScoreCount; ++k)
        table.name[k] = ReadNameLine(reader, MaxNameLength);
    return table;
}

void UseTable(const Table& table)
{
    for (int k = 1; k <= HighScoreCount; ++k) {
        gs.hiScore[k] = table.score[k];
        gs.hiName[k] = table.name[k];
    }
}

Table MemoryTable()
{
    Table table;
    for (int k = 1; k <= HighScoreCount; ++k) {
        table.score[k] = gs.hiScore[k];
        table.name[k] = gs.hiName[k];
    }
    return table;
}

std::string TableText(const Table& table)
{
    std::string text;
    for (int k = 1; k <= HighScoreCount; ++k)
        text += DecimalText(table.score[k]) + "\r\n";
    for (int k = 1; k <= HighScoreCount; ++k)
        text += table.name[k] + "\r\n";
    return text;
}

std::string TablePath()
{
    const std::string name = SetFilePath(HighScoreFileName);
    return FindDataFile(name).value_or(name);
}

void WriteTable(const std::string& path, const Table& table)
{
    std::string why;
    if (WriteFileAtomically(path, TableText(table), &why) == WriteResult::Failed)
        RunError(ErrDiskWrite, HighScoreFileName, Say(Msg::ScoresNotWritten, why));
}

// The table now on disk, or nullopt when there is none to read back (no
// file: none was ever written, or the player removed it) or it cannot be
// read as a table: then the table in memory is written, as with no other
// copy running.
std::optional<Table> TableNow(const std::string& path)
{
    try {
        return ReadTable(path);
    } catch (const ProgramExit&) {
        return std::nullopt;
    }
}

// Finds the place of `points` in a table (1..9; ties go above) and makes
// room for it with an empty name; 10 when it takes none.
int PlaceInto(int32_t scores[], std::string names[], int32_t points)
{
    int k = 1;
    while (k < HighScoreCount && points < scores[k])
        ++k;
    if (k == HighScoreCount)
        return k;  // place 10 is never given
    for (int j = HighScoreCount - 1; j >= k; --j) {
        scores[j + 1] = scores[j];
        names[j + 1] = names[j];
    }
    scores[k] = points;
    names[k].clear();
    return k;
}

// The place being named as it was written before its name was done (the
// player left mid-name): later writes of the place rename it there instead
// of adding its points a second time.
struct KeptPlace {
    int32_t points;
    std::string name;
};
std::optional<KeptPlace> keptPlace;

// Puts the new place with `name` into `table`; returns its rank
// (HighScoreCount: the table's places are all better).
int MergePlace(Table& table, int32_t points, const std::string& name)
{
    if (keptPlace) {
        for (int k = 1; k < HighScoreCount; ++k) {
            if (table.score[k] == keptPlace->points && table.name[k] == keptPlace->name) {
                table.name[k] = name;
                return k;
            }
        }
    }
    const int rank = PlaceInto(table.score, table.name, points);
    if (rank < HighScoreCount)
        table.name[rank] = name;
    return rank;
}

}  // namespace

ScoreTable DefaultScoreTable() { return DefaultTable(); }

std::optional<ScoreTable> ReadScoreTable(const std::string& path) { return TableNow(path); }

std::string ScoreTableText(const ScoreTable& table) { return TableText(table); }

bool HoldsEarnedPlace(const std::string& path)
{
    const std::optional<Table> table = TableNow(path);
    if (!table) {
        std::error_code ec;   // a table that cannot be read may hold anything
        return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    }
    const Table start = DefaultTable();
    for (int k = 1; k <= HighScoreCount; ++k) {
        if (table->score[k] != start.score[k] || table->name[k] != start.name[k])
            return true;
    }
    return false;
}

void ReadHighScores()
{
    const std::optional<std::string> path = FindDataFile(SetFilePath(HighScoreFileName));
    const std::optional<Table> table = path ? ReadTable(*path) : std::nullopt;
    UseTable(table.value_or(DefaultTable()));
}

void PlaceScore() { gs.newRank = static_cast<int16_t>(PlaceInto(gs.hiScore, gs.hiName, gs.score)); }

void SetHighScoreLockPatience(std::chrono::milliseconds patience) { lockPatience = patience; }

void WriteHighScores()
{
    const std::string path = TablePath();
    const FolderLock lock(path, lockPatience);
    WriteTable(path, MemoryTable());
}

void WriteNewHighScore()
{
    if (gs.newRank < 1 || gs.newRank >= HighScoreCount)
        return;
    const std::string path = TablePath();
    const FolderLock lock(path, lockPatience);
    std::optional<Table> now = TableNow(path);
    const int rank = now ? MergePlace(*now, gs.hiScore[gs.newRank], gs.hiName[gs.newRank]) : gs.newRank;
    keptPlace.reset();
    if (now)
        UseTable(*now);
    if (rank == HighScoreCount)
        return;   // the others' places are all better now: the file stays
    WriteTable(path, MemoryTable());
}

void KeepNameSoFar()
{
    if (gs.newRank < 1 || gs.newRank >= HighScoreCount)
        return;
    const std::string path = TablePath();
    const int32_t points = gs.hiScore[gs.newRank];
    const std::string name = gs.hiName[gs.newRank];
    // Without a file to merge into, the table in memory holds the place.
    std::optional<Table> now = TableNow(path);
    Table table = now.value_or(MemoryTable());
    if (now && MergePlace(table, points, name) == HighScoreCount)
        return;
    try {
        WriteTable(path, table);
        keptPlace = KeptPlace{points, name};
    } catch (const ProgramExit&) {
        // Not written: the place is written when the name is done.
    }
}
