/*
 * Keeps the player's statistics file and moves records in and out of a folder. Reading goes
 * through ReadOrSetAside, which hands back usable statistics whatever the file holds, so its
 * callers have no failed read to handle. UpdateStatsFile and ApplyRecords read, change and write
 * the statistics under one FolderLock, and WriteStats puts the new text in place through
 * WriteFileAtomically. GatherRecords collects the statistics and the score tables into one
 * Records; ApplyRecords merges such a Records back, the statistics first and then table by table.
 */
#include "game/stats/stats_file.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

#include "base/atomic_file.h"
#include "base/data_file.h"
#include "base/folder_lock.h"
#include "game/scores/high_score_file.h"
#include "game/texts/record_texts.h"

namespace {

constexpr std::chrono::milliseconds LockPatience{2000};

// An empty folder has to give the bare name: joined with '/', "" and "statistics.txt" would name a
// file in the root of the file system.
std::string InFolder(const std::string& folder, const std::string& name) { return folder.empty() ? name : folder + "/" + name; }

std::string TablePathOf(const std::string& folder, const std::string& key)
{
    return InFolder(folder, key == ShippedTableKey ? std::string(HighScoreFileName) : "sets/" + key + "/" + HighScoreFileName);
}

std::string NewStoreId()
{
    // Two draws of eight hex digits make 16 characters and the closing zero, which fit the 20
    // bytes. Hex digits also pass IsName with its limit of 32, so the id can be read back from the
    // file.
    std::random_device random;
    char id[20];
    std::snprintf(id, sizeof id, "%08x%08x", static_cast<unsigned>(random()), static_cast<unsigned>(random()));
    return id;
}

void Tell(const std::string& line) { std::fprintf(stderr, "talvoro: %s\n", line.c_str()); }

// Where the file is damaged, in the player's words.
std::string FaultWords(const StatsFault& fault, Language language)
{
    const RecordTexts& words = RecordTextsOf(language);
    if (fault.line == 0)
        return std::string(words.statsEmpty);
    return FillIn(fault.unended ? words.statsLineUnended : words.statsLine, {{"line", std::to_string(fault.line)}});
}

// The statistics of the file; nullopt with `why` when it is damaged.
std::optional<Stats> ReadStats(const std::string& path, Language language, std::string& why)
{
    std::vector<uint8_t> bytes;
    const FileRead read = ReadDataFile(path, bytes);
    // Missing, or one the player keeps from the game (its mode, a pipe):
    // fresh statistics, and the file is left alone (it is never replaced).
    if (read == FileRead::Missing || read == FileRead::NotRegular || read == FileRead::NotOpened)
        return Stats{};
    // Any other result short of a full read is treated as damage, with the reader's own words as
    // the reason.
    if (read != FileRead::Read) {
        why = FileReadText(read);
        return std::nullopt;
    }
    StatsFault fault;
    // A file that exists but holds nothing reaches this point too and fails to parse, so it counts
    // as damaged, while a missing file does not.
    auto stats = ParseStats(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &fault);
    if (!stats)
        why = FaultWords(fault, language);
    return stats;
}

Stats ReadOrSetAside(const std::string& folder, Language language)
{
    const std::string path = InFolder(folder, StatsFileName);
    std::string why;
    if (auto stats = ReadStats(path, language, why))
        return *stats;
    std::string asideName;
    std::error_code ignored;
    // Stops at the first free name. When all nine are taken the loop runs out with asideName at
    // the ninth, which the rename below then replaces.
    for (int copy = 1; copy <= StatsAsideCopies; ++copy) {
        asideName = StatsAsideNameOf(copy);
        if (!std::filesystem::exists(InFolder(folder, asideName), ignored))
            break;
    }
    std::filesystem::rename(path, InFolder(folder, asideName), ignored);
    Tell(FillIn(RecordTextsOf(language).statsSetAside, {{"file", StatsFileName}, {"why", why}, {"aside", asideName}}));
    return Stats{};
}

bool WriteStats(const std::string& folder, const Stats& stats, Language language)
{
    std::string why;
    if (WriteFileAtomically(InFolder(folder, StatsFileName), StatsText(stats), &why) == WriteResult::Written)
        return true;
    // The "-" keeps the brackets of the message from being empty when the writer gave no reason.
    Tell(FillIn(RecordTextsOf(language).statsNotWritten, {{"file", StatsFileName}, {"why", why.empty() ? "-" : why}}));
    return false;
}

bool MergeTableFile(const std::string& folder, const std::string& key, const ScoreTable& table, bool locked)
{
    const std::string path = TablePathOf(folder, key);
    std::error_code ignored;
    // The set may never have been played in this folder, so its directory is made before the lock
    // and the write use the path. A failure here is ignored because the write then fails and
    // returns false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::optional<FolderLock> lock;
    // Stays empty when the caller holds the lock; otherwise it is held until the return, so that
    // no other holder of the lock writes between the read and the write below.
    if (!locked)
        lock.emplace(path, LockPatience);
    const std::optional<ScoreTable> now = ReadScoreTable(path);
    const ScoreTable merged = now ? MergeTables(*now, table) : table;
    // Nothing new came in: the file is left untouched, and that counts as success.
    if (now && merged == *now)
        return true;
    return WriteFileAtomically(path, ScoreTableText(merged)) == WriteResult::Written;
}

}  // namespace

std::string StatsAsideNameOf(int copy)
{
    return copy <= 1 ? StatsAsideName : "statistics.damaged." + std::to_string(copy) + ".txt";
}

Stats ReadStatsFile(const std::string& folder, Language language) { return ReadOrSetAside(folder, language); }

bool UpdateStatsFile(const std::string& folder, Language language, const std::function<void(Stats&)>& change)
{
    // Taken before the read, not just before the write: two copies of the game that both read 5
    // games played would both write 6, and one game would be lost.
    const FolderLock lock(InFolder(folder, StatsFileName), LockPatience);
    Stats stats = ReadOrSetAside(folder, language);
    // Has to come before `change`, since the counting functions file games under stats.store.
    // Under an empty id they would produce a "games" line that ReadGamesLine refuses.
    if (stats.store.empty())
        stats.store = NewStoreId();
    change(stats);
    return WriteStats(folder, stats, language);
}

Records GatherRecords(const std::string& folder, Language language)
{
    Records records;
    records.stats = ReadOrSetAside(folder, language);
    const ScoreTable start = DefaultScoreTable();
    auto take = [&](const std::string& key) {
        const auto table = ReadScoreTable(TablePathOf(folder, key));
        // A table equal to the one a fresh game starts with holds nothing the player earned, so it
        // is left out of the records.
        if (table && !(*table == start))
            records.tables[key] = *table;
    };
    take(ShippedTableKey);
    std::error_code error;
    // With the error code given, a missing "sets" folder yields an empty iteration instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(InFolder(folder, "sets"), error)) {
        const std::string key = entry.path().filename().string();
        const bool madeByGame = key.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-") ==
                                std::string::npos && key.size() <= 80;
        // A folder in "sets" that is itself called "shipped" would overwrite the shipped table,
        // which is already stored under that key.
        if (madeByGame && entry.is_directory(error) && key != ShippedTableKey)
            take(key);
    }
    return records;
}

bool ApplyRecords(const std::string& folder, const Records& records, Language language, bool locked)
{
    bool written = true;
    {
        // The inner block releases this lock before the tables are merged, because MergeTableFile
        // takes one of its own for each file.
        std::optional<FolderLock> lock;
        if (!locked)
            lock.emplace(InFolder(folder, StatsFileName), LockPatience);
        Stats stats = ReadOrSetAside(folder, language);
        // Kept for comparison, so that importing the same records a second time does not rewrite
        // the file.
        const Stats before = stats;
        MergeStats(stats, records.stats);
        if (!(stats == before))
            written = WriteStats(folder, stats, language);
    }
    // The call stands left of && on purpose: the other way round, one failed write would
    // short-circuit and the remaining tables would not be merged at all.
    for (const auto& [key, table] : records.tables)
        written = MergeTableFile(folder, key, table, locked) && written;
    return written;
}
