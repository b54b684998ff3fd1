// The note primitives, the table of tune digits and the five fixed sound
// effects. Everything here blocks for the whole sound and returns with the
// speaker silent. Most of it is key-sensitive: with a key waiting it returns
// at once, makes no sound and leaves the key for whoever reads it next.
#pragma once

#include <cstdint>

void ClickSound();                                 // 200 Hz, 10 ms; key-sensitive
void PlayNote(uint16_t hz, uint16_t ms);           // note, then ClickSound; key-sensitive
void PlayNoteAlways(uint16_t hz, uint16_t ms);     // the note always, then ClickSound
void NotePause();                                  // 100 ms rest, then ClickSound; key-sensitive
void NoteFrequency(int16_t digit);                 // sets gs.noteFreq; 0 rests; key-sensitive

void RisingSweep();     // title: 65 Hz up to 129 Hz, 1950 ms
void KeyClick();        // cursor command: 200 Hz, 30 ms, always
void GameOverSound();   // 130 Hz down to 102 Hz, then 103 Hz, 2830 ms
void FanfareSound();    // 32 Hz glide up to 123 Hz, 130 Hz, two 261 Hz notes, 3150 ms
void DeadEndBeeps();    // three 300 Hz beeps, always; sets gs.stuckWarned
