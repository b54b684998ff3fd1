// The all-or-nothing writer: a fresh file beside the old one, flushed,
// then renamed over it.
#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>

#include "base/messages.h"

namespace fs = std::filesystem;

namespace {

constexpr int MaxLinkHops = 40;
constexpr size_t RandomPartLength = 6;
constexpr time_t StaleAfterSeconds = 3600;

void (*beforeRename)(const std::string& temp) = nullptr;

std::string Explained(Msg what, int error) { return Say(what, SystemReason(error)); }

WriteResult Refuse(std::string* why, const std::string& what)
{
    if (why)
        *why = what;
    return WriteResult::NotCreated;
}

std::string FolderOf(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

// Makes the rename itself survive a crash; best effort, as not every file
// system can sync a folder.
void SyncFolder(const std::string& path)
{
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

std::string RandomPart()
{
    static std::mt19937_64 generator{std::random_device{}()};
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string part;
    for (size_t i = 0; i < RandomPartLength; ++i)
        part.push_back(Letters[generator() % (sizeof Letters - 1)]);
    return part;
}

// A new file "NAME.xxxxxx.talvoro-tmp" beside `target`, locked for as long
// as it is open: the lock tells a running writer's file from one left by a
// crash. Never follows a link planted under the new name.
int CreateTemporary(const std::string& target, mode_t mode, std::string& temp)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target + "." + RandomPart() + TemporaryFileEnding;
        const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        flock(fd, LOCK_EX);
        struct stat st {};
        if (fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        close(fd);   // removed as stale between the open and the lock: another name
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view bytes, int& error)
{
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n == 0 ? ENOSPC : errno;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool IsOurTemporaryOf(const std::string& entry, const std::string& leaf)
{
    const std::string ending = TemporaryFileEnding;
    return entry.size() == leaf.size() + 1 + RandomPartLength + ending.size() && entry.starts_with(leaf + ".") &&
           entry.ends_with(ending);
}

// A writer holds its file locked, so a free lock means the writer is gone.
// Where the file system has no locks, age decides: no save takes an hour.
bool RemoveIfStale(const std::string& file)
{
    const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat held {}, named {};
    const bool unlocked = flock(fd, LOCK_EX | LOCK_NB) == 0;
    const bool noLocks = !unlocked && errno != EWOULDBLOCK && errno != EINTR;
    const bool stale = fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
                       (unlocked || (noLocks && held.st_mtime < std::time(nullptr) - StaleAfterSeconds));
    const bool removed = stale && lstat(file.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
                         held.st_dev == named.st_dev && unlink(file.c_str()) == 0;
    close(fd);
    return removed;
}

}  // namespace

std::string FollowLinks(const std::string& path)
{
    std::string current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(current, ec)))
            return current;
        const fs::path to = fs::read_symlink(current, ec);
        if (ec)
            return current;
        current = to.is_absolute() ? to.string() : (fs::path(FolderOf(current)) / to).string();
    }
    return current;   // a loop: still a link, which is refused
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Discard()
{
    if (fd_ >= 0)
        close(fd_);
    if (!temp_.empty())
        unlink(temp_.c_str());
    fd_ = -1;
    temp_.clear();
    written_ = 0;
    failedStep_.reset();
    error_ = 0;
}

WriteResult AtomicFileWriter::Open(const std::string& path, std::string* why)
{
    Discard();
    target_ = FollowLinks(path);
    struct stat old {};
    const bool exists = lstat(target_.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return Refuse(why, Explained(Msg::CannotLookAtFile, errno));
    if (exists && !S_ISREG(old.st_mode))
        return Refuse(why, Say(Msg::NotRegularLeftAlone));
    // The player's right to the old file: one they may not read and write
    // is theirs to keep, not the game's to replace.
    int existing = -1;
    if (exists) {
        existing = open(target_.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (existing < 0)
            return Refuse(why, Explained(Msg::MayNotReadWriteLeftAlone, errno));
        if (fstat(existing, &old) != 0 || !S_ISREG(old.st_mode)) {
            close(existing);
            return Refuse(why, Say(Msg::NotRegularLeftAlone));
        }
    }
    const int fd = CreateTemporary(target_, exists ? 0600 : 0666, temp_);
    if (fd < 0) {
        const int error = errno;
        temp_.clear();
        if (existing >= 0 && (error == EACCES || error == EPERM)) {
            fd_ = existing;   // a folder the player may not write: the file in place
            return WriteResult::Written;
        }
        if (existing >= 0)
            close(existing);
        return Refuse(why, Explained(Msg::NoNewFile, error));
    }
    if (existing >= 0) {
        fchmod(fd, old.st_mode & 0777);
        if (fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            // Not a member of the old file's group: the new file keeps the player's.
        }
        close(existing);
    }
    fd_ = fd;
    return WriteResult::Written;
}

bool AtomicFileWriter::Write(std::string_view bytes)
{
    if (fd_ < 0 || failedStep_)
        return false;
    if (!WriteAll(fd_, bytes, error_)) {
        failedStep_ = Msg::WritingFailed;
        return false;
    }
    written_ += static_cast<long long>(bytes.size());
    return true;
}

WriteResult AtomicFileWriter::Commit(std::string* why)
{
    const bool inPlace = temp_.empty();
    std::optional<Msg> step = failedStep_;
    int error = error_;
    if (fd_ < 0) {
        step = Msg::OpeningFailed;
        error = EBADF;
    }
    if (!step && inPlace && ftruncate(fd_, static_cast<off_t>(written_)) != 0) {
        step = Msg::ShorteningFailed;
        error = errno;
    }
    if (!step && fsync(fd_) != 0) {
        step = Msg::WritingFailed;
        error = errno;
    }
    // The lock stays held until the new file has its name: a second
    // descriptor keeps it while the first is closed (and its error seen),
    // so another copy's sweep never takes a finished file before the rename.
    const int lockHolder = !step && !inPlace ? dup(fd_) : -1;
    if (!step) {
        const int fd = fd_;
        fd_ = -1;
        if (close(fd) != 0) {
            step = Msg::ClosingFailed;
            error = errno;
        }
    }
    if (!step && !inPlace) {
        if (beforeRename)
            beforeRename(temp_);
        if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
            step = Msg::ReplacingFailed;
            error = errno;
        } else {
            temp_.clear();
            SyncFolder(target_);
        }
    }
    if (lockHolder >= 0)
        close(lockHolder);
    Discard();
    if (!step)
        return WriteResult::Written;
    if (why) {
        *why = Explained(*step, error);
        if (inPlace)
            *why = Say(Msg::InPlaceFailed, *why);
    }
    return WriteResult::Failed;
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* why)
{
    AtomicFileWriter writer;
    const WriteResult opened = writer.Open(path, why);
    if (opened != WriteResult::Written)
        return opened;
    writer.Write(bytes);
    return writer.Commit(why);
}

void SetBeforeRenameHook(void (*hook)(const std::string& temp)) { beforeRename = hook; }

int RemoveStaleTemporaryFiles(const std::string& path)
{
    const std::string target = FollowLinks(path);
    const std::string leaf = fs::path(target).filename().string();
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it{FolderOf(target), ec}, end; !ec && it != end; it.increment(ec)) {
        if (IsOurTemporaryOf(it->path().filename().string(), leaf) && RemoveIfStale(it->path().string()))
            ++removed;
    }
    return removed;
}
