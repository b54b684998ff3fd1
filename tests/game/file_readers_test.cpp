// Every reader of the game's files against what a folder can hold in the
// file's place: a link, a pipe, a link to a device, a link to nothing, a
// folder, a file far too large, a file the player may not read. None may
// hang, eat memory or flood the report; each ends as its file's usual error.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "base/run_error.h"
#include "child_process.h"
#include "game/play/level_file.h"
#include "game/play/saved_game.h"
#include "game/scores/high_score_file.h"
#include "game/screen/pictures.h"
#include "game/state/game_state.h"
#include "scores_fixture.h"
#include "test_platform.h"

namespace fs = std::filesystem;

namespace {

enum class Kind { Regular, Link, Pipe, DeviceLink, DanglingLink, Folder, Huge, Unreadable };

const char* KindName(Kind kind)
{
    static const std::map<Kind, const char*> names = {
        {Kind::Regular, "Regular"}, {Kind::Link, "Link"}, {Kind::Pipe, "Pipe"},     {Kind::DeviceLink, "DeviceLink"},
        {Kind::DanglingLink, "DanglingLink"}, {Kind::Folder, "Folder"}, {Kind::Huge, "Huge"},
        {Kind::Unreadable, "Unreadable"}};
    return names.at(kind);
}

// The file as `kind`; a regular file holds `content` (a huge one holds it
// over and over, to 2 MB).
void Arrange(const std::string& name, Kind kind, const std::string& content)
{
    fs::remove(name);
    switch (kind) {
    case Kind::Regular:
    case Kind::Unreadable:
        WriteFileText(name, content);
        break;
    case Kind::Link:
        fs::create_directories("elsewhere");
        WriteFileText("elsewhere/" + name, content);
        GiveToNormalUser("elsewhere");
        fs::create_symlink("elsewhere/" + name, name);
        break;
    case Kind::Huge: {
        std::string huge;
        while (huge.size() < (size_t{2} << 20))
            huge += content;
        WriteFileText(name, huge);
        break;
    }
    case Kind::Pipe:
        mkfifo(name.c_str(), 0666);
        break;
    case Kind::DeviceLink:
        fs::create_symlink("/dev/zero", name);
        break;
    case Kind::DanglingLink:
        fs::create_symlink("gone", name);
        break;
    case Kind::Folder:
        fs::create_directory(name);
        break;
    }
    GiveToNormalUser(name);
    if (kind == Kind::Unreadable)
        chmod(name.c_str(), 0);
}

// Runs a reader; its result is the run-time error it ended with, or 0, or
// WrongState when it went on with the wrong state.
constexpr int WrongState = 77;

int ExitOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const ProgramExit& exit) {
        return exit.code;
    }
    return 0;
}

struct Reader {
    const char* name;
    const char* file;
    std::string content;   // a valid file
    std::function<int()> read;
    std::map<Kind, int> expected;
};

std::string Lines(int count, const char* line)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(line) + "\r\n";
    return text;
}

std::vector<Reader> Readers()
{
    return {
        {"LevelFile", "Level.1", Lines(36, "1"),
         [] {
             int16_t board[7][7] = {};
             return ExitOf([&] { ReadBoardFile("Level.1", board); });
         },
         {{Kind::Regular, 0}, {Kind::Link, 0}, {Kind::Pipe, ErrReadPastEnd}, {Kind::DeviceLink, ErrReadPastEnd},
          {Kind::DanglingLink, ErrFileNotFound}, {Kind::Folder, ErrReadPastEnd}, {Kind::Huge, ErrReadPastEnd},
          {Kind::Unreadable, ErrReadPastEnd}}},
        // A saved game that cannot be read is as none: the game goes on.
        {"SavedGame", "Savegame.dat", Lines(1, "0") + Lines(1, "100") + Lines(1, "5") + Lines(1, "7") + Lines(36, "0"),
         [] {
             HeadlessPlatform platform("100000 close\n");
             OpenGameScreen(DriverEga);
             gs.level = 3;
             const int code = ExitOf(LoadGame);
             return code != 0 ? code : gs.level == 7 ? 0 : gs.level == 3 ? 1 : WrongState;
         },
         {{Kind::Regular, 0}, {Kind::Link, 0}, {Kind::Pipe, 1}, {Kind::DeviceLink, 1}, {Kind::DanglingLink, 1}, {Kind::Folder, 1},
          {Kind::Huge, 1}, {Kind::Unreadable, 1}}},
        // No table to read is the default table; one far too large is an error.
        {"HighScores", "HISCORE.DAT", Lines(10, "77") + Lines(10, "N"),
         [] {
             const int code = ExitOf(ReadHighScores);
             return code != 0 ? code : gs.hiScore[1] == 77 ? 0 : gs.hiScore[1] == 5 ? 1 : WrongState;
         },
         {{Kind::Regular, 0}, {Kind::Link, 0}, {Kind::Pipe, 1}, {Kind::DeviceLink, 1}, {Kind::DanglingLink, 1}, {Kind::Folder, 1},
          {Kind::Huge, ErrReadPastEnd}, {Kind::Unreadable, 1}}},
        // Pictures read exactly their size: a longer file is no fault.
        {"Picture", "ball1.ega", std::string(4000, '\x11'),
         [] {
             gs.graphDriver = DriverEga;
             return ExitOf(LoadPictures);
         },
         {{Kind::Regular, 0}, {Kind::Link, 0}, {Kind::Pipe, ErrReadPastEnd}, {Kind::DeviceLink, ErrReadPastEnd},
          {Kind::DanglingLink, ErrFileNotFound}, {Kind::Folder, ErrReadPastEnd}, {Kind::Huge, 0},
          {Kind::Unreadable, ErrFileNotFound}}},
    };
}

TEST(FileReadersTest, StrangeFilesEndAsTheFilesUsualError)
{
    TempWorkingDir work(true);
    GiveToNormalUser(work.Path());
    for (const Reader& reader : Readers()) {
        for (const auto& [kind, expected] : reader.expected) {
            Arrange(reader.file, kind, reader.content);
            const ChildOutcome outcome = RunAsNormalUser([&] {
                ResetGameState();
                return reader.read();
            });
            const std::string what = std::string(reader.name) + " as " + KindName(kind);
            ASSERT_TRUE(outcome.exited) << what << (outcome.timedOut ? ": hung" : ": killed by signal ")
                                        << outcome.code;
            ASSERT_NE(outcome.code, NotDroppedCode) << what << " ran with root's rights";
            EXPECT_EQ(outcome.code, expected) << what;
        }
        Arrange(reader.file, Kind::Regular, reader.content);
    }
}

struct ReportCase {
    const char* what;
    std::string file;
    std::string shown;   // how the report quotes the token
};

TEST(FileReadersTest, AReportShowsABadTokenShortAndPrintable)
{
    TempWorkingDir work;
    const std::vector<ReportCase> cases = {
        {"a long token", std::string(500000, '7') + "x\r\n", "\"" + std::string(40, '7') + "...\" (500001 bytes)"},
        {"raw bytes", "4\x7f\xff\x81\\z\r\n", "\"4\\x7F\\xFF\\x81\\x5Cz\""},
        {"a short token as it is", "42abc\r\n", "\"42abc\" is not a whole number"},
    };
    for (const ReportCase& c : cases) {
        WriteFileText("HISCORE.DAT", c.file);
        std::string message;
        try {
            ReadHighScores();
        } catch (const ProgramExit& exit) {
            EXPECT_EQ(exit.code, ErrInvalidNumber) << c.what;
            message = exit.message;
        }
        EXPECT_NE(message.find(c.shown), std::string::npos) << c.what << ": " << message.substr(0, 200);
        EXPECT_LT(message.size(), 160u) << c.what;
    }
}

}  // namespace
