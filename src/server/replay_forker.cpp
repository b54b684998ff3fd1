// The forker's loop and the server's side of its socket: a request is one
// packet (the day, the table's length, the limits) with the child's two
// pipe ends passed along; the answer is the child's pid. The forker reaps
// its ended children before each request.
#include "server/replay_forker.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <mutex>

#include "server/replay_run.h"

namespace {

struct Request {
    char day[16];
    int tableBytes;
    int cpuSeconds;
    long memoryBytes;
};

// A request with room for the two descriptors that go with it, as sendmsg
// and recvmsg both want it laid out.
struct Message {
    explicit Message(Request& request) : data{&request, sizeof request}
    {
        header.msg_iov = &data;
        header.msg_iovlen = 1;
        header.msg_control = control;
        header.msg_controllen = sizeof control;
    }
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    iovec data;
    char control[CMSG_SPACE(2 * sizeof(int))] = {};
    msghdr header{};
};

int forker = -1;   // the server's end of the socket
std::mutex asking;
std::string replayData;

// The answer a child gives when its CPU time is up (async-signal-safe).
void OutOfTime(int)
{
    static const char line[] = R"({"message":"the replay took too long","ok":false,"reason":"too_long"})" "\n";
    ssize_t ignored = write(1, line, sizeof line - 1);
    (void)ignored;
    _exit(0);
}

[[noreturn]] void RunChild(int socket, int in, int out, const Request& request)
{
    close(socket);
    dup2(in, 0);
    dup2(out, 1);
    close(in);
    close(out);
    // SIGXCPU at the limit says so; a second later SIGKILL ends it anyway.
    const rlimit cpu{static_cast<rlim_t>(request.cpuSeconds), static_cast<rlim_t>(request.cpuSeconds + 1)};
    const rlimit memory{static_cast<rlim_t>(request.memoryBytes), static_cast<rlim_t>(request.memoryBytes)};
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CPU, &cpu);
    setrlimit(RLIMIT_AS, &memory);
    setrlimit(RLIMIT_CORE, &noCore);
    signal(SIGXCPU, OutOfTime);
    RunReplay(std::string(request.day, strnlen(request.day, sizeof request.day)), replayData, request.tableBytes);
    _exit(0);
}

// Receives one request and its two descriptors; false when the server is gone.
bool Receive(int socket, Request& request, int& in, int& out)
{
    Message message(request);
    const ssize_t got = recvmsg(socket, &message.header, MSG_CMSG_CLOEXEC);
    cmsghdr* header = CMSG_FIRSTHDR(&message.header);
    if (got != static_cast<ssize_t>(sizeof request) || !header || header->cmsg_type != SCM_RIGHTS ||
        header->cmsg_len != CMSG_LEN(2 * sizeof(int)))
        return false;
    int fds[2];
    std::memcpy(fds, CMSG_DATA(header), sizeof fds);
    in = fds[0];
    out = fds[1];
    return true;
}

[[noreturn]] void ForkerLoop(int socket, pid_t server)
{
    // The forker ends with the server, however the server ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != server)
        _exit(0);
    signal(SIGINT, SIG_IGN);    // Ctrl+C in a terminal: the server stops, then this
    for (;;) {
        Request request{};
        int in = -1, out = -1;
        if (!Receive(socket, request, in, out))
            _exit(0);
        const pid_t child = fork();
        if (child == 0)
            RunChild(socket, in, out, request);
        close(in);
        close(out);
        if (send(socket, &child, sizeof child, 0) != static_cast<ssize_t>(sizeof child))
            _exit(0);
        // Reaped here, the children's CPU time is the forker's children's
        // time (/proc/PID/stat), which the benchmark reads.
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
    }
}

}  // namespace

bool StartReplayForker(const std::string& dataDir)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    replayData = dataDir;
    const pid_t server = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        ForkerLoop(ends[1], server);
    }
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
        return false;
    }
    forker = ends[0];
    return true;
}

pid_t ForkReplay(int in, int out, const std::string& day, int tableBytes, const ReplayLimits& limits)
{
    if (day.size() >= sizeof(Request::day))
        return -1;
    Request request{};
    std::memcpy(request.day, day.data(), day.size());
    request.tableBytes = tableBytes;
    request.cpuSeconds = limits.cpuSeconds;
    request.memoryBytes = limits.memoryBytes;
    Message message(request);
    cmsghdr* header = CMSG_FIRSTHDR(&message.header);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(2 * sizeof(int));
    const int fds[2] = {in, out};
    std::memcpy(CMSG_DATA(header), fds, sizeof fds);
    const std::lock_guard lock(asking);
    pid_t child = -1;
    if (forker < 0)
        return -1;
    if (sendmsg(forker, &message.header, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof request) ||
        recv(forker, &child, sizeof child, 0) != static_cast<ssize_t>(sizeof child) || child <= 0) {
        close(forker);   // the forker is gone: replays start the program anew
        forker = -1;
        return -1;
    }
    return child;
}
