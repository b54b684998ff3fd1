// The high-score screen: the ten places over their background picture, on
// the title screen and after every game, where a new score is placed and,
// when it took a place, named.
#pragma once

#include <cstdint>
#include <string>

// Top of the text of place `place` (1..10) on the screen kind in use.
int HighScoreLineTop(int place);

void DrawHighScoreBackground();
void DrawHighScoresEga();
void DrawHighScoresCga();

// Finds the place of `points` in a table (1..9; ties go above) and makes
// room for it with an empty name; 10 when it takes none.
int PlaceInto(int32_t scores[], std::string names[], int32_t points);

// Places gs.score in the table; gs.newRank = 10 when it took none.
void PlaceScore();

// After a game: place the score, show the table, then let the player name
// a new entry and write the file, or wait for a key.
void HighScoreAfterGame();
