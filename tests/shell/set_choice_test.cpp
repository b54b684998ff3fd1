// The sets a player chooses lose nothing: a folder of levels is read and
// checked whole before the game starts, a set whose folder cannot be made
// does not start, and pruning old sets keeps every saved game and place.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "base/run_error.h"
#include "child_process.h"
#include "game/play/level_file.h"
#include "game/state/game_state.h"
#include "game/state/level_set.h"
#include "set_choice_fixture.h"
#include "shell/recent_sets.h"
#include "shell/set_choice.h"

namespace fs = std::filesystem;

namespace {

class LevelSetsTest : public SetChoiceFixture {};
class LevelSetsDeathTest : public SetChoiceFixture {};

// How choosing the set with `args` ended: the run-time error's code and
// line, or code 0 with the command line's error (empty: chosen).
struct Outcome {
    int code = 0;
    std::string message;
};

Outcome Choosing(std::vector<const char*> args)
{
    try {
        return {0, SetChoiceFixture::Choose(std::move(args))};
    } catch (const ProgramExit& exit) {
        return {exit.code, exit.message};
    }
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The table of a set nobody has played to a place.
std::string UntouchedTable()
{
    std::string text;
    for (int k = 1; k <= 10; ++k)
        text += std::to_string(5 * k) + "\r\n";
    for (int k = 1; k <= 10; ++k)
        text += "Talvoro\r\n";
    return text;
}

// A set of three good levels whose Level.2 is then spoiled by `spoil`: the
// start stops with the error play would have given at level 2, and leaves
// no folder of the set behind.
TEST_F(LevelSetsTest, ABrokenLevelStopsTheStartAndLeavesNothing)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& level2)> spoil;
        int code;
    } cases[] = {
        {"a folder", [](const std::string& p) { fs::remove(p), fs::create_directory(p); }, ErrReadPastEnd},
        {"a word", [](const std::string& p) { WriteText(p, "9\r\nzwei\r\n"); }, ErrInvalidNumber},
        {"a number beyond 32 bits", [](const std::string& p) { WriteText(p, "99999999999\r\n"); }, ErrInvalidNumber},
        {"a link to itself", [](const std::string& p) { fs::remove(p), fs::create_symlink("Level.2", p); }, ErrFileNotFound},
        {"a pipe", [](const std::string& p) { fs::remove(p), mkfifo(p.c_str(), 0644); }, ErrReadPastEnd},
        {"over a megabyte", [](const std::string& p) { WriteText(p, std::string(size_t{2} << 20, '0')); }, ErrReadPastEnd},
        {"in lower case, broken", [](const std::string& p) { fs::remove(p), WriteText(fs::path(p).parent_path() / "level.2", "x\r\n"); }, ErrInvalidNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSetChoice();
        fs::remove_all("broken");
        MakeLevels("broken", Range(3), "9\r\n");
        c.spoil("broken/Level.2");
        const Outcome outcome = Choosing({"--levels", "broken"});
        EXPECT_EQ(outcome.code, c.code) << outcome.message;
        EXPECT_NE(outcome.message.find("evel.2"), std::string::npos) << outcome.message;
        EXPECT_FALSE(fs::exists("sets")) << "a failed start made the set's folder";
    }
}

// The boards played are those read at the start: files changed or removed
// during play change nothing, and the set keeps the id of what was read.
TEST_F(LevelSetsTest, TheBoardsPlayedAreTheBoardsReadAtTheStart)
{
    MakeLevels("mine", Range(2), "9\r\n");
    ASSERT_EQ(Choosing({"--levels", "mine"}).message, "");
    const std::string folder = levelSet.dataDir;
    WriteText("mine/Level.1", "0\r\n");
    fs::remove("mine/Level.2");
    ReadLevelFile(1);
    EXPECT_EQ(gs.board[1][1], 9);
    ReadLevelFile(2);
    EXPECT_EQ(gs.board[1][1], 9);
    ResetSetChoice();
    MakeLevels("again", Range(2), "9\r\n");
    ASSERT_EQ(Choosing({"--levels", "again"}).message, "");
    EXPECT_EQ(levelSet.dataDir, folder);
}

TEST_F(LevelSetsTest, AnEmptyFolderNameIsAWrongCommandLine)
{
    MakeLevels(".", Range(1), "9\r\n");   // the shipped set's folder must not be taken for it
    const Outcome outcome = Choosing({"--levels", ""});
    EXPECT_EQ(outcome.code, 0);
    EXPECT_NE(outcome.message.find("--levels"), std::string::npos) << outcome.message;
}

// Without its folder a set keeps nothing: the game does not start, and
// says so with the write error.
TEST_F(LevelSetsTest, ASetWhoseFolderCannotBeMadeDoesNotStart)
{
    MakeLevels("mine", Range(2), "9\r\n");
    WriteText("sets", "a file in the way\n");
    for (const std::vector<const char*>& args : std::vector<std::vector<const char*>>{
             {"--puzzles", "4711"}, {"--daily", "--date", "2026-12-17"}, {"--levels", "mine"}}) {
        SCOPED_TRACE(args[0]);
        ResetSetChoice();
        const Outcome outcome = Choosing(args);
        EXPECT_EQ(outcome.code, ErrDiskWrite);
        EXPECT_EQ(outcome.message.rfind("sets/", 0), 0u) << outcome.message;
        EXPECT_TRUE(fs::is_regular_file("sets"));
    }
}

// Pruning an old set: the folder goes only when nothing of the player's is
// in it, whatever the letter case of its files.
TEST_F(LevelSetsTest, PruningKeepsEverySavedGameAndPlace)
{
    const std::string earned = "99\r\n10\r\n15\r\n20\r\n25\r\n30\r\n35\r\n40\r\n45\r\n50\r\nAnna\r\n"
                               "Talvoro\r\nTalvoro\r\nTalvoro\r\nTalvoro\r\nTalvoro\r\nTalvoro\r\nTalvoro\r\nTalvoro\r\nTalvoro\r\n";
    const std::string untouched = UntouchedTable();
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> files;
        bool removed;
    } cases[] = {
        {"nothing", {}, true},
        {"an untouched table", {{"HISCORE.DAT", untouched}}, true},
        {"an untouched table in lower case", {{"hiscore.dat", untouched}}, true},
        {"a saved game", {{"Savegame.dat", "0\r\n100\r\n5\r\n1\r\n"}}, false},
        {"a saved game in capitals", {{"SAVEGAME.DAT", "0\r\n100\r\n5\r\n1\r\n"}}, false},
        {"a saved game beside an untouched table", {{"HISCORE.DAT", untouched}, {"savegame.dat", "0\r\n"}}, false},
        {"a place", {{"HISCORE.DAT", earned}}, false},
        {"a place in lower case", {{"hiscore.dat", earned}}, false},
        {"a table that is no table", {{"HISCORE.DAT", "x\r\n"}}, false},
        {"a file of the player's", {{"notes.txt", "mine"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("sets");
        fs::create_directories("sets/puzzles-1000");
        for (const auto& [name, text] : c.files)
            WriteText(std::string("sets/puzzles-1000/") + name, text);
        std::string list;   // a hundred sets played since, the oldest last
        for (int k = 1099; k >= 1001; --k)
            list += "puzzles-" + std::to_string(k) + "\n";
        WriteText("sets/recent.txt", list + "puzzles-1000\n");
        testing::internal::CaptureStderr();
        NoteSetPlayed("sets", "puzzles-2000");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(fs::exists("sets/puzzles-1000"), !c.removed);
        EXPECT_EQ(ReadFileText("sets/recent.txt").find("puzzles-1000") != std::string::npos, !c.removed);
        EXPECT_EQ(said.find("sets/puzzles-1000") != std::string::npos, c.removed) << said;
    }
}

// A folder that cannot be removed stays on the list, to be tried again.
TEST_F(LevelSetsDeathTest, AnOldSetThatCannotBeRemovedStaysOnTheList)
{
    fs::create_directories("sets/puzzles-1000");
    std::string list;
    for (int k = 1099; k >= 1000; --k)
        list += "puzzles-" + std::to_string(k) + "\n";
    WriteText("sets/recent.txt", list);
    GiveToNormalUser(fs::current_path());
    WriteText("sets/puzzles-1000/HISCORE.DAT", UntouchedTable());
    GiveToNormalUser("sets/puzzles-1000/HISCORE.DAT");
    chmod("sets/puzzles-1000", 0555);
    const ChildOutcome outcome = RunAsNormalUser([] {
        NoteSetPlayed("sets", "puzzles-2000");
        return 0;
    });
    chmod("sets/puzzles-1000", 0755);
    ASSERT_TRUE(outcome.exited);
    ASSERT_NE(outcome.code, NotDroppedCode);
    EXPECT_TRUE(fs::exists("sets/puzzles-1000/HISCORE.DAT"));
    EXPECT_NE(ReadFileText("sets/recent.txt").find("puzzles-1000"), std::string::npos);
}

// A level its player may not read stops the start as a broken one does
// (it never counts as an empty file).
TEST_F(LevelSetsDeathTest, AnUnreadableLevelStopsTheStart)
{
    MakeLevels("mine", Range(2), "9\r\n");
    GiveToNormalUser(fs::current_path());
    chmod("mine/Level.2", 0);
    const ChildOutcome outcome = RunAsNormalUser([] { return Choosing({"--levels", "mine"}).code; });
    ASSERT_TRUE(outcome.exited);
    ASSERT_NE(outcome.code, NotDroppedCode);
    EXPECT_EQ(outcome.code, ErrReadPastEnd);
    EXPECT_FALSE(fs::exists("sets"));
}



// A set's name in each language, whatever language the messages in use
// speak: the page's result to share follows its DE/EN switch.
TEST_F(LevelSetsTest, TheSetIsNamedInEachLanguage)
{
    struct NameCase {
        std::vector<const char*> args;
        const char* german;
        const char* english;
    };
    const NameCase cases[] = {
        {{"--daily", "--date", "2026-12-18"}, "R\xC3\xA4tsel vom 2026-12-18", "puzzle of 2026-12-18"},
        {{"--puzzles", "4711"}, "R\xC3\xA4tsel 4711", "puzzles 4711"},
        {{}, "", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.english);
        ASSERT_EQ(Choosing(c.args).message, "");
        EXPECT_EQ(SetName(Language::German), c.german);
        EXPECT_EQ(SetName(Language::English), c.english);
        ResetSetChoice();
    }
}

}  // namespace
