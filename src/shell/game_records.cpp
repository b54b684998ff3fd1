/*
 * Follows one game from its first turn to its end and turns it into statistics and, for a shared
 * set, a text to pass on. The functions work on the same file-level state: the start picks the set
 * and a fresh record, each turn updates that record, and the end counts it. A set that is not
 * recorded makes all three steps do nothing.
 */
#include "shell/game_records.h"

#include <cstdio>
#include <optional>

#include "game/state/game_state.h"
#include "game/state/level_set.h"
#include "game/stats/game_record.h"
#include "game/stats/stats_file.h"
#include "platform/platform.h"
#include "shell/set_choice.h"

namespace {

SetForRecords set;
GameRecord record;
std::string startDay;   // the local date as the game began
std::optional<GameRecord> lastEnded;   // the last game whose result was shared

}  // namespace

void BeginRecordedGame()
{
    set = ChosenSetRecords();
    if (!set.recorded)
        return;
    record = StartGameRecord(levelSet.count);
    startDay = LocalToday();
    UpdateStatsFile("", gs.language, [](Stats& stats) { CountGameStarted(stats, set.kind); });
}

void NoteRecordedTurn()
{
    if (set.recorded)
        NoteTurn(record, gs.level, gs.levelRestarted != 0, gs.score, gs.gameWon != 0);
}

void EndRecordedGame()
{
    if (!set.recorded)
        return;
    // Noted once more, so that the record holds the state the game finally ended in.
    NoteRecordedTurn();
    GameOutcome game;
    game.kind = set.kind;
    game.setKey = set.key;
    game.date = set.date;
    game.cleared = LevelsCleared(record);
    game.won = record.won;
    game.points = record.points;
    // A game can run past midnight, so the day it began and the day it ends are both passed.
    game.onItsDay = set.kind == SetKind::Daily && PlayedOnItsDay(set.date, startDay, LocalToday());
    UpdateStatsFile("", gs.language, [&](Stats& stats) { CountGameEnded(stats, game); });
    if (!set.shared)
        return;
    // A copy, as the next recorded game overwrites record; the text can then be built again in
    // another language.
    lastEnded = record;
    const std::string text = ShareText(record, gs.language, SetName(), set.link);
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    ResultToShare(text);
}

std::string LastResultToShare(Language language)
{
    return lastEnded ? ShareText(*lastEnded, language, SetName(language), set.link) : std::string();
}
