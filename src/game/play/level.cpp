// Entering a level, and whether its board is cleared.
#include "game/play/level.h"

#include "game/play/level_file.h"
#include "game/play/move_rules.h"
#include "game/play/practice.h"
#include "game/screen/number_text.h"
#include "game/screen/play_screen.h"
#include "game/sound/notes.h"
#include "game/state/game_state.h"
#include "game/state/level_set.h"

constexpr int16_t LevelBonusSeconds = 40;

void EnterLevel()
{
    // Any command other than 'n' means the next level, so a restart depends on gs.command still
    // holding 'n' here.
    if (gs.command != 'n') {
        ++gs.level;
        if (gs.level >= 2)
            FanfareSound();
        gs.levelRestarted = 0;
        gs.stuckWarned = 0;
    }
    // Past the last level no board is read; the old one stays in gs.board.
    if (gs.level == levelSet.count + 1) {
        gs.gameWon = 1;
        return;
    }
    NumberText(gs.level);
    ReadLevelFile(gs.level);
    if (gs.practice) {
        PracticeLevelEntered(gs.command == 'n');
        return;   // no clock, no bonus
    }
    // Added to what is left: 25 seconds become 65. A restart gets none.
    if (!gs.levelRestarted)
        gs.timeLeft = static_cast<int16_t>(gs.timeLeft + LevelBonusSeconds);
}

void CheckLevelSolved()
{
    if (BallLeft(gs.board))
        return;
    // Must come before EnterLevel, which resets the practice counts that the solved note shows.
    if (gs.practice)
        PracticeLevelSolved();
    EnterLevel();
    if (!gs.gameWon)
        DrawPlayScreen();
    if (gs.practice)
        DrawPracticePanel();
}
