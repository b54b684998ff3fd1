// The browser backend: the page's canvas (web_video), Web Audio
// (web_audio), the keyboard, pointer and touch key pad of js/input.js and
// js/touch.js (which also offers the phone's keyboard while a name is
// wanted), and the time from performance.now(). Every wait of the game
// returns the main thread to the browser (Asyncify): a Delay until its end,
// a busy-wait pass until the next input event or the next change of the
// second, so a waiting page costs next to nothing.
#include <emscripten.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/platform_core.h"
#include "platform/video/present_pacing.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_files.h"
#include "platform/web/web_video.h"

namespace {

// The game's files: the page's data package is unpacked here, and the
// saved files of earlier visits are put back beside it.
constexpr const char* GameFolder = "/game";
constexpr int64_t MaxIdleWaitMs = 1000;
// Browsers clamp short timers to about 4 ms: the last stretch of a Delay
// yields without a timer instead.
constexpr int64_t ShortestTimerUs = 5000;

// clang-format off
EM_JS(double, web_clock_ms, (), {
    const d = new Date();
    return ((d.getHours() * 60 + d.getMinutes()) * 60 + d.getSeconds()) * 1000 + d.getMilliseconds();
});
EM_ASYNC_JS(void, web_sleep, (double ms), { await Module.talvoro.sleep(ms); });
EM_JS(void, web_mouse_wanted, (int wanted), { Module.talvoro.setMouseWanted(!!wanted); });
EM_JS(void, web_text_wanted, (int wanted), { Module.talvoro.setTextWanted(!!wanted); });
EM_JS(void, web_started, (), { Module.talvoro.started(); });
EM_JS(void, web_ended, (int code), { Module.talvoro.ended(code); });
// clang-format on

class WebBackend : public Backend {
public:
    explicit WebBackend(const PlatformOptions& options) : options_(options) {}

    bool Open()
    {
        if (chdir(GameFolder) != 0)
            return false;
        WebFilesOpen(GameFolder);
        start_ = emscripten_get_now();
        clockAtStart_ = options_.clockMs ? *options_.clockMs : static_cast<int64_t>(web_clock_ms());
        audio_.Open(options_.mute);
        web_started();
        return true;
    }

    int64_t Now() override { return NowUs() / 1000; }
    int64_t ClockAtStart() override { return clockAtStart_; }

    // Input arrives by itself (the page calls in while the game sleeps);
    // only the script and the screen need looking after.
    void Pump() override
    {
        PlatformApplyDue(Now());
        MaybePresent();
    }

    void Wait(uint16_t ms) override
    {
        const int64_t end = audio_.DelayEnd(NowUs(), ms);
        for (;;) {
            Pump();
            const int64_t left = end - NowUs();
            if (left <= 0)
                return;
            web_sleep(left > ShortestTimerUs ? static_cast<double>(left - ShortestTimerUs / 2) / 1000 : 0);
        }
    }

    // Nothing the game can see changes between input events but the time
    // of day's second and the script's next event: sleep until the first.
    void IdlePass() override
    {
        video_.PresentIfChanged();
        web_sleep(static_cast<double>(PlatformIdleWaitMs(Now(), clockAtStart_, MaxIdleWaitMs)));
        PlatformApplyDue(Now());
    }

    void WaitForInput() override { IdlePass(); }
    void ToneChanged(uint16_t hz) override { audio_.Tone(NowUs(), hz); }
    void MouseCaptureWanted(bool wanted) override { web_mouse_wanted(wanted); }
    void TextEntryWanted(bool wanted) override { web_text_wanted(wanted); }
    void Shutdown(int code) override
    {
        video_.PresentIfChanged();
        audio_.Close();
        web_ended(code);
    }

private:
    int64_t NowUs() const { return static_cast<int64_t>((emscripten_get_now() - start_) * 1000); }

    void MaybePresent()
    {
        if (pacing_.Due(NowUs()))
            video_.PresentIfChanged();
    }

    PlatformOptions options_;
    WebVideo video_;
    WebAudio audio_;
    double start_ = 0;
    int64_t clockAtStart_ = 0;
    PresentPacing pacing_;
};

}  // namespace

std::unique_ptr<Backend> MakeWindowBackend(const PlatformOptions& options)
{
    auto backend = std::make_unique<WebBackend>(options);
    if (!backend->Open())
        return nullptr;
    return backend;
}

// --- Called by the page's input handlers, also while the game sleeps ------

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_key(int code, int extended)
{
    PlatformPushKey(static_cast<uint8_t>(code), extended != 0);
}

// A typed character; characters the keyboard service has no code for are
// dropped. Returns whether it had one.
EMSCRIPTEN_KEEPALIVE int web_text(uint32_t codepoint)
{
    const uint8_t code = Cp437FromUnicode(codepoint);
    if (code != 0)
        PlatformPushKey(code, false);
    return code != 0;
}

// A controller's button (PadButton's number), or a held direction's repeat.
EMSCRIPTEN_KEEPALIVE void web_pad(int button)
{
    if (button >= 0 && button <= static_cast<int>(PadButton::RightShoulder))
        PlatformPadPress(static_cast<PadButton>(button));
}

// A tap on the canvas, at fractions of its width and height.
EMSCRIPTEN_KEEPALIVE void web_tap(double x, double y) { PlatformTap(x, y); }

EMSCRIPTEN_KEEPALIVE void web_mouse_move(int dx, int dy) { PlatformMouseMotion(dx, dy); }
EMSCRIPTEN_KEEPALIVE void web_mouse_button(int button, int down) { PlatformMouseButton(button, down != 0); }

}  // extern "C"
