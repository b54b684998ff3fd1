// The boards of a puzzle set, made beside the game.
#include "shell/puzzle_boards.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "game/puzzles/puzzle_set.h"
#include "platform/platform.h"

namespace {

bool whenAsked = false;

struct Board {
    int16_t cells[7][7] = {};
};

class MadeBoards {
public:
    explicit MadeBoards(uint64_t seed) : seed_(seed), platformMakes_(PlatformMakesBoards(seed)) {}

    void Get(int level, int16_t board[7][7])
    {
        if (platformMakes_ && PlatformBoard(level, board))
            return;
#ifdef __EMSCRIPTEN__
        Make(level);
#else
        // The first board asked for starts the making of all, so that a set
        // chosen but never played costs nothing.
        if (whenAsked)
            Make(level);
        else
            std::call_once(started_, [this] { StartMaking(); });
#endif
        std::unique_lock lock(mutex_);
        made_.wait(lock, [&] { return done_[level]; });
        for (int col = 1; col <= 6; ++col)
            for (int row = 1; row <= 6; ++row)
                board[col][row] = boards_[level].cells[col][row];
    }

private:
    void StartMaking()
    {
        std::thread([this] {
            for (int level = 1; level <= PuzzleSetLevels; ++level)
                Make(level);
        }).detach();
    }

    void Make(int level)
    {
        {
            const std::lock_guard lock(mutex_);
            if (done_[level])
                return;
        }
        Board board;
        MakePuzzleLevel(seed_, level, board.cells);
        const std::lock_guard lock(mutex_);
        boards_[level] = board;
        done_[level] = true;
        made_.notify_all();
    }

    const uint64_t seed_;
    const bool platformMakes_;
    std::once_flag started_;
    std::mutex mutex_;
    std::condition_variable made_;
    std::array<Board, PuzzleSetLevels + 1> boards_{};
    std::array<bool, PuzzleSetLevels + 1> done_{};
};

// Every maker lives to the end of the program, and stays reachable from
// here: its thread may still be making boards when the game ends, and
// never touches anything torn down before.
std::vector<MadeBoards*>& Makers()
{
    static auto* makers = new std::vector<MadeBoards*>;
    return *makers;
}

}  // namespace

void MakeBoardsWhenAsked() { whenAsked = true; }

std::function<void(int level, int16_t board[7][7])> PuzzleBoardMaker(uint64_t seed)
{
    MadeBoards* made = Makers().emplace_back(new MadeBoards(seed));
    return [made](int level, int16_t board[7][7]) { made->Get(level, board); };
}
