// Checking the shipped levels, and the table of level notes.
#include "level_check.h"

#include <chrono>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "base/data_file.h"
#include "base/run_error.h"
#include "game/play/level_file.h"
#include "game/puzzles/solver.h"
#include "game/state/game_state.h"
#include "level_text.h"

namespace {

// The pace of a player who knows the solution: cursor keys, a look at the
// highlighted targets, Enter. Every level must leave this much on the clock
// for thinking, at that pace, counting the time carried over.
constexpr int SecondsPerMove = 5;
// Compared with the clock figure in CheckCurve, which faults 59 and lets 60 pass.
constexpr int MinimumReserve = 60;
// Carried into the first level, where PlanClock also adds the bonus: a first level of 6 balls ends
// at 121 + 40 - 5 * 6 = 131.
constexpr int StartSeconds = 121;
// Pays for 8 moves at 5 seconds each, so a level with more balls than that eats into the time
// carried over.
constexpr int LevelBonusSeconds = 40;

// Filled in stages: LoadLevel sets the name, board and usable, LoadAll adds the analysis of usable
// boards, and PlanClock sets clockLeft last. Code that reads a later field has to check that the
// earlier stage succeeded.
struct Level {
    std::string name;
    int16_t board[7][7] = {};
    bool usable = false;  // read, well formed, only allowed codes
    Analysis analysis;
    std::optional<int> clockLeft;  // seconds left at its end, at SecondsPerMove
};

// The precision counts significant digits, not decimals: 0.12345 gives "12.3 %" and 0.000456 gives
// "0.0456 %". Two shares that differ further down therefore print alike. The private stream keeps
// this precision from leaking into the caller's output.
std::string ShareText(double share)
{
    std::ostringstream text;
    text << std::setprecision(3) << share * 100 << " %";
    return text.str();
}

// A ball is stored as the jump distance of its row, so the one ball code a row accepts is
// distances[row]. With a distance of 2, a cell of that row may hold 0, 9 or 2, and a 3 is
// reported. Each bad cell gets its own fault.
void CheckCodes(const Level& level, const int distances[7], std::vector<std::string>& faults)
{
    for (int row = 1; row <= 6; row++) {
        for (int col = 1; col <= 6; col++) {
            const int code = level.board[col][row];
            if (code == CellEmpty || code == CellBlock || code == distances[row]) continue;
            faults.push_back(level.name + ", row " + std::to_string(row) + ", column " + std::to_string(col) + ": " +
                             std::to_string(code) + " is not allowed there; balls of row " + std::to_string(row) +
                             " jump " + std::to_string(distances[row]) + " (allowed: 0, 9, " +
                             std::to_string(distances[row]) + ")");
        }
    }
}

// Reads one level the way the game does, then holds it to the exact form.
Level LoadLevel(const LevelPaths& paths, int number, const int distances[7], std::vector<std::string>& faults)
{
    // usable stays false on the early returns below, which keeps the level out of the solver and
    // the clock plan.
    Level level;
    level.name = "Level." + std::to_string(number);
    const std::string path = (std::filesystem::path{paths.levelsDir} / level.name).string();
    std::vector<uint8_t> bytes;
    std::error_code error;
    // The overload with an error code reports trouble by returning false instead of throwing, so
    // an unreachable path or a directory ends up as a missing level.
    if (!std::filesystem::is_regular_file(path, error) || !ReadWholeFile(path, bytes)) {
        faults.push_back(level.name + ": missing (looked for " + path + ")");
        return level;
    }
    // An error raised by the game's reader becomes a fault of this level, so the levels after it
    // are still checked.
    try {
        TextReader reader = OpenText(bytes, level.name);
        ReadBoardRows(reader, level.board);
    } catch (const ProgramExit& e) {
        faults.push_back(e.message + " (the game would stop with run-time error " + std::to_string(e.code) + ")");
        return level;
    }
    // The fault list is shared by the whole run, so this level is judged by whether the list grows
    // from here on, not by whether it is empty.
    const size_t before = faults.size();
    for (const std::string& fault : LevelFormatFaults(bytes)) faults.push_back(level.name + ": " + fault);
    CheckCodes(level, distances, faults);
    level.usable = faults.size() == before;
    return level;
}

// Expects an analysed level. The ball count is tested first, so a board without balls gets that
// one fault whatever the solver says about it.
void CheckPlay(const Level& level, std::vector<std::string>& faults)
{
    const Analysis& a = level.analysis;
    if (a.balls == 0) faults.push_back(level.name + " holds no ball");
    else if (!a.solvable) faults.push_back(level.name + " cannot be cleared");
}

// The countdown of a player at SecondsPerMove who never pauses, level by
// level, up to the first level that cannot be played through.
void PlanClock(std::vector<Level>& levels)
{
    int timeLeft = StartSeconds;
    for (Level& level : levels) {
        // Returning, not skipping, matters: time is carried from level to level, so no later
        // figure would mean anything. Those levels keep an empty clockLeft.
        if (!level.usable || !level.analysis.solvable) return;
        // A level takes as many moves as it has balls. With 131 seconds carried in, 10 balls leave
        // 131 + 40 - 50 = 121.
        timeLeft += LevelBonusSeconds - SecondsPerMove * level.analysis.balls;
        level.clockLeft = timeLeft;
    }
}

// Relies on PlanClock having run, and on the list being in level order, since neighbours are
// compared.
void CheckCurve(const std::vector<Level>& levels, std::vector<std::string>& faults)
{
    for (size_t i = 0; i < levels.size(); i++) {
        const Level& level = levels[i];
        if (!level.usable || !level.analysis.solvable) return;  // the curve means nothing past a broken level
        const double share = level.analysis.randomShare;
        // The first level is exempt: it may be one that any order of moves clears.
        if (i > 0 && share >= 1.0) faults.push_back(level.name + " has no trap: every move order clears it");
        // A higher share means an easier board, and equal shares pass. The previous level has
        // surely been analysed, because the loop would have returned at it otherwise.
        if (i > 0 && share > levels[i - 1].analysis.randomShare) {
            faults.push_back(level.name + " is easier than " + levels[i - 1].name + ": random play clears it " +
                             ShareText(share) + " of the time, against " +
                             ShareText(levels[i - 1].analysis.randomShare));
        }
        if (level.clockLeft && *level.clockLeft < MinimumReserve) {
            faults.push_back(level.name + " leaves " + std::to_string(*level.clockLeft) + " s on the clock at " +
                             std::to_string(SecondsPerMove) + " s a move (at least " +
                             std::to_string(MinimumReserve) + " s wanted)");
        }
    }
}

// Loads and solves every shipped level; false when the table cannot be read.
bool LoadAll(const LevelPaths& paths, std::vector<Level>& levels, std::vector<std::string>& faults)
{
    int distances[7] = {};
    std::string error;
    // Without the distances no ball code can be judged, so no level is loaded and the list stays
    // empty.
    if (!ReadRowDistances(paths.distancesFile, distances, error)) {
        faults.push_back(error);
        return false;
    }
    for (int number = 1; number <= ShippedLevels; number++) {
        // A level that fails to load is added as well, which keeps the index equal to the level
        // number minus one.
        levels.push_back(LoadLevel(paths, number, distances, faults));
        Level& level = levels.back();
        if (!level.usable) continue;
        level.analysis = AnalyseBoard(level.board);
        CheckPlay(level, faults);
    }
    // Has to wait until the loop has solved the boards, as it needs their ball counts and
    // solvability.
    PlanClock(levels);
    return true;
}

}  // namespace

int CheckLevels(const LevelPaths& paths, std::ostream& out)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<Level> levels;
    std::vector<std::string> faults;
    // When the distance table could not be read there are no levels to compare, and its fault is
    // the one reported.
    if (LoadAll(paths, levels, faults)) CheckCurve(levels, faults);
    // Taken before printing, so the time covers loading, solving and checking but not output.
    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (const Level& level : levels) {
        if (!level.usable) continue;
        out << level.name << ": " << level.analysis.balls << " balls, "
            << (level.analysis.solvable ? "can be cleared" : "CANNOT be cleared") << ", random play clears "
            << ShareText(level.analysis.randomShare);
        if (level.clockLeft) out << ", " << *level.clockLeft << " s left at " << SecondsPerMove << " s a move";
        out << '\n';
    }
    for (const std::string& fault : faults) out << "FAULT: " << fault << '\n';
    out << levels.size() << " levels read and solved in " << std::setprecision(3) << elapsed << " s; "
        << (faults.empty() ? "all good" : std::to_string(faults.size()) + " fault(s)") << '\n';
    return faults.empty() ? 0 : 1;
}

// All or nothing: one fault from loading or solving prints the faults in place of the table.
// CheckCurve is not run here, so a level that is too easy or short of time still gets its row.
int PrintLevelTable(const LevelPaths& paths, std::ostream& out)
{
    std::vector<Level> levels;
    std::vector<std::string> faults;
    LoadAll(paths, levels, faults);
    if (!faults.empty()) {
        for (const std::string& fault : faults) out << "FAULT: " << fault << '\n';
        return 1;
    }
    out << "| Level | Board (rows 1-6) | Balls = moves | Winning move orders | Distinct end boards | Random play clears "
           "| Safe first moves | Clock left at "
        << SecondsPerMove << " s a move |\n"
        << "|---:|---|---:|---:|---:|---:|---:|---:|\n";
    // With no faults, each level is usable and solvable, so PlanClock reached them all and
    // clockLeft holds a value.
    for (const Level& level : levels) {
        const Analysis& a = level.analysis;
        // Drops the six characters of "Level.", so "Level.12" is listed as 12.
        out << "| " << level.name.substr(6) << " | `" << BoardPicture(level.board) << "` | " << a.balls << " | "
            << a.winningOrders << " | " << a.endBoards << " | " << ShareText(a.randomShare) << " | "
            << a.safeFirstMoves << " of " << a.firstMoves << " | " << level.clockLeft.value_or(0) << " s |\n";
    }
    return 0;
}
