// The page's kept files, mirrored between the store and the game's folder.
#include "platform/web/web_files.h"

#include <emscripten.h>

#include "base/folder_lock.h"
#include "platform/platform_core.h"

namespace {

// clang-format off
EM_ASYNC_JS(void, web_files_restore, (const char* folder), {
    await Module.talvoro.storage.restore(UTF8ToString(folder));
});
// Waits (at most `patience` ms) for the lock every tab of the page shares,
// then brings the folder up to date with the store. Returns whether the
// lock is held.
EM_ASYNC_JS(int, web_files_lock, (double patience), {
    return await Module.talvoro.storage.lock(patience) ? 1 : 0;
});
EM_JS(void, web_files_unlock, (), { Module.talvoro.storage.unlock(); });
// clang-format on

bool Acquire(const std::string& /*folder*/, std::chrono::milliseconds patience)
{
    return web_files_lock(static_cast<double>(patience.count())) != 0;
}

void Release() { web_files_unlock(); }

constexpr FolderLockHooks TabsLock{Acquire, Release};

}  // namespace

void WebFilesOpen(const char* folder)
{
    web_files_restore(folder);
    SetFolderLockHooks(&TabsLock);
}

// The page is being hidden, maybe for good (closed, reloaded): what the
// player was typing is kept now, while the page can still write.
extern "C" EMSCRIPTEN_KEEPALIVE void web_leaving() { PlatformKeepTextSoFar(); }
