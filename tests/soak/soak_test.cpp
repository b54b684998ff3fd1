// Soak: many whole programs, headless and in-process, fed random input on
// both screen kinds and both input kinds. After every turn the game state
// must hold its invariants; every run must end with Esc on the title or at
// the end of its script. Also runs in a folder the game may not write to,
// and on a disk that fills up halfway through every write.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "file_size_limit.h"
#include "game/play/level_file.h"
#include "game/state/game_state.h"
#include "shell/game_loop.h"
#include "soak_script.h"
#include "test_platform.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t BaseSeed = 20261216;
// Sanitizer builds run several times slower: fewer runs keep them in time.
#if defined(__SANITIZE_ADDRESS__)
#define TALVORO_SOAK_SLOW 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TALVORO_SOAK_SLOW 1
#endif
#endif
#ifdef TALVORO_SOAK_SLOW
constexpr int RunsPerKind = 50;
#else
constexpr int RunsPerKind = 200;
#endif
constexpr int EventsPerRun = 160;
constexpr int ExitScriptEnded = 3;
constexpr int ExitDiskWrite = 101;
// Off-board cells (index 0) hold a code no cell has: a write there shows,
// and a read would turn up as a target far off the board.
constexpr int16_t OffBoardMark = 0x5A5A;
// The seeded saved game's score is 7, so a loaded game goes on at 2 mod 5.
constexpr int SeededScore = 7;

struct Watch {
    std::string violation;   // the first one of the current run
    long turns = 0;
    long gamesEnded = 0;
} watch;

void MarkOffBoardCells()
{
    for (int i = 0; i <= 6; ++i) {
        gs.board[0][i] = OffBoardMark;
        gs.board[i][0] = OffBoardMark;
    }
}

bool OnBoard(int value) { return value >= 1 && value <= 6; }

std::string Violation()
{
    if (!OnBoard(gs.cursorCol) || !OnBoard(gs.cursorRow) || !OnBoard(gs.prevCursorCol) || !OnBoard(gs.prevCursorRow))
        return "cursor off the board";
    for (int slot = 1; slot <= 4; ++slot) {
        const int col = gs.targetCol[slot];
        const int row = gs.targetRow[slot];
        if ((col == 0) != (row == 0))
            return "target slot " + std::to_string(slot) + " half empty";
        if (col != 0 && (!OnBoard(col) || !OnBoard(row)))
            return "target slot " + std::to_string(slot) + " off the board";
    }
    const int rest = gs.score % 5;
    if (rest != 0 && rest != SeededScore % 5)
        return "score " + std::to_string(gs.score) + " not reachable";
    for (int i = 0; i <= 6; ++i)
        if (gs.board[0][i] != OffBoardMark || gs.board[i][0] != OffBoardMark)
            return "an off-board cell was written";
    if (gs.level < 1 || gs.level > 20 || gs.timeLeft < 0)
        return "level " + std::to_string(gs.level) + " with " + std::to_string(gs.timeLeft) + " s";
    return "";
}

void AfterTurn()
{
    ++watch.turns;
    if (gs.timeLeft == 0 || gs.gameOver || gs.gameWon)
        ++watch.gamesEnded;
    if (watch.violation.empty())
        watch.violation = Violation();
}

class HookGuard {
public:
    HookGuard() { afterTurnHook = AfterTurn; }
    ~HookGuard() { afterTurnHook = nullptr; }
};

struct RunResult {
    uint32_t seed;
    int code;
    std::string message;
    std::string violation;
};

std::string Describe(const RunResult& run)
{
    return "seed " + std::to_string(run.seed) + ": exit " + std::to_string(run.code) + " " + run.message +
           (run.violation.empty() ? "" : " / after a turn: " + run.violation);
}

// A run that does not end on the virtual clock spins for ever and fills
// its trace: name its seed and fail the whole binary instead, once the
// trace passes 64 MB (a whole run writes well under 1 MB) or after a
// minute.
volatile sig_atomic_t runningSeed = 0;
volatile sig_atomic_t watchTicks = 0;
char watchedTrace[512];

void CheckRun(int)
{
    struct stat info {};
    const bool huge = stat(watchedTrace, &info) == 0 && info.st_size > (64 << 20);
    watchTicks = watchTicks + 1;
    if (!huge && watchTicks < 240)
        return;
    char text[80];
    const int n = std::snprintf(text, sizeof text, "soak: the run of seed %u hangs\n", static_cast<unsigned>(runningSeed));
    if (write(2, text, static_cast<size_t>(n)) < 0) {}
    _exit(1);
}

class Watchdog {
public:
    Watchdog(uint32_t seed, const fs::path& trace)
    {
        runningSeed = static_cast<sig_atomic_t>(seed);
        watchTicks = 0;
        std::snprintf(watchedTrace, sizeof watchedTrace, "%s", trace.c_str());
        signal(SIGALRM, CheckRun);
        itimerval every{{0, 250000}, {0, 250000}};
        setitimer(ITIMER_REAL, &every, nullptr);
    }
    ~Watchdog()
    {
        itimerval off{};
        setitimer(ITIMER_REAL, &off, nullptr);
    }
};

// One program in the current working folder; `limitBytes` > 0 makes
// every write past that size fail.
RunResult PlayRun(uint32_t seed, SoakKind kind, rlim_t limitBytes = 0)
{
    HeadlessPlatform platform(SoakScript(seed, kind, EventsPerRun));
    Watchdog watchdog(seed, platform.Dir() / "trace.txt");
    MarkOffBoardCells();
    watch.violation.clear();
    RunResult run{seed, 0, "", ""};
    {
        std::optional<FileSizeLimit> limit;
        if (limitBytes > 0)
            limit.emplace(limitBytes);
        run.code = RunProgramInProcess(platform, &run.message);
    }
    run.violation = watch.violation;
    return run;
}

bool EndedWell(const RunResult& run, std::initializer_list<int> codes)
{
    return run.violation.empty() && std::find(codes.begin(), codes.end(), run.code) != codes.end();
}

// A saved game play could not have reached: level 2 with 7 points.
void WriteSeededSavedGame()
{
    int16_t board[7][7] = {};
    ReadBoardFile("Level.2", board);
    std::string text = "0\r\n100\r\n" + std::to_string(SeededScore) + "\r\n2\r\n";
    for (int col = 1; col <= 6; ++col)
        for (int row = 1; row <= 6; ++row)
            text += std::to_string(board[col][row]) + "\r\n";
    WriteFileText("Savegame.dat", text);
}

// Ten places of 5 points: nearly any finished game enters the table.
void WriteLowTable()
{
    std::string text;
    for (int k = 1; k <= 10; ++k)
        text += "5\r\n";
    for (int k = 1; k <= 10; ++k)
        text += "Soak " + std::to_string(k) + "\r\n";
    WriteFileText("HISCORE.DAT", text);
}

std::set<std::string> FileNames(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

struct KindCase {
    const char* name;
    SoakKind kind;
    int runs;
};

class SoakTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(SoakTest, RandomGamesKeepTheInvariantsAndEnd)
{
    const KindCase& param = GetParam();
    TempWorkingDir work(true);
    HookGuard hook;
    watch = {};
    const uint32_t base = BaseSeed + static_cast<uint32_t>(param.kind.screenKey * 100000 + param.kind.inputKey * 1000);
    int failures = 0;
    for (int i = 0; i < param.runs && failures < 5; ++i) {
        if (i % 25 == 0)
            WriteSeededSavedGame();
        const RunResult run = PlayRun(base + static_cast<uint32_t>(i), param.kind);
        if (!EndedWell(run, {0, ExitScriptEnded})) {
            ADD_FAILURE() << Describe(run);
            ++failures;
        }
    }
    std::printf("%s: %d runs, %ld games, %ld turns\n", param.name, param.runs, watch.gamesEnded, watch.turns);
    EXPECT_GE(watch.gamesEnded, param.runs) << "most runs should see more than one game";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoakTest,
                         ::testing::Values(KindCase{"EgaKeyboard", {'2', '2'}, RunsPerKind},
                                           KindCase{"EgaMouse", {'2', '1'}, RunsPerKind},
                                           KindCase{"CgaKeyboard", {'1', '2'}, RunsPerKind},
                                           KindCase{"CgaMouse", {'1', '1'}, RunsPerKind}),
                         [](const auto& test) { return std::string(test.param.name); });

// The folder takes no files: as root, the runs happen in a child that
// gave up root. Saving and the table fail quietly; play goes on.
TEST(SoakFilesTest, AFolderThatTakesNoWritesKeepsItsFiles)
{
    TempWorkingDir work(true);
    WriteSeededSavedGame();
    WriteLowTable();
    const std::string table = ReadFileText("HISCORE.DAT");
    const std::string saved = ReadFileText("Savegame.dat");
    const auto names = FileNames(work.Path());
    for (const auto& entry : fs::directory_iterator(work.Path()))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(work.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                     fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (getuid() == 0 && setuid(65534) != 0)
            _exit(77);
        if (access(".", W_OK) == 0)
            _exit(77);
        HookGuard hook;
        for (uint32_t i = 0; i < 40; ++i) {
            const RunResult run = PlayRun(BaseSeed + 900000 + i, {i % 2 ? '1' : '2', i % 4 < 2 ? '1' : '2'});
            if (!EndedWell(run, {0, ExitScriptEnded})) {
                std::fprintf(stderr, "%s\n", Describe(run).c_str());
                _exit(1);
            }
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    fs::permissions(work.Path(), fs::perms::owner_all);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no user without write access to the folder";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(ReadFileText("HISCORE.DAT"), table);
    EXPECT_EQ(ReadFileText("Savegame.dat"), saved);
    EXPECT_EQ(FileNames(work.Path()), names);
}

// Every write stops after 40 bytes, as on a full disk: the saved game and
// the table are longer. A failed table write ends the program with error
// 101; either way the earlier files stay whole and no new file is left.
TEST(SoakFilesTest, ADiskThatFillsUpHalfwayKeepsTheEarlierFiles)
{
    TempWorkingDir work(true);
    WriteSeededSavedGame();
    WriteLowTable();
    const std::string table = ReadFileText("HISCORE.DAT");
    const std::string saved = ReadFileText("Savegame.dat");
    const auto names = FileNames(work.Path());
    HookGuard hook;
    int writeErrors = 0;
    for (uint32_t i = 0; i < 120; ++i) {
        const RunResult run = PlayRun(BaseSeed + 800000 + i, {i % 2 ? '1' : '2', i % 4 < 2 ? '1' : '2'}, 40);
        ASSERT_TRUE(EndedWell(run, {0, ExitScriptEnded, ExitDiskWrite})) << Describe(run);
        writeErrors += run.code == ExitDiskWrite;
        ASSERT_EQ(ReadFileText("HISCORE.DAT"), table) << Describe(run);
        ASSERT_EQ(ReadFileText("Savegame.dat"), saved) << Describe(run);
        ASSERT_EQ(FileNames(work.Path()), names) << Describe(run);
    }
    EXPECT_GT(writeErrors, 0) << "no run reached a table write";
}

}  // namespace
