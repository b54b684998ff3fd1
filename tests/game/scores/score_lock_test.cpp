// Two copies of the game on one table: each placing is put into the table
// as the file holds it at that moment, under a lock that never holds play
// up for long; and a window closed during the name entry keeps the place.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "base/run_error.h"
#include "child_process.h"
#include "game/scores/high_score_file.h"
#include "game/scores/high_score_screen.h"
#include "game/state/game_state.h"
#include "scores_fixture.h"
#include "test_platform.h"

namespace {

std::string FallingTable()
{
    std::string text;
    for (int k = 1; k <= 10; ++k)
        text += std::to_string(110 - 10 * k) + "\r\n";
    for (int k = 1; k <= 10; ++k)
        text += "N" + std::to_string(k) + "\r\n";
    return text;
}

// A copy of the game: it reads the table at its start; at the end of a
// game the player types `name` and Enter.
class GameCopy {
public:
    explicit GameCopy(const std::string& name) : platform_(KeyScript(Keys(name)))
    {
        OpenGameScreen(DriverEga);
        ReadHighScores();
    }
    // The table screen after a game that ended with `score`; the exit code.
    int Finish(int score)
    {
        gs.score = static_cast<int16_t>(score);
        try {
            HighScoreAfterGame();
        } catch (const ProgramExit& exit) {
            return exit.code;
        }
        return 0;
    }

private:
    static std::vector<std::string> Keys(const std::string& name)
    {
        std::vector<std::string> keys;
        for (const char c : name)
            keys.push_back(std::string(1, c));
        keys.push_back("enter");
        return keys;
    }
    HeadlessPlatform platform_;
};

TEST(ScoreLockDeathTest, TwoCopiesPlacingAtOnceKeepBothPlaces)
{
    TempWorkingDir work;
    WriteFileText("HISCORE.DAT", FallingTable());
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    // Both read the table at their start, then both finish a game.
    const auto copy = [&](int score, const char* name) {
        return StartChild([&, score, name] {
            close(go[1]);
            GameCopy game(name);
            char byte = 1;
            if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 0)
                return 90;
            return game.Finish(score);
        });
    };
    const int first = copy(95, "Ann");
    const int second = copy(75, "Bea");
    char bytes[2];
    for (size_t got = 0; got < 2;) {
        const ssize_t n = read(ready[0], bytes, 2 - got);
        ASSERT_GT(n, 0);
        got += static_cast<size_t>(n);
    }
    close(go[1]);   // both go on together
    EXPECT_EQ(WaitForChild(first).code, 0);
    EXPECT_EQ(WaitForChild(second).code, 0);
    for (const int fd : {ready[0], ready[1], go[0]})
        close(fd);
    const std::vector<std::string> lines = ReadLines("HISCORE.DAT");
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10),
              (std::vector<std::string>{"100\r", "95\r", "90\r", "80\r", "75\r", "70\r", "60\r", "50\r", "40\r", "30\r"}));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 10, lines.end()),
              (std::vector<std::string>{"N1\r", "Ann\r", "N2\r", "N3\r", "Bea\r", "N4\r", "N5\r", "N6\r", "N7\r", "N8\r"}));
}

TEST(ScoreLockDeathTest, ALockNobodyLetsGoOfHoldsPlayUpOnlyBriefly)
{
    TempWorkingDir work;
    WriteFileText("HISCORE.DAT", FallingTable());
    const int folder = open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);   // a copy that hangs while holding it
    constexpr std::chrono::milliseconds patience{60};
    const auto start = std::chrono::steady_clock::now();
    const ChildOutcome outcome = RunInChild([patience] {
        SetHighScoreLockPatience(patience);
        return GameCopy("Cy").Finish(85);
    });
    const auto waited = std::chrono::steady_clock::now() - start;
    close(folder);
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_GE(waited, patience) << "it waited for the lock";
    EXPECT_LT(waited, patience + std::chrono::seconds(2));
    static_assert(DefaultHighScoreLockPatience <= std::chrono::seconds(2), "play is held up at most 2 s");
    EXPECT_EQ(ReadLines("HISCORE.DAT").at(12), "Cy\r") << "written as without a lock";
}

TEST(ScoreLockTest, AScoreThatNoLongerPlacesLeavesTheFileAsItIsNow)
{
    TempWorkingDir work;
    WriteFileText("HISCORE.DAT", FallingTable());
    GameCopy game("Dee");
    // Meanwhile another copy filled the table with better scores.
    std::string better;
    for (int k = 1; k <= 10; ++k)
        better += std::to_string(1000 - k) + "\r\n";
    for (int k = 1; k <= 10; ++k)
        better += "B" + std::to_string(k) + "\r\n";
    WriteFileText("HISCORE.DAT", better);
    EXPECT_EQ(game.Finish(55), 0);
    EXPECT_EQ(ReadFileText("HISCORE.DAT"), better);
    EXPECT_EQ(gs.hiScore[1], 999) << "the table in memory follows the file";
}

TEST(NameEntryCloseTest, ClosingTheWindowKeepsThePlaceWithTheNameTypedSoFar)
{
    TempWorkingDir work;
    WriteFileText("HISCORE.DAT", FallingTable());
    HeadlessPlatform platform(KeyScript({"B", "o"}) + "100 close\n");
    OpenGameScreen(DriverEga);
    ReadHighScores();
    gs.score = 90;
    int code = -1;
    try {
        HighScoreAfterGame();
    } catch (const ProgramExit& exit) {
        code = exit.code;
    }
    EXPECT_EQ(code, 0) << "the window closed";
    const std::vector<std::string> lines = ReadLines("HISCORE.DAT");
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[1], "90\r");
    EXPECT_EQ(lines[11], "Bo\r");
}

}  // namespace
