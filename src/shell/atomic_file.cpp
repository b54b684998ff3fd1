#include "shell/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself survive a crash; best effort, as not every file
// system can sync a folder.
void SyncFolder(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const int fd = open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

WriteResult Fail(const std::string& temp, const char* step, int error, std::string* why)
{
    unlink(temp.c_str());
    if (why)
        *why = std::string(step) + " failed (" + std::strerror(error) + ")";
    return WriteResult::Failed;
}

}  // namespace

WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* why)
{
    // A unique name: a file left by a crash never gets in the way, and no
    // link planted in the folder is followed.
    const std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        if (why)
            *why = std::string("no new file could be made (") + std::strerror(errno) + ")";
        return WriteResult::NotCreated;
    }
    const std::string temp(name.data());
    struct stat old {};
    fchmod(fd, stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);   // keep the old file's mode
    if (!WriteAll(fd, bytes) || fsync(fd) != 0) {
        const int error = errno;
        close(fd);
        return Fail(temp, "writing", error, why);
    }
    if (close(fd) != 0)
        return Fail(temp, "closing", errno, why);
    if (std::rename(temp.c_str(), path.c_str()) != 0)
        return Fail(temp, "replacing the file", errno, why);
    SyncFolder(path);
    return WriteResult::Written;
}
