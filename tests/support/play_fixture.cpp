// A game in progress on the headless platform, for the play tests.
#include "play_fixture.h"

#include "game/mouse/mouse.h"
#include "game/screen/graph.h"
#include "game/state/game_state.h"
#include "shell/main_loop.h"

void PlayFixture::Start(const std::string& script, int16_t driver, PlatformOptions options)
{
    // The platform comes first: its constructor resets the game state, which would wipe a driver
    // and mode set earlier. The screen must be open before the drawing style is set.
    platform_ = std::make_unique<HeadlessPlatform>(script, options);
    ResetMouseLatch();
    gs.graphDriver = driver;
    gs.graphMode = 1;
    OpenGraph(driver, 1);
    ResetForNewGame();
    SetGameDrawingStyle();
}

// Needs at least six rows of six characters, as the indexes are not checked. The board counts from
// 1 and is indexed column first, the picture from 0 and row first: rows[0][2] lands in
// board[3][1].
void PlayFixture::SetBoard(const std::vector<std::string>& rows)
{
    for (int row = 1; row <= 6; ++row) {
        for (int col = 1; col <= 6; ++col) {
            const char c = rows[row - 1][col - 1];
            gs.board[col][row] = c == '.' ? 0 : c == '#' ? 9 : static_cast<int16_t>(c - '0');
        }
    }
}

std::vector<std::string> PlayFixture::BoardRows()
{
    std::vector<std::string> rows;
    for (int row = 1; row <= 6; ++row) {
        std::string line;
        for (int col = 1; col <= 6; ++col) {
            const int16_t code = gs.board[col][row];
            line += code == 0 ? '.' : code == 9 ? '#' : static_cast<char>('0' + code);
        }
        rows.push_back(line);
    }
    return rows;
}

void PlayFixture::WriteLevel(int level, const std::vector<std::string>& rows)
{
    std::string text;
    // One number per line, row by row: "#.3" becomes 9, 0 and 3, each ended by CR LF.
    for (const std::string& line : rows)
        for (char c : line)
            text += std::to_string(c == '.' ? 0 : c == '#' ? 9 : c - '0') + "\r\n";
    WriteFileText("Level." + std::to_string(level), text);
}
