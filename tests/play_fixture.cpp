/*
 * Starts a headless game for tests and turns its board and trace into text they can compare. Start
 * comes before SetBoard, since it resets the game whose board SetBoard then fills. Boards are six
 * strings of six characters, with '.' for code 0, '#' for 9 and a digit for itself, both when set
 * and when read back.
 */
#include "play_fixture.h"

#include <fstream>

#include "game/game_state.h"
#include "mouse/mouse.h"
#include "screen/graph.h"
#include "shell/main_loop.h"

void PlayFixture::Start(const std::string& script, int16_t driver, PlatformOptions options)
{
    platform_ = std::make_unique<HeadlessPlatform>(script, options);
    ResetMouseLatch();
    gs.graphDriver = driver;
    gs.graphMode = 1;
    OpenGraph(driver, 1);
    ResetForNewGame();
    SetTextStyle(0, 0, driver == 3 ? 2 : 1);
    SetFillStyle(0, 0);
}

void PlayFixture::SetBoard(const std::vector<std::string>& rows)
{
    // gs.board is indexed column first and from 1, the strings row first and from 0: rows[0][2]
    // lands in board[3][1].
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
    // Binary mode keeps the \r\n after each cell's number as written; text mode would add a second
    // \r on some platforms.
    std::ofstream out("Level." + std::to_string(level), std::ios::binary);
    for (const std::string& line : rows)
        for (char c : line)
            out << (c == '.' ? 0 : c == '#' ? 9 : c - '0') << "\r\n";
}

std::vector<std::string> PlayFixture::TraceOf(const std::string& what) const
{
    std::vector<std::string> lines;
    // The search covers the whole line, but the time before the first space is cut: "30 key 51"
    // gives "key 51".
    for (const std::string& line : Trace())
        if (line.find(what) != std::string::npos)
            lines.push_back(line.substr(line.find(' ') + 1));
    return lines;
}
