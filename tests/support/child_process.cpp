// Running a piece of a test in a child process.
#include "child_process.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

constexpr unsigned Nobody = 65534;

// Drops in the order groups, group id, user id: once setuid has given up root, the process may no
// longer change its groups, so putting setuid first would make the other two calls fail.
bool BecomeNormalUser()
{
    if (geteuid() == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
            return false;
    }
    // Root's rights must really be gone: root would pass every mode check.
    return geteuid() != 0 && getuid() != 0 && setuid(0) != 0;
}

}  // namespace

int StartChild(const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // Stays the exit code when the body throws, so an exception reads as a failure and never
        // leaves the child.
        int code = 98;
        try {
            code = body();
        } catch (...) {
        }
        // _exit, not exit: the child must not run the parent's exit handlers or flush its copy of
        // the parent's stdio buffers a second time.
        _exit(code);
    }
    return pid;
}

ChildOutcome WaitForChild(int pid, std::chrono::milliseconds limit)
{
    ChildOutcome outcome;
    // A failed fork gives -1, which waitpid would take as "any child"; the default outcome (not
    // exited, code -1) is returned instead.
    if (pid < 0)
        return outcome;
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(pid, SIGKILL);
            // Reaps the killed child so that no zombie stays; its status is dropped, leaving
            // exited false and code -1.
            waitpid(pid, &status, 0);
            outcome.timedOut = true;
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    outcome.exited = WIFEXITED(status);
    outcome.code = outcome.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return outcome;
}

ChildOutcome RunInChild(const std::function<int()>& body, std::chrono::milliseconds limit)
{
    return WaitForChild(StartChild(body), limit);
}

unsigned NormalUserId() { return geteuid() == 0 ? Nobody : geteuid(); }

void GiveToNormalUser(const std::filesystem::path& path)
{
    if (geteuid() != 0)
        return;
    if (lchown(path.c_str(), Nobody, Nobody) != 0)
        return;
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is handed over itself (as with
    // lchown) but not walked into.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, ec)))
        for (const auto& entry : std::filesystem::directory_iterator(path, ec))
            GiveToNormalUser(entry.path());
}

ChildOutcome RunAsNormalUser(const std::function<int()>& body)
{
    return RunInChild([&body] { return BecomeNormalUser() ? body() : NotDroppedCode; });
}
