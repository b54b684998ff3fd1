// Level files: read row by row, their errors, found whatever their letter
// case, and the shipped ones in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/data_file.h"
#include "base/run_error.h"
#include "game/play/level_file.h"
#include "game/play/move_rules.h"
#include "game/state/game_state.h"
#include "test_platform.h"

namespace fs = std::filesystem;

namespace {

// Runs each test in a fresh temporary working directory, as the game reads
// its files from the current directory.
class LevelFileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameState(); }

    static void Write(const std::string& name, const std::string& bytes)
    {
        WriteFileText(name, bytes);
    }

    // 36 numbers 1..36 with `separator` after each: cell (c, r) holds
    // 6 (r - 1) + c when the file is read row by row.
    static std::string Numbered(const std::string& separator)
    {
        std::string text;
        for (int n = 1; n <= 36; n++) text += std::to_string(n) + separator;
        return text;
    }

    static void ExpectNumbered(int upTo)
    {
        for (int row = 1; row <= 6; row++) {
            for (int col = 1; col <= 6; col++) {
                const int n = 6 * (row - 1) + col;
                EXPECT_EQ(gs.board[col][row], n <= upTo ? n : 0) << "column " << col << ", row " << row;
            }
        }
    }

    static ProgramExit ExitOf(int level)
    {
        try {
            ReadLevelFile(level);
        } catch (const ProgramExit& e) {
            return e;
        }
        ADD_FAILURE() << "Level." << level << " was read without an error";
        return {};
    }

    TempWorkingDir work_;
};

TEST_F(LevelFileTest, ReadsRowByRowWhateverSeparatesTheNumbers)
{
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"CR LF lines", Numbered("\r\n")},
        {"empty lines between numbers", Numbered("\r\n\r\n\r\n")},
        {"text after each number", Numbered(" this is cell text\r\n")},
        {"LF lines", Numbered("\n")},
        {"blanks and tabs around", Numbered("\t \r\n ")},
    };
    for (const auto& c : cases) {
        Write("Level.1", c.text);
        ReadLevelFile(1);
        SCOPED_TRACE(c.what);
        ExpectNumbered(36);
    }
}

TEST_F(LevelFileTest, MissingCellsAreEmpty)
{
    const struct {
        const char* what;
        std::string text;
        int cellsRead;
    } cases[] = {
        {"file cut short", Numbered("\r\n").substr(0, 38), 12},   // ends "12\r", before the LF
        {"0x1A ends the text", Numbered("\r\n").substr(0, 31) + "\x1a" + "99\r\n", 10},
        {"empty file", "", 0},
    };
    for (const auto& c : cases) {
        for (auto& column : gs.board) {
            for (auto& cell : column) cell = 5;  // whatever was there must go
        }
        Write("Level.2", c.text);
        ReadLevelFile(2);
        SCOPED_TRACE(c.what);
        ExpectNumbered(c.cellsRead);
    }
}

TEST_F(LevelFileTest, CellsTakeTheLow16Bits)
{
    Write("Level.3", "65537\r\n-1\r\n40000\r\n");
    ReadLevelFile(3);
    EXPECT_EQ(gs.board[1][1], 1);
    EXPECT_EQ(gs.board[2][1], -1);
    EXPECT_EQ(gs.board[3][1], -25536);
}

TEST_F(LevelFileTest, BadNumberStopsWithError106NamingTheLine)
{
    Write("Level.4", "0\r\n9\r\n1\r\n\r\n4x\r\n");
    const ProgramExit e = ExitOf(4);
    EXPECT_EQ(e.code, ErrInvalidNumber);
    EXPECT_EQ(e.message, "Level.4: line 5: \"4x\" is not a whole number");
}

TEST_F(LevelFileTest, MissingFileStopsWithError2)
{
    Write("Level.1", "1\r\n");
    const ProgramExit e = ExitOf(7);
    EXPECT_EQ(e.code, ErrFileNotFound);
    EXPECT_NE(e.message.find("Level.7"), std::string::npos) << e.message;
    // Level 20 has no file either; only a saved game can ask for it.
    EXPECT_EQ(ExitOf(20).code, ErrFileNotFound);
}

TEST_F(LevelFileTest, FindsDataFilesWhateverTheirLetterCase)
{
    Write("LEVEL.5", "3\r\n");
    ReadLevelFile(5);
    EXPECT_EQ(gs.board[1][1], 3);

    Write("HiScore.Dat", "");
    EXPECT_EQ(FindDataFile("HISCORE.DAT"), "HiScore.Dat");
    EXPECT_EQ(FindDataFile("LEVEL.5"), "LEVEL.5");
    EXPECT_EQ(FindDataFile("Savegame.dat"), std::nullopt);
    EXPECT_EQ(FindDataFile("Level.15"), std::nullopt);  // a longer name is not a case variant

    fs::create_directory("sub");
    Write("sub/level.6", "");
    EXPECT_EQ(FindDataFile("sub/Level.6"), "sub/level.6");
}

TEST_F(LevelFileTest, ShippedLevelsAreStagedAndHoldBalls)
{
    fs::current_path(TALVORO_DATA_DIR);
    for (int level = 1; level <= 19; level++) {
        ReadLevelFile(level);
        EXPECT_TRUE(BallLeft(gs.board)) << "Level." << level;
        EXPECT_GT(CountOpenMoves(gs.board), 0) << "Level." << level;
    }
}

}  // namespace
