// Time from a key event to the changed frame on screen: the whole game
// runs on the SDL backend (dialog answered, a game started and the cursor
// put on a ball with two targets by a script); another thread types keys
// through the X server (XTest), as a keyboard would, and waits for the
// next present. First spaces, which step the highlight between the two
// targets without a sound; then arrows, whose frame moves only after the
// game's 30 ms key click. Prints the median and 99th percentile in ms of
// each.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/run_error.h"
#include "platform/platform_core.h"
#include "platform/sdl/sdl_video.h"
#include "shell/startup.h"
#include "xtest_keys.h"

namespace {

// Median and 99th percentile, in ms, of typing `count` keys (from `keys`
// in turn).
void Measure(int count, std::vector<BenchKey> keys)
{
    const double tick = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        const uint64_t seen = LastPresent().count;
        const uint64_t start = SDL_GetPerformanceCounter();
        XTestType(keys[static_cast<size_t>(i) % keys.size()]);
        while (LastPresent().count == seen && SDL_GetPerformanceCounter() - start < SDL_GetPerformanceFrequency())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        ms.push_back(static_cast<double>(LastPresent().counter - start) * tick);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1))]; };
    std::printf("%.2f %.2f ", at(0.5), at(0.99));
}

void MeasureBoth(int count)
{
    std::this_thread::sleep_for(std::chrono::seconds(4));
    if (!XTestOpen())
        std::_Exit(2);
    Measure(count, {BenchKey::Space});
    // Right to a block and left back onto the ball: the frame moves every time.
    Measure(count, {BenchKey::Right, BenchKey::Left});
    std::printf("\n");
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 200;
    // Level 1: the ball two rows down from the cursor's start can jump right
    // or down.
    std::ofstream("latency-input.txt") << "300 key 2\n500 key 2\n1500 key x\n2500 key down\n2700 key down\n"
                                          "3600000 key esc\n";
    PlatformOptions options;
    options.inputScript = "latency-input.txt";
    options.scale = 1;
    options.mute = true;
    if (const char* trace = std::getenv("TALVORO_LATENCY_TRACE"))
        options.traceFile = trace;
    std::string error;
    if (!PlatformStart(options, MakeRealtimeBackend, error)) {
        std::fprintf(stderr, "key_latency: %s\n", error.c_str());
        return 2;
    }
    std::thread measure(MeasureBoth, count);
    try {
        RunProgram();
    } catch (const ProgramExit& exit) {
        std::fprintf(stderr, "key_latency: the game ended (%d)\n", exit.code);
    }
    measure.join();
    return 1;
}
