// Reading the game's text files (level files, saved games, HISCORE.DAT):
// one number or one name per line, lines ending in CR LF or LF. The rules
// stay fixed, because players' files are written for them:
// - before a number every byte 0..32 (blank, tab, control byte, line end)
//   is passed over, so empty lines do no harm;
// - the number is the run up to the next byte 0..32; anything else in it is
//   run-time error 106;
// - after a number or a name the rest of the line is skipped: everything up
//   to and including a CR (and one LF right after it) or a bare LF;
// - a byte 0x1A ends the text; at the end of the text a missing number
//   reads 0 and a missing name is empty, without an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TextReader {
    std::string fileName;        // named in run-time error reports
    std::vector<uint8_t> text;   // the bytes up to the first 0x1A
    size_t pos = 0;
    int line = 1;                // line of `pos`, for error reports
};

// A reader over `bytes`; everything from the first 0x1A on is dropped.
TextReader OpenText(std::vector<uint8_t> bytes, std::string fileName);

bool AtTextEnd(const TextReader& reader);

// Level files and saved games: an optionally signed decimal number from
// -2147483648 to 2147483647; then the rest of its line is skipped.
int32_t ReadNumber(TextReader& reader);

// HISCORE.DAT scores: only the first 32 bytes of the run count; an
// optional sign, then decimal digits (-2147483648 to 2147483647) or "$" and
// hexadecimal digits that fit 32 bits, taken as a signed value. Then the
// rest of the line is skipped.
int32_t ReadScoreNumber(TextReader& reader);

// HISCORE.DAT names: the bytes up to the line end, blanks included, cut
// after `maxLength`; then the rest of the line is skipped.
std::string ReadNameLine(TextReader& reader, size_t maxLength);

// Passes everything up to and including the next line end.
void SkipLine(TextReader& reader);
