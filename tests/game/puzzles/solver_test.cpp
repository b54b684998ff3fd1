// The generator's quick share search against the full analysis: the same
// share and the same count of states on boards like the generator's own,
// and a search cut off at its bound says so instead of giving a share.
#include <gtest/gtest.h>

#include "game/puzzles/candidate.h"
#include "game/puzzles/puzzle_set.h"
#include "game/puzzles/random.h"
#include "game/puzzles/solver.h"

namespace {

TEST(BoundedShare, MatchesTheFullAnalysisAndStopsAtItsBound)
{
    SplitMix64 rng{MixBits(99)};
    const RandomSource next = [&rng] { return rng(); };
    for (const int balls : {4, 8, 11, 13}) {
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(testing::Message() << balls << " balls, board " << k);
            int16_t board[7][7] = {};
            ASSERT_TRUE(FirstCandidate(board, CandidateShape{balls, 6, false}, PuzzleRowDistances, next));
            for (int swaps = k % 4; swaps > 0; --swaps)
                SwapCells(board, PuzzleRowDistances, next);   // may leave a board that cannot be cleared
            const Analysis full = AnalyseBoard(board);
            const BoundedShare free = RandomShareWithin(board, SIZE_MAX);
            EXPECT_TRUE(free.complete);
            EXPECT_EQ(free.fixedShare, full.fixedShare);
            EXPECT_EQ(free.fixedShare, RandomShareOf(board));
            EXPECT_EQ(free.states, full.states);
            const BoundedShare exact = RandomShareWithin(board, full.states);
            EXPECT_TRUE(exact.complete);
            EXPECT_EQ(exact.fixedShare, full.fixedShare);
            const BoundedShare cut = RandomShareWithin(board, full.states - 1);
            EXPECT_FALSE(cut.complete);
            EXPECT_EQ(cut.fixedShare, 0u);
            EXPECT_LE(cut.states, full.states - 1);
        }
    }
}

}  // namespace
