// What the window and the page share: the program's clock and the time of
// day, the Delay loop on the sound clock, the idle pass and the paced
// present. A backend supplies only its wait for input, its present and its
// audio sink. The wall clock is the backend's own (NowUs): it holds while
// the player is away, so the countdown, a Delay and the sound wait for them
// without the game knowing.
//
// The game's time (Now) is the headless backend's: a Delay advances it by
// exactly its length, a busy-wait pass by a millisecond or, after a sleep,
// to where the wall clock is (recorded as a "pass" line), and a blocking key
// read to the input that ends it. The game waits for the wall clock to catch
// up, never the other way round. Input is given to the game only when its
// time advances, and recorded with the time it was given: a headless replay
// of the recording meets each input at the same point of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/backend.h"
#include "platform/realtime/audio_sink.h"
#include "platform/video/present_pacing.h"

struct RealtimeTiming {
    int64_t maxIdleWaitMs;   // longest sleep of an idle pass
    int64_t spinBelowUs;     // a Delay's last stretch shorter than this is not slept
    int64_t wakeEarlyUs;     // a Delay's sleep ends this much before its end
};

class RealtimeBackend : public Backend {
public:
    int64_t Now() final { return gameMs_; }
    int64_t ClockAtStart() final { return clockAtStart_; }
    void Pump() final;
    void Wait(uint16_t ms) final;
    void IdlePass() final;
    void WaitForInput() final;
    void ToneChanged(uint16_t hz) final;

protected:
    explicit RealtimeBackend(const RealtimeTiming& timing) : timing_(timing) {}

    // The program's time starts now; the time of day is `clockMs` when
    // given, else the wall clock's.
    void StartClock(std::optional<int64_t> clockMs);
    // Microseconds since StartClock.
    int64_t NowUs() const;

    // Handles input that has come, without waiting.
    virtual void LookForInput() {}
    // Sleeps up to `us` or until input comes, and handles it; 0 only yields.
    virtual void SleepForInput(int64_t us) = 0;
    virtual void PresentIfChanged() = 0;
    // After each look at input (the window's controllers and title notices).
    virtual void Tick(int64_t /*nowUs*/) {}
    // The longest sleep of an idle pass or of a Delay now.
    virtual int64_t IdleWaitLimitMs() { return timing_.maxIdleWaitMs; }
    virtual AudioSink& Audio() = 0;
    // The player is away (the window minimised, the page hidden, a
    // controller gone until the next press): every wait holds the clock
    // until this is false again.
    virtual bool PlayerAway() { return false; }

private:
    // The script's due events, the backend's tick and a paced present.
    void Settle();
    void SteerSound(int64_t nowUs);
    void HoldWhileAway();
    // The game's time moves on to `toMs`: the script's events due by then,
    // then the input that came.
    void Advance(int64_t toMs);
    // Sleeps (input wakes it) until the wall clock reaches `untilUs` or
    // real input waits.
    void SleepUntil(int64_t untilUs);
    // A sleep of `us` cut short to when the present that the pacing held
    // back may be made.
    int64_t UntilOwedPresent(int64_t us) const;

    RealtimeTiming timing_;
    int64_t gameMs_ = 0;
    int64_t startUs_ = 0;
    int64_t clockAtStart_ = 0;
    int64_t heldUs_ = 0;                   // the clock held so far, in all
    std::optional<int64_t> heldSinceUs_;   // steady time the hold began
    PresentPacing pacing_;
    bool presentOwed_ = false;   // the last settle's present was held back
    bool soundStarted_ = false;
    int soundStarts_ = 0;   // the sink's starts, as last seen
};

// How long a busy-wait pass at `now` may sleep: nothing the game can see
// changes before the time of day's next second, the script's next event or
// the next repeat of a held direction. At most `maxMs`, never negative.
int64_t IdleWaitMs(int64_t now, int64_t clockAtStart, int64_t maxMs);

// Makes a backend of type T (with a bool Open()) and opens it; nothing when
// it cannot open.
template <typename T>
std::unique_ptr<Backend> OpenedBackend(const PlatformOptions& options)
{
    auto backend = std::make_unique<T>(options);
    if (!backend->Open())
        return nullptr;
    return backend;
}
