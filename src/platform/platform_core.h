// The platform's shared core, as seen by main(), the backends and tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/input/pad_keys.h"

// A backend's maker: MakeHeadlessBackend, or MakeRealtimeBackend in a program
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
// Applies the script's events, and the repeats of held input, that are due
// at `now` (ms since start).
void PlatformApplyDue(int64_t now);
// Time of the next script event not yet applied.
std::optional<int64_t> PlatformNextEventTime();
// Time of the next repeat of what is held (HeldRepeat), while anything is.
std::optional<int64_t> PlatformNextRepeatTime();
// Whether input waits for the game: a key in the buffer, or a mouse change
// since the last call. Takes the mouse's news: a change counts once, so
// that a screen that does not read the mouse is not kept awake by it. An
// idle pass does not sleep then.
bool PlatformTakeInputNews();
// Real input from the window.
void PlatformPushKey(uint8_t code, bool extended);
// A tap or click on the game's screen at (x, y), fractions of its width and
// height: on the board it walks there in keys (platform/board_touch.h).
// False, and nothing happens, for a point off the screen (outside [0, 1),
// or not a number).
bool PlatformTap(double x, double y);
// A controller's button goes down or up: pressed at once, and a direction
// repeats while it is held.
void PlatformPadButton(PadButton button, bool down);
// A key of the page's on-screen pad goes down or up: pushed at once, and
// repeated while it is held.
void PlatformKeyHeld(KeyCode key, bool down);
void PlatformMouseMotion(int dx, int dy);
// The mouse's buttons: 0 is the left one, 1 the right one. False, and
// nothing happens, for any other number.
constexpr int MouseButtons = 2;
bool PlatformMouseButton(int button, bool down);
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
// has read meanwhile since the start. Only the tests ask: they hold the
// name entry to telling the platform.
bool PlatformTextEntryActive();
// The player may be leaving (the page was hidden): keeps the text typed so
// far, when the game takes text now.
void PlatformKeepTextSoFar();
int PlatformKeysReadInTextEntry();
