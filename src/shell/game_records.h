// The game loop's statistics: a game of a made set or folder is counted as
// begun and as ended, and a game of the day or of a seed ends with its
// result to share, printed on standard output and handed to the page. The
// shipped set keeps only its table, as it always did.
#pragma once

#include <string>

#include "game/state/language.h"

// Before the first turn.
void BeginRecordedGame();
// After every turn.
void NoteRecordedTurn();
// After the end screen.
void EndRecordedGame();
// The result to share of the last game that ended, in `language` (the
// page's, which its switch may have changed); empty before one ended.
std::string LastResultToShare(Language language);
