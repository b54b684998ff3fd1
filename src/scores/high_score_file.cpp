/*
 * Loads the high scores from a text file into gs and writes them back in the same layout: all the
 * points first, then all the names, one to a line. The file carries no header or count, so
 * TableText and ReadHighScores must change together.
 */
#include "scores/high_score_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/atomic_file.h"
#include "shell/data_file.h"
#include "shell/game_state.h"
#include "shell/number_reader.h"
#include "shell/run_error.h"

namespace fs = std::filesystem;

namespace {

enum class ReadResult { Read, NotOpened, Failed };

// A folder or an unopenable file counts as no file at all, like a failed
// open; only a failure after the open is an error.
ReadResult ReadTableBytes(const std::string& path, std::vector<uint8_t>& bytes)
{
    std::error_code ec;
    // On some systems fopen opens a folder and only the read fails, which would count as Failed,
    // so folders are sorted out first.
    if (fs::is_directory(path, ec))
        return ReadResult::NotOpened;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return ReadResult::NotOpened;
    uint8_t chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
    // before fclose.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? ReadResult::Failed : ReadResult::Read;
}

void DefaultTable()
{
    for (int k = 1; k <= HighScoreCount; ++k) {
        gs.hiScore[k] = 5 * k;
        gs.hiName[k] = "Talvoro";
    }
}

std::string TableText()
{
    std::string text;
    for (int k = 1; k <= HighScoreCount; ++k)
        text += DecimalText(gs.hiScore[k]) + "\r\n";
    for (int k = 1; k <= HighScoreCount; ++k)
        text += gs.hiName[k] + "\r\n";
    return text;
}

}  // namespace

void ReadHighScores()
{
    const std::optional<std::string> path = FindDataFile(HighScoreFileName);
    std::vector<uint8_t> bytes;
    const ReadResult result = path ? ReadTableBytes(*path, bytes) : ReadResult::NotOpened;
    if (result == ReadResult::NotOpened) {
        DefaultTable();
        return;
    }
    // From here on path holds a value, since an empty one gave NotOpened above.
    if (result == ReadResult::Failed)
        RunError(ErrReadPastEnd, *path, "a read error after opening it");

    TextReader reader = OpenText(std::move(bytes), *path);
    reader.lfEndsLine = false;  // names may hold any byte but CR
    for (int k = 1; k <= HighScoreCount; ++k)
        gs.hiScore[k] = ReadScoreNumber(reader);
    for (int k = 1; k <= HighScoreCount; ++k)
        gs.hiName[k] = ReadNameLine(reader, MaxNameLength);
}

void WriteHighScores()
{
    // A table that was found is replaced where it lies; otherwise the bare file name is the
    // target.
    const std::string target = FindDataFile(HighScoreFileName).value_or(HighScoreFileName);
    std::error_code ec;
    if (fs::is_directory(target, ec))
        return;  // cannot be created: play goes on
    std::string why;
    if (WriteFileAtomically(target, TableText(), &why) == WriteResult::Failed)
        RunError(ErrDiskWrite, HighScoreFileName, why + "; the earlier high scores are kept");
}
