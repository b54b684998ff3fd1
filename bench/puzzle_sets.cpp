// Makes the puzzle sets of many seeds and prints what the issue of a set
// asks: the time per set and per level, and each level's random-play share
// against its target (median, lowest, highest over the seeds).
// talvoro-bench-puzzles [FIRST_SEED [COUNT]]
// talvoro-bench-puzzles --boards SEED: the set's 19 boards, one line each
// (the browser's tests compare the Node build's with the native one's).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/puzzles/puzzle_set.h"
#include "game/puzzles/solver.h"

namespace {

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

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--boards")
        return PrintBoards(argv[2]);
    const uint64_t first = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const int count = argc > 2 ? std::atoi(argv[2]) : 20;
    using Clock = std::chrono::steady_clock;
    std::vector<double> setSeconds;
    std::vector<std::vector<double>> shares(PuzzleSetLevels + 1);
    std::vector<double> levelMax(PuzzleSetLevels + 1, 0);
    int unsolvable = 0;
    for (int k = 0; k < count; k++) {
        const Clock::time_point setStart = Clock::now();
        for (int level = 1; level <= PuzzleSetLevels; level++) {
            const Clock::time_point start = Clock::now();
            int16_t board[7][7] = {};
            MakePuzzleLevel(first + static_cast<uint64_t>(k), level, board);
            levelMax[level] = std::max(levelMax[level], std::chrono::duration<double>(Clock::now() - start).count());
            const Analysis a = AnalyseBoard(board);
            unsolvable += !a.solvable;
            shares[level].push_back(Percent(a.fixedShare));
        }
        setSeconds.push_back(std::chrono::duration<double>(Clock::now() - setStart).count());
    }
    std::sort(setSeconds.begin(), setSeconds.end());
    std::printf("puzzle sets: %d seeds from %llu, %d boards not solvable\n", count,
                static_cast<unsigned long long>(first), unsolvable);
    std::printf("set time incl. measuring: median %.2f s, slowest %.2f s\n", setSeconds[setSeconds.size() / 2],
                setSeconds.back());
    std::printf("level  target %%  median %%  lowest %%  highest %%  slowest s\n");
    for (int level = 1; level <= PuzzleSetLevels; level++) {
        std::vector<double>& s = shares[level];
        std::sort(s.begin(), s.end());
        std::printf("%5d  %8.2f  %8.2f  %8.2f  %9.2f  %9.3f\n", level, PlanOfLevel(level).targetShare / 100.0,
                    s[s.size() / 2], s.front(), s.back(), levelMax[level]);
    }
}
