// The time a hint of practice takes (FindSafeJump): over every position on
// the solution paths of the shipped levels and of ten made sets, and over
// dead ends met by random play from each of those levels, where the search
// has to see every way before it can say there is none.
// talvoro-bench-hints [SETS]   (SETS made sets, seeds 1..SETS; default 10)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <ctime>
#include <vector>

#include "game/play/move_rules.h"
#include "game/puzzles/hint.h"
#include "game/puzzles/puzzle_set.h"
#include "game/puzzles/shipped_boards.h"
#include "game/puzzles/solver.h"
#include "game/state/game_state.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Board {
    int16_t cells[7][7];
};

// The thread's own CPU time: on a machine shared with other work the wall
// clock counts the time others had the core. Node has no such clock: there
// the wall clock stands in.
double CpuMs()
{
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0)
        return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Timing {
    double cpu, wall;
};

Timing HintMs(const Board& board)
{
    SafeJump jump;
    const Clock::time_point start = Clock::now();
    const double cpu = CpuMs();
    FindSafeJump(board.cells, 1, 1, jump);
    return {CpuMs() - cpu, std::chrono::duration<double, std::milli>(Clock::now() - start).count()};
}

void Jump(Board& board, int col, int row, int toCol, int toRow)
{
    board.cells[col][row] = CellEmpty;
    board.cells[toCol][toRow] = CellBlock;
}

// Every position from the start to the last ball, on the solver's way.
void AddSolutionPath(const Board& start, std::vector<Board>& out)
{
    Board board = start;
    for (const Move& move : AnalyseBoard(board.cells).solution) {
        out.push_back(board);
        Jump(board, move.col, move.row, move.toCol, move.toRow);
    }
}

// Random play until the board can no longer be cleared: that position.
void AddDeadEnds(const Board& start, int count, std::mt19937& random, std::vector<Board>& out)
{
    for (int found = 0, tries = 0; found < count && tries < 200; ++tries) {
        Board board = start;
        while (BallLeft(board.cells) && Clearable(board.cells)) {
            std::vector<Move> moves;
            for (int col = 1; col <= 6; ++col)
                for (int row = 1; row <= 6; ++row)
                    for (int slot = SlotDown; slot <= SlotLeft; ++slot) {
                        int tc = 0, tr = 0;
                        if (IsBall(board.cells[col][row]) && JumpTarget(board.cells, col, row, slot, tc, tr))
                            moves.push_back({col, row, slot, tc, tr});
                    }
            if (moves.empty())
                break;
            const Move& move = moves[random() % moves.size()];
            Jump(board, move.col, move.row, move.toCol, move.toRow);
        }
        if (BallLeft(board.cells) && !Clearable(board.cells)) {
            out.push_back(board);
            ++found;
        }
    }
}

void Report(const char* what, const std::vector<Board>& boards)
{
    std::vector<double> cpu, wall;
    for (const Board& board : boards) {
        const Timing t = HintMs(board);
        cpu.push_back(t.cpu);
        wall.push_back(t.wall);
    }
    std::sort(cpu.begin(), cpu.end());
    std::sort(wall.begin(), wall.end());
    auto at = [](const std::vector<double>& ms, double q) {
        return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
    };
    std::printf("| %s | %zu | %.3f | %.3f | %.3f | %.3f |\n", what, cpu.size(), at(cpu, 0.5), at(cpu, 0.99), cpu.back(),
                at(wall, 0.99));
}

}  // namespace

int main(int argc, char** argv)
{
    const int sets = argc > 1 ? std::atoi(argv[1]) : 10;
    std::vector<Board> starts;
    for (int level = 1; level <= ShippedLevelCount; ++level) {
        Board board{};
        ShippedBoard(level, board.cells);
        starts.push_back(board);
    }
    const size_t shipped = starts.size();
    for (int seed = 1; seed <= sets; ++seed)
        for (int level = 1; level <= PuzzleSetLevels; ++level) {
            Board board{};
            MakePuzzleLevel(static_cast<uint64_t>(seed), level, board.cells);
            starts.push_back(board);
        }
    std::vector<Board> shippedPaths, madePaths, deadEnds;
    std::mt19937 random(4711);
    for (size_t i = 0; i < starts.size(); ++i) {
        AddSolutionPath(starts[i], i < shipped ? shippedPaths : madePaths);
        AddDeadEnds(starts[i], 5, random, deadEnds);
    }
    std::vector<Board> all = shippedPaths;
    all.insert(all.end(), madePaths.begin(), madePaths.end());
    all.insert(all.end(), deadEnds.begin(), deadEnds.end());
    std::printf("| positions | count | median ms | p99 ms | worst ms | p99 ms, wall clock |\n"
                "|---|---:|---:|---:|---:|---:|\n");
    Report("solution paths, 19 shipped levels", shippedPaths);
    Report("solution paths, made sets", madePaths);
    Report("dead ends of random play", deadEnds);
    Report("all", all);
    return 0;
}
