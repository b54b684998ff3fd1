#include "scores/high_score_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "shell/data_file.h"
#include "shell/game_state.h"
#include "shell/number_reader.h"
#include "shell/run_error.h"

namespace fs = std::filesystem;

namespace {

enum class ReadResult { Read, NotOpened, Failed };

// A folder or an unopenable file counts as no file at all, as a failed
// open always did; only a failure after the open is an error.
ReadResult ReadTableBytes(const std::string& path, std::vector<uint8_t>& bytes)
{
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return ReadResult::NotOpened;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return ReadResult::NotOpened;
    uint8_t chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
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

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The new file is discarded before the program ends, so that only the
// earlier table is left.
[[noreturn]] void WriteFailed(const std::string& temp, const std::string& what, int err)
{
    ::unlink(temp.c_str());
    RunError(ErrDiskWrite, HighScoreFileName,
             what + " (" + std::strerror(err) + "); the earlier high scores are kept");
}

// Makes the rename itself survive a crash; best effort, as not every file
// system can sync a folder.
void SyncFolder(const std::string& path)
{
    const fs::path parent = fs::path{path}.parent_path();
    const int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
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
    const std::string target = FindDataFile(HighScoreFileName).value_or(HighScoreFileName);
    std::error_code ec;
    if (fs::is_directory(target, ec))
        return;  // cannot be created: play goes on

    // The new file gets the old one's permissions.
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    const std::string temp = target + HighScoreTempSuffix;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return;

    if (!WriteAll(fd, TableText()) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        WriteFailed(temp, "writing failed", err);
    }
    if (::close(fd) != 0)
        WriteFailed(temp, "closing failed", errno);
    if (::rename(temp.c_str(), target.c_str()) != 0)
        WriteFailed(temp, "replacing it failed", errno);
    SyncFolder(target);
}
