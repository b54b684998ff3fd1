// A recording of the puzzle of the day, replayed exactly as `talvoro
// --headless --daily` plays it, to its end: the result is that of the last
// game it ends. A page records from its start, so its second game follows
// the first (and its name entry, which the table began with decides).
#include "server/replay_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>

#include "base/run_error.h"
#include "game/scores/high_score_file.h"
#include "game/screen/graph.h"
#include "game/state/game_state.h"
#include "game/state/level_set.h"
#include "platform/platform_core.h"
#include "server/replay_result.h"
#include "shell/game_loop.h"
#include "shell/puzzle_boards.h"
#include "shell/set_choice.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

namespace {

ReplayResult ended;   // the last game ended so far

const char* Ending()
{
    if (gs.gameWon)
        return "won";
    if (gs.timeLeft == 0)
        return "time";
    return gs.command == 27 ? "quit" : "stuck";
}

void CatchEnd()
{
    if (gs.timeLeft != 0 && !gs.gameOver && !gs.gameWon)
        return;
    ended.ok = true;
    ended.points = gs.score;
    ended.level = gs.level;
    ended.ending = Ending();
}

ReplayResult Refused(const std::string& reason, const std::string& message)
{
    ReplayResult result;
    result.reason = reason;
    result.message = message;
    return result;
}

// A folder of its own, with the game's data files linked in: the game reads
// them from and writes its set's folder to its working directory.
bool EnterReplayFolder(const std::string& dataDir, fs::path& folder, std::string& error)
{
    std::string pattern = (fs::temp_directory_path() / "talvoro-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "no temporary folder";
        return false;
    }
    folder = pattern;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::absolute(dataDir), ec)) {
        fs::create_symlink(entry.path(), folder / entry.path().filename(), ec);
        if (ec)
            break;
    }
    if (ec || chdir(folder.c_str()) != 0) {
        error = "cannot prepare the game's folder (" + dataDir + ")";
        return false;
    }
    return true;
}

bool WriteFile(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return file && std::fclose(file) == 0 && written;
}

ReplayResult Play(const std::string& day, const std::string& scriptPath, const std::string& table)
{
    ResetSetChoice();
    MakeBoardsWhenAsked();
    std::string dailyArgs[] = {"--daily", "--date", day};
    char* argv[] = {dailyArgs[0].data(), dailyArgs[1].data(), dailyArgs[2].data()};
    std::string error;
    int at = 0;
    if (ParseSetOption(3, argv, at, error) != OptionTaken::Yes)
        return Refused("day", error);
    PlatformOptions options;
    options.headless = true;
    options.inputScript = scriptPath;
    if (!PlatformStart(options, MakeHeadlessBackend, error))
        return Refused("recording", error);
    if (!ChooseLevelSet(error))
        return Refused("replay_failed", error);
    if (!table.empty() && !WriteFile(SetFilePath(HighScoreFileName), table))
        return Refused("replay_failed", "cannot write the table");
    afterTurnHook = CatchEnd;
    SkipPixels(true);
    int code = 0;
    try {
        RunProgram();
    } catch (const ProgramExit& exit) {
        code = exit.code;
    }
    if (ended.ok)
        return ended;
    // A table the game cannot read ends it with its run-time error.
    return Refused("not_ended", "the recording ends before its game does (exit " + std::to_string(code) + ")");
}

}  // namespace

int RunReplay(const std::string& day, const std::string& dataDir, int tableBytes)
{
    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const size_t split = std::min(input.size(), static_cast<size_t>(std::max(tableBytes, 0)));
    const std::string table = input.substr(0, split);
    const std::string script = input.substr(split);
    // What the game writes itself (the result to share after a game) is
    // not the answer: stdout is the result line's alone.
    std::fflush(stdout);
    const int answer = dup(1);
    const int quiet = open("/dev/null", O_WRONLY);
    if (answer < 0 || quiet < 0 || dup2(quiet, 1) < 0)
        _exit(1);
    fs::path folder;
    std::string error;
    ReplayResult result;
    if (!EnterReplayFolder(dataDir, folder, error)) {
        result = Refused("replay_failed", error);
    } else {
        result = WriteFile("recording.txt", script) ? Play(day, "recording.txt", table)
                                                    : Refused("replay_failed", "cannot write the recording");
    }
    std::error_code ignored;
    if (!folder.empty())
        fs::remove_all(folder, ignored);
    const std::string line = ReplayResultLine(result);
    std::cout.flush();
    std::fflush(stdout);
    for (size_t sent = 0; sent < line.size();) {
        const ssize_t n = write(answer, line.data() + sent, line.size() - sent);
        if (n <= 0)
            break;
        sent += static_cast<size_t>(n);
    }
    // The game's state and the board maker's thread are left as they are.
    _exit(0);
}
