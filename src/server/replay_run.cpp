// One recorded game, replayed exactly as `talvoro --headless --daily` plays
// it, stopped at the turn the game ends: what comes after (the end
// picture, the name entry, the title) changes nothing of the result.
#include "server/replay_run.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>

#include "base/run_error.h"
#include "game/screen/graph.h"
#include "game/state/game_state.h"
#include "platform/platform_core.h"
#include "server/replay_result.h"
#include "shell/game_loop.h"
#include "shell/set_choice.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

namespace {

// Thrown from the turn hook when the game has ended.
struct GameEnded {};

ReplayResult ended;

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
    throw GameEnded{};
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

ReplayResult Play(const std::string& day, const std::string& scriptPath)
{
    ResetSetChoice();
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
    afterTurnHook = CatchEnd;
    SkipPixels(true);
    try {
        RunProgram();
    } catch (const GameEnded&) {
        return ended;
    } catch (const ProgramExit& exit) {
        return Refused("not_ended", "the recording ends before its game does (exit " + std::to_string(exit.code) + ")");
    }
    return Refused("not_ended", "the recording ends before its game does");
}

}  // namespace

int RunReplay(const std::string& day, const std::string& dataDir)
{
    const std::string script{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    fs::path folder;
    std::string error;
    ReplayResult result;
    if (!EnterReplayFolder(dataDir, folder, error)) {
        result = Refused("replay_failed", error);
    } else {
        FILE* file = std::fopen("recording.txt", "wb");
        const bool written = file && std::fwrite(script.data(), 1, script.size(), file) == script.size();
        if (file)
            std::fclose(file);
        result = written ? Play(day, "recording.txt") : Refused("replay_failed", "cannot write the recording");
    }
    std::error_code ignored;
    if (!folder.empty())
        fs::remove_all(folder, ignored);
    const std::string line = ReplayResultLine(result);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    // The game's state and the board maker's thread are left as they are.
    _exit(0);
}
