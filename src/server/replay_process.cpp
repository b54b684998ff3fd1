// A child of the replay forker, or else fork and exec of /proc/self/exe
// --replay: the game's one global state is fresh for every replay, and a
// recording that makes the game loop or eat memory ends with its own
// process.
#include "server/replay_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include "server/replay_forker.h"

namespace {

// ReplayInChild joins two pipes to the child's stdin and stdout, forks, and lets Exchange send the
// script and collect the answer at the same time. Then it reaps the child and turns its exit
// status and answer into a ReplayResult. Exchange closes the writing end it is given on every
// path; the reading end stays with the caller.
ReplayResult Failed(const std::string& message)
{
    ReplayResult result;
    result.reason = "replay_failed";
    result.message = message;
    return result;
}

// In the child between fork and exec only async-signal-safe calls.
[[noreturn]] void ExecReplay(int in, int out, char* const argv[], const ReplayLimits& limits)
{
    dup2(in, 0);
    dup2(out, 1);
    // The game's own lines (the input's end after the last game) are no
    // news to the server's log.
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0)
        dup2(quiet, 2);
    const rlimit cpu{static_cast<rlim_t>(limits.cpuSeconds), static_cast<rlim_t>(limits.cpuSeconds)};
    const rlimit memory{static_cast<rlim_t>(limits.memoryBytes), static_cast<rlim_t>(limits.memoryBytes)};
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CPU, &cpu);
    setrlimit(RLIMIT_AS, &memory);
    setrlimit(RLIMIT_CORE, &noCore);
    execv("/proc/self/exe", argv);
    _exit(127);
}

// Writes all of `text` and reads the child's answer until it closes its
// end or the time is up.
bool Exchange(int toChild, int fromChild, const std::string& text, std::string& answer, int wallMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wallMs);
    size_t sent = 0;
    // The child reads its stdin to the end, so it would wait forever if this stayed open with
    // nothing to send.
    if (text.empty())
        close(toChild), toChild = -1;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd fds[2] = {{fromChild, POLLIN, 0}, {toChild, POLLOUT, 0}};
        // Once the script is sent just the reading end is polled, and fds[1].revents stays 0.
        const int n = poll(fds, toChild >= 0 ? 2 : 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        if (toChild >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t w = write(toChild, text.data() + sent, text.size() - sent);
            if (w > 0)
                sent += static_cast<size_t>(w);
            // A failed write ends the sending but not the exchange: the child may still have an
            // answer.
            if (w < 0 || sent == text.size())
                close(toChild), toChild = -1;
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t r = read(fromChild, buffer, sizeof buffer);
            if (r <= 0) {
                if (toChild >= 0)
                    close(toChild);
                return r == 0;
            }
            // Output beyond this is read and thrown away, so the child does not block on a full
            // pipe. The check comes before the append, so the answer can reach 4095 + 4096 = 8191
            // bytes at most.
            if (answer.size() < 4096)
                answer.append(buffer, static_cast<size_t>(r));
        }
    }
    if (toChild >= 0)
        close(toChild);
    return false;
}

}  // namespace

ReplayResult ReplayInChild(const std::string& script, const std::string& table, const std::string& day,
                           const std::string& dataDir, const ReplayLimits& limits)
{
    // The table goes first on the child's stdin, its length on the command line.
    std::string args[] = {"talvoro-server", "--replay", day, "--data", dataDir,
                          "--table-bytes", std::to_string(table.size())};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0)
        return Failed("no pipe");
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]), close(in[1]);
        return Failed("no pipe");
    }
    pid_t pid = ForkReplay(in[0], out[1], day, static_cast<int>(table.size()), limits);
    const bool forked = pid > 0;
    if (!forked) {
        pid = fork();
        if (pid == 0)
            ExecReplay(in[0], out[1], argv.data(), limits);
    }
    close(in[0]);
    close(out[1]);
    if (pid < 0) {
        close(in[1]), close(out[0]);
        return Failed("cannot start a replay");
    }
    std::string answer;
    const bool done = Exchange(in[1], out[0], table + script, answer, limits.wallMs);
    close(out[0]);
    if (!done)
        kill(pid, SIGKILL);
    if (forked) {
        // The forker's child: the forker reaps it; out of time it says so.
        if (done)
            return ParseReplayResultLine(answer);
        ReplayResult result = Failed("the replay took too long");
        result.reason = "too_long";
        return result;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        ReplayResult result = Failed("the replay took too long");
        result.reason = "too_long";
        return result;
    }
    if (!done)
        return Failed("the replay gave no answer in time");
    return ParseReplayResultLine(answer);
}
