// The notes, the tune digits and the five sound effects.
#include "game/sound/notes.h"

#include "game/state/game_state.h"
#include "platform/platform.h"

namespace {

// Tune digits 1 to 9: C-major from C to the D a ninth above, in whole hertz.
constexpr int16_t DigitFreq[10] = {0, 65, 73, 82, 87, 98, 110, 123, 130, 146};

void Tone(uint16_t hz, uint16_t ms)
{
    Sound(hz);
    Delay(ms);
    NoSound();
}

}  // namespace

void ClickSound()
{
    if (KeyPressed())
        return;
    Tone(200, 10);
}

// The key is tested once, before the note: a key that comes while it sounds
// does not cut it short, only the click after it.
void PlayNote(uint16_t hz, uint16_t ms)
{
    if (KeyPressed())
        return;
    PlayNoteAlways(hz, ms);
}

void PlayNoteAlways(uint16_t hz, uint16_t ms)
{
    Tone(hz, ms);
    ClickSound();
}

void NotePause()
{
    if (KeyPressed())
        return;
    Delay(100);
    ClickSound();
}

void NoteFrequency(int16_t digit)
{
    if (KeyPressed())
        return;
    if (digit == 0)
        NotePause();
    else if (digit >= 1 && digit <= 9)
        gs.noteFreq = DigitFreq[digit];
}

void RisingSweep()
{
    for (uint16_t hz = 65; hz <= 129; ++hz) {
        if (KeyPressed())
            return;
        PlayNote(hz, 20);
    }
}

void KeyClick() { Tone(200, 30); }

// No key test of its own: every note makes one, so with a key waiting the
// whole effect passes in silence and at once.
void GameOverSound()
{
    for (uint16_t hz = 130; hz >= 102; --hz) {
        PlayNote(hz, 10);
        if (hz == 130 || hz == 123 || hz == 116 || hz == 110)
            PlayNote(hz, 400);
    }
    PlayNote(103, 600);
}

// The glide is one unbroken tone: each step only retunes it, and the holds
// retune it to the pitch it already has.
void FanfareSound()
{
    for (uint16_t hz = 32; hz <= 123; ++hz) {
        Sound(hz);
        Delay(10);
        if (hz == 65 || hz == 87 || hz == 98) {
            Sound(hz);
            Delay(400);
        }
    }
    Tone(130, 300);
    PlayNoteAlways(261, 100);
    NotePause();
    PlayNoteAlways(261, 300);
    Delay(200);
}

void DeadEndBeeps()
{
    for (int beep = 0; beep < 3; ++beep) {
        Tone(300, 100);
        Delay(50);
    }
    gs.stuckWarned = 1;
}
