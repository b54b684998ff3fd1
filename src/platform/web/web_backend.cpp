// The browser backend: the page's canvas (web_video), Web Audio
// (web_audio), the keyboard, pointer and touch key pad of js/input.js and
// js/touch.js (which also offers the phone's keyboard while a name is
// wanted), on the shared real-time code. Every wait of the game returns the
// main thread to the browser (Asyncify): a Delay until its end, a busy-wait
// pass until the next input event or the next change of the second, so a
// waiting page costs next to nothing.
#include <emscripten.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/input/cp437.h"
#include "platform/input/key_codes.h"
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
EM_JS(void, web_result, (const char* text), { Module.talvoro.resultToShare(UTF8ToString(text)); });
EM_JS(void, web_in_play, (int playing), { Module.talvoro.playing = !!playing; });
EM_JS(char*, web_address, (), { return allocateUTF8(location.origin + location.pathname); });
EM_JS(void, web_game_ended, (const char* version, int points, const char* name, int length), {
    if (Module.talvoro.gameEnded)
        Module.talvoro.gameEnded(UTF8ToString(version), points, Array.from(HEAPU8.subarray(name, name + length)));
});
EM_JS(int, web_boards_start, (uint32_t low, uint32_t high), {
    return Module.talvoro.boards.start(low >>> 0, high >>> 0) ? 1 : 0;
});
EM_JS(int, web_board_take, (int level, int16_t* cells), { return Module.talvoro.boards.take(level, cells); });
EM_JS(void, web_board_waiting, (int level), { Module.talvoro.boards.waiting(level); });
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
    void ResultShown(const std::string& text) override { web_result(text.c_str()); }
    void GameInPlay(bool playing) override { web_in_play(playing); }
    std::string PageAddress() override
    {
        char* address = web_address();
        std::string text = address;
        std::free(address);
        return text;
    }
    void GameEnded(const std::string& version, int points, const std::string& name) override
    {
        web_game_ended(version.c_str(), points, name.data(), static_cast<int>(name.size()));
    }
    bool StartBoards(uint64_t seed) override
    {
        return web_boards_start(static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)) != 0;
    }
    // The screen is kept drawn, and the page answers while the game sleeps;
    // the worker's message (or any input) ends a sleep. Keys typed
    // meanwhile wait in the buffer for the level.
    bool AwaitBoard(int level, int16_t board[7][7]) override
    {
        int16_t made[7][7] = {};
        int taken = 0;
        while ((taken = web_board_take(level, &made[0][0])) == 0) {
            web_board_waiting(level);
            PresentIfChanged();
            SleepForInput(1000 * 1000);
        }
        web_board_waiting(0);
        for (int col = 1; col <= 6; ++col)
            for (int row = 1; row <= 6; ++row)
                board[col][row] = made[col][row];
        return taken > 0;
    }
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

std::unique_ptr<Backend> MakeRealtimeBackend(const PlatformOptions& options)
{
    return OpenedBackend<WebBackend>(options);
}

void WindowRefusedStart(int code) { web_ended(code); }

// --- Called by the page's input handlers, also while the game sleeps ------
// The page hands over numbers and names as the browser gives them: each is
// checked here (or by the platform) before the game sees it, and refused
// with 0.

extern "C" {

// The name of a key, as the page's key events give it ("ArrowUp",
// "Enter"): the page writes it here (ASCII, ended by 0) before web_key or
// web_key_held. Numbers cross the border as they are; a name this way.
char keyName[32];

EMSCRIPTEN_KEEPALIVE char* web_key_name() { return keyName; }

// The key named in keyName: whether the game knows it.
EMSCRIPTEN_KEEPALIVE int web_key()
{
    keyName[sizeof keyName - 1] = 0;
    const auto key = KeyNamedInPage(keyName);
    if (key)
        PlatformPushKey(key->code, key->extended);
    return key.has_value();
}

// The key named in keyName, of the on-screen pad, goes down (1) or up (0):
// repeated by the platform while it is held.
EMSCRIPTEN_KEEPALIVE int web_key_held(int down)
{
    keyName[sizeof keyName - 1] = 0;
    const auto key = KeyNamedInPage(keyName);
    if (key)
        PlatformKeyHeld(*key, down != 0);
    return key.has_value();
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

// A controller's button (PadButton's number) goes down (1) or up (0).
EMSCRIPTEN_KEEPALIVE int web_pad_button(int button, int down)
{
    if (button < 0 || button > static_cast<int>(PadButton::Back))
        return 0;
    PlatformPadButton(static_cast<PadButton>(button), down != 0);
    return 1;
}

EMSCRIPTEN_KEEPALIVE void web_away(int away) { playerAway = away != 0; }

// A tap on the canvas, at fractions of its width and height: refused off
// the screen, or when not a number.
EMSCRIPTEN_KEEPALIVE int web_tap(double x, double y) { return PlatformTap(x, y); }

EMSCRIPTEN_KEEPALIVE void web_mouse_move(int dx, int dy) { PlatformMouseMotion(dx, dy); }
// A mouse button (0 left, 1 right) goes down or up; any other number is
// refused.
EMSCRIPTEN_KEEPALIVE int web_mouse_button(int button, int down) { return PlatformMouseButton(button, down != 0); }

}  // extern "C"
