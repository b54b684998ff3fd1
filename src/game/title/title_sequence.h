// The title sequence before every game.
#pragma once

// Before every game: the title, the high scores and the tunes until a key;
// Esc sets quitRequested.
void TitleSequence();
