// The sound clock of the window's and the page's audio.
//
// The game times its sound with Delay(ms). The waits are real, but tone
// changes are stamped on a logical clock that each Delay advances by exactly
// its milliseconds, so a rhythm never wobbles with the scheduler. Time is
// what the audio device says it is: the clock follows the callback's render
// position (a line fitted under its ups and downs, so a device that runs a
// little fast or slow, or pulls its samples in bursts, is followed), keeps
// every stamp SoundLatencyUs ahead of it, and tells the backend until when
// a Delay must wait for the device to get there. Only when the game has
// fallen behind by more than SoundSlackUs (it was busy drawing, or nothing
// sounded for a while) does the logical clock jump ahead to catch up.
//
// Pure logic: the caller passes the time ("now", microseconds on any steady
// clock) and the render position, and does the waiting. Game thread only.
#pragma once

#include <cstdint>

#include "platform/audio/sound_rate.h"

constexpr int64_t SoundLatencyUs = 16000;   // stamps ahead of the render position
constexpr int64_t SoundSlackUs = 12000;     // lateness forgiven; below the latency

// Logical time starts at `nowUs`, when the callback has rendered `rendered`
// samples of the timeline.
void SoundClockReset(int64_t nowUs, int64_t rendered = 0);

// Tells the clock how far the callback has rendered at `nowUs`. Without it
// the clock keeps to nowUs at the nominal rate (as with no audio device).
// Call it before each tone change and wait.
void SoundClockSteer(int64_t nowUs, int64_t rendered);

// The timeline sample for a tone change the game makes at `nowUs`.
int64_t SoundClockToneStamp(int64_t nowUs);

// A busy-wait pass of `ms` that ended at `nowUs`: the logical clock moves
// on with the game's, but never further ahead of the device than a tone's
// stamp is (a pass that makes up for a game fallen behind was made up for
// by the Delays already).
void SoundClockPass(int64_t nowUs, int64_t ms);

// Advances the logical clock by `ms` and returns the time (same clock as
// nowUs) until which the backend's Delay must wait.
int64_t SoundClockDelay(int64_t nowUs, uint16_t ms);
