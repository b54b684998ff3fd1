// What a script and the scripting options accept at their edges: times up
// to a day, clock texts of digits only, and an input that is a file or a
// pipe, never a folder or an endless device.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "base/run_error.h"
#include "platform/platform.h"
#include "platform/platform_core.h"
#include "platform/script/script.h"
#include "test_platform.h"

namespace {

struct TimeCase {
    const char* line;
    bool accepted;
};

TEST(ScriptBounds, EventTimesGoUpToADay)
{
    const TimeCase cases[] = {
        {"0 key a", true},
        {"86400000 key a", true},
        {"86400001 key a", false},
        {"9223372036854775807 key a", false},   // once overflowed the virtual clock
        {"99999999999999999999999 key a", false},
        {"-1 key a", false},
        {"+5 key a", false},
        {"5ms key a", false},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.line);
        Script script;
        std::string error;
        EXPECT_EQ(ParseScript(c.line, script, error), c.accepted) << error;
        if (!c.accepted) {
            EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
        }
    }
    Script script;
    std::string error;
    EXPECT_FALSE(ParseScript("10 key a\n86400001 close\n", script, error));
    EXPECT_EQ(error, "line 2: an event's time is at most 86400000 ms (a day)");
}

TEST(ScriptBounds, ClockTextsAreDigitsOnly)
{
    const struct {
        const char* text;
        std::optional<int64_t> ms;
    } cases[] = {
        {"00:00:00", 0},
        {"23:59:59.999", 86399999},
        {"07:08:09.5", (7 * 3600 + 8 * 60 + 9) * 1000 + 500},
        {"-1:00:00", std::nullopt},
        {"+1:00:00", std::nullopt},
        {"12:-1:00", std::nullopt},
        {"12:00:-1", std::nullopt},
        {"12:00:00.-5", std::nullopt},
        {"12:00:00.+5", std::nullopt},
        {" 1:00:00", std::nullopt},
        {"24:00:00", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseClock(c.text), c.ms) << c.text;
    Script script;
    std::string error;
    EXPECT_FALSE(ParseScript("clock -1:00:00\n", script, error));
}

class ScriptFileTest : public ::testing::Test {
protected:
    bool Load(const std::filesystem::path& path)
    {
        error_.clear();
        return LoadScriptFile(path.string(), script_, error_);
    }

    std::filesystem::path dir_ = MakeTempDir();
    Script script_;
    std::string error_;

    ~ScriptFileTest() override { std::filesystem::remove_all(dir_); }
};

TEST_F(ScriptFileTest, AFolderIsRefusedByName)
{
    EXPECT_FALSE(Load(dir_));
    EXPECT_EQ(error_, "cannot read the input script " + dir_.string() + ": it is a folder");
}

TEST_F(ScriptFileTest, AMissingFileSaysWhy)
{
    EXPECT_FALSE(Load(dir_ / "missing.txt"));
    EXPECT_NE(error_.find("no such file"), std::string::npos) << error_;
}

TEST_F(ScriptFileTest, AnEndlessDeviceStopsAtTheSizeLimit)
{
    EXPECT_FALSE(Load("/dev/zero"));
    EXPECT_EQ(error_, "the input script /dev/zero is larger than 64 MB");
}

TEST_F(ScriptFileTest, AFaultNamesTheFileAndTheLine)
{
    WriteFileText(dir_ / "far.txt", "10 key a\n90000000 close\n");
    EXPECT_FALSE(Load(dir_ / "far.txt"));
    EXPECT_EQ(error_, (dir_ / "far.txt").string() + ": line 2: an event's time is at most 86400000 ms (a day)");
}

// A script piped in (a shell's <(...), say) is read to its end.
TEST_F(ScriptFileTest, APipeIsReadToItsEnd)
{
    const auto fifo = dir_ / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] { WriteFileText(fifo, "clock 10:00:00\n5 key a\n7 close\n"); });
    const bool loaded = Load(fifo);
    writer.join();
    ASSERT_TRUE(loaded) << error_;
    EXPECT_EQ(script_.events.size(), 2u);
    EXPECT_EQ(script_.clockMs, 10 * 3600 * 1000LL);
}

// --input with a folder once started the game with no script at all.
TEST(ScriptBounds, TheHeadlessPlatformRefusesAFolderAsInput)
{
    const auto dir = MakeTempDir();
    PlatformOptions options;
    options.headless = true;
    options.inputScript = dir.string();
    std::string error;
    EXPECT_FALSE(PlatformStart(options, MakeHeadlessBackend, error));
    EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
    PlatformStop(0);
    std::filesystem::remove_all(dir);
}

// Events up to the last allowed time, played on the virtual clock: every
// sum of times stays exact (the sanitizer build checks for overflow).
TEST(ScriptBounds, TheLastAllowedTimeRunsOnTheVirtualClock)
{
    PlatformOptions options;
    options.clockMs = 86399999;   // 23:59:59.999
    HeadlessPlatform platform("86399990 key a\n86400000 close\n", options);
    EXPECT_EQ(ReadKey(), 'a');
    Delay(5);
    uint16_t h, m, s, hs;
    GetTime(h, m, s, hs);   // a time-of-day read is a busy-wait pass: 1 ms
    EXPECT_EQ(h * 3600000 + m * 60000 + s * 1000 + hs * 10, (86399999 + 86399996) % 86400000 / 10 * 10);
    try {
        ReadKey();
        ADD_FAILURE() << "the script's close was not reached";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.code, 0);
    }
    const auto trace = platform.Trace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), "86399990 key 97");
}

}  // namespace
