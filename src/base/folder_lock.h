// A lock shared by every copy of the game that writes a file in one folder,
// so that a read-change-write of the file by one copy is never interleaved
// with another's. Advisory: it binds only the game itself.
#pragma once

#include <chrono>
#include <string>

// A backend whose folder is a copy of files kept elsewhere (the page's, of
// the browser's store) locks its own way: `acquire` also brings the copy up
// to date with what the other copies kept, `release` lets the lock go once
// the files written under it are kept.
struct FolderLockHooks {
    bool (*acquire)(const std::string& folder, std::chrono::milliseconds patience);
    void (*release)();
};
void SetFolderLockHooks(const FolderLockHooks* hooks);

class FolderLock {
public:
    // Locks the folder of the file `path` stands for (links followed),
    // waiting at most `patience` for another copy to finish. Without the
    // lock (it timed out, or the folder cannot be locked) the caller goes
    // on as it would with no other copy running.
    FolderLock(const std::string& path, std::chrono::milliseconds patience);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
    bool hooked_ = false;
};
