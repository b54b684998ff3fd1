// The shared real-time code of the window and the page: clock, Delay loop,
// idle pass, holding the clock while the player is away.
#include "platform/realtime/realtime_backend.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/audio/sound_clock.h"
#include "platform/platform_core.h"

namespace {

int64_t SteadyUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Milliseconds after local midnight.
int64_t WallClockMs()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000 + ms;
}

// How often a held clock looks whether the player is back, besides when
// input wakes it.
constexpr int64_t AwayLookUs = 250000;

// The earliest of the script's next event and the next repeat of what is
// held: what ends a wait besides real input.
std::optional<int64_t> NextDueTime()
{
    const auto event = PlatformNextEventTime(), repeat = PlatformNextRepeatTime();
    if (event && repeat)
        return std::min(*event, *repeat);
    return event ? event : repeat;
}

}  // namespace

int64_t IdleWaitMs(int64_t now, int64_t clockAtStart, int64_t maxMs)
{
    int64_t wait = std::min(maxMs, 1000 - (clockAtStart + now) % 1000);
    if (const auto next = NextDueTime())
        wait = std::min(wait, *next - now);
    return std::max<int64_t>(wait, 0);
}

void RealtimeBackend::StartClock(std::optional<int64_t> clockMs)
{
    startUs_ = SteadyUs();
    clockAtStart_ = clockMs ? *clockMs : WallClockMs();
}

int64_t RealtimeBackend::NowUs() const { return heldSinceUs_.value_or(SteadyUs()) - startUs_ - heldUs_; }

void RealtimeBackend::Settle()
{
    const int64_t now = NowUs();
    PlatformApplyDue(gameMs_);
    Tick(now);
    presentOwed_ = !pacing_.Due(now);
    if (!presentOwed_)
        PresentIfChanged();
}

int64_t RealtimeBackend::UntilOwedPresent(int64_t us) const
{
    return presentOwed_ ? std::min(us, pacing_.UsUntilDue(NowUs())) : us;
}

void RealtimeBackend::Pump()
{
    LookForInput();
    HoldWhileAway();
    Settle();
}

// Nothing of the game runs while its player is away: the clock stands, the
// sound with it, and a Delay or the countdown goes on from where it was.
void RealtimeBackend::HoldWhileAway()
{
    if (!PlayerAway())
        return;
    heldSinceUs_ = SteadyUs();
    Audio().Hold(true);
    PresentIfChanged();
    while (PlayerAway() && !PlatformClosePending())
        SleepForInput(AwayLookUs);
    heldUs_ += SteadyUs() - *heldSinceUs_;
    heldSinceUs_.reset();
    Audio().Hold(false);
}

void RealtimeBackend::Wait(uint16_t ms)
{
    const int64_t now = NowUs();
    SteerSound(now);
    const int64_t end = SoundClockDelay(now, ms);
    for (;;) {
        Pump();
        const int64_t left = end - NowUs();
        if (left <= 0)
            break;
        // The last stretch is only yielded, for an exact end. A controller
        // is looked at as often as in an idle wait: a press and release
        // within one long sleep would otherwise never be seen.
        SleepForInput(left > timing_.spinBelowUs
                          ? UntilOwedPresent(std::min(left - timing_.wakeEarlyUs, IdleWaitLimitMs() * 1000))
                          : 0);
    }
    if (ms > 0)
        Advance(gameMs_ + ms);
}

void RealtimeBackend::Advance(int64_t toMs)
{
    for (auto next = NextDueTime(); next && *next <= toMs; next = NextDueTime()) {
        gameMs_ = std::max(gameMs_, *next);
        PlatformApplyDue(gameMs_);
    }
    gameMs_ = toMs;
    PlatformGivePending();
}

void RealtimeBackend::SleepUntil(int64_t untilUs)
{
    for (;;) {
        const int64_t left = untilUs - NowUs();
        if (left <= 0 || PlatformInputPending())
            return;
        SleepForInput(UntilOwedPresent(std::min(left, IdleWaitLimitMs() * 1000)));
        HoldWhileAway();
        Settle();
    }
}

// Nothing the game can see changes between input events but the time of
// day's second and the script's next event, so a busy-wait pass sleeps
// until the first of these (input wakes it at once): an idle game wakes
// about once a second instead of a thousand times. Input that came during a
// Delay is already waiting: then there is nothing to sleep for. The pass
// then lasts until where the wall clock is, within the second, and at
// least a millisecond.
void RealtimeBackend::IdlePass()
{
    PresentIfChanged();
    const int64_t from = gameMs_;
    if (!PlatformTakeInputNews()) {
        Audio().Rest();
        SleepUntil((from + IdleWaitMs(from, clockAtStart_, 1000)) * 1000);
    }
    const int64_t second = from + 1000 - (clockAtStart_ + from) % 1000;
    const int64_t to = std::clamp(NowUs() / 1000, from + 1, second);
    while (NowUs() < to * 1000)
        SleepForInput(0);
    if (to - from > 1)
        PlatformRecordPass(from, to - from);
    SoundClockPass(NowUs(), to - from);
    Advance(to);
}

// A blocking key read: the game's time jumps to the input that ends it, as
// the headless backend's jumps to the script's next event.
void RealtimeBackend::WaitForInput()
{
    PresentIfChanged();
    Audio().Rest();
    for (;;) {
        const std::optional<int64_t> next = NextDueTime();
        if (PlatformInputPending()) {
            Advance(std::max(gameMs_ + 1, NowUs() / 1000));
            return;
        }
        if (next && *next * 1000 <= NowUs()) {
            Advance(std::max(gameMs_, *next));
            return;
        }
        SleepUntil(next ? *next * 1000 : NowUs() + IdleWaitLimitMs() * 1000);
    }
}

void RealtimeBackend::ToneChanged(uint16_t hz)
{
    if (hz != 0)
        Audio().Wake();
    const int64_t now = NowUs();
    SteerSound(now);
    Audio().Post(SoundClockToneStamp(now), hz);
}

// The sound clock follows the sink's render position; until the sink
// renders, it keeps to the program's clock.
void RealtimeBackend::SteerSound(int64_t nowUs)
{
    const std::optional<int64_t> rendered = Audio().Rendered();
    const int starts = Audio().Starts();
    if (rendered && starts != soundStarts_) {
        SoundClockReset(nowUs, *rendered);
        soundStarts_ = starts;
    } else if (!soundStarted_) {
        SoundClockReset(nowUs, 0);
    } else if (rendered) {
        SoundClockSteer(nowUs, *rendered);
    }
    soundStarted_ = true;
}
