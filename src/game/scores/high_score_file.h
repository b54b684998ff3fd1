// HISCORE.DAT (in the folder of the set being played, game/level_set.h): the ten places of the table, kept between runs as twenty
// CR LF lines (ten scores in decimal, then ten names of up to 15 bytes).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "game/state/game_state.h"

constexpr const char* HighScoreFileName = "HISCORE.DAT";

// A table as the file holds it: places 1..10 (index 0 unused).
struct ScoreTable {
    int32_t score[HighScoreCount + 1] = {};
    std::string name[HighScoreCount + 1];
    bool operator==(const ScoreTable&) const = default;
};

// The table of a fresh game: 5 x place, "Talvoro".
ScoreTable DefaultScoreTable();
// The table the file at `path` holds; nullopt when there is none or it
// cannot be read as a table.
std::optional<ScoreTable> ReadScoreTable(const std::string& path);
// The file's text of a table.
std::string ScoreTableText(const ScoreTable& table);

// Fills gs.hiScore and gs.hiName from the file, or with the default table
// (5 x place, "Talvoro") when it is missing, may not be opened or is no
// regular file. A malformed score ends the program with run-time error 106
// naming the file, line and fault; a read error or a file far too large
// for a table with 100.
void ReadHighScores();

// Whether the table file at `path` holds a place a player earned (anything
// but the default table). False when there is no file; true for one that
// cannot be read as a table, as it may hold anything.
bool HoldsEarnedPlace(const std::string& path);

// How long writing the table waits for another copy to let go of the lock
// on its folder: long enough for another copy's read and write, short
// enough that play never waits noticeably. Tests shorten it.
inline constexpr std::chrono::milliseconds DefaultHighScoreLockPatience{2000};
void SetHighScoreLockPatience(std::chrono::milliseconds patience);

// Writes the whole table. The new file is written beside the old one,
// flushed to disk and renamed over it, so a full disk or a crash leaves the
// earlier table whole. When the file cannot be created, or is one the
// player may not read or write, nothing happens; a write error ends the
// program with run-time error 101, after the earlier file is safe.
void WriteHighScores();

// Places gs.score in the table in memory (a tie goes above the earlier
// place) with an empty name; gs.newRank = 10 when it took none.
void PlaceScore();

// Writes the place just given (gs.newRank, with its score and name) into
// the table as the file holds it now: the file is read again under a lock,
// so the places another copy of the game wrote meanwhile are kept. The
// table in memory becomes the one written. Ends as WriteHighScores.
void WriteNewHighScore();

// Writes the place being named, with the name typed so far, as
// WriteNewHighScore would, but leaves the game's table alone: the player
// may be leaving mid-name (the page hidden). Takes no lock, as it runs
// between the game's steps; the final write renames the place it kept.
void KeepNameSoFar();
