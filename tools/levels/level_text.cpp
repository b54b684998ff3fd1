// The level tool's texts besides level files.
#include "level_text.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "base/data_file.h"
#include "base/number_reader.h"
#include "base/run_error.h"
#include "game/state/game_state.h"

namespace {

// Converts boards between the program's arrays and several text forms, and judges how strictly a
// level file is written. Boards are indexed column first, then row, both from 1 to 6, while level
// files and pictures run row by row and saved games column by column. What LevelFileText writes
// for a board is the form LevelFormatFaults accepts, and ParseBoardPicture reads back what
// BoardPicture draws unless it contains a question mark. Problems come back as messages or a false
// result, except that an unreadable saved game goes to RunError.
bool IsDecimal(std::string_view s)
{
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    if (s.empty() || (s.size() > 1 && s.front() == '0')) return false;
    for (const char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

// Entries are stored as they are read, so a false result can leave the array partly filled. Index
// 0 is not touched.
bool ReadRowDistances(const std::string& path, int distances[7], std::string& error)
{
    std::ifstream in{path};
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    int row = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Lets a file with CR LF line ends read the same where the stream does not translate them.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        int value = 0;
        std::istringstream field{line};
        // The test for row 6 comes before the store below, so a seventh distance is refused
        // instead of being written past the array.
        if (!(field >> value) || value < 1 || value > 5 || row == 6) {
            error = path + ": \"" + line + "\" is not a jump distance of row " + std::to_string(row + 1);
            return false;
        }
        distances[++row] = value;
    }
    if (row != 6) error = path + ": " + std::to_string(row) + " distances, one per row expected (6)";
    return row == 6;
}

void ReadSavedGameBoard(const std::string& path, int16_t board[7][7])
{
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) RunError(ErrFileNotFound, path, "the saved game cannot be read");
    TextReader reader = OpenText(std::move(bytes), path);
    // Reads past the numbers that precede the cells, to bring the reader to the first cell.
    for (int field = 0; field < 4; field++) ReadNumber(reader);
    // The column is the outer loop here, the reverse of LevelFileText; swapping the loops would
    // mirror the board along its diagonal.
    for (int col = 1; col <= 6; col++) {
        for (int row = 1; row <= 6; row++) board[col][row] = static_cast<int16_t>(ReadNumber(reader));
    }
}

std::vector<std::string> LevelFormatFaults(const std::vector<uint8_t>& bytes)
{
    std::vector<std::string> faults;
    const std::string text{bytes.begin(), bytes.end()};
    int line = 0;
    int firstBadEnd = 0;
    int badEnds = 0;
    // Ends once the text is used up, so a final line end does not count as the start of another
    // line.
    for (size_t start = 0; start < text.size();) {
        line++;
        const size_t lf = text.find('\n', start);
        // Requiring lf > start keeps the look back inside the current line; with a line feed as
        // the very first character there is nothing before it.
        const bool crLf = lf != std::string::npos && lf > start && text[lf - 1] == '\r';
        // Without a line feed, find gives the largest size_t value, which min cuts back to the end
        // of the text.
        const size_t end = crLf ? lf - 1 : std::min(lf, text.size());
        const std::string content = text.substr(start, end - start);
        if (!crLf && badEnds++ == 0) firstBadEnd = line;
        if (!IsDecimal(content)) faults.push_back("line " + std::to_string(line) + ": \"" + content + "\" is not a plain number");
        start = lf == std::string::npos ? text.size() : lf + 1;
    }
    if (badEnds > 0) {
        faults.push_back("line " + std::to_string(firstBadEnd) + " does not end in CR LF" +
                         (badEnds > 1 ? " (nor do " + std::to_string(badEnds - 1) + " more)" : ""));
    }
    if (line != 36) faults.push_back(std::to_string(line) + " lines instead of 36");
    return faults;
}

std::string LevelFileText(const int16_t board[7][7])
{
    std::string text;
    for (int row = 1; row <= 6; row++) {
        for (int col = 1; col <= 6; col++) text += std::to_string(board[col][row]) + "\r\n";
    }
    return text;
}

std::string BoardPicture(const int16_t board[7][7])
{
    std::string picture;
    for (int row = 1; row <= 6; row++) {
        if (row > 1) picture += '/';
        for (int col = 1; col <= 6; col++) {
            const int16_t code = board[col][row];
            if (code == CellEmpty) picture += '.';
            else if (code == CellBlock) picture += '#';
            else if (code > 0 && code < 9) picture += static_cast<char>('0' + code);
            else picture += '?';
        }
    }
    return picture;
}

bool ParseBoardPicture(std::string_view picture, int16_t board[7][7])
{
    // Six rows of six cells and five slashes make 41, so the indexing below stays in range.
    if (picture.size() != 41) return false;
    for (int row = 1; row <= 6; row++) {
        // A row takes seven characters with its slash: row 3 starts at 14 and its slash is at 13.
        const size_t at = static_cast<size_t>((row - 1) * 7);
        if (row > 1 && picture[at - 1] != '/') return false;
        for (int col = 1; col <= 6; col++) {
            const char c = picture[at + static_cast<size_t>(col - 1)];
            if (c == '.') board[col][row] = CellEmpty;
            else if (c == '#') board[col][row] = CellBlock;
            else if (c >= '1' && c <= '8') board[col][row] = static_cast<int16_t>(c - '0');
            else return false;
        }
    }
    return true;
}
