// The result to share for fixed games, in both languages: the set's name,
// levels cleared, points, one mark per level and the link, no board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stats/game_record.h"

namespace {

// A game as the loop sees it: the turns' (level, restarted) in order, then
// the end (`won`), with `points`.
struct Turn {
    int level;
    bool restarted;
};

struct ShareCase {
    const char* what;
    std::vector<Turn> turns;
    bool won;
    int points;
    Language language;
    const char* setName;
    const char* expected;
};

// Green: first try; yellow: after a restart; red: where it ended; white: not reached.
#define G "\xF0\x9F\x9F\xA9"
#define Y "\xF0\x9F\x9F\xA8"
#define R "\xF0\x9F\x9F\xA5"
#define W "\xE2\xAC\x9C"

std::vector<Turn> ThroughLevels(int last, std::vector<int> restarted = {})
{
    std::vector<Turn> turns;
    for (int level = 1; level <= last; ++level) {
        const bool again = std::find(restarted.begin(), restarted.end(), level) != restarted.end();
        turns.push_back({level, false});
        if (again)
            turns.push_back({level, true});
    }
    return turns;
}

const ShareCase Cases[] = {
    {"a won set with two restarts", ThroughLevels(20, {3, 19}), true, 1815, Language::English, "puzzle of 2026-12-18",
     "Talvoro \xC2\xB7 puzzle of 2026-12-18\n19 of 19 levels \xC2\xB7 1815 points\n" G G Y G G G G G G G G G G G G G G G Y
     "\nhttps://example.org/talvoro/?daily&date=2026-12-18\n"},
    {"a won set, in German", ThroughLevels(20), true, 1900, Language::German, "R\xC3\xA4tsel vom 2026-12-18",
     "Talvoro \xC2\xB7 R\xC3\xA4tsel vom 2026-12-18\n19 von 19 Leveln \xC2\xB7 1900 Punkte\n" G G G G G G G G G G G G G G
     G G G G G "\nhttps://example.org/talvoro/?daily&date=2026-12-18\n"},
    {"the first level lost", {{1, false}, {1, true}}, false, 15, Language::English, "puzzles 4711",
     "Talvoro \xC2\xB7 puzzles 4711\n0 of 19 levels \xC2\xB7 15 points\n" R W W W W W W W W W W W W W W W W W W
     "\nhttps://example.org/talvoro/?daily&date=2026-12-18\n"},
    {"ended by Esc on level 4, in German", ThroughLevels(4, {2}), false, 120, Language::German, "R\xC3\xA4tsel 4711",
     "Talvoro \xC2\xB7 R\xC3\xA4tsel 4711\n3 von 19 Leveln \xC2\xB7 120 Punkte\n" G Y G R W W W W W W W W W W W W W W W
     "\nhttps://example.org/talvoro/?daily&date=2026-12-18\n"},
    {"ended by Esc before a move", {{1, false}}, false, 0, Language::English, "puzzle of 2026-12-18",
     "Talvoro \xC2\xB7 puzzle of 2026-12-18\n0 of 19 levels \xC2\xB7 0 points\n" R W W W W W W W W W W W W W W W W W W
     "\nhttps://example.org/talvoro/?daily&date=2026-12-18\n"},
};

TEST(ShareText, TellsHowTheGameWentWithoutABoard)
{
    for (const ShareCase& c : Cases) {
        SCOPED_TRACE(c.what);
        GameRecord record = StartGameRecord(19);
        for (const Turn& turn : c.turns)
            NoteTurn(record, turn.level, turn.restarted, c.points, false);
        NoteTurn(record, c.won ? 20 : c.turns.back().level, false, c.points, c.won);
        EXPECT_EQ(ShareText(record, c.language, c.setName, "https://example.org/talvoro/?daily&date=2026-12-18"), c.expected);
    }
}

TEST(ShareText, ARestartIsKeptWhenTheLevelIsLeft)
{
    // The restarted flag falls when the next level begins: the mark stays.
    GameRecord record = StartGameRecord(3);
    NoteTurn(record, 1, true, 5, false);
    NoteTurn(record, 2, false, 10, false);
    NoteTurn(record, 3, false, 15, false);
    const std::vector<LevelMark> marks = LevelMarks(record);
    EXPECT_EQ(marks, (std::vector<LevelMark>{LevelMark::Restarted, LevelMark::FirstTry, LevelMark::EndedHere}));
    EXPECT_EQ(LevelsCleared(record), 2);
}

}  // namespace
