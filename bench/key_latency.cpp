// Time from a key event to the changed frame on screen: the whole game
// runs on the SDL backend (dialog answered and a game started by a
// script); another thread types arrow keys through the X server (XTest),
// as a keyboard would, and waits for the next present. Prints the median
// and 99th percentile in ms.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform_core.h"
#include "platform/sdl_video.h"
#include "shell/run_error.h"
#include "shell/startup.h"
#include "xtest_keys.h"

namespace {

// Right and left in turn, so the cursor frame moves every time.
void Measure(int keys)
{
    std::this_thread::sleep_for(std::chrono::seconds(4));
    const double tick = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    if (!XTestOpen())
        std::_Exit(2);
    std::vector<double> ms;
    for (int i = 0; i < keys; ++i) {
        const bool right = i % 2 == 0;
        const uint64_t seen = LastPresent().count;
        const uint64_t start = SDL_GetPerformanceCounter();
        XTestTypeArrow(right);
        while (LastPresent().count == seen && SDL_GetPerformanceCounter() - start < SDL_GetPerformanceFrequency())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        ms.push_back(static_cast<double>(LastPresent().counter - start) * tick);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1))]; };
    std::printf("%.2f %.2f\n", at(0.5), at(0.99));
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    const int keys = argc > 1 ? std::atoi(argv[1]) : 200;
    std::ofstream("latency-input.txt") << "300 key 2\n500 key 2\n1500 key x\n3600000 key esc\n";
    PlatformOptions options;
    options.inputScript = "latency-input.txt";
    options.scale = 1;
    options.mute = true;
    if (const char* trace = std::getenv("TALVORO_LATENCY_TRACE"))
        options.traceFile = trace;
    std::string error;
    if (!PlatformStart(options, error)) {
        std::fprintf(stderr, "key_latency: %s\n", error.c_str());
        return 2;
    }
    std::thread measure(Measure, keys);
    try {
        RunProgram();
    } catch (const ProgramExit& exit) {
        std::fprintf(stderr, "key_latency: the game ended (%d)\n", exit.code);
    }
    measure.join();
    return 1;
}
