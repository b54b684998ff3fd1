// The seed corpus and the inputs that once crashed a fuzz target, fed
// through the same code as the targets. Under the sanitizer build a
// returning fault shows up here as well as in the fuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_inputs.h"
#include "game/screen/pictures.h"
#include "test_platform.h"

namespace {

const char* const Targets[] = {"level_file", "level_folder", "saved_game", "high_scores", "picture", "script", "records"};

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& dir)
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(dir))
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzInputTest : public ::testing::Test {
protected:
    void TearDown() override { ClearPictures(); }

    HeadlessPlatform platform_;
    TempWorkingDir dir_;
};

const std::filesystem::path FuzzDir = std::filesystem::path(TALVORO_SOURCE_DIR) / "fuzz";

}  // namespace

TEST_F(FuzzInputTest, EveryTargetHasAFeedAndSeeds)
{
    for (const char* target : Targets) {
        SCOPED_TRACE(target);
        EXPECT_NE(FeedByName(target), nullptr);
        EXPECT_FALSE(FilesIn(FuzzDir / "corpus" / target).empty());
    }
    EXPECT_EQ(FeedByName("nonsense"), nullptr);
}

// The seeds are real files: each reader takes them without complaint.
TEST_F(FuzzInputTest, SeedsAreTakenAsTheyStand)
{
    for (const char* target : Targets) {
        for (const auto& file : FilesIn(FuzzDir / "corpus" / target)) {
            SCOPED_TRACE(file.string());
            EXPECT_EQ(FeedByName(target)(ReadBytes(file)), 0);
        }
    }
}

// Inputs that once crashed: now each ends normally or as a run-time error
// (a stray exception fails the test, a memory fault the sanitizer build).
// A folder named for no target would never be replayed, so it fails; with
// no crash input yet the test says so as a skip.
TEST_F(FuzzInputTest, RegressionInputsEndNormally)
{
    const std::filesystem::path dir = FuzzDir / "regressions";
    if (std::filesystem::is_directory(dir))
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name[0] == '.' || (entry.is_directory() && FeedByName(name)))
                << entry.path() << " is not a target's folder";
        }
    int replayed = 0;
    for (const char* target : Targets) {
        for (const auto& file : FilesIn(dir / target)) {
            SCOPED_TRACE(file.string());
            EXPECT_NO_THROW(FeedByName(target)(ReadBytes(file)));
            ++replayed;
        }
    }
    if (replayed == 0)
        GTEST_SKIP() << "no crash inputs in " << dir << " yet";
}

// Broken inputs get the game's answer, not a crash.
TEST_F(FuzzInputTest, BrokenFilesGiveTheirRunTimeErrors)
{
    struct Case {
        const char* target;
        std::string bytes;
        FeedResult expected;
    } cases[] = {
        {"level_file", "1\r\n2x\r\n", 106},
        {"level_file", "", 0},
        {"level_folder", std::string("9\r\n\0" "1\r\n2x\r\n", 13), 106},
        {"level_folder", std::string("9\r\n\0/", 5), 100},
        {"level_folder", std::string("9\r\n\0@", 5), 2},
        {"level_folder", std::string("\0", 1), 0},
        {"level_folder", std::string(100, '\0'), NotASetCode},
        {"saved_game", "junk\r\n", 0},   // not loaded, the game goes on
        {"high_scores", "12a\r\n", 106},
        {"picture", std::string("\x06\0\0\0\0\x01\x02", 7), 100},  // block.ega too short
        {"script", "10 key nokey\n", 1},
        {"script", "20 key a\n10 key b\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + ": " + c.bytes);
        const std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(FeedByName(c.target)(bytes), c.expected);
    }
}
