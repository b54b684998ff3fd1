// English: the lines of the German table (texts_de.cpp) in the same
// places and no longer than the screen allows.
#include "game/texts/texts.h"

namespace {

// Holds the English messages and the table that offers them to the rest of the game under the same
// fields as the German one. The order of values matters where two are alike: in RecordingSetChosen
// {0} is the recording's set and {1} the command line's, and swapping them would still read well
// but be false. LevelsTooMany takes its limit as {0} but spells out Level.100, so the two must
// change together. The title texts open with their own separator: TitlePaused followed by
// TitlePressToGoOn gives " – paused: press a key or a button to go on". The dash takes three bytes
// in UTF-8, so bytes and characters differ.
constexpr MessageLine EnglishMessages[] = {
    {Msg::FileMissing, "is missing"},
    {Msg::FileNotRegular, "is not a regular file (a folder, pipe or device)"},
    {Msg::FileNotOpened, "may not be opened"},
    {Msg::FileTooLarge, "is larger than {0} bytes"},
    {Msg::FileReadFailed, "could not be read (an error of the disk)"},
    {Msg::FileUnreadable, "could not be read"},
    {Msg::IsFolder, "it is a folder"},
    {Msg::NotRegularOutput, "it is not a regular file (a device or a pipe)"},
    {Msg::NoSuchFile, "no such file or folder"},
    {Msg::NotPermitted, "permission denied"},
    {Msg::DiskFull, "no space left on the disk"},
    {Msg::ReadOnlyDisk, "the disk may only be read"},
    {Msg::NotAFolder, "a part of the path is not a folder"},
    {Msg::FileTooLargeToWrite, "the file would grow beyond the size allowed"},
    {Msg::DiskError, "an error of the disk"},
    {Msg::NameTooLong, "the name is too long"},
    {Msg::OtherSystemError, "{0}"},
    {Msg::CannotLookAtFile, "the file cannot be looked at ({0})"},
    {Msg::NotRegularLeftAlone, "the file is not a regular file; it is left alone"},
    {Msg::MayNotReadWriteLeftAlone, "the file may not be read and written ({0}); it is left alone"},
    {Msg::NoNewFile, "no new file could be made ({0})"},
    {Msg::OpeningFailed, "opening failed ({0})"},
    {Msg::ShorteningFailed, "shortening the file failed ({0})"},
    {Msg::WritingFailed, "writing failed ({0})"},
    {Msg::ClosingFailed, "closing failed ({0})"},
    {Msg::ReplacingFailed, "replacing the file failed ({0})"},
    {Msg::InPlaceFailed, "{0} while rewriting the file in place"},
    {Msg::NotANumber, "line {0}: {1} is not a whole number"},
    {Msg::NumberTooLarge, "line {0}: {1} is too large a number"},
    {Msg::LongToken, "{0} ({1} bytes)"},
    {Msg::LevelFileMissing, "the level file is missing"},
    {Msg::LevelFileBad, "the level file {0}"},
    {Msg::PictureMissing, "the picture file is missing"},
    {Msg::PictureBad, "the picture file {0}"},
    {Msg::PictureShort, "the picture file holds {0} bytes, needs {1}"},
    {Msg::ScoresBad, "the high-score table {0}"},
    {Msg::ScoresNotWritten, "{0}; the earlier high scores are kept"},
    {Msg::OutOfMemory, "out of memory"},
    {Msg::CannotWrite, "cannot write {0}: {1}"},
    {Msg::CannotWriteTrace, "cannot write the trace {0}: {1}"},
    {Msg::CannotRead, "cannot read {0}: {1}"},
    {Msg::PictureNotEncoded, "the picture could not be encoded"},
    {Msg::ScreenshotsFull, "screenshots/ is full (talvoro9999.png exists)"},
    {Msg::HeadlessNeedsInput, "--headless needs an input script (--input FILE)"},
    {Msg::CannotOpenWindow, "cannot open the window"},
    {Msg::NoAudioDevice, "no audio device ({0}); playing without sound"},
    {Msg::NoSampleRate, "no sample rate"},
    {Msg::NoScratchFile, "no scratch file for the recording ({0})"},
    {Msg::RecordingTooLong, "the recording is longer than a WAV file can hold ({0} minutes)"},
    {Msg::RecordingWriteFailed, "writing the recording failed ({0})"},
    {Msg::RecordingReadFailed, "reading the recording back failed ({0})"},
    {Msg::RecordingWritten, "the recording was already written"},
    {Msg::InputScript, "the input script {0}"},
    {Msg::ScriptTooLarge, "{0} is larger than {1} MB"},
    {Msg::ScriptLine, "line {0}: {1}"},
    {Msg::ScriptClock, "clock takes HH:MM:SS or HH:MM:SS.mmm"},
    {Msg::ScriptTime, "an event starts with its time in ms"},
    {Msg::ScriptTimeMax, "an event's time is at most {0} ms (a day)"},
    {Msg::ScriptBackwards, "time goes backwards"},
    {Msg::ScriptUnknownKey, "unknown key \"{0}\""},
    {Msg::ScriptMouseMove, "mouse move takes two whole numbers"},
    {Msg::ScriptMouseButtons, "mouse buttons are left and right"},
    {Msg::ScriptTap, "tap takes two thousandths of the screen, 0 to 999"},
    {Msg::ScriptPad, "pad buttons are up, down, left, right, a, b, x, y, start, back, l and r"},
    {Msg::ScriptSnapName, "a snapshot name is letters, digits, '-', '_' and '.'"},
    {Msg::ScriptUnknownEvent, "unknown event"},
    {Msg::ScriptEnded, "the input script ended"},
    {Msg::ScriptHeaderLate, "{0} comes before the first event"},
    {Msg::ScriptHeaderTwice, "a second {0} line"},
    {Msg::ScriptVersionWord, "version takes one word"},
    {Msg::ScriptSetWords, "set takes a kind and at most one value"},
    {Msg::ScriptPass, "pass takes its length in ms, 1 to {0}"},
    {Msg::RecordingNoVersion, "the recording names no version"},
    {Msg::RecordingVersion, "the recording was made by version {0}, this is {1}"},
    {Msg::RecordingNoSet, "the recording names no set"},
    {Msg::RecordingUnknownSet, "the recording names an unknown set \"{0}\""},
    {Msg::RecordingOtherSet, "the recording is of the set {0}, not {1}"},
    {Msg::RecordingSetChosen, "the recording is of the set {0}, the command line chose {1}"},
    {Msg::RecordingFolderSet, "the recording is of the levels of a folder ({0}): give it with --levels DIR"},
    {Msg::DailyNeedsDay, "--daily: a run without a window takes its day from --date or from its recording"},
    {Msg::NeedsValue, "{0} needs a value"},
    {Msg::LangTakes, "--lang takes {0}"},
    {Msg::ClockTakes, "--clock takes HH:MM:SS"},
    {Msg::ScaleTakes, "--scale takes a whole number from 1 to 16"},
    {Msg::UnknownOption, "unknown option {0}"},
    {Msg::LevelsNoFolder, "--levels: there is no folder {0}"},
    {Msg::LevelsNoFirst, "--levels: {0} holds no Level.1"},
    {Msg::LevelsTooMany, "--levels: at most {0} levels, {1} holds Level.100"},
    {Msg::LevelsGap, "--levels: {0} holds Level.{1} but no Level.{2}"},
    {Msg::PuzzlesTakes, "--puzzles takes a number from 0 to 18446744073709551615 or a word of up to 32 letters and digits, not \"{0}\""},
    {Msg::DateTakes, "--date takes a day as YYYY-MM-DD, not \"{0}\""},
    {Msg::OneSet, "--levels, --puzzles and --daily each choose a set: give only one"},
    {Msg::RecordsOneCommand, "--stats, --export and --import: give only one"},
    {Msg::NeedsFile, "{0} needs a file"},
    {Msg::SetLevelsOf, "levels of {0}"},
    {Msg::SetPuzzleOf, "puzzle of {0}"},
    {Msg::SetPuzzles, "puzzles {0}"},
    {Msg::SetPractice, "Practice"},
    {Msg::TitleMouseCaptured, " – Ctrl+F10 releases the mouse"},
    {Msg::TitleSaved, "saved {0}"},
    {Msg::TitleNotSaved, "the screenshot could not be saved"},
    {Msg::TitlePaused, " – paused"},
    {Msg::TitlePressToGoOn, ": press a key or a button to go on"},
};
// The array itself is tested, not EnglishTexts.messages, because EnglishTexts is const but not
// constexpr and the compiler may not read its fields in a constant expression. Each language
// therefore needs an assertion of its own beside its array; the one in texts.cpp counts languages
// and never looks at their messages.
static_assert(CompleteTable(EnglishMessages));

}  // namespace

// Mind the commas in the lists: two neighbouring literals without one merge into a single line,
// and the last entry is left empty without an error, while one entry too many does not compile.
// The help relies on that same merging, so each of its lines needs its own \n. setUsage starts
// with \n to leave a blank line when it follows usage. The four deadEnd rows are one sentence cut
// to fit, "Dead end" filling its eight characters. yourScore ends in a space to part it from the
// number. setRemoved and noSetFolder must each keep exactly one %s, and levelsEmpty none.
const Texts EnglishTexts = {
    .code = "en",
    .dialog = {"               TALVORO ",
               " Please choose your configuration:",
               " (1) CGA graphics card ( 320 x 200,  4 colours )",
               " (2) EGA graphics card ( 640 x 350, 16 colours )",
               " (1) Microsoft compatible mouse and keyboard ",
               " (2) keyboard only "},
    .yourScore = "Your score: ",
    .usage =
    "Usage: talvoro [options]\n"
    "Without options, starts the game in a window.\n"
    "\n"
    "  --lang de|en        language (else the system's language setting decides)\n"
    "  --practice          practice: no clock, no table; u takes a jump back, r makes it\n"
    "                      again, h shows a jump that still leads to a cleared board\n"
    "  --headless          run without window or sound, on a virtual clock (needs --input)\n"
    "  --input FILE        play a script of timed input\n"
    "  --trace FILE        write one line per event (tones, keys, pages, modes, exit)\n"
    "  --snapshots DIR     where the script's snap lines write PNG files (default .)\n"
    "  --clock HH:MM:SS    time of day at which the virtual clock starts (default 12:00:00)\n"
    "  --record FILE       record the game as a script that --input replays exactly\n"
    "  --wav FILE          write what the speaker plays as a 16-bit mono WAV file\n"
    "  --scale N           window size, N times 640 x 480\n"
    "  --fullscreen        start in fullscreen (Alt+Enter toggles)\n"
    "  --mute              keep the sound's timing, make no sound\n"
    "  --version           print the version\n"
    "  --help              print this text\n"
    "\n"
    "Script lines: \"T key K\", \"T mouse move DX DY\", \"T mouse press|release left|right\",\n"
    "\"T tap X Y\" (a tap, X and Y in thousandths of the screen, 0 to 999),\n"
    "\"T pad BUTTON\" (a controller: up down left right a b x start l r),\n"
    "\"T snap NAME\", \"T close\"; T in ms since start; '#' starts a comment.\n",
    .setUsage =
    "\nSets of levels (each with its own high scores and saved game):\n"
    "  --levels DIR        play the levels Level.1 .. Level.N (N up to 99) of DIR\n"
    "  --puzzles SEED      play 19 new levels made from SEED (a number or a word)\n"
    "  --daily             play the puzzle of the day (the local date)\n"
    "  --date YYYY-MM-DD   the puzzle of that day\n",
    .messages = EnglishMessages,
    .report = {.setRemoved = "talvoro: removed the old set %s (it held no saved game and no place earned)",
               .noSetFolder = "the set's folder cannot be made (%s); without it no saved game and no high score "
                              "would be kept",
               .levelsEmpty = "--levels needs a folder, not an empty name"},
    .practiceKeys = {"u undo", "r redo", "h hint", "n again", "Esc end"},
    .deadEnd = {"Dead end", "press u", "to take", "back"},
    .solved = "Solved",
    .withoutHelp = {"without", "help!"},
    .hints = "hints",
    .undos = "undos",
};
