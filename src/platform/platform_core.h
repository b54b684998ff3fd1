// The platform's shared core, as seen by main(), the backends and tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/input/pad_keys.h"

// A backend's maker: MakeHeadlessBackend, or MakeWindowBackend in a program
// that links a window.
using BackendMaker = std::unique_ptr<Backend> (*)(const PlatformOptions& options);
// Starts the platform on the backend `makeBackend` makes. Returns false
// with a message when an option's file cannot be used.
bool PlatformStart(const PlatformOptions& options, BackendMaker makeBackend, std::string& error);
// Ends it: traces the exit, writes outputs, closes the window. False when
// an output (trace, recording, --wav, a snapshot) could not be written in
// full; each such failure was reported on stderr.
bool PlatformStop(int exitCode);

// --- For the backends ---------------------------------------------------
// Applies the script's events that are due at `now` (ms since start).
void PlatformApplyDue(int64_t now);
// Time of the next script event not yet applied.
std::optional<int64_t> PlatformNextEventTime();
// How long a busy-wait pass at `now` may sleep: nothing the game can see
// changes before the time of day's next second or the script's next event.
// At most `maxMs`, never negative.
int64_t PlatformIdleWaitMs(int64_t now, int64_t clockAtStart, int64_t maxMs);
// Whether input waits for the game: a key in the buffer, or a mouse change
// since the last call (a change counts once, so that a screen that does not
// read the mouse is not kept awake by it). An idle pass does not sleep then.
bool PlatformInputWaiting();
// Real input from the window.
void PlatformPushKey(uint8_t code, bool extended);
// A tap or click on the game's screen at (x, y), fractions of its width and
// height: on the board it walks there in keys (platform/board_touch.h).
void PlatformTap(double x, double y);
// A controller's button pressed (or a held direction repeating).
void PlatformPadPress(PadButton button);
void PlatformMouseMotion(int dx, int dy);
void PlatformMouseButton(int button, bool down);
[[noreturn]] void PlatformClose();
// Writes a numbered screenshot into screenshots/ of the working folder
// (made when missing), as the player sees the screen: 4:3, ScreenshotWidth
// x ScreenshotHeight. Returns the file's name, or "" after saying on stderr
// why it could not be written.
constexpr int ScreenshotWidth = 1280;
constexpr int ScreenshotHeight = 960;
std::string PlatformScreenshot();
// An output file of the backend (--wav) could not be written; it has said
// so on stderr. PlatformStop then returns false.
void PlatformOutputFailed();
// Whether the game takes typed text now (TextEntry), and how many keys it
// has read meanwhile since the start.
bool PlatformTextEntryActive();
// The player may be leaving (the page was hidden): keeps the text typed so
// far, when the game takes text now.
void PlatformKeepTextSoFar();
int PlatformKeysReadInTextEntry();
