// Candidate levels for the level tool.
#include "generator.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/puzzles/candidate.h"
#include "game/puzzles/solver.h"
#include "game/state/game_state.h"
#include "level_text.h"

namespace {

// The tool's numbers: the standard engine, so the commands in levels/README.md
// keep printing the shipped boards.
RandomSource Source(std::mt19937_64& rng)
{
    return [&rng] { return rng(); };
}

CandidateShape Shape(const GenerateOptions& o) { return CandidateShape{o.balls, o.empties, o.mirror}; }

void PrintLine(const int16_t board[7][7], const Analysis& a, int empties, std::ostream& out)
{
    out << BoardPicture(board) << '\t' << a.balls << '\t' << empties << '\t' << std::setprecision(6) << a.randomShare
        << '\t' << a.winningOrders << '\t' << a.safeFirstMoves << '/' << a.firstMoves << '\n';
}

// Distance from the target on a log scale; unsolvable boards are worst.
double Miss(const Analysis& a, double targetShare)
{
    if (!a.solvable) return 1e9;
    return std::abs(std::log(a.randomShare) - std::log(targetShare));
}

struct Board {
    int16_t cells[7][7] = {};
};

// Annealing: early on a worse board (loss < 0, on the log scale of Miss)
// is taken now and then, so the walk can leave a local best; the
// temperature falls from 1 to 0.01 as `progress` goes from 0 to 1.
bool TakeWorse(double loss, double progress, std::mt19937_64& rng)
{
    const double temperature = std::pow(0.01, progress);
    const double chance = static_cast<double>(rng() % 1000000) / 1e6;
    return chance < std::exp(loss / temperature);
}

}  // namespace

void PrintTunedCandidate(const GenerateOptions& options, double targetShare, int steps, const int distances[7],
                         std::ostream& out)
{
    std::mt19937_64 rng{options.seed};
    Board current;
    if (!FirstCandidate(current.cells, Shape(options), distances, Source(rng))) {
        out << "no board of " << options.balls << " balls and " << options.empties << " empty cells found\n";
        return;
    }
    Board best = current;
    Analysis bestAnalysis = AnalyseBoard(best.cells);
    double currentMiss = Miss(bestAnalysis, targetShare);
    for (int step = 0; step < steps; step++) {
        Board trial = current;
        if (!SwapCells(trial.cells, distances, Source(rng))) continue;
        const Analysis a = AnalyseBoard(trial.cells);
        const double miss = Miss(a, targetShare);
        const bool takeWorse = TakeWorse(currentMiss - miss, static_cast<double>(step) / steps, rng);
        if (miss > currentMiss && !takeWorse) continue;
        current = trial;
        currentMiss = miss;
        if (miss <= Miss(bestAnalysis, targetShare)) {
            best = trial;
            bestAnalysis = a;
        }
    }
    PrintLine(best.cells, bestAnalysis, options.empties, out);
}

void PrintCandidates(const GenerateOptions& options, const int distances[7], std::ostream& out)
{
    std::mt19937_64 rng{options.seed};
    std::set<std::string> seen;
    const int attempts = options.count * 50;
    for (int attempt = 0; attempt < attempts && static_cast<int>(seen.size()) < options.count; attempt++) {
        int16_t board[7][7] = {};
        if (!BuildCandidate(board, Shape(options), distances, Source(rng))) continue;
        const std::string picture = BoardPicture(board);
        if (!seen.insert(picture).second) continue;
        PrintLine(board, AnalyseBoard(board), options.empties, out);
    }
}
