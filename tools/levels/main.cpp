// talvoro-levels: solves boards, checks the shipped levels, and makes
// candidates for new ones. See levels/README.md for how it is used.
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "base/run_error.h"
#include "game/play/level_file.h"
#include "game/puzzles/puzzle_set.h"
#include "game/puzzles/solver.h"
#include "game/texts/texts.h"
#include "generator.h"
#include "level_check.h"
#include "level_text.h"

namespace {

// Turns the command line into one job and an exit code. ParseOptions sorts the arguments into a
// mode, settings and plain arguments, and Run hands them to the function for that mode, with
// solving files as the default. Exit code 2 stands for a wrong call throughout: the functions just
// return it, and main answers with this text. Failures of the job itself give 1, either returned
// after a message or through a ProgramExit that main catches.
const char* const Usage =
    "usage: talvoro-levels LEVELFILE...           solve level files\n"
    "       talvoro-levels --savegame FILE        solve the board of a saved game\n"
    "       talvoro-levels --check [--levels DIR] [--distances FILE]\n"
    "                                             check the shipped levels\n"
    "       talvoro-levels --table [--levels DIR] [--distances FILE]\n"
    "                                             the table of the level notes\n"
    "       talvoro-levels --generate BALLS EMPTIES COUNT SEED [--mirror] [--distances FILE]\n"
    "                                             candidate levels, one per line\n"
    "       talvoro-levels --tune BALLS EMPTIES SHARE STEPS SEED [--distances FILE]\n"
    "                                             a board tuned towards a random-play share\n"
    "       talvoro-levels --write PICTURE FILE   a level file from a board picture\n"
    "       talvoro-levels --set SEED DIR         the level files of the game's puzzle set SEED\n";

void PrintAnalysis(const std::string& name, const int16_t board[7][7])
{
    const Analysis a = AnalyseBoard(board);
    std::cout << name << '\n';
    const std::string picture = BoardPicture(board);
    // A picture row is six characters and a slash, so stepping by 7 and taking 6 leaves the
    // slashes out.
    for (size_t at = 0; at < picture.size(); at += 7) std::cout << "  " << picture.substr(at, 6) << '\n';
    std::cout << "  balls: " << a.balls << '\n'
              << "  can be cleared: " << (a.solvable ? "yes, in " + std::to_string(a.balls) + " moves" : "no") << '\n'
              << "  winning move orders: " << a.winningOrders << (a.winningOrders == OrdersSaturated ? " or more" : "")
              << '\n'
              << "  distinct end boards: " << a.endBoards << '\n'
              << "  random play clears: " << std::setprecision(4) << a.randomShare * 100 << " %\n"
              << "  safe first moves: " << a.safeFirstMoves << " of " << a.firstMoves << '\n'
              << "  states searched: " << a.states << '\n';
    for (size_t i = 0; i < a.solution.size(); i++) std::cout << "  " << i + 1 << ". " << MoveText(a.solution[i]) << '\n';
}

// An empty mode means that the arguments are level files to solve.
struct Options {
    std::string mode;  // "", "--savegame", "--check", "--table", "--generate", "--tune", "--write", "--set"
    std::vector<std::string> args;
    // The macro has to be a string literal, because it is joined to the file name at compile time.
    // The two paths are independent: --levels does not move the distance file along.
    LevelPaths paths{TALVORO_LEVELS_DIR, TALVORO_LEVELS_DIR "/row_distances.txt"};
    bool mirror = false;
};

// Settings may stand before or after the mode and its arguments.
bool ParseOptions(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // When --levels is the last word it has no value and falls through to the mode branches.
        // There it becomes an unknown mode or a second one, and both end in the usage text.
        if (arg == "--levels" && hasValue) o.paths.levelsDir = argv[++i];
        else if (arg == "--distances" && hasValue) o.paths.distancesFile = argv[++i];
        else if (arg == "--mirror") o.mirror = true;
        else if (arg.rfind("--", 0) == 0 && o.mode.empty()) o.mode = arg;
        else if (arg.rfind("--", 0) == 0) return false;
        else o.args.push_back(arg);
    }
    return true;
}

// --generate BALLS EMPTIES COUNT SEED, --tune BALLS EMPTIES SHARE STEPS SEED
int Generate(const Options& o)
{
    const bool tune = o.mode == "--tune";
    // The argument count is settled first, since the lines below index the list directly.
    if (o.args.size() != (tune ? 5u : 4u)) return 2;
    GenerateOptions g;
    g.balls = std::atoi(o.args[0].c_str());
    g.empties = std::atoi(o.args[1].c_str());
    g.count = tune ? 1 : std::atoi(o.args[2].c_str());
    // The seed is the last argument in both forms, though its position differs.
    g.seed = std::strtoull(o.args.back().c_str(), nullptr, 10);
    g.mirror = o.mirror;
    int distances[7] = {};
    std::string error;
    if (!ReadRowDistances(o.paths.distancesFile, distances, error)) {
        std::cerr << error << '\n';
        return 1;
    }
    // The board has 36 cells: 6 balls and 6 empties leave 24 for blocks. Text that is not a number
    // reads as 0 and is turned away here too.
    if (g.balls < 1 || g.empties < 1 || g.balls + g.empties > 36) return 2;
    if (tune) PrintTunedCandidate(g, std::atof(o.args[2].c_str()), std::atoi(o.args[3].c_str()), distances, std::cout);
    else PrintCandidates(g, distances, std::cout);
    return 0;
}

int WriteLevel(const Options& o)
{
    int16_t board[7][7] = {};
    if (o.args.size() != 2) return 2;
    if (!ParseBoardPicture(o.args[0], board)) {
        std::cerr << "not a board picture: " << o.args[0] << '\n';
        return 1;
    }
    // Binary mode keeps the CR LF pairs as they are; text mode on Windows would add another CR to
    // each.
    std::ofstream file{o.args[1], std::ios::binary};
    file << LevelFileText(board);
    // A failed open leaves the stream in a failed state and the write does nothing, so this one
    // test covers it.
    return file ? 0 : 1;
}

// --set SEED DIR: Level.1 .. Level.19 as `talvoro --puzzles SEED` plays them.
int WriteSet(const Options& o)
{
    if (o.args.size() != 2) return 2;
    // An empty result means a malformed seed, so any number can be a valid seed, 0 included.
    const std::optional<uint64_t> seed = ParsePuzzleSeed(o.args[0]);
    if (!seed) {
        std::cerr << "not a seed (a number up to 2^64 - 1 or a word of up to 32 letters and digits): " << o.args[0]
                  << '\n';
        return 1;
    }
    for (int level = 1; level <= PuzzleSetLevels; level++) {
        int16_t board[7][7] = {};
        MakePuzzleLevel(*seed, level, board);
        const std::string path = o.args[1] + "/Level." + std::to_string(level);
        // Opening a file does not create its folder, so DIR has to exist. The first failure ends
        // the run and leaves the levels written before it in place.
        std::ofstream file{path, std::ios::binary};
        file << LevelFileText(board);
        if (!file) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}

int Solve(const Options& o)
{
    // Also reached when the tool is started without arguments, which then shows the usage text.
    if (o.args.empty()) return 2;
    for (const std::string& path : o.args) {
        int16_t board[7][7] = {};
        // Both readers fill the same array layout, so the analysis does not depend on where the
        // board came from.
        if (o.mode == "--savegame") ReadSavedGameBoard(path, board);
        else ReadBoardFile(path, board);
        PrintAnalysis(path, board);
    }
    return 0;
}

// Modes that differ in one detail share a function, which looks at the mode again.
int Run(const Options& o)
{
    if (o.mode == "--check") return CheckLevels(o.paths, std::cout);
    if (o.mode == "--table") return PrintLevelTable(o.paths, std::cout);
    if (o.mode == "--generate" || o.mode == "--tune") return Generate(o);
    if (o.mode == "--write") return WriteLevel(o);
    if (o.mode == "--set") return WriteSet(o);
    if (o.mode.empty() || o.mode == "--savegame") return Solve(o);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // Done before any work, so that messages raised while reading files already use this language.
    UseMessages(EnglishTexts.messages);   // a developer's tool speaks English
    Options options;
    // Stays at 2 when the options cannot be parsed, which leads to the usage text below.
    int code = 2;
    if (ParseOptions(argc, argv, options)) {
        try {
            code = Run(options);
        } catch (const ProgramExit& e) {
            // A run-time error ends the whole run, so files listed after the failing one are not
            // solved. It skips the usage text, since the call itself was well formed.
            std::cerr << e.message << " (run-time error " << e.code << ")\n";
            return 1;
        }
    }
    if (code == 2) std::cerr << Usage;
    return code;
}
