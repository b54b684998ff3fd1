// talvoro-server: serves the page and the world table of the puzzle of the
// day; run as `--replay DAY`, it is the child that replays one game.
#include <sched.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

#include <httplib.h>

#include "server/api.h"
#include "server/page_files.h"
#include "server/rate_limit.h"
#include "server/replay_forker.h"
#include "server/replay_run.h"
#include "server/server_options.h"

namespace {

// Starts the program in one of its modes and, for the normal one, runs the HTTP server until a
// signal stops it. main sets the signal rules, reads the options, and either answers at once,
// replays a game as the child, or starts the replay forker and calls Serve. Serve opens the store,
// builds the API, page files and rate limit, registers them with the server, binds the port and
// then blocks in the listen loop. A global pointer lets the signal handler reach that server.
constexpr int ExitUsage = 64;
constexpr int ExitUnavailable = 69;
constexpr size_t MaxRequestBytes = 256 * 1024;
constexpr double SubmissionCost = 5;   // a replay costs a core a while

// A signal handler gets no context of its own, hence the global. Serve sets it just before
// installing the handlers and clears it before the server is destroyed, so a later signal finds
// null and does nothing.
httplib::Server* running = nullptr;

void StopOnSignal(int) { if (running) running->stop(); }

// The cores this process may run on (taskset, systemd's CPUAffinity=, a
// container's cpuset), not all the machine has.
int UsableCores()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
    // hardware_concurrency may return 0 when the number is unknown; the result is at least 1, as
    // it can become the number of replays at once.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

const char* Said(Language language, const char* german, const char* english)
{
    return language == Language::English ? english : german;
}

void Limit(httplib::Server& server, RateLimit& rate)
{
    // Runs before a route is looked up, so page files count too, at cost 1. Unhandled lets the
    // request go on to its route; Handled sends the 429 as it stands.
    server.set_pre_routing_handler([&rate](const httplib::Request& request, httplib::Response& response) {
        const double cost = request.method == "POST" ? SubmissionCost : 1;
        if (rate.Take(request.remote_addr, cost))
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 429;
        response.set_header("Retry-After", "1");
        response.set_content(R"({"error":"rate","message":"too many requests, slow down"})", "application/json");
        return httplib::Server::HandlerResponse::Handled;
    });
}

int Serve(const ServerOptions& options)
{
    std::unique_ptr<Store> store;
    try {
        // Opened before the port is bound: without a store the program exits and never accepts a
        // connection.
        store = OpenStore(options.db);
    } catch (const StoreError& error) {
        std::fprintf(stderr, "talvoro-server: %s\n", error.what());
        return ExitUnavailable;
    }
    const int cores = UsableCores();
    ApiSettings settings;
    settings.dataDir = DataFolder(options.data);
    settings.version = TALVORO_VERSION;
    settings.daysBack = options.daysBack;
    settings.replaysAtOnce = options.replays > 0 ? options.replays : cores;
    Api api(*store, settings);
    const PageFiles page(options.page);
    // The second value has a floor of 60, which applies below a rate of 15: rate 10 gives 60, rate
    // 20 gives 80.
    RateLimit rate(options.rate, std::max(60.0, options.rate * 4));

    // Declared after the store, api, page and rate, whose addresses its handlers keep, so it is
    // destroyed before them.
    httplib::Server server;
    const int threads = options.threads;
    // The library takes ownership of the pool. A connection occupies one of its threads while
    // open, which is why the timeouts below are short.
    server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    server.set_tcp_nodelay(true);   // a small answer goes at once, not after the peer's delayed ack
    server.set_payload_max_length(MaxRequestBytes);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.set_keep_alive_timeout(5);
    server.set_keep_alive_max_count(1000);
    Limit(server, rate);
    api.Route(server);
    if (!options.page.empty()) {
        // Must be registered last: the library tries patterns in order, and ".*" would swallow the
        // API's GET routes.
        server.Get(".*", [&page](const httplib::Request& request, httplib::Response& response) {
            if (!page.Serve(request, response)) {
                response.status = 404;
                response.set_content("not found\n", "text/plain");
            }
        });
    }
    // Binding is separate from listening so that the real port is known, and can be written and
    // printed, before the call that blocks. Port 0 lets the system choose a free one.
    const int port = options.port == 0 ? server.bind_to_any_port(options.host)
                                        : (server.bind_to_port(options.host, options.port) ? options.port : -1);
    if (port < 0) {
        std::fprintf(stderr, Said(options.language, "talvoro-server: kann nicht auf %s:%d hören\n",
                                  "talvoro-server: cannot listen on %s:%d\n"), options.host.c_str(), options.port);
        return ExitUnavailable;
    }
    if (!options.portFile.empty())
        std::ofstream(options.portFile) << port << "\n";
    std::printf(Said(options.language, "Talvoro läuft auf http://%s:%d/ (Strg+C beendet)\n",
                     "Talvoro is served on http://%s:%d/ (Ctrl+C stops)\n"), options.host.c_str(), port);
    // Output to a pipe or file is buffered, and the listen call blocks; without the flush the line
    // could stay unseen until the end.
    std::fflush(stdout);
    running = &server;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    server.listen_after_bind();
    running = nullptr;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Writing to a connection the peer has closed would otherwise end the process; ignored, the
    // write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit (a full disk) fails a write with an error the store
    // reports, instead of killing the server.
    std::signal(SIGXFSZ, SIG_IGN);
    ServerOptions options;
    std::string error;
    switch (ParseServerOptions(argc, argv, options, error)) {
    case ServerOptionsResult::Help:
        std::fputs(ServerUsageText(options.language), stdout);
        return 0;
    case ServerOptionsResult::Version:
        std::printf("talvoro-server %s\n", TALVORO_VERSION);
        return 0;
    case ServerOptionsResult::Error:
        std::fprintf(stderr, "talvoro-server: %s\n%s", error.c_str(), ServerUsageText(options.language));
        return ExitUsage;
    // The child leaves here, before the forker, the store or a port is touched.
    case ServerOptionsResult::Replay:
        return RunReplay(options.replayDay, DataFolder(options.data), options.replayTableBytes);
    case ServerOptionsResult::Run:
        break;
    }
    // A fork copies only the calling thread; a lock held by another one would stay locked in the
    // child. Serve starts the thread pool, so this has to come first.
    StartReplayForker(DataFolder(options.data));   // while this is the only thread
    return Serve(options);
}
