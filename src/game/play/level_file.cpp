// Reading the level files Level.1 .. Level.19.
#include "game/play/level_file.h"

#include <utility>
#include <vector>

#include "base/data_file.h"
#include "base/messages.h"
#include "base/run_error.h"
#include "game/state/game_state.h"
#include "game/state/level_set.h"

void ReadLevelFile(int level)
{
    // A set that makes its own boards fills gs.board directly and touches no file.
    if (levelSet.makeBoard) {
        levelSet.makeBoard(level, gs.board);
        return;
    }
    const std::string name = "Level." + DecimalText(level);
    ReadBoardFile(levelSet.levelsDir.empty() ? name : levelSet.levelsDir + "/" + name, gs.board);
}

void ReadBoardFile(const std::string& path, int16_t board[7][7], std::vector<uint8_t>* kept)
{
    const std::optional<std::string> found = FindDataFile(path);
    // Before the file is found, errors name the path asked for; afterwards they name the path
    // found.
    if (!found) RunError(ErrFileNotFound, path, Say(Msg::LevelFileMissing));
    std::vector<uint8_t> bytes;
    const FileRead read = ReadDataFile(*found, bytes);
    if (read == FileRead::Missing) RunError(ErrFileNotFound, *found, Say(Msg::LevelFileMissing));
    // Any other failed read is reported as error 100, with the reason in the text.
    if (read != FileRead::Read) RunError(ErrReadPastEnd, *found, Say(Msg::LevelFileBad, FileReadText(read)));
    // Copied before the move below empties `bytes`, and before OpenText cuts the text at a 0x1A,
    // so the caller gets the whole file.
    if (kept)
        *kept = bytes;
    TextReader reader = OpenText(std::move(bytes), *found);
    ReadBoardRows(reader, board);
}

void ReadBoardRows(TextReader& reader, int16_t board[7][7])
{
    for (int row = 1; row <= 6; row++) {
        // The column runs fastest because the file goes row by row. The cast keeps the low 16
        // bits: 65537 becomes 1. Row 0 and column 0 are not written.
        for (int col = 1; col <= 6; col++) board[col][row] = static_cast<int16_t>(ReadNumber(reader));
    }
}
