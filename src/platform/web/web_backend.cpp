// The browser backend: the page's canvas (web_video), Web Audio
// (web_audio), the keyboard, pointer and touch key pad of js/input.js and
// js/touch.js (which also offers the phone's keyboard while a name is
// wanted), on the shared real-time code. Every wait of the game returns the
// main thread to the browser (Asyncify): a Delay until its end, a busy-wait
// pass until the next input event or the next change of the second, so a
// waiting page costs next to nothing.
#include <emscripten.h>
#include <unistd.h>

#include <memory>

#include "platform/input/cp437.h"
#include "platform/platform_core.h"
#include "platform/realtime/realtime_backend.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_files.h"
#include "platform/web/web_video.h"

namespace {

// The game's files: the page's data package is unpacked here, and the
// saved files of earlier visits are put back beside it.
constexpr const char* GameFolder = "/game";
// An idle pass sleeps up to a second; browsers clamp short timers to about
// 4 ms, so the last 5 ms of a Delay yield without a timer instead.
constexpr RealtimeTiming WebTiming{1000, 5000, 2500};

// The page is hidden, or a controller went and no press came since
// (js/away.js): the game waits.
bool playerAway = false;

// clang-format off
EM_ASYNC_JS(void, web_sleep, (double ms), { await Module.talvoro.sleep(ms); });
EM_JS(void, web_mouse_wanted, (int wanted), { Module.talvoro.setMouseWanted(!!wanted); });
EM_JS(void, web_text_wanted, (int wanted), { Module.talvoro.setTextWanted(!!wanted); });
EM_JS(void, web_started, (), { Module.talvoro.started(); });
EM_JS(void, web_ended, (int code), { Module.talvoro.ended(code); });
EM_JS(void, web_level_shown, (int level), { Module.talvoro.levelShown(level); });
// clang-format on

class WebBackend : public RealtimeBackend {
public:
    explicit WebBackend(const PlatformOptions& options) : RealtimeBackend(WebTiming), options_(options) {}

    bool Open()
    {
        if (chdir(GameFolder) != 0)
            return false;
        WebFilesOpen(GameFolder);
        StartClock(options_.clockMs);
        audio_.Open(options_.mute);
        web_started();
        return true;
    }

    void MouseCaptureWanted(bool wanted) override { web_mouse_wanted(wanted); }
    void TextEntryWanted(bool wanted) override { web_text_wanted(wanted); }
    void LevelShown(int level) override { web_level_shown(level); }
    void Shutdown(int code) override
    {
        video_.PresentIfChanged();
        audio_.Close();
        web_ended(code);
    }

private:
    // Input arrives by itself: the page calls in while the game sleeps.
    void SleepForInput(int64_t us) override { web_sleep(static_cast<double>(us) / 1000); }
    void PresentIfChanged() override { video_.PresentIfChanged(); }
    AudioSink& Audio() override { return audio_; }
    bool PlayerAway() override { return playerAway; }

    PlatformOptions options_;
    WebVideo video_;
    WebAudio audio_;
};

}  // namespace

std::unique_ptr<Backend> MakeWindowBackend(const PlatformOptions& options)
{
    return OpenedBackend<WebBackend>(options);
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

EMSCRIPTEN_KEEPALIVE void web_away(int away) { playerAway = away != 0; }

// A tap on the canvas, at fractions of its width and height.
EMSCRIPTEN_KEEPALIVE void web_tap(double x, double y) { PlatformTap(x, y); }

EMSCRIPTEN_KEEPALIVE void web_mouse_move(int dx, int dy) { PlatformMouseMotion(dx, dy); }
EMSCRIPTEN_KEEPALIVE void web_mouse_button(int button, int down) { PlatformMouseButton(button, down != 0); }

}  // extern "C"
