// The headless backend: no window, no audio device, a virtual clock. Time
// moves only when the game waits: a Delay advances it by exactly its length,
// a blocking key read jumps to the next scripted event, and each pass of a
// busy-wait loop costs one millisecond (a recording's "pass" line makes one
// last longer, to the next second of the time of day at most).
#include <algorithm>
#include <memory>
#include <optional>

#include "base/messages.h"
#include "base/run_error.h"
#include "platform/audio/speaker_recording.h"
#include "platform/backend.h"
#include "platform/platform_core.h"

namespace {

constexpr int64_t DefaultClockMs = 12 * 3600 * 1000;  // 12:00:00
constexpr int64_t MaxMusicWithoutInputMs = 60000;

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(const PlatformOptions& options)
        : clockAtStart_(options.clockMs.value_or(DefaultClockMs))
    {
        if (!options.wavFile.empty())
            recording_ = std::make_unique<SpeakerRecording>(options.wavFile, options.mute);
    }

    int64_t Now() override { return now_; }
    int64_t ClockAtStart() override { return clockAtStart_; }
    void Pump() override { PlatformApplyDue(now_); }
    void Wait(uint16_t ms) override { AdvanceTo(now_ + ms); }

    void IdlePass() override
    {
        if (!PlatformPassesLeft(now_))
            RequireMoreInput();
        const int64_t second = now_ + 1000 - (clockAtStart_ + now_) % 1000;
        AdvanceTo(std::min(now_ + PlatformTakePass(now_).value_or(1), second));
    }

    void WaitForInput() override
    {
        RequireMoreInput();
        AdvanceTo(std::max(now_, *PlatformNextEventTime()));
    }

    // Music that stops at a key plays on for ever once the script is over:
    // a minute of it without input counts as waiting for input.
    void NoKeyWaiting() override
    {
        if (PlatformNextEventTime()) {
            scriptEndSeen_.reset();
            return;
        }
        if (!scriptEndSeen_)
            scriptEndSeen_ = now_;
        else if (now_ - *scriptEndSeen_ > MaxMusicWithoutInputMs)
            RequireMoreInput();
    }

    void ToneChanged(uint16_t hz) override
    {
        if (recording_)
            recording_->Tone(now_, hz);
    }

    void MouseCaptureWanted(bool) override {}

    void Shutdown(int) override
    {
        if (recording_ && !recording_->Finish(now_))
            PlatformOutputFailed();
    }

private:
    // Events fall due one by one at their own times, so that a snapshot
    // taken inside a long wait shows the screen of that moment.
    void AdvanceTo(int64_t target)
    {
        for (auto next = PlatformNextEventTime(); next && *next <= target; next = PlatformNextEventTime()) {
            now_ = std::max(now_, *next);
            PlatformApplyDue(now_);
        }
        now_ = target;
    }

    static void RequireMoreInput()
    {
        if (!PlatformNextEventTime())
            throw ProgramExit{3, Say(Msg::ScriptEnded), false};
    }

    int64_t now_ = 0;
    int64_t clockAtStart_;
    std::optional<int64_t> scriptEndSeen_;
    std::unique_ptr<SpeakerRecording> recording_;   // --wav
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(const PlatformOptions& options)
{
    return std::make_unique<HeadlessBackend>(options);
}
