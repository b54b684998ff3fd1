// The table reads back what the game writes and what a Linux editor makes
// of it: LF-only and mixed line ends, and the smallest 32-bit score.
#include <gtest/gtest.h>

#include "base/run_error.h"
#include "game/scores/high_score_file.h"
#include "game/state/game_state.h"
#include "test_platform.h"

namespace {

std::string TableWith(const std::string& lineEnd)
{
    std::string text;
    for (int k = 1; k <= 10; ++k)
        text += std::to_string(110 - 10 * k) + lineEnd;
    for (int k = 1; k <= 10; ++k)
        text += "N" + std::to_string(k) + lineEnd;
    return text;
}

void ExpectFallingTable(const char* what)
{
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(gs.hiScore[k], 110 - 10 * k) << what << ", place " << k;
        EXPECT_EQ(gs.hiName[k], "N" + std::to_string(k)) << what << ", place " << k;
    }
}

TEST(HighScoreRoundTripTest, LinuxLineEndsReadAsTheyLookAndAPlacingKeepsTheOthers)
{
    TempWorkingDir work;
    std::string mixed = TableWith("\r\n");
    mixed.replace(mixed.find("N3\r\n"), 4, "N3\n");
    mixed.replace(mixed.find("70\r\n"), 4, "70\n");
    for (const auto& [what, file] : {std::pair{"LF only", TableWith("\n")}, std::pair{"mixed", mixed}}) {
        WriteFileText("HISCORE.DAT", file);
        ResetGameState();
        ReadHighScores();
        ExpectFallingTable(what);
        gs.score = 65;
        PlaceScore();
        gs.hiName[gs.newRank] = "New";
        WriteNewHighScore();
        ResetGameState();
        ReadHighScores();
        EXPECT_EQ(gs.hiScore[5], 65) << what;
        EXPECT_EQ(gs.hiName[5], "New") << what;
        EXPECT_EQ(gs.hiName[4], "N4") << what;
        EXPECT_EQ(gs.hiName[10], "N9") << what;
    }
}

TEST(HighScoreRoundTripTest, TheSmallestScoreIsReadBackAfterTheGameWroteIt)
{
    TempWorkingDir work;
    std::string file = "$80000000\r\n";
    for (int k = 2; k <= 10; ++k)
        file += "-2147483648\r\n";
    WriteFileText("HISCORE.DAT", file);
    ResetGameState();
    ReadHighScores();
    gs.score = 0;
    PlaceScore();
    WriteNewHighScore();
    ResetGameState();
    try {
        ReadHighScores();
    } catch (const ProgramExit& exit) {
        FAIL() << "the next start refuses the table: " << exit.message;
    }
    EXPECT_EQ(gs.hiScore[1], 0);
    EXPECT_EQ(gs.hiScore[2], INT32_MIN);
    EXPECT_EQ(gs.hiScore[10], INT32_MIN);
}

// The player leaves mid-name (the page hidden), comes back and finishes:
// the place is kept with the name so far, and the final name replaces it
// instead of adding the points twice; also when there was no file at first.
TEST(HighScoreRoundTripTest, ANameKeptMidEntryIsRenamedNotAddedTwice)
{
    for (const bool withFile : {true, false}) {
        TempWorkingDir work;
        if (withFile)
            WriteFileText("HISCORE.DAT", TableWith("\r\n"));
        ResetGameState();
        ReadHighScores();
        gs.score = 65;
        PlaceScore();
        const int rank = gs.newRank;
        gs.hiName[rank] = "Ne";
        KeepNameSoFar();
        gs.hiName[rank] = "New";
        KeepNameSoFar();
        const std::string kept = ReadFileText("HISCORE.DAT");
        EXPECT_NE(kept.find("\r\nNew\r\n"), std::string::npos) << withFile << ": " << kept;
        gs.hiName[rank] = "Newton";
        WriteNewHighScore();
        ResetGameState();
        ReadHighScores();
        EXPECT_EQ(gs.hiScore[rank], 65) << withFile;
        EXPECT_EQ(gs.hiName[rank], "Newton") << withFile;
        EXPECT_NE(gs.hiScore[rank + 1], 65) << withFile << ": the points are in the table twice";
    }
}

}  // namespace
