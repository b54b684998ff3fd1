// A change drawn while the pacing of presents holds one back is shown a
// moment later, not only when the Delay that follows ends: a wait sleeps
// no longer than until the present may be made.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/realtime/realtime_backend.h"
#include "test_platform.h"

namespace {

class SilentSink : public AudioSink {
public:
    std::optional<int64_t> Rendered() override { return std::nullopt; }
    int Starts() override { return 0; }
    void Post(int64_t, uint16_t) override {}
};

// Sleeps as asked and notes, in order, each sleep and each present.
class NotingBackend : public RealtimeBackend {
public:
    NotingBackend() : RealtimeBackend({1000, 1500, 500}) { StartClock(0); }

    std::vector<std::string> events;

    void SleepForInput(int64_t us) override
    {
        events.push_back("sleep " + std::to_string(us));
        std::this_thread::sleep_for(std::chrono::microseconds(us));
    }
    void PresentIfChanged() override { events.push_back("present"); }
    AudioSink& Audio() override { return sink_; }
    void MouseCaptureWanted(bool) override {}
    void Shutdown(int) override {}

private:
    SilentSink sink_;
};

// No sleep longer than the pacing's 4 ms comes before the first present.
void ExpectPresentBeforeALongSleep(const std::vector<std::string>& events)
{
    for (const std::string& event : events) {
        if (event == "present")
            return;
        EXPECT_LE(std::stoll(event.substr(6)), 4000) << "slept before the held-back present";
    }
    ADD_FAILURE() << "never presented";
}

TEST(PresentOwed, ADelayRightAfterAPresentShowsTheChangeWithinThePacing)
{
    HeadlessPlatform platform;   // the script and the clock the waits read
    NotingBackend backend;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    backend.Pump();   // a present now: the next one is held back 4 ms
    ASSERT_EQ(backend.events, std::vector<std::string>{"present"});
    backend.events.clear();
    backend.Wait(300);
    ExpectPresentBeforeALongSleep(backend.events);
}

}  // namespace
