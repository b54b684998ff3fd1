// One input of outside data fed through a reader of the game, as the game
// meets it. Shared by the fuzz targets and the regression test, so a crash
// found by fuzzing replays through exactly the same code.
//
// The working directory must be a scratch folder (the readers take their
// files from it). The inputs that draw need the headless platform started.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// 0 when the reader took the input; else the code of the ProgramExit it
// raised (run-time errors are the game's defined answer to bad files).
using FeedResult = int;

// The bytes as "Level.1", read into the board; the board then goes through
// the move rules the way play uses them.
FeedResult FeedLevelFile(std::span<const uint8_t> bytes);

// The bytes as a folder of levels, read as --levels reads it: each NUL byte
// begins the next file (Level.1, Level.2, ...); a file of just "/" is a
// folder in its place, one of just "@" a link to itself. Every board read
// then goes through the move rules and is drawn. A folder that is no set
// (no Level.1, a gap, too many) gives NotASetCode, the wrong command line's.
constexpr FeedResult NotASetCode = 64;
FeedResult FeedLevelFolder(std::span<const uint8_t> bytes);

// The bytes as "Savegame.dat", loaded into a game on the EGA play screen.
FeedResult FeedSavedGame(std::span<const uint8_t> bytes);

// The bytes as "HISCORE.DAT", read and drawn as the table on both screen
// kinds.
FeedResult FeedHighScores(std::span<const uint8_t> bytes);

// Byte 0 picks a picture file of either set, bytes 1-4 a position (two
// 16-bit little-endian numbers), the rest is the file. The set is loaded
// with that file in it (the other files of the set are blank) and the
// picture put at the position; the rest is also put as an image block of
// whatever size it has.
FeedResult FeedPicture(std::span<const uint8_t> bytes);

// The bytes as an input script: parsed, every key it names spelled back
// and parsed again to the same key, and then played on the headless
// platform's virtual clock with the trace, snapshots and sound recording on
// (the platform is started afresh, with an empty script, afterwards).
FeedResult FeedScript(std::span<const uint8_t> bytes);

// Byte 0 even: the rest as statistics.txt, read (a damaged one set aside),
// a game counted in, written and read back the same. Odd: the rest as an
// import code; a code read gives the same code back and merges into the
// folder's records.
FeedResult FeedRecords(std::span<const uint8_t> bytes);

// The feeds by name ("level_file", "level_folder", "saved_game", "high_scores",
// "picture", "script", "records"); nullptr for another name.
using FeedFunction = FeedResult (*)(std::span<const uint8_t>);
FeedFunction FeedByName(const std::string& name);
