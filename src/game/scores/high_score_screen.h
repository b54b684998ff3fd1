// The high-score screen: the ten places over their background picture, on
// the title screen and after every game, where a new score is placed and,
// when it took a place, named.
#pragma once

// Top of the text of place `place` (1..10) on the screen kind in use.
int HighScoreLineTop(int place);

void DrawHighScoreBackground();
void DrawHighScoresEga();
void DrawHighScoresCga();

// After a game: place the score, show the table, then let the player name
// a new entry and write the file, or wait for a key. Practice only shows
// the table and waits for a key.
void HighScoreAfterGame();
