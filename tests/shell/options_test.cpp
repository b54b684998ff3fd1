// The command line: options, their errors, and what the help text names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/options.h"

namespace {

// Runs command lines through ParseOptions and checks the result code, the filled PlatformOptions
// and the error text. Parse puts the program name in front, as main would receive it, working on
// its own copy of the list. The caller passes in options and error and inspects them afterwards;
// the language is dropped here. The last test leaves parsing aside and searches the text of
// UsageText.
OptionsResult Parse(std::vector<const char*> args, PlatformOptions& options, std::string& error)
{
    args.insert(args.begin(), "talvoro");
    std::string language;
    return ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), options, language, error);
}

TEST(OptionsTest, NoArgumentsIsJustTheGame)
{
    PlatformOptions options;
    std::string error;
    EXPECT_EQ(Parse({}, options, error), OptionsResult::Run);
    EXPECT_FALSE(options.headless);
    EXPECT_TRUE(options.inputScript.empty());
    // An unset clock differs from 0, which "00:00:00" would mean.
    EXPECT_FALSE(options.clockMs.has_value());
}

TEST(OptionsTest, EveryOptionIsTaken)
{
    PlatformOptions options;
    std::string error;
    // Stops the test on failure, since the fields checked below mean nothing after a failed parse.
    ASSERT_EQ(Parse({"--headless", "--input", "in.txt", "--trace", "t.txt", "--snapshots", "shots", "--clock",
                     "07:08:09", "--record", "r.txt", "--wav", "o.wav", "--scale", "3", "--fullscreen", "--mute"},
                    options, error),
              OptionsResult::Run)
        << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.inputScript, "in.txt");
    EXPECT_EQ(options.traceFile, "t.txt");
    EXPECT_EQ(options.snapshotDir, "shots");
    // The time becomes milliseconds since midnight: 07:08:09 is 25200 + 480 + 9 = 25689 seconds,
    // so 25689000.
    EXPECT_EQ(options.clockMs, (7 * 3600 + 8 * 60 + 9) * 1000LL);
    EXPECT_EQ(options.recordFile, "r.txt");
    EXPECT_EQ(options.wavFile, "o.wav");
    EXPECT_EQ(options.scale, 3);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.mute);
}

// Each parameter is one whole command line without the program name, which Parse adds.
class BadOptionsTest : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(BadOptionsTest, AreRefusedWithAMessage)
{
    PlatformOptions options;
    std::string error;
    EXPECT_EQ(Parse(GetParam(), options, error), OptionsResult::Error);
    // Only the presence of a message is checked, so its wording may change freely.
    EXPECT_FALSE(error.empty());
}

// One fault per row: an unknown option, a missing value, an hour just past 23, a time without
// seconds, a negative hour, a scale below 1, a number with text behind it, and a bare word that is
// no option.
INSTANTIATE_TEST_SUITE_P(Faults, BadOptionsTest,
                         ::testing::Values(std::vector<const char*>{"--frobnicate"},
                                           std::vector<const char*>{"--input"},
                                           std::vector<const char*>{"--clock", "24:00:00"},
                                           std::vector<const char*>{"--clock", "7:08"},
                                           std::vector<const char*>{"--clock", "-1:00:00"},
                                           std::vector<const char*>{"--scale", "0"},
                                           std::vector<const char*>{"--scale", "2x"},
                                           std::vector<const char*>{"game.exe"}));

TEST(OptionsTest, HelpAndVersionWinOverTheRest)
{
    PlatformOptions options;
    std::string error;
    // An ordinary option ahead of --help doesn't turn the result into Run.
    EXPECT_EQ(Parse({"--mute", "--help"}, options, error), OptionsResult::Help);
    EXPECT_EQ(Parse({"--version"}, options, error), OptionsResult::Version);
}

// Every kind of line a script may hold is named in both help texts, each
// pad button too.
TEST(OptionsTest, TheHelpNamesEveryScriptLine)
{
    for (const Language language : {Language::German, Language::English}) {
        const std::string usage = UsageText(language);
        // These strings must stay the same in both languages, so the syntax is not translated. "T
        // pad " ends in a space because the button names are looked up as a separate string.
        for (const char* line : {"T key K", "T mouse move DX DY", "T mouse press|release left|right", "T tap X Y",
                                 "T pad ", "up down left right a b x start l r", "T snap NAME", "T close"})
            EXPECT_NE(usage.find(line), std::string::npos) << line << " in\n" << usage;
    }
}

}  // namespace
