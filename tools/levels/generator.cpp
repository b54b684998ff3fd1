#include "generator.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "level_text.h"
#include "play/move_rules.h"
#include "solver.h"

namespace {

struct Cell {
    int col = 0;
    int row = 0;
};

struct UndoMove {
    Cell from;  // becomes the ball
    Cell to;    // the block that becomes empty again
};

bool OnBoard(Cell c) { return c.col >= 1 && c.col <= 6 && c.row >= 1 && c.row <= 6; }

Cell Mirror(Cell c) { return Cell{7 - c.col, c.row}; }

size_t Pick(std::mt19937_64& rng, size_t n) { return static_cast<size_t>(rng() % n); }

std::vector<UndoMove> UndoMoves(const int16_t board[7][7], const int distances[7])
{
    std::vector<UndoMove> moves;
    for (int col = 1; col <= 6; col++) {
        for (int row = 1; row <= 6; row++) {
            if (board[col][row] != CellEmpty) continue;
            for (int slot = SlotDown; slot <= SlotLeft; slot++) {
                int dc = 0;
                int dr = 0;
                SlotStep(slot, dc, dr);
                const Cell to{col + dc * distances[row], row + dr * distances[row]};
                if (OnBoard(to) && board[to.col][to.row] == CellBlock) moves.push_back(UndoMove{{col, row}, to});
            }
        }
    }
    return moves;
}

bool Undo(int16_t board[7][7], const UndoMove& m, const int distances[7])
{
    if (board[m.from.col][m.from.row] != CellEmpty || board[m.to.col][m.to.row] != CellBlock) return false;
    board[m.to.col][m.to.row] = CellEmpty;
    board[m.from.col][m.from.row] = static_cast<int16_t>(distances[m.from.row]);
    return true;
}

void PlaceEmpties(int16_t board[7][7], const GenerateOptions& o, std::mt19937_64& rng)
{
    for (int placed = 0; placed < o.empties;) {
        const Cell c{static_cast<int>(Pick(rng, 6)) + 1, static_cast<int>(Pick(rng, 6)) + 1};
        if (board[c.col][c.row] != CellBlock) continue;
        board[c.col][c.row] = CellEmpty;
        placed++;
        if (o.mirror && placed < o.empties) {
            board[7 - c.col][c.row] = CellEmpty;
            placed++;
        }
    }
}

// One random backward walk; false when it got stuck before placing all balls.
bool BuildCandidate(int16_t board[7][7], const GenerateOptions& o, const int distances[7], std::mt19937_64& rng)
{
    for (int col = 1; col <= 6; col++) {
        for (int row = 1; row <= 6; row++) board[col][row] = CellBlock;
    }
    PlaceEmpties(board, o, rng);
    for (int balls = 0; balls < o.balls;) {
        const std::vector<UndoMove> moves = UndoMoves(board, distances);
        if (moves.empty()) return false;
        const UndoMove m = moves[Pick(rng, moves.size())];
        Undo(board, m, distances);
        balls++;
        if (o.mirror && balls < o.balls) {
            if (!Undo(board, UndoMove{Mirror(m.from), Mirror(m.to)}, distances)) return false;
            balls++;
        }
    }
    return true;
}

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

// Swaps what two random cells hold; false when they hold the same kind.
bool SwapCells(int16_t board[7][7], const int distances[7], std::mt19937_64& rng)
{
    const Cell a{static_cast<int>(Pick(rng, 6)) + 1, static_cast<int>(Pick(rng, 6)) + 1};
    const Cell b{static_cast<int>(Pick(rng, 6)) + 1, static_cast<int>(Pick(rng, 6)) + 1};
    const int16_t codeA = board[a.col][a.row];
    const int16_t codeB = board[b.col][b.row];
    const bool ballA = codeA != CellEmpty && codeA != CellBlock;
    const bool ballB = codeB != CellEmpty && codeB != CellBlock;
    if (codeA == codeB || (ballA && ballB)) return false;
    board[a.col][a.row] = ballB ? static_cast<int16_t>(distances[a.row]) : codeB;
    board[b.col][b.row] = ballA ? static_cast<int16_t>(distances[b.row]) : codeA;
    return true;
}

struct Board {
    int16_t cells[7][7] = {};
};

bool FirstCandidate(int16_t board[7][7], const GenerateOptions& o, const int distances[7], std::mt19937_64& rng)
{
    for (int attempt = 0; attempt < 1000; attempt++) {
        if (BuildCandidate(board, o, distances, rng)) return true;
    }
    return false;
}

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
    if (!FirstCandidate(current.cells, options, distances, rng)) {
        out << "no board of " << options.balls << " balls and " << options.empties << " empty cells found\n";
        return;
    }
    Board best = current;
    Analysis bestAnalysis = AnalyseBoard(best.cells);
    double currentMiss = Miss(bestAnalysis, targetShare);
    for (int step = 0; step < steps; step++) {
        Board trial = current;
        if (!SwapCells(trial.cells, distances, rng)) continue;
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
        if (!BuildCandidate(board, options, distances, rng)) continue;
        const std::string picture = BoardPicture(board);
        if (!seen.insert(picture).second) continue;
        PrintLine(board, AnalyseBoard(board), options.empties, out);
    }
}
