// The sound clock of the real-time backend.
//
// The game times its sound with Delay(ms). The waits are real, but tone
// changes are stamped on a logical clock that each Delay advances by exactly
// its milliseconds, so a rhythm never wobbles with the scheduler. The logical
// clock jumps to real time only when the game has fallen behind by more than
// SoundSlackUs (it was busy drawing, or nothing has sounded for a while), and
// every stamp lies SoundLatencyUs ahead, so that the audio callback has it
// before it renders that far.
//
// The latency is counted from the callback's render position (Rendered()),
// which runs ahead of what is heard by the device's own queue, so what the
// player hears trails the game by SoundLatencyUs plus that queue.
//
// Pure logic: the caller passes the time ("now", microseconds on any steady
// clock) and does the waiting. Game thread only.
#pragma once

#include <cstdint>

constexpr int SoundRate = 48000;            // samples per second of the timeline
constexpr int64_t SoundLatencyUs = 16000;   // stamps ahead of the render position; > one callback
constexpr int64_t SoundSlackUs = 5000;      // lateness forgiven without a jump

// Logical time starts at `nowUs`, when the callback has rendered `rendered`
// samples of the timeline.
void SoundClockReset(int64_t nowUs, int64_t rendered = 0);

// The timeline sample for a tone change the game makes at `nowUs`.
int64_t SoundClockToneStamp(int64_t nowUs);

// Advances the logical clock by `ms` and returns the time (same clock as
// nowUs) until which the backend's Delay must wait.
int64_t SoundClockDelay(int64_t nowUs, uint16_t ms);

// Keeps the stamps SoundLatencyUs ahead of the render position `rendered`
// (at `nowUs`) by nudging the pace of the waits, never the stamps: against a
// device whose clock runs a little fast or slow, and against a device that
// pulls more or less ahead than expected (then in one step). Call it before
// each tone change and wait.
void SoundClockSteer(int64_t nowUs, int64_t rendered);
