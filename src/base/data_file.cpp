// Data files of the working folder, found whatever their letter case.
#include "base/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "base/messages.h"

namespace fs = std::filesystem;

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

FileRead OpenFailure(int error) { return error == ENOENT || error == ENOTDIR || error == ELOOP ? FileRead::Missing : FileRead::NotOpened; }

// A descriptor of a regular file, or -1 with the reason. The kind is looked
// at before opening, so a pipe or a device is never opened (no hang, no
// side effect), and again after it, in case the name was swapped between.
int OpenRegular(const std::string& path, FileRead& outcome)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        outcome = OpenFailure(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        outcome = FileRead::NotRegular;
        return -1;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        outcome = OpenFailure(errno);
        return -1;
    }
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        outcome = FileRead::NotRegular;
        return -1;
    }
    return fd;
}

// Reads into `into` until it is full or the file ends; false on an error.
bool ReadUpTo(int fd, uint8_t* into, size_t size, size_t& got)
{
    got = 0;
    while (got < size) {
        const ssize_t n = read(fd, into + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> FindDataFile(std::string_view name)
{
    std::error_code ec;
    const fs::path wanted{name};
    if (fs::exists(fs::symlink_status(wanted, ec))) return std::string{name};

    const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path{"."};
    const std::string leaf = wanted.filename().string();
    // Several case variants: take the first by name, so the choice never
    // depends on the order the directory happens to list them in.
    std::optional<std::string> best;
    for (fs::directory_iterator it{folder, ec}, end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (!SameIgnoringCase(candidate, leaf)) continue;
        if (!best || candidate < fs::path{*best}.filename().string()) {
            best = wanted.has_parent_path() ? (folder / candidate).string() : candidate;
        }
    }
    return best;
}

FileRead ReadDataFile(const std::string& path, std::vector<uint8_t>& bytes, size_t maxBytes)
{
    FileRead outcome = FileRead::Read;
    const int fd = OpenRegular(path, outcome);
    if (fd < 0)
        return outcome;
    // One byte more than allowed tells a file that is too large.
    bytes.clear();
    size_t total = 0;
    bool ok = true;
    for (;;) {
        const size_t room = std::min<size_t>(maxBytes + 1 - total, 64 * 1024);
        bytes.resize(total + room);
        size_t got = 0;
        ok = ReadUpTo(fd, bytes.data() + total, room, got);
        total += got;
        if (!ok || got < room || total > maxBytes)
            break;
    }
    close(fd);
    bytes.resize(std::min(total, maxBytes));
    if (!ok)
        return FileRead::ReadFailed;
    return total > maxBytes ? FileRead::TooLarge : FileRead::Read;
}

FileRead ReadFileStart(const std::string& path, std::span<uint8_t> into, size_t& got)
{
    got = 0;
    FileRead outcome = FileRead::Read;
    const int fd = OpenRegular(path, outcome);
    if (fd < 0)
        return outcome;
    const bool ok = ReadUpTo(fd, into.data(), into.size(), got);
    const bool closed = close(fd) == 0;
    return ok && closed ? FileRead::Read : FileRead::ReadFailed;
}

std::string FileReadText(FileRead outcome)
{
    switch (outcome) {
    case FileRead::Read:
        break;
    case FileRead::Missing:
        return Say(Msg::FileMissing);
    case FileRead::NotRegular:
        return Say(Msg::FileNotRegular);
    case FileRead::NotOpened:
        return Say(Msg::FileNotOpened);
    case FileRead::TooLarge:
        return Say(Msg::FileTooLarge, std::to_string(MaxTextFileBytes));
    case FileRead::ReadFailed:
        return Say(Msg::FileReadFailed);
    }
    return Say(Msg::FileUnreadable);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    return ReadDataFile(path, bytes) == FileRead::Read;
}
