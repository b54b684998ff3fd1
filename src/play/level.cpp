/*
 * Moves the game on to the next level once no ball is left on the board, and marks the win after
 * the last one.
 */
#include "play/level.h"

#include "game/game_state.h"
#include "game/level_set.h"
#include "play/level_file.h"
#include "play/move_rules.h"
#include "screen/number_text.h"
#include "screen/play_screen.h"
#include "sound/notes.h"

constexpr int16_t LevelBonusSeconds = 40;

void EnterLevel()
{
    if (gs.command != 'n') {
        ++gs.level;
        if (gs.level >= 2)
            FanfareSound();
        gs.levelRestarted = 0;
        gs.stuckWarned = 0;
    }
    if (gs.level == levelSet.count + 1) {
        gs.gameWon = 1;
        return;
    }
    NumberText(gs.level);
    ReadLevelFile(gs.level);
    // A restarted level adds no bonus here: 25 seconds stay 25, while a newly reached level makes
    // them 65.
    if (!gs.levelRestarted)
        gs.timeLeft = static_cast<int16_t>(gs.timeLeft + LevelBonusSeconds);
}

void CheckLevelSolved()
{
    if (BallLeft(gs.board))
        return;
    EnterLevel();
    if (!gs.gameWon)
        DrawPlayScreen();
}
