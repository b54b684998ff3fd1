// The all-or-nothing writer: the old content replaced whole, its mode kept,
// a full disk or a folder in the way leaving everything as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/atomic_file.h"
#include "file_size_limit.h"
#include "test_platform.h"

namespace {

size_t FilesIn(const std::filesystem::path& dir)
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

TEST(AtomicFileTest, ReplacesTheOldContent)
{
    TempWorkingDir work;
    WriteFileText("data.txt", "old\r\n");
    EXPECT_EQ(WriteFileAtomically("data.txt", "new\r\n"), WriteResult::Written);
    EXPECT_EQ(ReadFileText("data.txt"), "new\r\n");
    EXPECT_EQ(FilesIn(work.Path()), 1u) << "no temporary file is left";
}

// The new file takes the old one's permission bits, not those of a fresh
// temporary file (0600), but never a set-user-ID or set-group-ID bit (the
// kernel's clearing at the change of group does not cover a set-group-ID
// file without group execute for root).
TEST(AtomicFileTest, KeepsTheOldFilesMode)
{
    namespace fs = std::filesystem;
    const auto octal = [](fs::perms p) {
        std::ostringstream text;
        text << std::oct << static_cast<unsigned>(p);
        return text.str();
    };
    const struct {
        unsigned old, kept;
    } cases[] = {{0640, 0640}, {0604, 0604}, {0664, 0664}, {0600, 0600}, {02640, 0640}, {04640, 0640}};
    for (const auto& c : cases) {
        TempWorkingDir work;
        WriteFileText("data.txt", "old\r\n");
        fs::permissions("data.txt", fs::perms(c.old));
        EXPECT_EQ(WriteFileAtomically("data.txt", "new\r\n"), WriteResult::Written);
        EXPECT_EQ(octal(fs::status("data.txt").permissions()), octal(fs::perms(c.kept))) << std::oct << c.old;
    }
}

TEST(AtomicFileTest, AFullDiskLeavesTheEarlierFileWhole)
{
    TempWorkingDir work;
    const std::string old(100, 'o');
    WriteFileText("data.txt", old);
    {
        FileSizeLimit limit(50);
        EXPECT_EQ(WriteFileAtomically("data.txt", std::string(200, 'n')), WriteResult::Failed);
    }
    EXPECT_EQ(ReadFileText("data.txt"), old);
    EXPECT_EQ(FilesIn(work.Path()), 1u);
}

TEST(AtomicFileTest, NoFileInTheFolderMeansNothingChanged)
{
    TempWorkingDir work;
    WriteFileText("folder", "a file where the folder should be");
    EXPECT_EQ(WriteFileAtomically("folder/data.txt", "x"), WriteResult::NotCreated);
    EXPECT_EQ(FilesIn(work.Path()), 1u);
}

TEST(AtomicFileTest, ADirectoryInTheWayIsLeftAlone)
{
    TempWorkingDir work;
    std::filesystem::create_directories("data.txt/inside");
    EXPECT_EQ(WriteFileAtomically("data.txt", "x"), WriteResult::NotCreated);
    EXPECT_TRUE(std::filesystem::exists("data.txt/inside"));
    EXPECT_EQ(FilesIn(work.Path()), 1u);
}

}  // namespace

// A second copy of the game starting in the same folder sweeps the new
// files writers left behind. Between the writer's close and its rename the
// file is finished but not yet in place: the sweep must leave it there.
static int sweptBeforeRename = -1;

TEST(AtomicFileTest, AnotherCopysSweepNeverTakesAFileAboutToBeRenamed)
{
    TempWorkingDir work;
    WriteFileText("Savegame.dat", "old\r\n");
    for (const bool pieces : {false, true}) {
        SCOPED_TRACE(pieces ? "in pieces" : "whole");
        sweptBeforeRename = -1;
        SetBeforeRenameHook([](const std::string&) { sweptBeforeRename = RemoveStaleTemporaryFiles("Savegame.dat"); });
        WriteResult result = WriteResult::Failed;
        if (pieces) {
            AtomicFileWriter writer;
            ASSERT_EQ(writer.Open("Savegame.dat"), WriteResult::Written);
            writer.Write("new ");
            writer.Write("save\r\n");
            result = writer.Commit();
        } else {
            result = WriteFileAtomically("Savegame.dat", "new save\r\n");
        }
        SetBeforeRenameHook(nullptr);
        EXPECT_EQ(sweptBeforeRename, 0);
        EXPECT_EQ(result, WriteResult::Written);
        EXPECT_EQ(ReadFileText("Savegame.dat"), "new save\r\n");
        EXPECT_EQ(FilesIn(work.Path()), 1u);
        WriteFileText("Savegame.dat", "old\r\n");
    }
    // The writer's lock is let go after the rename: a file a killed writer
    // left is still swept.
    WriteFileText("Savegame.dat.abc123.talvoro-tmp", "left\r\n");
    EXPECT_EQ(RemoveStaleTemporaryFiles("Savegame.dat"), 1);
}
