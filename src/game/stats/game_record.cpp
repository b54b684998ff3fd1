/*
 * Keeps a running record of one game and turns it into a text to share. StartGameRecord must come
 * first, because it sizes the restart flags that the later calls index by level. NoteTurn then
 * overwrites level, points and outcome each turn, while restart flags only accumulate. The marks
 * and the shared text are derived from that record on demand.
 */
#include "game/stats/game_record.h"

#include <algorithm>

#include "game/texts/record_texts.h"

namespace {

// Coloured squares, as result rows are commonly shared: they show how a
// game went and nothing of its boards.
const char* MarkText(LevelMark mark)
{
    switch (mark) {
    case LevelMark::FirstTry: return "\xF0\x9F\x9F\xA9";    // green square
    case LevelMark::Restarted: return "\xF0\x9F\x9F\xA8";   // yellow square
    case LevelMark::EndedHere: return "\xF0\x9F\x9F\xA5";   // red square
    case LevelMark::NotReached: return "\xE2\xAC\x9C";      // white square
    }
    return "";
}

}  // namespace

GameRecord StartGameRecord(int count)
{
    GameRecord record;
    record.count = count;
    // Indices 0 to count + 1 exist, so levels can be used as indices without shifting.
    record.restarted.assign(static_cast<size_t>(count) + 2, false);
    return record;
}

void NoteTurn(GameRecord& record, int level, bool restarted, int32_t points, bool won)
{
    record.level = std::clamp(level, 1, record.count + 1);
    record.won = won || level > record.count;
    record.points = points;
    // The flag is set but never cleared here, so a later turn without a restart keeps the level
    // marked.
    if (restarted && record.level <= record.count)
        record.restarted[static_cast<size_t>(record.level)] = true;
}

int LevelsCleared(const GameRecord& record) { return record.won ? record.count : record.level - 1; }

std::vector<LevelMark> LevelMarks(const GameRecord& record)
{
    std::vector<LevelMark> marks;
    const int cleared = LevelsCleared(record);
    for (int level = 1; level <= record.count; ++level) {
        // With count 19 and level 5 not won, levels 1 to 4 are cleared, 5 is EndedHere and 6 to 19
        // are NotReached. A won game has only cleared levels.
        if (level <= cleared)
            marks.push_back(record.restarted[static_cast<size_t>(level)] ? LevelMark::Restarted : LevelMark::FirstTry);
        else
            marks.push_back(level == cleared + 1 ? LevelMark::EndedHere : LevelMark::NotReached);
    }
    return marks;
}

std::string ShareText(const GameRecord& record, Language language, const std::string& setName, const std::string& link)
{
    const RecordTexts& words = RecordTextsOf(language);
    std::string text = "Talvoro \xC2\xB7 " + setName + "\n";
    text += FillIn(words.shareLevels, {{"cleared", std::to_string(LevelsCleared(record))},
                                       {"count", std::to_string(record.count)}}) +
            " \xC2\xB7 " + FillIn(words.sharePoints, {{"points", std::to_string(record.points)}}) + "\n";
    for (const LevelMark mark : LevelMarks(record))
        text += MarkText(mark);
    text += "\n" + link + "\n";
    return text;
}
