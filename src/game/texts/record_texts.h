// The words of the player's records, one table per language
// (record_texts_de.cpp, record_texts_en.cpp): the result to share, the
// statistics that --stats prints, and what export and import say. They go
// to the terminal and the page as UTF-8, never onto the game's screen.
// A {name} in a text is filled in by the caller.
#pragma once

#include <string>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "game/state/language.h"

struct RecordTexts {
    std::string_view shareLevels;     // {cleared} of {count} levels
    std::string_view sharePoints;     // {points} points
    std::string_view statsTitle;
    std::string_view kindDaily, kindPuzzles, kindLevels;
    std::string_view playedEnded;     // {played} played, {ended} to the end
    std::string_view clearedTitle;    // how far the games got
    std::string_view clearedRow;      // {n} cleared: {games} (no word that agrees with a number)
    std::string_view wonRow;          // won: {games}
    std::string_view streaks;         // days in a row {current}, best streak {best}, as the page says
    std::string_view bestTitle;
    std::string_view daysTitle;       // the puzzles of the day played
    std::string_view dayReached;      // reached level {level}, {points} points
    std::string_view dayWon;          // won, {points} points
    std::string_view noGames;
    std::string_view statsSetAside;   // {file} was damaged ({why}), kept as {aside}; the statistics start afresh
    std::string_view statsLine;       // the {why} of a bad line: line {line}
    std::string_view statsLineUnended;  // ... of a line cut off: line {line} has no end
    std::string_view statsEmpty;      // ... of an empty file
    std::string_view statsNotWritten; // {file} could not be written ({why})
    std::string_view exported;        // records written to {file}
    std::string_view imported;        // records of {file} merged in
    std::string_view importedCode;    // ... of a code read from the terminal (the page says its own words)
    std::string_view codeDamaged, codeVersion, codeTooLarge, codeEmpty;
    std::string_view importUnreadable;   // {file} cannot be read ({why})
};

extern const RecordTexts GermanRecordTexts;
extern const RecordTexts EnglishRecordTexts;
const RecordTexts& RecordTextsOf(Language language);

// `text` with each {key} replaced by its value.
std::string FillIn(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string>> values);
