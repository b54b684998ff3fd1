// Savegame.dat: written and read back.
#include "game/play/saved_game.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/data_file.h"
#include "base/folder_lock.h"
#include "base/number_reader.h"
#include "base/run_error.h"
#include "game/screen/play_screen.h"
#include "game/state/game_state.h"
#include "game/state/level_set.h"

namespace {

// As the table's: another copy of the game holds the folder only for one
// read or write of a small file.
constexpr std::chrono::milliseconds LockPatience{2000};

// The saved game of the set being played (game/level_set.h).
std::string SavePath()
{
    const std::string name = SetFilePath(SaveFileName);
    return FindDataFile(name).value_or(name);
}

struct SavedGame {
    int32_t levelRestarted = 0;
    int32_t timeLeft = 0;
    int32_t score = 0;
    int32_t level = 0;
    int32_t board[7][7] = {};
};

void AddLine(std::string& text, int32_t value) { text += DecimalText(value) + "\r\n"; }

// A file that play could not have written is not loaded: it would end the
// program or leave a game that can never end. A cell holds whatever a level
// file's cell can (a 16-bit number), so every board played can be saved
// and loaded again.
bool Plausible(const SavedGame& saved)
{
    if (saved.levelRestarted != 0 && saved.levelRestarted != 1)
        return false;
    if (saved.level < 1 || saved.level > levelSet.count)
        return false;
    if (saved.timeLeft < 1 || saved.timeLeft > INT16_MAX || saved.score < INT16_MIN || saved.score > INT16_MAX)
        return false;
    for (int col = 1; col <= 6; ++col)
        for (int row = 1; row <= 6; ++row)
            if (saved.board[col][row] < INT16_MIN || saved.board[col][row] > INT16_MAX)
                return false;
    return true;
}

std::optional<SavedGame> ReadSavedGame(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
        return std::nullopt;
    TextReader reader = OpenText(std::move(bytes), SaveFileName);
    SavedGame saved;
    try {
        saved.levelRestarted = ReadNumber(reader);
        saved.timeLeft = ReadNumber(reader);
        saved.score = ReadNumber(reader);
        saved.level = ReadNumber(reader);
        for (int col = 1; col <= 6; ++col)
            for (int row = 1; row <= 6; ++row)
                saved.board[col][row] = ReadNumber(reader);
    } catch (const ProgramExit&) {
        return std::nullopt;   // not a number: as good as no saved game
    }
    if (!Plausible(saved))
        return std::nullopt;
    return saved;
}

// Under the folder's lock, as the save: a load sees the game another copy
// saved last (in the page, another tab), never half of one.
std::optional<SavedGame> ReadUnderLock()
{
    const FolderLock lock(SavePath(), LockPatience);
    const auto path = FindDataFile(SetFilePath(SaveFileName));
    return path ? ReadSavedGame(*path) : std::nullopt;
}

}  // namespace

void SaveGame()
{
    std::string text;
    AddLine(text, gs.levelRestarted);
    AddLine(text, gs.timeLeft);
    AddLine(text, gs.score);
    AddLine(text, gs.level);
    for (int col = 1; col <= 6; ++col)
        for (int row = 1; row <= 6; ++row)
            AddLine(text, gs.board[col][row]);
    // A saved game that players copied under another letter case is the
    // one replaced. Failures are not reported; the earlier file stays (and
    // one the player protected is never replaced).
    const FolderLock lock(SavePath(), LockPatience);
    WriteFileAtomically(SavePath(), text);
}

void LoadGame()
{
    if (const auto saved = ReadUnderLock()) {
        gs.levelRestarted = static_cast<uint8_t>(saved->levelRestarted);
        gs.timeLeft = static_cast<int16_t>(saved->timeLeft);
        gs.score = static_cast<int16_t>(saved->score);
        gs.level = static_cast<uint8_t>(saved->level);
        for (int col = 1; col <= 6; ++col)
            for (int row = 1; row <= 6; ++row)
                gs.board[col][row] = static_cast<int16_t>(saved->board[col][row]);
    }
    DrawPlayScreen();
}
