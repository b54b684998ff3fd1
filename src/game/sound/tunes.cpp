// The three title tunes, stopped by a waiting key.
#include "game/sound/tunes.h"

#include "game/sound/notes.h"
#include "game/state/game_state.h"
#include "platform/platform.h"

#include <cstdint>
#include <string>

namespace {

constexpr uint16_t Beat = 210;       // with its click a note takes 220 ms
constexpr uint16_t TwoBeats = 430;
constexpr uint16_t ThreeBeats = 650;
constexpr uint16_t FourBeats = 870;

struct Note {
    uint16_t hz;
    uint16_t ms;
};

// Working values of the digit player; nothing outside this file reads them.
std::string tuneText;
std::string noteText;
int16_t noteDigit = 0;

// One beat per digit through the note table; "0" is a rest. False when a
// key cut the tune short, so the caller skips its closing notes too.
bool PlayDigits(const char* digits)
{
    if (KeyPressed())
        return false;
    tuneText = digits;
    for (size_t i = 0; i < tuneText.size(); ++i) {
        if (KeyPressed())
            return false;
        noteText = tuneText.substr(i, 1);
        noteDigit = static_cast<int16_t>(noteText[0] - '0');
        NoteFrequency(noteDigit);
        if (noteDigit != 0)
            PlayNote(static_cast<uint16_t>(gs.noteFreq), Beat);
    }
    return true;
}

template <size_t N>
void PlayNotes(const Note (&notes)[N])
{
    for (const Note& note : notes) {
        if (KeyPressed())
            return;
        PlayNote(note.hz, note.ms);
    }
}

}  // namespace

void PlayTuneA()
{
    if (!PlayDigits("8880055006660044008880050060044445"))
        return;
    static constexpr Note Closing[] = {{98, TwoBeats}};
    PlayNotes(Closing);
}

void PlayTuneC()
{
    if (!PlayDigits("18527952686358634864385224265975"))
        return;
    static constexpr Note Closing[] = {
        {52, TwoBeats}, {52, ThreeBeats}, {58, Beat}, {58, ThreeBeats}, {43, Beat},
        {58, Beat},     {73, TwoBeats},   {58, Beat}, {51, FourBeats},  {87, Beat},
        {78, Beat},     {73, TwoBeats},   {43, Beat}, {49, ThreeBeats},
    };
    PlayNotes(Closing);
}

void PlayTuneB()
{
    static constexpr Note Opening[] = {
        {130, FourBeats}, {146, FourBeats}, {164, FourBeats}, {87, FourBeats},
        {130, Beat}, {130, Beat}, {130, Beat},
        {98, Beat}, {98, Beat}, {98, Beat},
        {87, FourBeats},
        {98, Beat}, {98, Beat},
    };
    PlayNotes(Opening);
    for (int rest = 0; rest < 2; ++rest) {
        if (KeyPressed())
            return;
        NotePause();
    }
    static constexpr Note Closing[] = {{98, Beat}, {98, TwoBeats}};
    PlayNotes(Closing);
}
