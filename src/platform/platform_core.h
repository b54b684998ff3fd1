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

struct Script;
// Writes a recording's header: the program's version, its set (as a
// recording names it: "daily 2026-12-18") and the time of day at start.
// Called once the set is chosen, before the game runs.
void PlatformRecordHeader(const std::string& version, const std::string& set);
// The input script (empty without --input): its header says what a
// recording was made with.
const Script& PlatformScript();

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
// A busy-wait pass at `now`: how long a recording's "pass" line makes it
// last, when one stands at `now`; passes of earlier times are dropped.
std::optional<int64_t> PlatformTakePass(int64_t now);
// Whether a "pass" line at `now` or later is left.
bool PlatformPassesLeft(int64_t now);
// Records that the busy-wait pass at `now` lasted `ms`.
void PlatformRecordPass(int64_t now, int64_t ms);

// Real input from the window or the page. It waits until the backend's
// time next advances (PlatformGivePending), so that it is given to the
// game, and recorded, at a time a replay meets at the same point.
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
void PlatformClose();
// Whether real input waits to be given to the game; whether a close does.
bool PlatformInputPending();
bool PlatformClosePending();
// Gives the waiting input to the game, at the backend's Now(), which has
// just advanced.
void PlatformGivePending();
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
