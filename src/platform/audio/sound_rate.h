// The speaker's timeline runs at one rate everywhere: the window's audio
// device, the page's Web Audio, and the headless --wav recording.
#pragma once

constexpr int SoundRate = 48000;   // samples per second
