// The writer of saved games and the high-score table, case by case as a
// normal user: what it may replace, what it must leave alone, links, modes,
// folders it may not write; and what a kill in the middle of saving leaves.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "base/atomic_file.h"
#include "child_process.h"
#include "file_size_limit.h"
#include "game/play/saved_game.h"
#include "game/scores/high_score_file.h"
#include "game/state/game_state.h"
#include "shell/main_loop.h"
#include "test_platform.h"

namespace fs = std::filesystem;

namespace {

// A file of the normal user with `mode`.
void Make(const fs::path& path, const std::string& bytes, mode_t mode)
{
    // The mode comes last: a change of owner can clear the set-user-ID bit that one case needs,
    // and chmod, unlike file creation, is not narrowed by the umask.
    WriteFileText(path, bytes);
    GiveToNormalUser(path);
    chmod(path.c_str(), mode);
}

void MakeFolder(const fs::path& path)
{
    fs::create_directory(path);
    GiveToNormalUser(path);
}

mode_t ModeOf(const fs::path& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    // The mask drops the file type but keeps the set-ID and sticky bits, so 04750 and 0750 compare
    // as different.
    return st.st_mode & 07777;
}

// Tells a rewrite in place from a replacement: renaming a new file over the old one changes the
// inode, writing into the old one does not.
ino_t InodeOf(const fs::path& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_ino;
}

// Names in `folder` other than those given.
std::vector<std::string> OtherFiles(const fs::path& folder, std::initializer_list<std::string> known)
{
    // Directory order is unspecified, so callers should rely on the number of names and not on
    // their sequence.
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end())
            others.push_back(name);
    }
    return others;
}

// The old text is 34 bytes and the new one 5, so a rewrite in place that forgot to truncate would
// leave 29 old bytes behind and fail the comparison.
const std::string Old = "old content, longer than the new\r\n";
const std::string New = "new\r\n";

// One row of the table. The parent process runs arrange and check; only the write itself happens
// in the child with the normal user's rights.
struct WriterCase {
    const char* what;
    std::function<void()> arrange;   // in the work folder, before the write
    WriteResult expected;
    std::function<void()> check;     // after the write, with gtest checks
    // Last and defaulted, so that rows leave it out unless they need 0555, which stops the normal
    // user from creating or renaming anything in the folder.
    mode_t folderMode = 0755;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.what; }

class WriterTest : public ::testing::TestWithParam<WriterCase> {};

// The steps depend on their order: arrange needs a writable folder, so folderMode is set after it,
// and 0755 is restored before the first ASSERT, which may leave the test early with the folder
// still to be removed.
TEST_P(WriterTest, AsANormalUser)
{
    const WriterCase& c = GetParam();
    TempWorkingDir work;
    GiveToNormalUser(work.Path());
    c.arrange();
    chmod(work.Path().c_str(), c.folderMode);
    const ChildOutcome outcome = RunAsNormalUser([] {
        // Fixes the mode of newly made files whatever umask the test run inherited; set in the
        // child, it does not reach the other tests.
        umask(022);
        // The result travels back as the child's exit code, so it has to stay distinct from
        // NotDroppedCode.
        return static_cast<int>(WriteFileAtomically("data.txt", New));
    });
    chmod(work.Path().c_str(), 0755);
    // Checked first, because code is an exit status only when the child exited; otherwise it is a
    // signal number or the child hung.
    ASSERT_TRUE(outcome.exited) << (outcome.timedOut ? "hung" : "killed by signal ") << outcome.code;
    ASSERT_NE(outcome.code, NotDroppedCode) << "the case ran with root's rights";
    EXPECT_EQ(outcome.code, static_cast<int>(c.expected));
    c.check();
}

// Shared by the refusal rows. It runs in the parent, which must be able to read even a file of
// mode 000.
void KeptOld() { EXPECT_EQ(ReadFileText("data.txt"), Old); }

// The last argument turns each row's name into the test's name, so the names must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriterTest,
    ::testing::Values(
        WriterCase{"NoFileGetsTheUsualMode", [] {}, WriteResult::Written,
                   [] {
                       EXPECT_EQ(ReadFileText("data.txt"), New);
                       // The usual 0666 for a new file, less the child's umask 022, gives 0644.
                       EXPECT_EQ(ModeOf("data.txt"), 0644u);
                   }},
        WriterCase{"AFileKeepsItsPermissionBits", [] { Make("data.txt", Old, 0640); }, WriteResult::Written,
                   [] {
                       EXPECT_EQ(ReadFileText("data.txt"), New);
                       EXPECT_EQ(ModeOf("data.txt"), 0640u);
                   }},
        WriterCase{"Mode000IsKept", [] { Make("data.txt", Old, 0); }, WriteResult::NotCreated, KeptOld},
        WriterCase{"Mode444IsKept", [] { Make("data.txt", Old, 0444); }, WriteResult::NotCreated, KeptOld},
        WriterCase{"WriteOnlyIsKept", [] { Make("data.txt", Old, 0200); }, WriteResult::NotCreated, KeptOld},
        WriterCase{"ReadOnlyFolderRewritesAWritableFileInPlace", [] { Make("data.txt", Old, 0644); },
                   WriteResult::Written,
                   [] {
                       EXPECT_EQ(ReadFileText("data.txt"), New);
                       // No temporary file can be made in a 0555 folder, so the writer has to open
                       // the existing file itself, which its mode 0644 allows its owner.
                       EXPECT_EQ(OtherFiles(".", {"data.txt"}).size(), 0u);
                   },
                   0555},
        WriterCase{"ReadOnlyFolderKeepsAProtectedFile", [] { Make("data.txt", Old, 0444); },
                   WriteResult::NotCreated, KeptOld, 0555},
        WriterCase{"ReadOnlyFolderWithoutTheFile", [] {}, WriteResult::NotCreated,
                   [] { EXPECT_FALSE(fs::exists("data.txt")); }, 0555},
        WriterCase{"APipeIsLeftAlone", [] { mkfifo("data.txt", 0666); }, WriteResult::NotCreated,
                   [] { EXPECT_TRUE(fs::is_fifo("data.txt")); }},
        WriterCase{"ALinkToADeviceIsLeftAlone", [] { fs::create_symlink("/dev/null", "data.txt"); },
                   WriteResult::NotCreated, [] { EXPECT_EQ(fs::read_symlink("data.txt"), "/dev/null"); }},
        WriterCase{"ALinkLoopIsLeftAlone",
                   [] {
                       // Creating a link does not check its target, so the two can point at each
                       // other; following either one never reaches a file.
                       fs::create_symlink("data.txt", "other");
                       fs::create_symlink("other", "data.txt");
                   },
                   WriteResult::NotCreated, [] { EXPECT_TRUE(fs::is_symlink("data.txt")); }},
        WriterCase{"ALinkStaysALinkAndItsFileIsReplacedInItsFolder",
                   [] {
                       MakeFolder("shared");
                       Make("shared/table", Old, 0664);
                       fs::create_symlink("shared/table", "data.txt");
                   },
                   WriteResult::Written,
                   [] {
                       // read_symlink looks at the link itself, so this fails if the writer
                       // renamed its new file over the link instead of over the link's target.
                       EXPECT_EQ(fs::read_symlink("data.txt"), "shared/table");
                       EXPECT_EQ(ReadFileText("shared/table"), New);
                       // Under umask 022 a fresh file would have 0644; the group's write bit shows
                       // that the mode was taken from the old file.
                       EXPECT_EQ(ModeOf("shared/table"), 0664u);
                       // Both folders are searched, since a temporary file could be left beside
                       // the link or beside its target.
                       EXPECT_EQ(OtherFiles(".", {"data.txt", "shared"}).size(), 0u);
                       EXPECT_EQ(OtherFiles("shared", {"table"}).size(), 0u);
                   }},
        WriterCase{"AChainOfLinksWithRelativeTargets",
                   [] {
                       MakeFolder("a");
                       MakeFolder("b");
                       Make("b/table", Old, 0644);
                       // A relative target counts from the folder of the link that holds it:
                       // ../b/table inside a leads to b/table, while from the work folder it would
                       // point outside.
                       fs::create_symlink("../b/table", "a/link");
                       fs::create_symlink("a/link", "data.txt");
                   },
                   WriteResult::Written,
                   [] {
                       EXPECT_TRUE(fs::is_symlink("data.txt"));
                       EXPECT_TRUE(fs::is_symlink("a/link"));
                       EXPECT_EQ(ReadFileText("b/table"), New);
                   }},
        WriterCase{"ALinkToNothingMakesItsFile",
                   [] {
                       MakeFolder("shared");
                       // The folder exists but the table does not, so the writer must create the
                       // file at the far end of the link.
                       fs::create_symlink("shared/table", "data.txt");
                   },
                   WriteResult::Written,
                   [] {
                       EXPECT_TRUE(fs::is_symlink("data.txt"));
                       EXPECT_EQ(ReadFileText("shared/table"), New);
                   }},
        WriterCase{"SetUserIdIsNeverCopied",
                   [] {
                       MakeFolder("shared");
                       Make("shared/table", Old, 04750);
                       fs::create_symlink("shared/table", "data.txt");
                   },
                   WriteResult::Written,
                   [] {
                       EXPECT_EQ(ReadFileText("shared/table"), New);
                       // From 04750 only the leading 4 is dropped; the permission bits 0750 stay.
                       EXPECT_EQ(ModeOf("shared/table"), 0750u);
                   }}),
    [](const auto& c) { return std::string(c.param.what); });

// The 0555 folder forces the rewrite in place, and a limit of 2 bytes stops the 5 new ones
// partway. The caller must then get Failed, not Written or NotCreated.
TEST(WriterInPlaceTest, AFailedRewriteIsReported)
{
    TempWorkingDir work;
    GiveToNormalUser(work.Path());
    Make("data.txt", "x", 0644);
    chmod(work.Path().c_str(), 0555);
    const ChildOutcome outcome = RunAsNormalUser([] {
        FileSizeLimit limit(2);
        return static_cast<int>(WriteFileAtomically("data.txt", New));
    });
    chmod(work.Path().c_str(), 0755);
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.code, static_cast<int>(WriteResult::Failed));
}

// The game's own files as a player protects them.
TEST(ProtectedGameFilesTest, AreNeverReplaced)
{
    TempWorkingDir work;
    GiveToNormalUser(work.Path());
    std::string table;
    // Scores 999 down to 990, then the names Real1 to Real10: a full table that differs from the
    // default one.
    for (int k = 1; k <= 10; ++k)
        table += std::to_string(1000 - k) + "\r\n";
    for (int k = 1; k <= 10; ++k)
        table += "Real" + std::to_string(k) + "\r\n";
    Make("HISCORE.DAT", table, 0);
    Make("Savegame.dat", "saved\r\n", 0444);
    // Everything that touches gs runs in the child, so the parent's game state stays as it was.
    const ChildOutcome outcome = RunAsNormalUser([] {
        ResetGameState();
        ReadHighScores();   // cannot be read: the default table
        // The default table has 5 in first place and the file has 999, so this proves that the
        // file was not read. Saving now would put the defaults over the real scores, which is the
        // loss the test guards against.
        if (gs.hiScore[1] != 5)
            return 1;
        gs.score = 2000;
        PlaceScore();
        gs.hiName[gs.newRank] = "Newcomer";
        WriteNewHighScore();
        gs.level = 3;
        SaveGame();
        return 0;
    });
    ASSERT_TRUE(outcome.exited);
    ASSERT_NE(outcome.code, NotDroppedCode);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(ReadFileText("HISCORE.DAT"), table);
    EXPECT_EQ(ReadFileText("Savegame.dat"), "saved\r\n");
    EXPECT_EQ(OtherFiles(".", {"HISCORE.DAT", "Savegame.dat"}).size(), 0u);
}

TEST(ProtectedGameFilesTest, AReadOnlyFolderStillTakesSaves)
{
    TempWorkingDir work;
    GiveToNormalUser(work.Path());
    Make("HISCORE.DAT", "", 0644);
    Make("Savegame.dat", Old, 0644);
    // Taken before the child runs, to be compared afterwards: an equal inode means that the save
    // was written into the existing file.
    const ino_t savedInode = InodeOf("Savegame.dat");
    chmod(work.Path().c_str(), 0555);
    const ChildOutcome outcome = RunAsNormalUser([] {
        ResetGameState();
        ReadHighScores();
        gs.score = 7;
        PlaceScore();
        gs.hiName[gs.newRank] = "Seven";
        WriteNewHighScore();
        gs.level = 3;
        SaveGame();
        return 0;
    });
    chmod(work.Path().c_str(), 0755);
    ASSERT_TRUE(outcome.exited);
    ASSERT_NE(outcome.code, NotDroppedCode);
    EXPECT_EQ(ReadFileText("HISCORE.DAT").substr(0, 3), "7\r\n");
    EXPECT_NE(ReadFileText("HISCORE.DAT").find("Seven\r\n"), std::string::npos);
    // Index 3 is the fourth line, where the level stands; lines are split at LF, so the CR
    // remains.
    EXPECT_EQ(ReadLines("Savegame.dat").at(3), "3\r");
    EXPECT_EQ(InodeOf("Savegame.dat"), savedInode);
}

// A save loop killed at moments spread over its writes: the file is always
// one whole save, and the next start of the game clears what the killed
// writers left, but not the new file of a writer still at work.
TEST(KilledWriterDeathTest, LeavesOneWholeFileAndTheNextStartTidiesUp)
{
    TempWorkingDir work;
    // The two saves differ in both length and letter, so a cut or mixed file equals neither.
    const std::string first(200000, 'a');
    const std::string second(300000, 'b');
    size_t left = 0;
    // The time until the kill grows by 3 ms a run, from 2 ms to 35 ms, to strike at different
    // points of the write.
    for (int run = 0; run < 12; ++run) {
        const ChildOutcome outcome = RunInChild(
            [&] {
                for (int n = 0;; ++n)
                    WriteFileAtomically(SaveFileName, n % 2 ? second : first);
                // Never reached; it gives the lambda its int return type.
                return 0;
            },
            std::chrono::milliseconds(2 + 3 * run));
        ASSERT_TRUE(outcome.timedOut);
        const std::string now = ReadFileText(SaveFileName);
        // Empty is allowed because an early kill may come before the first save is in place.
        EXPECT_TRUE(now.empty() || now == first || now == second) << now.size() << " bytes";
        // Overwritten in each run, so after the loop it holds what lies in the folder after the
        // twelfth kill.
        left = OtherFiles(".", {SaveFileName}).size();
    }
    EXPECT_GT(left, 0u) << "no kill came during a write: the case was not tried";
    // Opened before the start-up below, so that its unfinished file lies among the abandoned ones
    // when they are swept.
    AtomicFileWriter running;
    ASSERT_EQ(running.Open(SaveFileName), WriteResult::Written);
    ResetGameState();
    StartUpAfterDialog();
    // The one file left belongs to the open writer; the Commit below needs it for its rename.
    EXPECT_EQ(OtherFiles(".", {SaveFileName}).size(), 1u);
    running.Write("x");
    EXPECT_EQ(running.Commit(), WriteResult::Written);
    EXPECT_EQ(OtherFiles(".", {SaveFileName}).size(), 0u);
}

// The game itself under a file-size limit of 0: placing a score must end
// with the write error and its report, not with a signal.
TEST(FileSizeLimitDeathTest, TheGameReportsItsWriteError)
{
    TempWorkingDir work(true);
    // Ten scores of -1 let a final score of 0 take first place, which makes the game write the
    // table.
    std::string table;
    for (int k = 1; k <= 10; ++k)
        table += "-1\r\n";
    WriteFileText("HISCORE.DAT", table);
    // EGA, keyboard; a game, ended at once; its score 0 takes place 1.
    WriteFileText("input.txt", "10 key 2\n130 key 2\n430 key x\n930 key esc\n4930 key A\n5050 key enter\n"
                               "7050 key esc\n");
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const int pid = StartChild([&] {
        // The game's standard error goes into the pipe. A file-size limit applies to regular
        // files, so the report still gets through.
        dup2(report[1], 2);
        close(report[0]);
        const rlimit none{0, 0};
        // Resource limits survive exec, so the game starts with this one already in force.
        setrlimit(RLIMIT_FSIZE, &none);
        execl(TALVORO_BINARY, TALVORO_BINARY, "--headless", "--input", "input.txt", static_cast<char*>(nullptr));
        // Reached only if execl fails; 97 cannot be mistaken for the expected 101.
        return 97;
    });
    // While the parent holds its own copy of the write end, the read loop below would never see
    // the end of the stream.
    close(report[1]);
    std::string stderrText;
    char chunk[256];
    // The pipe is drained before waiting for the child, which could otherwise block on a full pipe
    // and never exit.
    for (ssize_t n; (n = read(report[0], chunk, sizeof chunk)) > 0;)
        stderrText.append(chunk, static_cast<size_t>(n));
    close(report[0]);
    const ChildOutcome outcome = WaitForChild(pid);
    ASSERT_TRUE(outcome.exited) << (outcome.timedOut ? "hung" : "killed by signal ") << outcome.code;
    EXPECT_EQ(outcome.code, 101) << stderrText;
    EXPECT_NE(stderrText.find("Runtime error 101\nHISCORE.DAT"), std::string::npos) << stderrText;
    EXPECT_EQ(ReadFileText("HISCORE.DAT"), table);
}

}  // namespace
