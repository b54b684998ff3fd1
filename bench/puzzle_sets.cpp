// Makes the puzzle sets of many seeds and prints the CPU time per set, and
// per level the slowest time and most work (solver states) and the
// random-play share against its target (median, lowest, highest).
// talvoro-bench-puzzles [FIRST_SEED [COUNT]]
// talvoro-bench-puzzles --boards SEED: the set's 19 boards, one line each
// (the browser's tests compare the Node build's with the native one's).
// talvoro-bench-puzzles --work SEED: each level's count of work (the
// solver's states, the most for one board, the boards measured).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "game/puzzles/puzzle_set.h"
#include "game/puzzles/solver.h"

namespace {

// The process's CPU time: the figures hold on a busy machine too.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double Percent(uint64_t fixedShare) { return 100.0 * static_cast<double>(fixedShare) / static_cast<double>(ShareOne); }

}  // namespace

int PrintBoards(const char* text)
{
    const std::optional<uint64_t> seed = ParsePuzzleSeed(text);
    if (!seed)
        return 64;
    for (int level = 1; level <= PuzzleSetLevels; level++) {
        int16_t board[7][7] = {};
        MakePuzzleLevel(*seed, level, board);
        for (int row = 1; row <= 6; row++)
            for (int col = 1; col <= 6; col++)
                std::printf("%d%c", board[col][row], row == 6 && col == 6 ? '\n' : ' ');
    }
    return 0;
}

int PrintWork(const char* text)
{
    const std::optional<uint64_t> seed = ParsePuzzleSeed(text);
    if (!seed)
        return 64;
    for (int level = 1; level <= PuzzleSetLevels; level++) {
        int16_t board[7][7] = {};
        PuzzleWork work;
        const double start = CpuSeconds();
        MakePuzzleLevel(*seed, level, board, &work);
        std::printf("%d %zu %zu %d %.3f\n", level, work.states, work.largestBoard, work.trials, CpuSeconds() - start);
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--boards")
        return PrintBoards(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--work")
        return PrintWork(argv[2]);
    const uint64_t first = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int count = argc > 2 ? std::atoi(argv[2]) : 20;
    std::vector<double> setSeconds;
    std::vector<std::vector<double>> shares(PuzzleSetLevels + 1);
    std::vector<double> levelMax(PuzzleSetLevels + 1, 0);
    std::vector<size_t> statesMax(PuzzleSetLevels + 1, 0);
    int unsolvable = 0;
    for (int k = 0; k < count; k++) {
        double setTime = 0;
        for (int level = 1; level <= PuzzleSetLevels; level++) {
            int16_t board[7][7] = {};
            PuzzleWork work;
            const double start = CpuSeconds();
            MakePuzzleLevel(first + static_cast<uint64_t>(k), level, board, &work);
            const double seconds = CpuSeconds() - start;
            setTime += seconds;
            levelMax[level] = std::max(levelMax[level], seconds);
            statesMax[level] = std::max(statesMax[level], work.states);
            const Analysis a = AnalyseBoard(board);
            unsolvable += !a.solvable;
            shares[level].push_back(Percent(a.fixedShare));
        }
        setSeconds.push_back(setTime);
    }
    std::sort(setSeconds.begin(), setSeconds.end());
    std::printf("puzzle sets: %d seeds from %llu, %d boards not solvable\n", count,
                static_cast<unsigned long long>(first), unsolvable);
    std::printf("CPU time per set: median %.2f s, slowest %.2f s\n", setSeconds[setSeconds.size() / 2],
                setSeconds.back());
    std::printf("level  target %%  median %%  lowest %%  highest %%  slowest s  most states\n");
    for (int level = 1; level <= PuzzleSetLevels; level++) {
        std::vector<double>& s = shares[level];
        std::sort(s.begin(), s.end());
        std::printf("%5d  %8.2f  %8.2f  %8.2f  %9.2f  %9.3f  %11zu\n", level, PlanOfLevel(level).targetShare / 100.0,
                    s[s.size() / 2], s.front(), s.back(), levelMax[level], statesMax[level]);
    }
}
