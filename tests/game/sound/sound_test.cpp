// The note primitives, effects and title tunes on the headless backend:
// every tone and silence with its time, each operation's length, and what a
// waiting key leaves out (and that the key stays unread).
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "game/sound/notes.h"
#include "game/sound/tunes.h"
#include "game/state/game_state.h"
#include "platform/platform.h"
#include "test_platform.h"

namespace {

// Compares sounds with a hand-written model of the speaker. An Expect moves its own clock through
// a sound's steps and logs the lines due, while Listen plays the real operation on a headless
// platform and cuts its trace down to the same kind of line, so the two lists compare directly.
// Sounds() pairs both sides, and the first tests walk that table without a key, with one at time 0
// and with one arriving midway. The last tests look at the pitch and flag left in gs.
constexpr int64_t NoKey = std::numeric_limits<int64_t>::max();

// The speaker's lines as the sounds are described, written out by hand. A
// key "arrives" at keyAt: from then on each key-sensitive step is left out.
class Expect {
public:
    explicit Expect(int64_t keyAt = NoKey) : keyAt_(keyAt) {}

    // The line is logged before the clock moves, so it carries the tone's start. Nothing is
    // silenced afterwards: a following Retune glides straight on.
    Expect& Retune(int hz, int ms) { return Line("tone " + std::to_string(hz)).Wait(ms); }
    Expect& Stop() { return Line("silent"); }
    Expect& Tone(int hz, int ms) { return Retune(hz, ms).Stop(); }
    Expect& Wait(int ms)
    {
        now_ += ms;
        return *this;
    }

    // The key is looked for when the click would start, not when its note did. With a key at 100,
    // a 430 ms note begun at 0 still runs out and only its click goes, so the end is 430 instead
    // of 440.
    Expect& Click() { return KeyWaiting() ? *this : Tone(200, 10); }
    Expect& NoteAlways(int hz, int ms) { return Tone(hz, ms).Click(); }
    Expect& Note(int hz, int ms) { return KeyWaiting() ? *this : NoteAlways(hz, ms); }
    // The key is checked before the 100 ms and again before the click. One arriving during the
    // pause lets the silence run out, so the rest takes 100 ms instead of 110.
    Expect& Rest() { return KeyWaiting() ? *this : Wait(100).Click(); }
    Expect& Notes(const std::vector<int>& hz, int ms)   // 0 is a rest
    {
        for (int f : hz)
            f == 0 ? Rest() : Note(f, ms);
        return *this;
    }

    const std::vector<std::string>& Lines() const { return lines_; }
    int64_t End() const { return now_; }

private:
    // A key due exactly now already counts, so a keyAt of 0 leaves out even the first step.
    bool KeyWaiting() const { return now_ >= keyAt_; }
    Expect& Line(const std::string& what)
    {
        lines_.push_back(std::to_string(now_) + " " + what);
        return *this;
    }

    int64_t keyAt_;
    int64_t now_ = 0;
    std::vector<std::string> lines_;
};

// --- The sounds, step by step as described ---------------------------------

Expect& SweepUp(Expect& e)
{
    for (int hz = 65; hz <= 129; ++hz)
        e.Note(hz, 20);
    return e;
}

Expect& GameOver(Expect& e)
{
    // 29 falling steps of 20 ms, four held notes of 410 ms and a last one of 610 ms make 2830 ms,
    // clicks included. A held pitch sounds twice, short and then long.
    for (int hz = 130; hz >= 102; --hz) {
        e.Note(hz, 10);
        if (hz == 130 || hz == 123 || hz == 116 || hz == 110)
            e.Note(hz, 400);
    }
    return e.Note(103, 600);
}

Expect& Fanfare(Expect& e)
{
    // Retune neither looks for a key nor logs a silence, so the glide is one unbroken sound: 92
    // steps of 10 ms, three holds of 400 ms and 300 ms at 130 Hz end at 2420 ms.
    for (int hz = 32; hz <= 123; ++hz) {
        e.Retune(hz, 10);
        if (hz == 65 || hz == 87 || hz == 98)
            e.Retune(hz, 400);
    }
    e.Retune(130, 300).Stop();
    // A key waiting from the start takes away two clicks and the 110 ms rest, so the full 3150 ms
    // become 3020.
    return e.NoteAlways(261, 100).Rest().NoteAlways(261, 300).Wait(200);
}

Expect& DeadEnd(Expect& e)
{
    for (int beep = 0; beep < 3; ++beep)
        e.Tone(300, 100).Wait(50);
    return e;
}

Expect& TuneA(Expect& e)
{
    e.Notes({130, 130, 130, 0, 0, 98, 98, 0, 0, 110, 110, 110, 0, 0, 87, 87, 0,
             0, 130, 130, 130, 0, 0, 98, 0, 0, 110, 0, 0, 87, 87, 87, 87, 98},
            210);
    return e.Note(98, 430);
}

Expect& TuneC(Expect& e)
{
    // These 32 notes of 220 ms end at 7040 ms. The last click starts at 7030, so a key at 7035
    // lets it finish and drops the whole closing run.
    e.Notes({65, 130, 98, 73, 123, 146, 98, 73, 110, 130, 110, 82, 98, 130, 110, 82,
             87, 130, 110, 87, 82, 130, 98, 73, 73, 87, 73, 110, 98, 146, 123, 98},
            210);
    const int closing[][2] = {{52, 430}, {52, 650}, {58, 210}, {58, 650}, {43, 210}, {58, 210}, {73, 430},
                              {58, 210}, {51, 870}, {87, 210}, {78, 210}, {73, 430}, {43, 210}, {49, 650}};
    for (const auto& n : closing)
        e.Note(n[0], n[1]);
    return e;
}

Expect& TuneB(Expect& e)
{
    e.Notes({130, 146, 164, 87}, 870).Notes({130, 130, 130, 98, 98, 98}, 210);
    e.Note(87, 870).Notes({98, 98}, 210).Rest().Rest();
    return e.Note(98, 210).Note(98, 430);
}

// The innermost call runs first, so from the inside out this is A A C A A B, as in PlayTitlePass.
// The one clock carries on from tune to tune.
Expect& TitlePass(Expect& e) { return TuneB(TuneA(TuneA(TuneC(TuneA(TuneA(e)))))); }

void PlayTitlePass()
{
    PlayTuneA();
    PlayTuneA();
    PlayTuneC();
    PlayTuneA();
    PlayTuneA();
    PlayTuneB();
}

// --- Running one on the headless platform ------------------------------------

struct Heard {
    std::vector<std::string> lines;   // "T tone HZ" and "T silent"
    int64_t end = -1;                 // when the operation returned
    bool keyWaiting = false;
};

Heard Listen(const std::string& script, const std::function<void()>& op)
{
    HeadlessPlatform platform(script);
    op();
    Heard heard;
    // Asked before Stop, so it shows whether the sound itself left the key unread.
    heard.keyWaiting = KeyPressed();
    // Stopping right after the operation puts the exit line at the time it returned, which is how
    // its length is measured.
    platform.Stop(0);
    for (const std::string& line : platform.Trace()) {
        std::istringstream words(line);
        int64_t t = 0;
        std::string what;
        words >> t >> what;
        if (what == "tone" || what == "silent")
            heard.lines.push_back(line);
        else if (what == "exit")
            heard.end = t;
    }
    return heard;
}

std::string KeyAt(int64_t ms) { return std::to_string(ms) + " key x\n"; }

// The name is also what the key tests search for, so renaming a row means renaming it there too.
// The length holds for a run without a key.
struct Effect {
    const char* name;
    std::function<void()> play;
    std::function<Expect&(Expect&)> expect;
    int64_t length;
};

const std::vector<Effect>& Sounds()
{
    // The lambdas spell out Expect& because a deduced return type would be a copy, which cannot
    // bind to the reference that expect returns. The table is static, so pointers into it outlive
    // the call.
    static const std::vector<Effect> sounds = {
        {"ClickSound", ClickSound, [](Expect& e) -> Expect& { return e.Click(); }, 10},
        {"PlayNote", [] { PlayNote(146, 430); }, [](Expect& e) -> Expect& { return e.Note(146, 430); }, 440},
        {"PlayNoteAlways", [] { PlayNoteAlways(98, 210); },
         [](Expect& e) -> Expect& { return e.NoteAlways(98, 210); }, 220},
        {"NotePause", NotePause, [](Expect& e) -> Expect& { return e.Rest(); }, 110},
        {"NoteFrequency(0)", [] { NoteFrequency(0); }, [](Expect& e) -> Expect& { return e.Rest(); }, 110},
        {"KeyClick", KeyClick, [](Expect& e) -> Expect& { return e.Tone(200, 30); }, 30},
        {"RisingSweep", RisingSweep, SweepUp, 1950},
        {"GameOverSound", GameOverSound, GameOver, 2830},
        {"FanfareSound", FanfareSound, Fanfare, 3150},
        {"DeadEndBeeps", DeadEndBeeps, DeadEnd, 450},
        {"PlayTuneA", PlayTuneA, TuneA, 6380},
        {"PlayTuneC", PlayTuneC, TuneC, 12760},
        {"PlayTuneB", PlayTuneB, TuneB, 7040},
        {"title pass A A C A A B", PlayTitlePass, TitlePass, 45320},
    };
    return sounds;
}

}  // namespace

TEST(SoundOperations, PlayEveryToneAtItsTimeAndLastTheirLength)
{
    for (const Effect& s : Sounds()) {
        SCOPED_TRACE(s.name);
        Expect expect;
        s.expect(expect);
        const Heard heard = Listen("", s.play);
        EXPECT_EQ(heard.lines, expect.Lines());
        EXPECT_EQ(heard.end, s.length);
        ASSERT_FALSE(heard.lines.empty());
        EXPECT_NE(heard.lines.back().find("silent"), std::string::npos) << "speaker left sounding";
    }
}

// A key already waiting: the key-sensitive sounds pass at once in silence,
// KeyClick and DeadEndBeeps sound in full, the fanfare loses its clicks and
// pause only. Nobody reads the key.
TEST(SoundOperations, AWaitingKeyLeavesOutWhatIsKeySensitive)
{
    const std::vector<std::pair<const char*, int64_t>> lengths = {
        {"KeyClick", 30}, {"DeadEndBeeps", 450}, {"FanfareSound", 3020}, {"PlayNoteAlways", 210}};
    for (const Effect& s : Sounds()) {
        SCOPED_TRACE(s.name);
        Expect expect(0);
        s.expect(expect);
        const Heard heard = Listen(KeyAt(0), s.play);
        EXPECT_EQ(heard.lines, expect.Lines());
        // Sounds missing from the list above must return at time 0.
        int64_t length = 0;
        for (const auto& [name, ms] : lengths)
            if (std::string(name) == s.name)
                length = ms;
        EXPECT_EQ(heard.end, length);
        EXPECT_TRUE(heard.keyWaiting);
    }
}

// A key that comes while a sound plays: the tone under way finishes, then
// every key-sensitive step after it is left out, closing notes included.
TEST(SoundOperations, AKeyDuringASoundCutsItAfterTheCurrentTone)
{
    struct Case {
        const char* sound;
        int64_t keyAt;
        int64_t end;
    };
    // In the title pass two A tunes take 12760 ms, so a key at 20000 falls 7240 ms into tune C.
    // Its first closing note runs from 19800 to 20230 and finishes; everything later is left out.
    const Case cases[] = {
        {"PlayNote", 100, 430},         // the note in full, no click
        {"PlayNote", 435, 440},         // in the click: it finishes
        {"RisingSweep", 1005, 1010},    {"RisingSweep", 1015, 1020}, {"RisingSweep", 1949, 1950},
        {"GameOverSound", 5, 10},       {"GameOverSound", 200, 420}, {"GameOverSound", 2500, 2820},
        {"FanfareSound", 1000, 3020},   // the glide is not key-sensitive
        {"FanfareSound", 2500, 3020},   // in the first 261 Hz note
        {"FanfareSound", 2600, 3130},   // in the pause: its click goes
        {"FanfareSound", 3000, 3150},   // in the closing silence
        {"DeadEndBeeps", 120, 450},
        {"PlayTuneA", 1005, 1090},      {"PlayTuneA", 5900, 5930},   {"PlayTuneA", 6000, 6370},
        {"PlayTuneC", 3333, 3510},      {"PlayTuneC", 12000, 12090},
        {"PlayTuneC", 7035, 7040},      // in the last digit's click: no closing notes
        {"PlayTuneB", 4000, 4170},      {"PlayTuneB", 6300, 6370},
        {"PlayTuneB", 6210, 6260},      // in the first rest: no click, no second rest
        {"title pass A A C A A B", 20000, 20230}, {"title pass A A C A A B", 45000, 45310},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sound << ", key at " << c.keyAt);
        const Effect* sound = nullptr;
        for (const Effect& s : Sounds())
            if (std::string(s.name) == c.sound)
                sound = &s;
        ASSERT_NE(sound, nullptr);
        Expect expect(c.keyAt);
        sound->expect(expect);
        const Heard heard = Listen(KeyAt(c.keyAt), sound->play);
        EXPECT_EQ(heard.lines, expect.Lines());
        // This holds the model to the hand-worked end and the next line does so for the sound, so
        // a failure tells which of them is off.
        EXPECT_EQ(expect.End(), c.end);
        EXPECT_EQ(heard.end, c.end);
        EXPECT_TRUE(heard.keyWaiting);
    }
}

TEST(SoundOperations, TheKeyStaysForTheNextRead)
{
    HeadlessPlatform platform("0 key q\n");
    PlayTuneA();
    GameOverSound();
    EXPECT_EQ(ReadKey(), 'q');
    EXPECT_FALSE(KeyPressed());
}

TEST(NoteFrequency, DigitsPickTheScaleAndRestsKeepThePitch)
{
    const int16_t table[] = {0, 65, 73, 82, 87, 98, 110, 123, 130, 146};
    for (int16_t digit = 1; digit <= 9; ++digit) {
        gs.noteFreq = 7;
        const Heard heard = Listen("", [&] { NoteFrequency(digit); });
        EXPECT_EQ(gs.noteFreq, table[digit]) << digit;
        EXPECT_TRUE(heard.lines.empty());
        EXPECT_EQ(heard.end, 0);
    }
    // Digits outside 0 to 9 do nothing and take no time, while 0 is a rest of 110 ms. None of them
    // touches the pitch.
    for (int16_t digit : {int16_t{0}, int16_t{10}, int16_t{-1}, int16_t{32767}}) {
        const Heard heard = Listen("", [&] {
            gs.noteFreq = 123;
            NoteFrequency(digit);
        });
        EXPECT_EQ(gs.noteFreq, 123) << digit;
        EXPECT_EQ(heard.end, digit == 0 ? 110 : 0) << digit;
    }
    // A waiting key also stops a digit from setting its pitch: 9 would give 146, yet 82 stays.
    Listen(KeyAt(0), [] {
        gs.noteFreq = 82;
        NoteFrequency(9);
    });
    EXPECT_EQ(gs.noteFreq, 82);
}

TEST(NoteFrequency, ATuneLeavesItsLastDigitsPitch)
{
    Listen("", [] { PlayTuneA(); });
    EXPECT_EQ(gs.noteFreq, 98);
    Listen("", [] {
        NoteFrequency(7);
        NoteFrequency(0);
    });
    EXPECT_EQ(gs.noteFreq, 123);
}

TEST(DeadEndBeeps, AlwaysSetsStuckWarned)
{
    for (const std::string& script : {std::string(), KeyAt(0)}) {
        Listen(script, [] {
            // The second round expects 0 again although the first left 1, so the test relies on a
            // new platform run starting with the flag cleared.
            EXPECT_EQ(gs.stuckWarned, 0);
            DeadEndBeeps();
            EXPECT_EQ(gs.stuckWarned, 1);
        });
    }
}
