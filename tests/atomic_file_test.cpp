/*
 * Runs the atomic writer against small files in a fresh temporary working folder, so plain
 * relative names are enough. A test puts something at the target path, writes, then compares the
 * returned WriteResult with what is on disk. Counting the folder's entries catches a temporary
 * file left behind, whether the write succeeded or was refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/atomic_file.h"
#include "file_size_limit.h"
#include "test_platform.h"

namespace {

// Counts direct entries only: a directory counts as one, whatever it holds.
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
// temporary file (0600).
TEST(AtomicFileTest, KeepsTheOldFilesMode)
{
    namespace fs = std::filesystem;
    // Octal text makes a failed comparison print 640 rather than a decimal number.
    const auto octal = [](fs::perms p) {
        std::ostringstream text;
        text << std::oct << static_cast<unsigned>(p);
        return text.str();
    };
    for (const fs::perms mode : {fs::perms(0640), fs::perms(0604), fs::perms(0664), fs::perms(0600)}) {
        TempWorkingDir work;
        WriteFileText("data.txt", "old\r\n");
        fs::permissions("data.txt", mode);
        EXPECT_EQ(WriteFileAtomically("data.txt", "new\r\n"), WriteResult::Written);
        EXPECT_EQ(octal(fs::status("data.txt").permissions()), octal(mode));
    }
}

TEST(AtomicFileTest, AFullDiskLeavesTheEarlierFileWhole)
{
    TempWorkingDir work;
    const std::string old(100, 'o');
    WriteFileText("data.txt", old);
    {
        // The old 100 bytes are written before the limit exists; the new 200 cannot fit under 50,
        // so the write breaks off partway.
        FileSizeLimit limit(50);
        EXPECT_EQ(WriteFileAtomically("data.txt", std::string(200, 'n')), WriteResult::Failed);
    }
    EXPECT_EQ(ReadFileText("data.txt"), old);
    EXPECT_EQ(FilesIn(work.Path()), 1u);
}

TEST(AtomicFileTest, NoFileInTheFolderMeansNothingChanged)
{
    TempWorkingDir work;
    // A plain file where a folder is needed makes the path impossible to open, even for root.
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
