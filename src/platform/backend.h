// What differs between the real window and the headless run. The shared
// platform code (keyboard buffer, mouse driver, trace, script) sits in
// platform.cpp and calls down into one of these.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct PlatformOptions {
    bool headless = false;
    std::string inputScript;
    std::string traceFile;
    std::string snapshotDir = ".";
    std::string recordFile;
    std::string wavFile;
    std::optional<int64_t> clockMs;  // time of day at start, ms after midnight
    int scale = 0;                   // initial window scale, 0 = automatic
    bool fullscreen = false;
    bool mute = false;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Milliseconds since the program started.
    virtual int64_t Now() = 0;
    // Time of day at program start, ms after midnight.
    virtual int64_t ClockAtStart() = 0;
    // Handles whatever input is due, without waiting.
    virtual void Pump() = 0;
    // Lets `ms` pass (Delay), handling input meanwhile.
    virtual void Wait(uint16_t ms) = 0;
    // One pass of a busy-wait loop found nothing to do: let about 1 ms pass.
    virtual void IdlePass() = 0;
    // A blocking key read found the buffer empty: wait until input arrives.
    virtual void WaitForInput() = 0;
    // A key-waiting test found no key (the title's music, say, tests
    // between its notes for as long as no key comes).
    virtual void NoKeyWaiting() {}
    virtual void ToneChanged(uint16_t hz) = 0;
    virtual void MouseCaptureWanted(bool wanted) = 0;
    // The game takes typed text now, or no longer (TextEntry).
    virtual void TextEntryWanted(bool /*wanted*/) {}
    // The set of levels played, for the window's title (ShowSetName).
    virtual void SetNameShown(const std::string& /*name*/) {}
    // The level on the play screen, 0 for none (ShowLevel).
    virtual void LevelShown(int /*level*/) {}
    // A game's result to share (ResultToShare), and the page's address.
    virtual void ResultShown(const std::string& /*text*/) {}
    virtual std::string PageAddress() { return ""; }
    virtual void GameInPlay(bool /*playing*/) {}
    // A game has ended (GameEnded): the page offers it to the world table.
    virtual void GameEnded(const std::string& /*version*/, int /*points*/, const std::string& /*name*/) {}
    // A generated set's boards made beside the game (PlatformMakesBoards,
    // PlatformBoard): only the page has a helper for that.
    virtual bool StartBoards(uint64_t /*seed*/) { return false; }
    virtual bool AwaitBoard(int /*level*/, int16_t /*board*/[7][7]) { return false; }
    // The program ends; `code` is its exit code.
    virtual void Shutdown(int code) = 0;
};

std::unique_ptr<Backend> MakeHeadlessBackend(const PlatformOptions& options);
// The real-time backend of this build, the one a player sees: SDL's window
// on the desktop, the page in a browser (none under Node).
std::unique_ptr<Backend> MakeRealtimeBackend(const PlatformOptions& options);
// The program stops with `code` before any backend started (a wrong command
// line). The page says so instead of loading on; on the desktop the lines
// on stderr are all.
void WindowRefusedStart(int code);
