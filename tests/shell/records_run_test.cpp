// The records through the program as a player runs it: a game of the day
// ended with Esc prints the result to share and counts in --stats; the
// shipped set writes no statistics; --export and --import move the records
// and refuse a damaged code without changing anything.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/stats/stats_record.h"
#include "platform/platform.h"
#include "test_platform.h"

namespace {

namespace fs = std::filesystem;

// Answers the dialog, starts a game, ends it with Esc, takes the table and
// ends the program at the title.
constexpr const char* EscGame = "200 key 2\n400 key 2\n3000 key space\n9000 key esc\n20000 key enter\n"
                                "30000 key esc\n40000 key esc\n50000 close\n";

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome RunIn(const fs::path& dir, const std::string& args)
{
    const std::string command = "cd '" + dir.string() + "' && '" + TALVORO_BINARY + "' " + args +
                                " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFileText(dir / "stdout.txt"), ReadFileText(dir / "stderr.txt")};
}

Outcome PlayEsc(const fs::path& dir, const std::string& args)
{
    WriteFileText(dir / "esc.txt", EscGame);
    return RunIn(dir, "--headless --input esc.txt " + args);
}

class RecordsRunTest : public ::testing::Test {
protected:
    TempWorkingDir dir_{true};
    fs::path Dir() const { return dir_.Path(); }
};

TEST_F(RecordsRunTest, AGameOfTheDayPrintsItsResultAndCounts)
{
    const Outcome game = PlayEsc(Dir(), "--daily --date 2026-12-17 --lang en");
    ASSERT_EQ(game.code, 0) << game.err;
    EXPECT_EQ(game.out,
              "Talvoro \xC2\xB7 puzzle of 2026-12-17\n0 of 19 levels \xC2\xB7 0 points\n"
              "\xF0\x9F\x9F\xA5\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C"
              "\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C"
              "\xE2\xAC\x9C\ntalvoro --daily --date 2026-12-17\n");

    // Today's puzzle by the local date starts the streak; the past day did not.
    // A run without a window takes its day from --date: today's, as the
    // window would take it from the clock.
    const Outcome today = PlayEsc(Dir(), "--daily --date " + LocalToday() + " --lang de");
    ASSERT_EQ(today.code, 0) << today.err;
    EXPECT_NE(today.out.find("R\xC3\xA4tsel vom " + LocalToday()), std::string::npos) << today.out;

    const Outcome stats = RunIn(Dir(), "--stats --lang en");
    EXPECT_EQ(stats.code, 0);
    EXPECT_NE(stats.out.find("Days in a row: 1, best streak: 1"), std::string::npos) << stats.out;
    EXPECT_NE(stats.out.find("0 cleared: 2"), std::string::npos) << stats.out;
    EXPECT_NE(stats.out.find("Puzzles of the day: 2 played, 2 to the end"), std::string::npos) << stats.out;
    EXPECT_NE(stats.out.find("2026-12-17: reached level 1, 0 points"), std::string::npos) << stats.out;
    const Outcome german = RunIn(Dir(), "--stats --lang de");
    EXPECT_NE(german.out.find("R\xC3\xA4tsel des Tages: 2 gespielt, 2 bis zum Ende"), std::string::npos) << german.out;
    EXPECT_NE(german.out.find("Tage in Folge: 1, beste Serie: 1"), std::string::npos) << german.out;
}

TEST_F(RecordsRunTest, TheShippedSetWritesNoStatistics)
{
    const Outcome game = PlayEsc(Dir(), "--lang en");
    ASSERT_EQ(game.code, 0) << game.err;
    EXPECT_EQ(game.out, "");
    EXPECT_FALSE(fs::exists(Dir() / StatsFileName));
}

TEST_F(RecordsRunTest, ExportAndImportMoveTheRecordsAndRefuseADamagedCode)
{
    ASSERT_EQ(PlayEsc(Dir(), "--puzzles 4711 --lang en").code, 0);
    const Outcome exported = RunIn(Dir(), "--export code.txt --lang en");
    ASSERT_EQ(exported.code, 0) << exported.err;
    const std::string code = ReadFileText(Dir() / "code.txt");
    ASSERT_EQ(code.rfind("TALVORO1-", 0), 0u) << code;

    const fs::path other = MakeTempDir();
    std::string damaged = code;
    damaged[20] = damaged[20] == 'x' ? 'y' : 'x';
    WriteFileText(other / "damaged.txt", damaged);
    const Outcome refused = RunIn(other, "--import damaged.txt --lang en");
    EXPECT_EQ(refused.code, 65);
    EXPECT_NE(refused.err.find("The code is damaged"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(other / StatsFileName));

    WriteFileText(other / "code.txt", code);
    const Outcome imported = RunIn(other, "--import code.txt --lang en");
    EXPECT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(RunIn(other, "--stats --lang en").out, RunIn(Dir(), "--stats --lang en").out);
    // Twice imported, counted once.
    EXPECT_EQ(RunIn(other, "--import code.txt").code, 0);
    EXPECT_NE(RunIn(other, "--stats --lang en").out.find("Puzzles from a seed: 1 played, 1 to the end"), std::string::npos);
}

// What an import says it merged: the file named, or the code read from the
// terminal (it said "the records of -").
TEST_F(RecordsRunTest, AnImportSaysWhatItMerged)
{
    ASSERT_EQ(PlayEsc(Dir(), "--puzzles 4711 --lang en").code, 0);
    ASSERT_EQ(RunIn(Dir(), "--export code.txt").code, 0);
    struct Said {
        const char* args;
        const char* out;
    };
    const std::string file = (Dir() / "code.txt").string();
    const Said cases[] = {
        {"--import - --lang en <code.txt", "The records read from the terminal are merged into yours.\n"},
        {"--import - --lang de <code.txt", "Die Aufzeichnungen vom Terminal sind mit deinen zusammengef\xC3\xBChrt.\n"},
        {"--import code.txt --lang en", "The records of code.txt are merged into yours.\n"},
    };
    for (const Said& c : cases) {
        const Outcome imported = RunIn(Dir(), c.args);
        EXPECT_EQ(imported.code, 0) << c.args << ": " << imported.err;
        EXPECT_EQ(imported.out, c.out) << c.args;
    }
}

}  // namespace
