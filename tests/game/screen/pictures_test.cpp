// Loading the picture files: table order and block sizes, the failures of
// missing and short files, the tolerated CGA files, and that only the
// chosen kind's files are looked at. Then the built art itself: its sizes,
// the black windows of the panels, and a cursor frame that crosses a full
// board without leaving marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/run_error.h"
#include "game/screen/graph.h"
#include "game/screen/image_block.h"
#include "game/screen/pictures.h"
#include "game/screen/play_screen.h"
#include "game/state/game_state.h"
#include "platform/video/display.h"
#include "test_platform.h"

namespace fs = std::filesystem;

namespace {

struct ExpectedRow {
    const char* file;
    int width;
    int height;
    int bytes;  // the image size of the open mode
};

// The picture tables of the game, with the block sizes worked out by hand:
// 6 + height * ceil(width / 8) * (EGA 4, CGA 2).
const ExpectedRow EgaRows[] = {
    {"hiscore.ega", 267, 36, 6 + 36 * 34 * 4},   {"titel1.ega", 640, 96, 6 + 96 * 80 * 4},
    {"titel2.ega", 640, 175, 6 + 175 * 80 * 4},  {"talvoro.ega", 586, 77, 6 + 77 * 74 * 4},
    {"feld.ega", 151, 350, 6 + 350 * 19 * 4},    {"zahlen.ega", 68, 350, 6 + 350 * 9 * 4},
    {"block.ega", 69, 57, 6 + 57 * 9 * 4},       {"ball1.ega", 69, 57, 6 + 57 * 9 * 4},
    {"ball2.ega", 69, 57, 6 + 57 * 9 * 4},       {"ball3.ega", 69, 57, 6 + 57 * 9 * 4},
    {"ball4.ega", 69, 57, 6 + 57 * 9 * 4},       {"ball5.ega", 69, 57, 6 + 57 * 9 * 4},
    {"ball6.ega", 69, 57, 6 + 57 * 9 * 4},       {"gameover.ega", 139, 57, 6 + 57 * 18 * 4},
    {"well.ega", 139, 57, 6 + 57 * 18 * 4},
};
const ExpectedRow CgaRows[] = {
    {"hiscore.cga", 320, 63, 6 + 63 * 40 * 2},  {"titel.cga", 320, 200, 6 + 200 * 40 * 2},
    {"feld.cga", 76, 200, 6 + 200 * 10 * 2},    {"zahlen.cga", 33, 196, 6 + 196 * 5 * 2},
    {"block.cga", 36, 34, 6 + 34 * 5 * 2},      {"ball.cga", 36, 34, 6 + 34 * 5 * 2},
    {"gameover.cga", 69, 32, 6 + 32 * 9 * 2},   {"well.cga", 69, 32, 6 + 32 * 9 * 2},
};

std::span<const ExpectedRow> Expected(int16_t driver)
{
    if (driver == DriverEga)
        return EgaRows;
    return CgaRows;
}

std::vector<uint8_t> Pattern(size_t n, int seed)
{
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + static_cast<size_t>(seed) * 31);
    return bytes;
}

std::vector<uint8_t> ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs LoadPictures; returns the run-time error number, 0 when it returned.
int Load(std::string* message = nullptr)
{
    try {
        LoadPictures();
    } catch (const ProgramExit& exit) {
        if (message)
            *message = exit.message;
        return exit.code;
    }
    return 0;
}

class PictureLoadTest : public ::testing::Test {
protected:
    void SetUp() override { ClearPictures(); }
    void TearDown() override { ClearPictures(); }

    void Open(int16_t driver)
    {
        gs.graphDriver = driver;
        OpenGraph(driver, 1);
    }
    // Every file of a set, each with its own byte pattern, `extra` bytes
    // longer than its block.
    void WriteSet(int16_t driver, int extra = 0)
    {
        int seed = driver * 100;
        for (const ExpectedRow& row : Expected(driver))
            WriteFileBytes(dir_.Path() / row.file, Pattern(static_cast<size_t>(row.bytes + extra), seed++));
    }

    HeadlessPlatform platform_;
    TempWorkingDir dir_;
};

TEST_F(PictureLoadTest, TablesHoldTheFilesInLoadingOrderWithTheirBlockSizes)
{
    for (const int16_t driver : {DriverEga, DriverCga}) {
        Open(driver);
        const auto rows = PictureFiles(driver);
        const auto expected = Expected(driver);
        ASSERT_EQ(rows.size(), expected.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(expected[i].file);
            EXPECT_STREQ(rows[i].file, expected[i].file);
            EXPECT_EQ(rows[i].x2 - rows[i].x1 + 1, expected[i].width);
            EXPECT_EQ(rows[i].y2 - rows[i].y1 + 1, expected[i].height);
            EXPECT_EQ(ImageSize(rows[i].x1, rows[i].y1, rows[i].x2, rows[i].y2), expected[i].bytes);
            EXPECT_EQ(rows[i].optional, driver == DriverCga && i >= 5);
        }
    }
    EXPECT_TRUE(PictureFiles(0).empty());
    EXPECT_EQ(PictureFiles(DriverEga)[1].y1, 79);  // the title band's own rows
}

TEST_F(PictureLoadTest, WholeSetLoadsExactlyTheBlockOfEachFile)
{
    for (const int16_t driver : {DriverEga, DriverCga}) {
        SCOPED_TRACE(driver);
        ClearPictures();
        WriteSet(driver, /*extra=*/driver == DriverEga ? 0 : 9);
        Open(driver);
        ASSERT_EQ(Load(), 0);
        for (const PictureFileRow& row : PictureFiles(driver)) {
            const std::vector<uint8_t> file = ReadFile(dir_.Path() / row.file);
            const size_t n = ImageSize(row.x1, row.y1, row.x2, row.y2);
            EXPECT_TRUE(row.slot->held) << row.file;
            EXPECT_EQ(row.slot->block, std::vector<uint8_t>(file.begin(), file.begin() + static_cast<long>(n)))
                << row.file;
        }
    }
    EXPECT_TRUE(rowBallPic[3].block.empty());  // an EGA slot, untouched by the CGA set
}

struct FailureCase {
    const char* name;
    int16_t driver;
    const char* change;  // the file changed
    int cut;             // -1: removed; else bytes cut off its end
    int code;            // expected run-time error, 0 for none
};

class PictureFailureTest : public PictureLoadTest,
                           public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PictureFailureTest, EndsOrGoesOnAsTheFailureTableSays)
{
    const FailureCase& c = GetParam();
    WriteSet(c.driver);
    const fs::path changed = dir_.Path() / c.change;
    std::vector<uint8_t> bytes = ReadFile(changed);
    fs::remove(changed);
    if (c.cut >= 0) {
        bytes.resize(bytes.size() - static_cast<size_t>(c.cut));
        WriteFileBytes(changed, bytes);
    }
    Open(c.driver);
    std::string message;
    EXPECT_EQ(Load(&message), c.code);
    if (c.code != 0) {
        EXPECT_NE(message.find(c.change), std::string::npos) << message;
    }
    // Every file before the failing one was read in full.
    for (const PictureFileRow& row : PictureFiles(c.driver)) {
        if (std::string(row.file) == c.change)
            break;
        EXPECT_TRUE(row.slot->held) << row.file;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureFailureTest,
    ::testing::Values(
        FailureCase{"EgaLastFileMissing", DriverEga, "well.ega", -1, ErrFileNotFound},
        FailureCase{"EgaFirstFileMissing", DriverEga, "hiscore.ega", -1, ErrFileNotFound},
        FailureCase{"EgaFileOneByteShort", DriverEga, "block.ega", 1, ErrReadPastEnd},
        FailureCase{"EgaEmptyFile", DriverEga, "titel2.ega", 56006, ErrReadPastEnd},
        FailureCase{"CgaRequiredFileMissing", DriverCga, "feld.cga", -1, ErrFileNotFound},
        FailureCase{"CgaOptionalFileShort", DriverCga, "ball.cga", 1, ErrReadPastEnd},
        FailureCase{"CgaLastFileShort", DriverCga, "well.cga", 1, ErrReadPastEnd},
        FailureCase{"CgaBallMissing", DriverCga, "ball.cga", -1, 0},
        FailureCase{"CgaWellMissing", DriverCga, "well.cga", -1, 0}),
    [](const ::testing::TestParamInfo<FailureCase>& row) { return std::string(row.param.name); });

TEST_F(PictureLoadTest, MissingOptionalCgaFilesKeepTheirBlockAndDrawNothing)
{
    WriteSet(DriverCga);
    for (const char* file : {"ball.cga", "gameover.cga", "well.cga"})
        fs::remove(dir_.Path() / file);
    const std::vector<uint8_t> white(36 * 34, 3);
    WriteFileBytes(dir_.Path() / "block.cga", EncodeImage(36, 34, white.data(), CgaImageFactor));
    Open(DriverCga);
    ASSERT_EQ(Load(), 0);
    for (Picture* pic : {&ballPic, &gameOverPic, &gameWonPic}) {
        EXPECT_FALSE(pic->held);
        EXPECT_FALSE(pic->block.empty());  // reserved all the same
    }
    EXPECT_TRUE(blockPic.held);
    PutPicture(145, 67, gameOverPic);
    PutPicture(75, 1, ballPic);
    for (uint8_t p : TheDisplay().pages[0])
        ASSERT_EQ(p, 0);
    PutPicture(75, 1, blockPic);  // a held one does draw
    bool drawn = false;
    for (uint8_t p : TheDisplay().pages[0])
        drawn = drawn || p != 0;
    EXPECT_TRUE(drawn);
}

TEST_F(PictureLoadTest, OnlyTheChosenKindsFilesAreLookedFor)
{
    WriteSet(DriverEga);
    Open(DriverEga);
    EXPECT_EQ(Load(), 0);  // no .cga file present
    std::string message;
    Open(DriverCga);
    EXPECT_EQ(Load(&message), ErrFileNotFound);  // the .ega files do not stand in
    EXPECT_NE(message.find("hiscore.cga"), std::string::npos) << message;

    for (const ExpectedRow& row : EgaRows)
        fs::remove(dir_.Path() / row.file);
    WriteSet(DriverCga);
    Open(DriverCga);
    EXPECT_EQ(Load(), 0);
    Open(DriverEga);
    EXPECT_EQ(Load(), ErrFileNotFound);
}

// In English a picture comes from en/ when that holds it (any letter
// case), else from the folder itself; German never looks into en/.
TEST_F(PictureLoadTest, EnglishPicturesComeFromTheirFolder)
{
    WriteSet(DriverCga);
    fs::create_directory(dir_.Path() / "en");
    const std::vector<uint8_t> english = Pattern(ImageSize(0, 0, 75, 199), 77);
    WriteFileBytes(dir_.Path() / "en" / "FELD.cga", english);
    for (const Language language : {Language::German, Language::English}) {
        SCOPED_TRACE(static_cast<int>(language));
        ClearPictures();
        Open(DriverCga);
        gs.language = language;
        ASSERT_EQ(Load(), 0);
        EXPECT_EQ(leftPanelPic.block == english, language == Language::English);
        EXPECT_EQ(titlePicFull.block, ReadFile(dir_.Path() / "titel.cga"));   // no English one: the German
    }
    gs.language = Language::German;
}

TEST_F(PictureLoadTest, NameInOtherLetterCaseIsFound)
{
    WriteSet(DriverCga);
    fs::rename(dir_.Path() / "feld.cga", dir_.Path() / "FELD.CGA");
    Open(DriverCga);
    EXPECT_EQ(Load(), 0);
    EXPECT_TRUE(leftPanelPic.held);
}

TEST_F(PictureLoadTest, OtherScreenKindLoadsNothing)
{
    WriteSet(DriverEga);
    gs.graphDriver = 2;
    EXPECT_EQ(Load(), 0);
    EXPECT_FALSE(hiscorePic.held);
    EXPECT_TRUE(hiscorePic.block.empty());
}

// --- The built art -----------------------------------------------------------

// The working directory is the data folder for the lifetime of the object.
class InDataDir {
public:
    InDataDir() : previous_(fs::current_path()) { fs::current_path(TALVORO_DATA_DIR); }
    ~InDataDir() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

class ArtTest : public ::testing::Test {
protected:
    void SetUp() override { ClearPictures(); }
    void TearDown() override { ClearPictures(); }
    void OpenAndLoad(int16_t driver)
    {
        gs.graphDriver = driver;
        OpenGraph(driver, 1);
        InDataDir inData;
        ASSERT_EQ(Load(), 0);
    }
    static uint8_t Pixel(int x, int y)
    {
        const Display& d = TheDisplay();
        return d.pages[d.activePage][static_cast<size_t>(y) * d.width + x];
    }
    static bool AllBlack(int x1, int y1, int x2, int y2)
    {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (Pixel(x, y) != 0)
                    return false;
        return true;
    }
    HeadlessPlatform platform_;
};

TEST_F(ArtTest, EveryPictureHasTheSizeOfItsTable)
{
    for (const int16_t driver : {DriverEga, DriverCga}) {
        OpenAndLoad(driver);
        for (const ExpectedRow& row : Expected(driver)) {
            const std::vector<uint8_t> file = ReadFile(fs::path(TALVORO_DATA_DIR) / row.file);
            ASSERT_EQ(file.size(), static_cast<size_t>(row.bytes)) << row.file;
            EXPECT_EQ((file[0] | file[1] << 8) + 1, row.width) << row.file;
            EXPECT_EQ((file[2] | file[3] << 8) + 1, row.height) << row.file;
        }
    }
}

// The panels leave black exactly where numbers are erased and written, and
// the column the first board column's frame runs down.
TEST_F(ArtTest, PanelsLeaveTheNumberWindowsBlack)
{
    struct Window {
        int16_t driver;
        int x1, y1, x2, y2;
        bool framed;  // a lit edge runs just outside it
    };
    const Window windows[] = {
        {DriverEga, 50, 100, 99, 117, true},   // countdown bar
        {DriverEga, 34, 170, 115, 187, true},  // score bar, text at x 35 and 36
        {DriverEga, 36, 242, 116, 258, true},  // best score text, never erased
        {DriverEga, 150, 0, 150, 349, false},  // under the frames of column 1
        {DriverCga, 25, 55, 50, 63, true},
        {DriverCga, 16, 94, 58, 102, true},
        {DriverCga, 16, 134, 58, 142, true},
        {DriverCga, 74, 0, 75, 199, false},
    };
    for (const Window& w : windows) {
        OpenAndLoad(w.driver);
        PutPicture(0, 0, leftPanelPic);
        EXPECT_TRUE(AllBlack(w.x1, w.y1, w.x2, w.y2))
            << w.driver << ": " << w.x1 << "," << w.y1 << " - " << w.x2 << "," << w.y2;
        if (w.framed) {
            EXPECT_FALSE(AllBlack(w.x1 - 3, w.y1 - 3, w.x2 + 3, w.y1 - 1));
        }
    }
}

// The game's own play screen with every cell filled; the cursor frame goes
// over every cell, row by row, and back to where it started, and must leave
// the screen as it was. Started from two corners, so every cell is one the
// frame leaves at least once.
TEST_F(ArtTest, CursorFrameCrossesAFullBoardWithoutLeavingMarks)
{
    for (const int16_t driver : {DriverEga, DriverCga}) {
        for (const int16_t code : {int16_t{1}, CellBlock}) {
            for (const int first : {0, 35}) {
                SCOPED_TRACE(std::string(driver == DriverEga ? "EGA" : "CGA") +
                             (code == CellBlock ? " blocks" : " balls") + ", from cell " + std::to_string(first));
                OpenAndLoad(driver);
                for (int col = 1; col <= 6; ++col)
                    for (int row = 1; row <= 6; ++row)
                        gs.board[col][row] = code;
                gs.cursorCol = gs.prevCursorCol = static_cast<uint8_t>(first % 6 + 1);
                gs.cursorRow = gs.prevCursorRow = static_cast<uint8_t>(first / 6 + 1);
                DrawPlayScreen();
                const Display& d = TheDisplay();
                const std::vector<uint8_t> before = d.pages[d.visualPage];
                for (int step = 1; step <= 36; ++step) {
                    const int cell = (first + step) % 36;
                    gs.prevCursorCol = gs.cursorCol;
                    gs.prevCursorRow = gs.cursorRow;
                    gs.cursorCol = static_cast<uint8_t>(cell % 6 + 1);
                    gs.cursorRow = static_cast<uint8_t>(cell / 6 + 1);
                    DrawCursorFrame();
                }
                const std::vector<uint8_t>& after = d.pages[d.visualPage];
                size_t damaged = 0;
                for (size_t i = 0; i < before.size(); ++i)
                    damaged += before[i] != after[i];
                EXPECT_EQ(damaged, 0u);
            }
        }
    }
}

// On CGA the cursor frame (cyan, one pixel wide) must read against a block
// at a glance: the band just inside the frame holds little of its colour.
TEST_F(ArtTest, CgaCursorFrameStandsOutAroundABlock)
{
    OpenAndLoad(DriverCga);
    for (int col = 1; col <= 6; ++col)
        for (int row = 1; row <= 6; ++row)
            gs.board[col][row] = CellBlock;
    gs.cursorCol = gs.prevCursorCol = 2;
    gs.cursorRow = gs.prevCursorRow = 2;
    DrawPlayScreen();
    constexpr int Band = 4;
    const int x1 = 74 + 35, y1 = 33, x2 = x1 + 35, y2 = y1 + 33;   // the frame of cell (2, 2)
    int inBand = 0, frameColoured = 0;
    for (int y = y1 + 1; y < y2; ++y)
        for (int x = x1 + 1; x < x2; ++x) {
            const int fromEdge = std::min({x - x1, x2 - x, y - y1, y2 - y});
            if (fromEdge > Band)
                continue;
            ++inBand;
            frameColoured += Pixel(x, y) == 1;
        }
    EXPECT_LT(frameColoured * 10, inBand) << frameColoured << " of " << inBand << " pixels are cyan";
}

// Each row's ball picture on EGA is its own: six different pictures.
TEST_F(ArtTest, EgaRowBallsDiffer)
{
    OpenAndLoad(DriverEga);
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b)
            EXPECT_NE(rowBallPic[a].block, rowBallPic[b].block) << a << " " << b;
}

}  // namespace
