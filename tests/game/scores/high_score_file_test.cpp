// HISCORE.DAT: the reading rules case by case, the exact bytes written, and
// that a failed write leaves the earlier table whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <ostream>

#include "base/run_error.h"
#include "file_size_limit.h"
#include "game/scores/high_score_file.h"
#include "game/state/game_state.h"
#include "test_platform.h"

namespace fs = std::filesystem;

namespace {

// The tests put raw bytes into HISCORE.DAT, run ReadHighScores or WriteHighScores, and compare the
// table in gs or the bytes left on disk. A table is ten score lines followed by ten name lines,
// put together by small text builders. An operation that ends the program does so by throwing
// ProgramExit, which ExitCode turns into a number to compare. Where a write is made to fail, the
// limit lives in an inner block, so that it is gone before the files are read back.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    WriteFileText(path, bytes);
}

// The last line gets its line end too: Lines({"1", "2"}) gives "1\r\n2\r\n".
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::string ScoreLines(int from = 1)
{
    std::string text;
    for (int k = from; k <= 10; ++k)
        text += std::to_string(100 * k) + "\r\n";
    return text;
}

// Counts from the given place as ScoreLines does, so NameLines(2) gives the nine names N2 to N10.
std::string NameLines(int from = 1)
{
    std::string text;
    for (int k = from; k <= 10; ++k)
        text += "N" + std::to_string(k) + "\r\n";
    return text;
}

// The default scores are five times the place, so they rise down the table and the first place is
// the easiest to take.
const std::string DefaultFile = Lines({"5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "Talvoro",
                                       "Talvoro", "Talvoro", "Talvoro", "Talvoro", "Talvoro", "Talvoro",
                                       "Talvoro", "Talvoro", "Talvoro"});

// Runs an operation that may end the program; returns its exit code, or 0.
template <typename F>
int ExitCode(F body, std::string* message = nullptr)
{
    try {
        body();
    } catch (const ProgramExit& exit) {
        // The message is set only when the body ends the program; after a normal return the
        // caller's string is unchanged.
        if (message)
            *message = exit.message;
        return exit.code;
    }
    return 0;
}

class HighScoreFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameState();
        for (int k = 1; k <= 10; ++k)
            gs.hiName[k] = "stale";  // every read must set all twenty values
    }
    // The tests use bare file names and count the entries of ".", so each needs an empty folder of
    // its own.
    TempWorkingDir work_;
};

struct ReadCase {
    const char* what;
    std::string file;
    std::vector<int32_t> scores;      // place 1 on; places left out read 0
    std::vector<std::string> names;   // place 1 on; places left out are empty
};

// Failure reports name the case rather than dump its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class HighScoreReadTest : public HighScoreFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(HighScoreReadTest, ReadsTheTable)
{
    const ReadCase& c = GetParam();
    WriteBytes("HISCORE.DAT", c.file);
    std::string message;
    ASSERT_EQ(ExitCode(ReadHighScores, &message), 0) << message;
    for (int k = 1; k <= 10; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        // A file that stops early must still set the places it lacks, to 0 and to an empty name; a
        // leftover "stale" fails here.
        EXPECT_EQ(gs.hiScore[k], i < c.scores.size() ? c.scores[i] : 0) << "score of place " << k;
        EXPECT_EQ(gs.hiName[k], i < c.names.size() ? c.names[i] : "") << "name of place " << k;
    }
}

// These are the values that ScoreLines() and NameLines() spell out, for the cases that read a
// table unchanged.
const std::vector<int32_t> Hundreds = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
const std::vector<std::string> Names = {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10"};

// In the 32-byte case, 31 zeros and the 5 fill the 32 bytes, so 9999 is dropped and the score is
// 5. In the empty-line case the blank line is skipped: 100 and 300 to 1000 make nine scores, 77
// becomes the tenth, and the nine names left leave place 10 empty. "\x1A" stands as a literal of
// its own because a hexadecimal escape would take in a following 3, c or d. The smallest score is
// written as a difference because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, HighScoreReadTest,
    ::testing::Values(
        ReadCase{"EmptyFile", "", {}, {}},
        ReadCase{"OnlyScores", ScoreLines(), Hundreds, {}},
        ReadCase{"WholeTableUnsorted", Lines({"7", "-3", "0", "2147483647", "-2147483647", "1", "1", "9", "8", "5"}) +
                                           NameLines(),
                 {7, -3, 0, 2147483647, -2147483647, 1, 1, 9, 8, 5}, Names},
        ReadCase{"TwentyCharacterNameIsCutAt15", ScoreLines() + "ABCDEFGHIJKLMNOPQRST\r\n" + NameLines(2), Hundreds,
                 {"ABCDEFGHIJKLMNO", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10"}},
        ReadCase{"BlanksAroundTheNumberAndTextAfterABlank", "  42  abc\r\n\t7\tx y\r\n" + ScoreLines(3) + NameLines(),
                 {42, 7, 300, 400, 500, 600, 700, 800, 900, 1000}, Names},
        ReadCase{"HexadecimalAndSigns", Lines({"$1F", "-$1f", "+12", "$FFFFFFFF", "$80000000", "-0"}) +
                                            ScoreLines(7) + NameLines(),
                 {31, -31, 12, -1, -2147483647 - 1, 0, 700, 800, 900, 1000}, Names},
        ReadCase{"MoreThan32BytesOnlyTheFirst32Count", std::string(31, '0') + "5" + "9999\r\n" + ScoreLines(2) + NameLines(),
                 {5, 200, 300, 400, 500, 600, 700, 800, 900, 1000}, Names},
        ReadCase{"EmptyLineAmongScoresShiftsEverythingDown", "100\r\n\r\n" + ScoreLines(3) + "77\r\n" + NameLines(2),
                 {100, 300, 400, 500, 600, 700, 800, 900, 1000, 77}, {"N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10"}},
        ReadCase{"CtrlZEndsTheFile", Lines({"1", "2"}) + "\x1A" + "3\r\n" + ScoreLines(4), {1, 2}, {}},
        ReadCase{"CtrlZInsideAName", ScoreLines() + "Ab\x1A" + "cd\r\n" + NameLines(2), Hundreds, {"Ab"}},
        ReadCase{"NamesKeepBlanksAndAnyByteButALineEnd", ScoreLines() + "  lead\r\ntrail  \r\n\r\n" + "a\x01" "b\tc\r\n" +
                                                       "\xFA\x84\x94\x81\x8E\x99\x9A\xE1\r\n",
                 Hundreds, {"  lead", "trail  ", "", "a\x01" "b\tc", "\xFA\x84\x94\x81\x8E\x99\x9A\xE1"}},
        ReadCase{"LastLineWithoutLineEnd", ScoreLines() + NameLines() .substr(0, NameLines().size() - 2), Hundreds, Names},
        ReadCase{"LinesAfterTheTwentiethAreNeverRead", ScoreLines() + NameLines() + "junk\r\n$$$\r\n", Hundreds, Names}),
    [](const ::testing::TestParamInfo<ReadCase>& c) { return std::string(c.param.what); });

struct BadCase {
    const char* what;
    std::string file;
    const char* inMessage;   // the line and the offending text
};

// Failure reports name the case rather than dump its bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

class HighScoreBadFileTest : public HighScoreFileTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(HighScoreBadFileTest, EndsWithError106NamingFileAndLine)
{
    const BadCase& c = GetParam();
    WriteBytes("HISCORE.DAT", c.file);
    std::string message;
    EXPECT_EQ(ExitCode(ReadHighScores, &message), ErrInvalidNumber);
    EXPECT_NE(message.find("HISCORE.DAT"), std::string::npos) << message;
    EXPECT_NE(message.find(c.inMessage), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HighScoreBadFileTest,
    ::testing::Values(BadCase{"LettersRightAfterTheDigits", "42abc\r\n" + ScoreLines(2), "line 1: \"42abc\""},
                      BadCase{"OneAboveTheLargest", ScoreLines(2) + "2147483648\r\n", "line 10: \"2147483648\""},
                      BadCase{"HexBeyond32Bits", "$100000000\r\n", "line 1: \"$100000000\""},
                      BadCase{"SignWithoutDigits", Lines({"1", "2", "-"}), "line 3: \"-\""},
                      BadCase{"DollarWithoutDigits", "$\r\n", "line 1: \"$\""},
                      BadCase{"EmptyLineLetsANameBeReadAsAScore", "100\r\n\r\n" + ScoreLines(3) + NameLines(),
                              "line 11: \"N1\""}),
    [](const ::testing::TestParamInfo<BadCase>& c) { return std::string(c.param.what); });

TEST_F(HighScoreFileTest, NoFileOrAFolderInItsPlaceGivesTheDefaultTable)
{
    for (const bool folder : {false, true}) {
        // The read of the first round must not create the file, since the folder takes that name
        // in the second.
        if (folder)
            fs::create_directory("HISCORE.DAT");
        ReadHighScores();
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(gs.hiScore[k], 5 * k);
            EXPECT_EQ(gs.hiName[k], "Talvoro");
        }
    }
}

TEST_F(HighScoreFileTest, FindsTheFileWhateverItsLetterCase)
{
    WriteBytes("hiscore.dat", ScoreLines() + NameLines());
    ReadHighScores();
    EXPECT_EQ(gs.hiScore[10], 1000);
    gs.hiScore[1] = 1;
    WriteHighScores();
    // The file began with 100, so a 1 with the line end right behind it can only be the new score.
    EXPECT_EQ(ReadFileText("hiscore.dat").substr(0, 3), "1\r\n");
    // Written over the file it found, not beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(HighScoreFileTest, WritesTheDefaultTableByteForByte)
{
    // With no file there, the read fills gs with the default table, which is then written out.
    ReadHighScores();
    WriteHighScores();
    EXPECT_EQ(ReadFileText("HISCORE.DAT"), DefaultFile);
}

TEST_F(HighScoreFileTest, EveryNameTheEntryCanMakeReadsBackUnchanged)
{
    // Some literals are split after an escape because the next letters, such as the c and a of
    // "caret", would count as hexadecimal digits. The name of 15 letters is the longest that a
    // read keeps whole.
    const std::string names[10] = {"\xFA" "caret",         "M\x81ller \x84\x94\x8E\x99\x9A\xE1",
                                   "",                     "  two blanks",
                                   "ABCDEFGHIJKLMNO",      "!#&()*,-./=?[]_",
                                   "{x}",                  " ",
                                   "z9",                   "Talvoro"};
    const int32_t scores[10] = {2147483647, 32767, 500, 5, 0, -5, -32768, -2147483647, 1, 0};
    for (int k = 1; k <= 10; ++k) {
        gs.hiScore[k] = scores[k - 1];
        gs.hiName[k] = names[k - 1];
    }
    WriteHighScores();
    const std::string bytes = ReadFileText("HISCORE.DAT");
    // The first three lines take 12, 7 and 5 bytes, 24 in all.
    EXPECT_EQ(bytes.substr(0, 24), "2147483647\r\n32767\r\n500\r\n");
    // The tenth score is followed directly by the first name, with nothing between the two halves.
    EXPECT_NE(bytes.find("\r\n-2147483647\r\n1\r\n0\r\n\xFA" "caret\r\n"), std::string::npos);
    // Wipes the table in memory, so that the values compared below can only have come from the
    // file.
    SetUp();
    ReadHighScores();
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(gs.hiScore[k], scores[k - 1]);
        EXPECT_EQ(gs.hiName[k], names[k - 1]);
    }
}

TEST_F(HighScoreFileTest, WhenNoNewFileCanBeMadeTheOldOneStaysAndPlayGoesOn)
{
    WriteBytes("HISCORE.DAT", DefaultFile);
    gs.hiScore[1] = 999;
    // Starts at a value other than 0, so the 0 expected below must come from ExitCode.
    int code = -1;
    {
        OpenFileLimit limit;   // every further open fails
        code = ExitCode(WriteHighScores);
    }
    // Being unable to create a file does not end the program, unlike an error while writing, which
    // ends it with ErrDiskWrite.
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadFileText("HISCORE.DAT"), DefaultFile);
    EXPECT_EQ(gs.hiScore[1], 999);  // the table in memory is kept
}

TEST_F(HighScoreFileTest, AFolderNamedLikeTheFileIsNotWrittenInto)
{
    fs::create_directory("HISCORE.DAT");
    EXPECT_EQ(ExitCode(WriteHighScores), 0);
    EXPECT_TRUE(fs::is_directory("HISCORE.DAT"));
    // The folder is the only entry, so no temporary file was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

// What a crash of this or another writer can leave beside the table: a
// temporary file holding a whole other table, and, where a writer with a
// fixed temporary name would put its file, a folder and a link to another
// file. The read takes none of them; the write goes past them all.
TEST_F(HighScoreFileTest, AFileLeftByACrashIsNoHindrance)
{
    const std::string other = ScoreLines() + NameLines();
    WriteBytes("HISCORE.DAT.Ab12Cd", other);
    fs::create_directory("HISCORE.DAT.new");
    WriteBytes("elsewhere.txt", "not the table");
    fs::create_symlink("elsewhere.txt", "HISCORE.DAT.tmp");
    ReadHighScores();
    // The leftover table starts with 100, so 5 shows that the read gave the default table instead.
    EXPECT_EQ(gs.hiScore[1], 5);
    WriteHighScores();
    EXPECT_EQ(ReadFileText("HISCORE.DAT"), DefaultFile);
    EXPECT_EQ(ReadFileText("HISCORE.DAT.Ab12Cd"), other);
    // Writing through the link would have replaced this text.
    EXPECT_EQ(ReadFileText("elsewhere.txt"), "not the table");
}

TEST_F(HighScoreFileTest, AWriteErrorEndsWith101AfterTheEarlierFileIsSafe)
{
    const std::string earlier = ScoreLines() + NameLines();
    WriteBytes("HISCORE.DAT", earlier);
    ReadHighScores();
    gs.hiName[1] = "new name";
    int code = 0;
    std::string message;
    {
        // The new table takes 98 bytes, 51 for the scores and 47 for the names, so it cannot fit
        // under the limit of 16 and the write breaks off.
        FileSizeLimit limit(16);
        code = ExitCode(WriteHighScores, &message);
    }
    EXPECT_EQ(code, ErrDiskWrite);
    EXPECT_NE(message.find("HISCORE.DAT"), std::string::npos) << message;
    EXPECT_EQ(ReadFileText("HISCORE.DAT"), earlier);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << "no new file is left";
}

}  // namespace
