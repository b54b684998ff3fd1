// How much of one core the SDL backend burns while the game waits for a
// key in a busy loop, measured with the operating system's accounting
// (getrusage). Two loops, as the game has them: the bare key-waiting test,
// and the play screen's wait (time of day, mouse, key-waiting test).
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/screen/graph.h"
#include "game/state/game_state.h"
#include "platform/platform.h"
#include "platform/platform_core.h"

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto us = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L + usage.ru_utime.tv_usec +
                    usage.ru_stime.tv_usec;
    return static_cast<double>(us) / 1e6;
}

template <typename Pass>
double CoreShare(double seconds, Pass pass)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    const double cpuBefore = CpuSeconds();
    const auto wallBefore = Clock::now();
    while (Clock::now() < end)
        pass();
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    return (CpuSeconds() - cpuBefore) / wall;
}

}  // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    const double limit = argc > 2 ? std::atof(argv[2]) : 0.0;   // fail above this share, if given
    PlatformOptions options;
    options.scale = 1;
    options.mute = true;
    std::string error;
    if (!PlatformStart(options, MakeRealtimeBackend, error)) {
        std::fprintf(stderr, "idle_wait: %s\n", error.c_str());
        return 2;
    }
    OpenGraph(DriverEga, 1);
    SetColor(15);
    Rectangle(150, 6, 218, 58);
    MouseDriverReset();

    CoreShare(1.0, [] { KeyPressed(); });   // let the window settle first
    const double keyLoop = CoreShare(seconds, [] { KeyPressed(); });
    const double playLoop = CoreShare(seconds, [] {
        uint16_t h, m, s, hs, b, x, y;
        GetTime(h, m, s, hs);
        MouseDriverRead(b, x, y);
        KeyPressed();
    });
    PlatformStop(0);

    std::printf("| wait loop                         | share of one core |\n");
    std::printf("|-----------------------------------|-------------------|\n");
    std::printf("| key-waiting test only             | %16.2f%% |\n", keyLoop * 100);
    std::printf("| time of day, mouse, key test      | %16.2f%% |\n", playLoop * 100);
    if (limit > 0 && (keyLoop * 100 > limit || playLoop * 100 > limit)) {
        std::printf("above the limit of %.2f%%\n", limit);
        return 1;
    }
    return 0;
}
