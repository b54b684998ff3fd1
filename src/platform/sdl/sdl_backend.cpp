// The window's backend: an SDL2 window, keyboard and mouse, and the audio
// device, on the shared real-time code. Every wait handles window events, so
// the window stays responsive whatever the game is doing.
#include <SDL.h>

#include <memory>

#include "base/messages.h"
#include "platform/platform_core.h"
#include "platform/realtime/realtime_backend.h"
#include "platform/sdl/controllers.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_wait.h"
#include "platform/sdl/window_title.h"

namespace {

constexpr int64_t MinLookIntervalUs = 500;
constexpr int64_t QuietPumpIntervalUs = 50000;
// An idle pass sleeps up to a second: SDL's own events (an audio device
// gone) are seen this often at least, and a signal ends the sleep at once.
// A Delay's last 1.5 ms are spun.
constexpr RealtimeTiming SdlTiming{1000, 1500, 500};
// Controllers are not on the window system's connection: with one plugged
// in, SDL looks at them this often.
constexpr int64_t ControllerLookMs = 16;

class SdlBackend : public RealtimeBackend {
public:
    explicit SdlBackend(const PlatformOptions& options) : RealtimeBackend(SdlTiming), options_(options) {}

    bool Open()
    {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            return false;
        if (!video_.Open(options_.scale, options_.fullscreen))
            return false;
        controllers_.Open();
        controllers_.unplugged = [this] {
            waitingForPress_ = true;
            AwayChanged();
        };
        // The program's time starts when the window is up, so that a
        // script's times do not depend on how long the window took.
        StartClock(options_.clockMs);
        waiter_.Attach(video_.Window());
        title_.Attach(video_.Window());
        SDL_StartTextInput();
        audio_.Open(options_.mute, options_.wavFile);
        return true;
    }

    void MouseCaptureWanted(bool wanted) override
    {
        mouseWanted_ = wanted;
        SetCapture(wanted);
    }

    void SetNameShown(const std::string& name) override { title_.SetSetName(name, NowUs()); }

    void Shutdown(int) override
    {
        if (!audio_.Close())
            PlatformOutputFailed();
        controllers_.Close();
        video_.Close();
        SDL_Quit();
    }

private:
    // Even looking costs a system call: look at most every half millisecond.
    void LookForInput() override
    {
        const int64_t now = NowUs();
        if (now - lastLookUs_ >= MinLookIntervalUs) {
            lastLookUs_ = now;
            PumpIf(waiter_.Wait(0), now);
        }
        Drain();
    }

    void SleepForInput(int64_t us) override
    {
        if (us <= 0) {
            SDL_Delay(0);
            return;
        }
        const bool pending = waiter_.Wait(static_cast<int>(us / 1000));
        const int64_t now = NowUs();
        lastLookUs_ = now;
        PumpIf(pending, now);
        Drain();
    }

    void PresentIfChanged() override { video_.PresentIfChanged(); }
    void Tick(int64_t nowUs) override { title_.Tick(nowUs); }
    int64_t IdleWaitLimitMs() override { return controllers_.Any() ? ControllerLookMs : SdlTiming.maxIdleWaitMs; }
    AudioSink& Audio() override { return audio_; }
    bool PlayerAway() override { return minimised_ || waitingForPress_; }

    void AwayChanged() { title_.SetPaused(PlayerAway(), waitingForPress_, NowUs()); }

    void PressCame()
    {
        waitingForPress_ = false;
        AwayChanged();
    }

    // A controller gone pauses the game until the next press, which is not
    // the game's: a key, a mouse button or a finger ends the pause when it
    // is let go, so neither the press nor the text it types reaches the
    // game; a controller's button when it goes down (PadChanged).
    bool TakenByPause(const SDL_Event& event)
    {
        if (!waitingForPress_)
            return false;
        switch (event.type) {
        case SDL_KEYUP:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERUP:
            PressCame();
            return true;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
        case SDL_MOUSEMOTION:
            return true;
        default:
            return false;
        }
    }

    void PadChanged(PadButton button, bool down)
    {
        if (waitingForPress_ && down)
            PressCame();
        else
            PlatformPadButton(button, down);
    }

    void HandleWindowEvent(const SDL_WindowEvent& window)
    {
        switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:   // a second screen: the game goes on
            if (captured_)
                SetCapture(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            AwayChanged();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            AwayChanged();
            break;
        default:
            break;
        }
        video_.Present();
    }

    // SDL also queues events of its own (a signal, an audio device gone),
    // so it is pumped now and then even when the window system is quiet.
    void PumpIf(bool pending, int64_t now)
    {
        if (pending || controllers_.Any() || now - lastPumpUs_ >= QuietPumpIntervalUs) {
            lastPumpUs_ = now;
            SDL_PumpEvents();
        }
    }

    void Drain()
    {
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            Handle(event);
    }

    void SetCapture(bool on)
    {
        captured_ = on;
        SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
        title_.SetMouseCaptured(on, NowUs());
    }

    void Handle(const SDL_Event& event)
    {
        if (TakenByPause(event) || controllers_.Handle(event))
            return;
        switch (event.type) {
        case SDL_QUIT:
            PlatformClose();
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key.keysym);
            break;
        case SDL_TEXTINPUT:
            if (!(SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)))
                for (uint8_t code : Cp437FromUtf8(event.text.text))
                    PlatformPushKey(code, false);
            break;
        case SDL_FINGERDOWN: {
            double x = 0, y = 0;
            if (video_.ScreenPoint(event.tfinger.x, event.tfinger.y, x, y))
                PlatformTap(x, y);
            break;
        }
        case SDL_MOUSEMOTION:
            if (captured_ && event.motion.which != SDL_TOUCH_MOUSEID)
                PlatformMouseMotion(event.motion.xrel, event.motion.yrel);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleButton(event.button);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        default:
            break;
        }
    }

    void HandleKey(const SDL_Keysym& key)
    {
        const bool alt = key.mod & KMOD_ALT;
        const bool ctrl = key.mod & KMOD_CTRL;
        if (alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) {
            video_.ToggleFullscreen();
            return;
        }
        if (ctrl && key.sym == SDLK_F5) {
            const std::string name = PlatformScreenshot();
            title_.ShowNotice(name.empty() ? Say(Msg::TitleNotSaved) : Say(Msg::TitleSaved, name), NowUs());
            return;
        }
        if (ctrl && key.sym == SDLK_F10) {
            SetCapture(false);
            return;
        }
        KeyCode code;
        if (TranslateKeyDown(key.sym, key.mod, code))
            PlatformPushKey(code.code, code.extended);
    }

    void HandleButton(const SDL_MouseButtonEvent& button)
    {
        if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_RIGHT)
            return;
        if (button.which == SDL_TOUCH_MOUSEID)
            return;   // a finger: taken as a tap
        const bool down = button.type == SDL_MOUSEBUTTONDOWN;
        if (mouseWanted_ && !captured_) {
            // The click that takes the pointer back is not a game click.
            if (down)
                SetCapture(true);
            return;
        }
        PlatformMouseButton(button.button == SDL_BUTTON_LEFT ? 0 : 1, down);
    }

    PlatformOptions options_;
    SdlVideo video_;
    SdlAudio audio_;
    int64_t lastPumpUs_ = 0;
    int64_t lastLookUs_ = 0;
    EventWaiter waiter_;
    WindowTitle title_;
    Controllers controllers_{[this](PadButton button, bool down) { PadChanged(button, down); }};
    bool mouseWanted_ = false;
    bool captured_ = false;
    bool minimised_ = false;
    bool waitingForPress_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeRealtimeBackend(const PlatformOptions& options)
{
    return OpenedBackend<SdlBackend>(options);
}

void WindowRefusedStart(int) {}
