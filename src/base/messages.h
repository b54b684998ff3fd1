// The lines the program writes for its player outside the game's screen:
// errors and notices on standard error, the window's title. Every layer
// names a line by its `Msg`; the words come from the table of the player's
// language (src/game/texts/messages_CODE.cpp), which the program hands
// over with UseMessages before it writes anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// {0}, {1}, ... in a line stand for the values Say fills in, in any order.
enum class Msg : uint16_t {
    // What a read of a data file found (base/data_file.h), said of the file.
    FileMissing,         // "is missing"
    FileNotRegular,
    FileNotOpened,
    FileTooLarge,        // {0} = the largest size in bytes
    FileReadFailed,
    FileUnreadable,
    // Why a file could not be written or read (the system's reasons).
    IsFolder,
    NotRegularOutput,
    NoSuchFile,
    NotPermitted,
    DiskFull,
    ReadOnlyDisk,
    NotAFolder,
    FileTooLargeToWrite,
    DiskError,
    NameTooLong,
    OtherSystemError,    // {0} = the system's own words for it
    // The safe writer's steps (base/atomic_file.h).
    CannotLookAtFile,    // {0} = reason
    NotRegularLeftAlone,
    MayNotReadWriteLeftAlone,  // {0} = reason
    NoNewFile,           // {0} = reason
    OpeningFailed,       // {0} = reason
    ShorteningFailed,
    WritingFailed,
    ClosingFailed,
    ReplacingFailed,
    InPlaceFailed,       // {0} = a step's failure: "... while rewriting the file in place"
    // Data files read by the game.
    NotANumber,          // {0} = line, {1} = the text found
    NumberTooLarge,      // {0} = line, {1} = the text found
    LongToken,           // {0} = the text shown, {1} = its length in bytes
    LevelFileMissing,
    LevelFileBad,        // {0} = what the read found (FileMissing ...)
    PictureMissing,
    PictureBad,          // {0} = what the read found
    PictureShort,        // {0} = bytes held, {1} = bytes needed
    ScoresBad,           // {0} = what the read found
    ScoresNotWritten,    // {0} = reason
    OutOfMemory,
    // Files the program writes, and its start.
    CannotWrite,         // {0} = file, {1} = reason
    CannotWriteTrace,    // {0} = file, {1} = reason
    CannotRead,          // {0} = file, {1} = reason
    PictureNotEncoded,
    ScreenshotsFull,
    HeadlessNeedsInput,
    CannotOpenWindow,
    NoAudioDevice,       // {0} = the sound system's reason
    // The recording of the speaker (--wav).
    NoSampleRate,
    NoScratchFile,       // {0} = reason
    RecordingTooLong,    // {0} = minutes
    RecordingWriteFailed,  // {0} = reason
    RecordingReadFailed,   // {0} = reason
    RecordingWritten,
    // The input script.
    InputScript,         // {0} = file: names the script in other lines
    ScriptTooLarge,      // {0} = the script, {1} = megabytes
    ScriptLine,          // {0} = line, {1} = what is wrong
    ScriptClock,
    ScriptTime,
    ScriptTimeMax,       // {0} = ms
    ScriptBackwards,
    ScriptUnknownKey,    // {0} = the key's name
    ScriptMouseMove,
    ScriptMouseButtons,
    ScriptTap,
    ScriptPad,
    ScriptSnapName,
    ScriptUnknownEvent,
    ScriptEnded,
    ScriptHeaderLate,    // {0} = version or set
    ScriptHeaderTwice,   // {0} = version or set
    ScriptVersionWord,
    ScriptSetWords,
    ScriptPass,          // {0} = the longest pass in ms
    // A recording's header lines against the game and the set chosen.
    RecordingNoVersion,
    RecordingVersion,    // {0} = the recording's version, {1} = this one
    RecordingNoSet,
    RecordingUnknownSet, // {0} = the set named
    RecordingOtherSet,   // {0} = the recording's set, {1} = the set played
    RecordingSetChosen,  // {0} = the recording's set, {1} = the command line's
    RecordingFolderSet,  // {0} = the folder set's name
    DailyNeedsDay,
    // The command line.
    NeedsValue,          // {0} = option
    LangTakes,           // {0} = the codes, "de|en"
    ClockTakes,
    ScaleTakes,
    UnknownOption,       // {0} = option
    LevelsNoFolder,      // {0} = folder
    LevelsNoFirst,       // {0} = folder
    LevelsTooMany,       // {0} = most levels, {1} = folder
    LevelsGap,           // {0} = folder, {1} = a level there, {2} = the one missing
    PuzzlesTakes,        // {0} = what was given
    DateTakes,           // {0} = what was given
    OneSet,
    RecordsOneCommand,
    NeedsFile,           // {0} = option
    // The names of the sets of levels.
    SetLevelsOf,         // {0} = the folder's name
    SetPuzzleOf,         // {0} = the day
    SetPuzzles,          // {0} = the seed
    SetPractice,         // practice, before the set's name if any
    // The window's title.
    TitleMouseCaptured,  // follows the name while the mouse is held
    TitleSaved,          // {0} = a screenshot's file
    TitleNotSaved,
    TitlePaused,         // follows the name while the game waits for its player
    TitlePressToGoOn,    // follows that when a press ends the wait
    Count
};
constexpr size_t MsgCount = static_cast<size_t>(Msg::Count);

// A language's lines, one per Msg in the enum's order.
struct MessageLine {
    Msg id;
    std::string_view text;
};
using MessageTable = std::span<const MessageLine>;

// True when `table` holds every Msg once, in order: checked at compile
// time by each table (static_assert), so none can miss a line.
constexpr bool CompleteTable(MessageTable table)
{
    if (table.size() != MsgCount)
        return false;
    for (size_t i = 0; i < table.size(); ++i)
        if (static_cast<size_t>(table[i].id) != i || table[i].text.empty())
            return false;
    return true;
}

// The table every later Say reads. Until one is given, Say names the line
// by its number with its values (the tools and tests that never choose).
void UseMessages(MessageTable table);
MessageTable MessagesInUse();

// The line `id` of `table` with {0}, {1}, ... replaced by `values` (texts);
// SayList reads the table in use.
std::string SayListIn(MessageTable table, Msg id, std::initializer_list<std::string_view> values);
std::string SayList(Msg id, std::initializer_list<std::string_view> values);
template <typename... Values>
std::string Say(Msg id, const Values&... values)
{
    return SayList(id, {std::string_view(values)...});
}
// Fills the places of any line (the tests check every table with it).
std::string FillPlaces(std::string_view line, std::initializer_list<std::string_view> values);
// The reason for a failed system call's error number, in the player's words.
std::string SystemReason(int error);
