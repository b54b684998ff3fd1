// The services of platform.h on top of a backend: the keyboard buffer, the
// mouse driver's state, the input script, the trace and the recorder.
#include "platform/platform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <utility>
#include <variant>

#include "base/line_file.h"
#include "base/messages.h"
#include "base/output_path.h"
#include "base/run_error.h"
#include "platform/input/board_touch.h"
#include "platform/input/pad_keys.h"
#include "platform/platform_core.h"
#include "platform/script/script.h"
#include "platform/script/trace.h"
#include "platform/video/display.h"
#include "platform/video/png_file.h"
#include "platform/video/scaler.h"

namespace {

// The game's keyboard buffer holds 16 keystrokes; more are dropped.
constexpr size_t KeyBufferSize = 16;
// Polls in a row, with no sound, wait or key read between them, after which
// a key-waiting test counts as a pass of a busy-wait loop. The sounds make
// at most five tests in a row.
constexpr int BusyLoopPolls = 8;

// An extended keystroke takes one place in the buffer, though ReadKey hands it out in two calls.
struct Keystroke {
    uint8_t code;
    bool extended;
};

// Input from the window or the page, kept until the game's time next
// advances: then it is given to the game and recorded with that time, so
// that a replay gives it at the same point of the game.
struct PendingInput {
    // The kind, the code and the extended flag must stay the first three fields in this order:
    // PlatformPushKey and PlatformKeyHeld fill them by position.
    enum class Kind { Key, KeyHeld, Tap, Pad, MouseMove, MouseButton, Close } kind;
    uint8_t code = 0;
    bool extended = false;   // a key's
    bool down = false;       // a held key's, a pad button's, a mouse button's: pressed
    double x = 0, y = 0;     // a tap's
    int dx = 0, dy = 0;      // a mouse move's; a button's number in dx
    PadButton pad = PadButton::A;
};

// Position and buttons follow the input even before the game resets the driver, but until `inUse`
// is set no change is recorded or counts as news.
struct MouseDriver {
    bool inUse = false;
    int x = 320;
    int y = 100;
    uint16_t buttons = 0;
};

// Everything the services share. PlatformStart replaces it whole, so nothing of an earlier run is
// left; the backend exists only between a successful start and PlatformStop.
struct Core {
    PlatformOptions options;
    std::unique_ptr<Backend> backend;
    Script script;
    // Both indexes only move forward, so a script event or pass is used at most once.
    size_t nextEvent = 0;
    size_t nextPass = 0;
    std::deque<PendingInput> pending;
    std::deque<Keystroke> keys;
    // Set between the two reads of an extended key: its 0 has been given and `secondCode` is still
    // owed.
    bool secondCodePending = false;
    uint8_t secondCode = 0;
    MouseDriver mouse;
    bool mouseNews = false;   // a mouse change the game has not had a look at
    bool textEntry = false;
    void (*keepTextSoFar)() = nullptr;
    // Counts codes, not keys, so an extended key adds two. Ending a text entry does not set it
    // back.
    int keysReadInTextEntry = 0;
    BoardWalk boardWalk;
    bool anyKeyWanted = false;
    PadKeys padKeys;
    HeldRepeat held;
    int pollStreak = 0;
    bool timeReadInStreak = false;
    LineFile record;
    bool outputFailed = false;   // a snapshot, the trace, the recording or --wav
};

Core core;

// Needs a running backend; services that may be called without one test for it first.
int64_t Now() { return core.backend->Now(); }

// A sound, a wait or a key read shows that the game is not spinning, so the count towards a busy
// loop starts again.
void Activity()
{
    core.pollStreak = 0;
    core.timeReadInStreak = false;
}

void Record(const std::string& what)
{
    if (core.record.IsOpen())
        core.record.Line(std::to_string(Now()) + " " + what);
}


void PushKeystroke(uint8_t code, bool extended)
{
    // A keystroke that finds the buffer full is lost without a word. GiveKey has recorded it by
    // then, so a replay offers it again and meets the same limit.
    if (core.keys.size() < KeyBufferSize)
        core.keys.push_back({code, extended});
}

int MouseMaxY() { return TheDisplay().mode == ScreenMode::Ega ? 349 : 199; }

// Writes `image` to `path`, creating its folder when missing; false after
// saying on stderr why it could not.
bool WriteImageFile(const std::filesystem::path& path, const RgbImage& image)
{
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string why;
    // The picture is tried only when the folder is there; otherwise the reason comes from the
    // folder's error code.
    if (!ec && WritePng(path.string(), image, &why))
        return true;
    if (ec)
        why = SystemReason(ec.value());
    std::fprintf(stderr, "talvoro: %s\n", Say(Msg::CannotWrite, path.string(), why).c_str());
    return false;
}

// Script snapshots keep the native framebuffer, pixel for pixel.
void WriteSnapshot(const std::string& name)
{
    // A failed snapshot does not stop the game; it is remembered and makes PlatformStop return
    // false.
    RgbImage image;
    RenderShown(TheDisplay(), image);
    if (!WriteImageFile(std::filesystem::path(core.options.snapshotDir) / (name + ".png"), image))
        core.outputFailed = true;
}

void GiveKey(uint8_t code, bool extended)
{
    // Taps and pad buttons come through here as the keys they made, so the recording holds those
    // keys and a replay needs no board position or pad state to repeat them.
    Record("key " + FormatKey(code, extended));
    PushKeystroke(code, extended);
}

// A tap where the game waits for any key is that key (a space); on the
// board it walks there in keys.
void GiveTap(double x, double y)
{
    // The wish for any key is used up by one tap, so a quick second tap is not another space but
    // goes to the board.
    if (core.anyKeyWanted) {
        core.anyKeyWanted = false;
        GiveKey(' ', false);
        return;
    }
    if (const auto key = core.boardWalk.Tap(x, y, Now()))
        GiveKey(key->code, key->extended);
}

// A controller's button pressed (a script's pad line), or a held
// direction's repeat.
void GivePad(PadButton button)
{
    // One press can make several keys: changing a letter in a name gives Backspace and then the
    // new letter.
    for (const KeyCode& key : core.padKeys.Press(button, core.textEntry))
        GiveKey(key.code, key.extended);
}

// A controller's button down or up: a direction repeats while it is held.
void GivePadButton(PadButton button, bool down)
{
    if (!down) {
        core.held.Up(button);
        return;
    }
    // Only the repeats are set up here; the first press is given below at once, like that of any
    // other button.
    if (IsDirection(button))
        core.held.Down(button, Now());
    GivePad(button);
}

// A key of the page's on-screen pad down or up: repeated while it is held.
void GiveKeyHeld(KeyCode key, bool down)
{
    if (!down) {
        core.held.Up(key);
        return;
    }
    core.held.Down(key, Now());
    GiveKey(key.code, key.extended);
}

void GiveMouseMotion(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    // The distance is recorded as it came, before the edges cut it, so a replay goes through the
    // same clamping from the same numbers.
    if (core.record.IsOpen() && core.mouse.inUse)
        Record("mouse move " + std::to_string(dx) + " " + std::to_string(dy));
    core.mouse.x = std::clamp(core.mouse.x + dx, 0, 639);
    core.mouse.y = std::clamp(core.mouse.y + dy, 0, MouseMaxY());
    // News stays set until PlatformTakeInputNews collects it, so a later move that changes nothing
    // cannot hide an earlier one.
    core.mouseNews = core.mouseNews || core.mouse.inUse;
}

void GiveMouseButton(int button, bool down)
{
    // Button 0 is bit 0 and button 1 is bit 1. The number must be small and not negative for the
    // shift; PlatformMouseButton checks it for input from outside.
    const uint16_t bit = static_cast<uint16_t>(1u << button);
    const uint16_t before = core.mouse.buttons;
    core.mouse.buttons = static_cast<uint16_t>(down ? before | bit : before & ~bit);
    // A second press of a button already down changes no bit, so it is neither news nor recorded.
    core.mouseNews = core.mouseNews || (core.mouse.inUse && before != core.mouse.buttons);
    if (core.record.IsOpen() && core.mouse.inUse && before != core.mouse.buttons)
        Record(std::string("mouse ") + (down ? "press " : "release ") + (button == 0 ? "left" : "right"));
}

[[noreturn]] void GiveClose()
{
    Record("close");
    // Leaves by exception through whatever call of the game gave the input. The close has been
    // taken off its queue or script by then, so it is not met twice.
    throw ProgramExit{0, "", false};
}

void GivePending(const PendingInput& input)
{
    switch (input.kind) {
    case PendingInput::Kind::Key:
        GiveKey(input.code, input.extended);
        break;
    case PendingInput::Kind::Tap:
        GiveTap(input.x, input.y);
        break;
    case PendingInput::Kind::Pad:
        GivePadButton(input.pad, input.down);
        break;
    case PendingInput::Kind::KeyHeld:
        GiveKeyHeld(KeyCode{input.code, input.extended}, input.down);
        break;
    case PendingInput::Kind::MouseMove:
        GiveMouseMotion(input.dx, input.dy);
        break;
    case PendingInput::Kind::MouseButton:
        GiveMouseButton(input.dx, input.down);
        break;
    case PendingInput::Kind::Close:
        GiveClose();
    }
}

void Queue(const PendingInput& input) { core.pending.push_back(input); }

void ApplyEvent(const ScriptEvent& event)
{
    switch (event.kind) {
    case ScriptEventKind::Key:
        PushKeystroke(event.code, event.extended);
        break;
    case ScriptEventKind::MouseMove:
        GiveMouseMotion(event.dx, event.dy);
        break;
    case ScriptEventKind::MousePress:
    case ScriptEventKind::MouseRelease:
        GiveMouseButton(event.button, event.kind == ScriptEventKind::MousePress);
        break;
    case ScriptEventKind::Tap:
        // A script gives a tap in thousandths of the screen, so 500 is the middle, 0.5.
        GiveTap(event.dx / 1000.0, event.dy / 1000.0);
        break;
    case ScriptEventKind::Pad:
        // A script's pad line is one whole press: it bypasses the hold, so no release has to
        // follow and nothing repeats.
        GivePad(event.pad);
        break;
    case ScriptEventKind::Snap:
        WriteSnapshot(event.name);
        break;
    case ScriptEventKind::Close:
        GiveClose();
    }
}

// Files written as the program runs: made (or refused) before it starts.
bool OpenOutputs(const PlatformOptions& options, std::string& error)
{
    std::string why;
    // In real time the trace is written out line by line: whoever watches
    // it (a test typing into the window) sees each event when it happens.
    if (!options.traceFile.empty() && !TraceOpen(options.traceFile, why, !options.headless)) {
        error = Say(Msg::CannotWriteTrace, options.traceFile, why);
        return false;
    }
    if (!options.recordFile.empty() && !core.record.Open(options.recordFile, why, true)) {
        error = Say(Msg::CannotWrite, options.recordFile, why);
        return false;
    }
    // The sound file is only checked here, not opened, so a bad name stops the start and not the
    // end of the run.
    if (!options.wavFile.empty() && !OutputPathUsable(options.wavFile, why)) {
        error = Say(Msg::CannotWrite, options.wavFile, why);
        return false;
    }
    return true;
}

// Reports a line file that lost lines (`line` names it); false then.
bool Closed(bool closed, Msg line, const std::string& file, const std::string& why)
{
    if (!closed)
        std::fprintf(stderr, "talvoro: %s\n", Say(line, file, why).c_str());
    return closed;
}

}  // namespace

// --- Start and stop -----------------------------------------------------

bool PlatformStart(const PlatformOptions& options, BackendMaker makeBackend, std::string& error)
{
    // Clearing first means that a start which fails below leaves no backend, and PlatformStop then
    // has nothing to shut down.
    core = Core{};
    core.options = options;
    if (!options.inputScript.empty() && !LoadScriptFile(options.inputScript, core.script, error))
        return false;
    if (options.headless && options.inputScript.empty()) {
        error = Say(Msg::HeadlessNeedsInput);
        return false;
    }
    // A clock given in the options wins over the script's. It must be settled before the backend
    // is made, which takes these options.
    if (!core.options.clockMs)
        core.options.clockMs = core.script.clockMs;
    if (!OpenOutputs(options, error))
        return false;
    DisplaySetText();
    core.backend = makeBackend(core.options);
    if (!core.backend) {
        error = Say(Msg::CannotOpenWindow);
        return false;
    }
    return true;
}

void PlatformRecordHeader(const std::string& version, const std::string& set)
{
    if (!core.record.IsOpen())
        return;
    // These lines carry no time in front, unlike the events that follow them.
    core.record.Line("version " + version);
    core.record.Line("set " + set);
    core.record.Line("clock " + FormatClock(core.backend->ClockAtStart()));
}

const Script& PlatformScript() { return core.script; }

bool PlatformStop(int exitCode)
{
    // Also the way out of a second call: the backend is gone after the first, and only the result
    // is given again.
    if (!core.backend)
        return !core.outputFailed;
    // The exit line needs the backend's clock, so it is written before the shutdown, and the trace
    // and the recording are closed after it so that they can still take lines meanwhile.
    TraceLine(Now(), "exit " + std::to_string(exitCode));
    core.backend->Shutdown(exitCode);
    core.backend.reset();
    std::string why;
    // `why` goes to Closed by reference, so the reason TraceClose puts there is seen whatever
    // order the arguments are worked out in.
    if (!Closed(TraceClose(why), Msg::CannotWriteTrace, core.options.traceFile, why))
        core.outputFailed = true;
    if (!Closed(core.record.Close(why), Msg::CannotWrite, core.options.recordFile, why))
        core.outputFailed = true;
    return !core.outputFailed;
}

void PlatformOutputFailed() { core.outputFailed = true; }

// --- Backend side ---------------------------------------------------------

void PlatformApplyDue(int64_t now)
{
    // Events due at the same time are given in script order. The index moves on before the event
    // is applied, so a close that throws leaves it already past that event.
    while (core.nextEvent < core.script.events.size() && core.script.events[core.nextEvent].time <= now)
        ApplyEvent(core.script.events[core.nextEvent++]);
    // At most one repeat is given per call, however late the call comes.
    if (const auto held = core.held.Due(now)) {
        if (const auto* button = std::get_if<PadButton>(&*held))
            GivePad(*button);
        else
            GiveKey(std::get<KeyCode>(*held).code, std::get<KeyCode>(*held).extended);
    }
}

std::optional<int64_t> PlatformNextEventTime()
{
    if (core.nextEvent < core.script.events.size())
        return core.script.events[core.nextEvent].time;
    return std::nullopt;
}

std::optional<int64_t> PlatformNextRepeatTime() { return core.held.NextTime(); }

std::optional<int64_t> PlatformTakePass(int64_t now)
{
    auto& passes = core.script.passes;
    // A pass counts only at its exact time. With passes at 100 and 250, a call at 200 drops the
    // first and returns none; a call at 250 then takes the second.
    while (core.nextPass < passes.size() && passes[core.nextPass].time < now)
        ++core.nextPass;   // a pass the game did not make here: dropped
    if (core.nextPass < passes.size() && passes[core.nextPass].time == now)
        return passes[core.nextPass++].ms;
    return std::nullopt;
}

bool PlatformPassesLeft(int64_t now)
{
    const auto& passes = core.script.passes;
    // Looking at the last pass alone is enough because passes stand in order of time.
    return !passes.empty() && passes.back().time >= now;
}

void PlatformRecordPass(int64_t now, int64_t ms)
{
    if (core.record.IsOpen())
        core.record.Line(std::to_string(now) + " pass " + std::to_string(ms));
}

bool PlatformTakeInputNews()
{
    // The mouse flag is taken and cleared before the other tests, so it goes out even when a
    // waiting key would settle the answer. Keys stay news until they are read.
    const bool mouse = std::exchange(core.mouseNews, false);
    return mouse || core.secondCodePending || !core.keys.empty() || !core.pending.empty();
}

bool PlatformInputPending() { return !core.pending.empty(); }

bool PlatformClosePending()
{
    // The whole queue is searched, since a close may stand behind keys or moves not yet given;
    // nothing is removed.
    return std::any_of(core.pending.begin(), core.pending.end(),
                       [](const PendingInput& input) { return input.kind == PendingInput::Kind::Close; });
}

void PlatformGivePending()
{
    // Moves come many to an event: those in a row are one move.
    while (!core.pending.empty()) {
        // The input is copied and taken off first, because giving it may throw and must not leave
        // it in the queue.
        PendingInput input = core.pending.front();
        core.pending.pop_front();
        // Moves of 3, 4 and -2 become one move of 5. Any other input between them ends the run, so
        // a click still happens where the pointer was at that moment.
        while (input.kind == PendingInput::Kind::MouseMove && !core.pending.empty() &&
               core.pending.front().kind == PendingInput::Kind::MouseMove) {
            input.dx += core.pending.front().dx;
            input.dy += core.pending.front().dy;
            core.pending.pop_front();
        }
        GivePending(input);
    }
}

void PlatformPushKey(uint8_t code, bool extended)
{
    Queue({PendingInput::Kind::Key, code, extended});
}

bool PlatformTap(double x, double y)
{
    // The range is 0 up to but not including 1, as 1 would be just past the last pixel. Values
    // that are not finite numbers are refused too.
    const auto onScreen = [](double f) { return std::isfinite(f) && f >= 0 && f < 1; };
    if (!onScreen(x) || !onScreen(y))
        return false;
    PendingInput input{PendingInput::Kind::Tap};
    input.x = x;
    input.y = y;
    Queue(input);
    return true;
}

void PlatformPadButton(PadButton button, bool down)
{
    PendingInput input{PendingInput::Kind::Pad};
    input.pad = button;
    input.down = down;
    Queue(input);
}

void PlatformKeyHeld(KeyCode key, bool down)
{
    PendingInput input{PendingInput::Kind::KeyHeld, key.code, key.extended};
    input.down = down;
    Queue(input);
}

void PlatformMouseMotion(int dx, int dy)
{
    PendingInput input{PendingInput::Kind::MouseMove};
    input.dx = dx;
    input.dy = dy;
    Queue(input);
}

bool PlatformMouseButton(int button, bool down)
{
    // Refused before it is queued, because the number later becomes a bit shift.
    if (button < 0 || button >= MouseButtons)
        return false;
    PendingInput input{PendingInput::Kind::MouseButton};
    input.dx = button;
    input.down = down;
    Queue(input);
    return true;
}

// Only queued: input that came before the close is still given first, and the exit is thrown when
// PlatformGivePending reaches it.
void PlatformClose() { Queue({PendingInput::Kind::Close}); }

std::string PlatformScreenshot()
{
    // Takes the first number without a file, from 0001 to 9999, so a gap left by a deleted picture
    // is filled and no existing one is overwritten.
    for (int n = 1; n < 10000; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "screenshots/talvoro%04d.png", n);
        std::error_code ec;
        if (std::filesystem::exists(name, ec))
            continue;
        RgbImage screen;
        RenderShown(TheDisplay(), screen);
        // The picture has the same size in every screen mode; the native image is scaled to fill
        // it.
        RgbImage shot{ScreenshotWidth, ScreenshotHeight, {}};
        shot.pixels.resize(static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height));
        ScaleToArea(screen, shot.pixels.data(), shot.width, shot.width, shot.height);
        return WriteImageFile(name, shot) ? name : "";
    }
    std::fprintf(stderr, "talvoro: %s\n", Say(Msg::ScreenshotsFull).c_str());
    return "";
}

bool PlatformTextEntryActive() { return core.textEntry; }
void PlatformKeepTextSoFar()
{
    if (core.textEntry && core.keepTextSoFar)
        core.keepTextSoFar();
}
int PlatformKeysReadInTextEntry() { return core.keysReadInTextEntry; }

// --- Keyboard ---------------------------------------------------------------

bool KeyPressed()
{
    core.backend->Pump();
    // An owed second code counts as a waiting key, so a loop that tests before each read also gets
    // the second half of an arrow.
    if (core.secondCodePending || !core.keys.empty())
        return true;
    core.backend->NoKeyWaiting();
    // The first seven empty polls in a row pass straight through; from the eighth on each one is
    // an idle pass. If the loop also reads the time, GetTime makes the idle passes and none is
    // added here.
    if (++core.pollStreak >= BusyLoopPolls && !core.timeReadInStreak)
        core.backend->IdlePass();
    return false;
}

uint8_t ReadKey()
{
    Activity();
    uint8_t code = 0;
    if (core.secondCodePending) {
        // The second half comes without pumping or waiting, so nothing can get between the two: Up
        // reads as 0 and then 72.
        core.secondCodePending = false;
        code = core.secondCode;
    } else {
        core.backend->Pump();
        // Tested again after each wait, since what ended the wait may have been something other
        // than a key, such as a mouse move.
        while (core.keys.empty())
            core.backend->WaitForInput();
        const Keystroke key = core.keys.front();
        core.keys.pop_front();
        code = key.extended ? 0 : key.code;
        core.secondCodePending = key.extended;
        core.secondCode = key.code;
    }
    TraceLine(Now(), "key " + std::to_string(code));
    // Any key read ends the board's wait, so a walk gives its next key only after BoardShown is
    // called again.
    core.boardWalk.WaitOver();
    core.anyKeyWanted = false;
    if (core.textEntry)
        ++core.keysReadInTextEntry;
    return code;
}

void TextEntry(bool active, void (*keepSoFar)())
{
    // Asking for the state already set does nothing, so a second start does not replace the
    // function given by the first.
    if (active == core.textEntry || !core.backend)
        return;
    core.textEntry = active;
    // Dropped when the entry ends, so PlatformKeepTextSoFar cannot call it for a text that is no
    // longer being typed.
    core.keepTextSoFar = active ? keepSoFar : nullptr;
    core.backend->TextEntryWanted(active);
}

void AnyKeyWanted() { core.anyKeyWanted = true; }

void BoardShown(const BoardView& view)
{
    if (!core.backend)
        return;
    // A window's walk goes on at the game's next step, as a key would.
    if (const auto key = core.boardWalk.Shown(view, Now()))
        core.options.headless ? GiveKey(key->code, key->extended) : PlatformPushKey(key->code, key->extended);
}

// --- Speaker and time ---------------------------------------------------------

void Sound(uint16_t hz)
{
    Activity();
    TraceLine(Now(), "tone " + std::to_string(hz));
    core.backend->ToneChanged(hz);
}

void NoSound()
{
    Activity();
    TraceLine(Now(), "silent");
    core.backend->ToneChanged(0);
}

void Delay(uint16_t ms)
{
    Activity();
    core.backend->Wait(ms);
}

std::string LocalToday()
{
    // This is the computer's own date and not the game's clock, so a replay gets the day on which
    // it is run.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

void ResultToShare(const std::string& text)
{
    if (core.backend)
        core.backend->ResultShown(text);
}

void GameInPlay(bool playing)
{
    if (core.backend)
        core.backend->GameInPlay(playing);
}

std::string PageAddress() { return core.backend ? core.backend->PageAddress() : std::string(); }

void ShowSetName(const std::string& name)
{
    if (core.backend)
        core.backend->SetNameShown(name);
}

void ShowLevel(int level)
{
    if (core.backend)
        core.backend->LevelShown(level);
}

void GameEnded(const std::string& version, int points, const std::string& name)
{
    // Pushes out the lines recorded so far, so a finished game does not depend on an orderly stop
    // to reach the file.
    core.record.Flush();
    if (core.backend)
        core.backend->GameEnded(version, points, name);
}

bool PlatformMakesBoards(uint64_t seed) { return core.backend && core.backend->StartBoards(seed); }

bool PlatformBoard(int level, int16_t board[7][7]) { return core.backend && core.backend->AwaitBoard(level, board); }

void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths)
{
    // Reading the time counts as a poll and does not end the streak, since loops that watch the
    // clock are busy loops too.
    ++core.pollStreak;
    core.timeReadInStreak = true;
    // The idle pass comes before the clock is read, so any time it lets go by is already in the
    // answer.
    core.backend->IdlePass();
    // The remainder starts the day again at midnight. 45296789 ms comes out as 12:34:56 and 78
    // hundredths; the last digit is cut, not rounded.
    const int64_t ms = (core.backend->ClockAtStart() + Now()) % (24 * 3600 * 1000LL);
    hour = static_cast<uint16_t>(ms / 3600000);
    minute = static_cast<uint16_t>(ms / 60000 % 60);
    second = static_cast<uint16_t>(ms / 1000 % 60);
    hundredths = static_cast<uint16_t>(ms % 1000 / 10);
}

// --- Mouse driver ---------------------------------------------------------------

void MouseDriverReset()
{
    // The pointer goes back to the middle of a 640 by 200 area, but the buttons are kept, so one
    // held during the reset still reads as down.
    core.mouse = MouseDriver{true, 320, 100, core.mouse.buttons};
    core.backend->MouseCaptureWanted(true);
}

void MouseDriverRead(uint16_t& buttons, uint16_t& x, uint16_t& y)
{
    // Input is taken in first, so a loop that does nothing but read the mouse still sees it
    // change.
    core.backend->Pump();
    buttons = core.mouse.buttons;
    x = static_cast<uint16_t>(core.mouse.x);
    y = static_cast<uint16_t>(core.mouse.y);
}

void MouseDriverSetPosition(uint16_t x, uint16_t y)
{
    // The same limits as for motion: x runs to 639 in every mode, and only the lower edge depends
    // on the screen mode.
    core.mouse.x = std::clamp<int>(x, 0, 639);
    core.mouse.y = std::clamp<int>(y, 0, MouseMaxY());
}

// --- Display notifications --------------------------------------------------------

void DisplayModeChanged()
{
    // Indexed by the screen mode's number, so the names must keep the order of that enum.
    static const char* const names[] = {"text", "cga", "ega"};
    TraceLine(Now(), std::string("mode ") + names[static_cast<int>(TheDisplay().mode)]);
}

void DisplayPageShown() { TraceLine(Now(), "show " + std::to_string(TheDisplay().visualPage)); }
