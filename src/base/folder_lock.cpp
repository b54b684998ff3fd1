// The folder lock: a lock on a file of the folder, or the hooks set in its
// place (the page's Web Lock).
#include "base/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <thread>

#include "base/atomic_file.h"

namespace {

const FolderLockHooks* lockHooks = nullptr;

}  // namespace

void SetFolderLockHooks(const FolderLockHooks* hooks) { lockHooks = hooks; }

FolderLock::FolderLock(const std::string& path, std::chrono::milliseconds patience)
{
    const std::filesystem::path folder = std::filesystem::path(FollowLinks(path)).parent_path();
    if (lockHooks) {
        hooked_ = true;
        held_ = lockHooks->acquire(folder.empty() ? "." : folder.string(), patience);
        return;
    }
    fd_ = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    // Another copy holds the lock only for one read and write of a small
    // file; waiting here is real time, not the game's clock.
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUp)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

FolderLock::~FolderLock()
{
    if (hooked_ && lockHooks)
        lockHooks->release();
    if (fd_ >= 0)
        close(fd_);   // lets the lock go
}
