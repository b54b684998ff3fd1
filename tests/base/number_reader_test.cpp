// Reading numbers and names per line: the rules and their errors.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "base/number_reader.h"
#include "base/run_error.h"

namespace {

// The name given here is the one that error messages quote, so the expected texts begin with
// Test.dat.
TextReader Reader(const std::string& text) { return OpenText(std::vector<uint8_t>(text.begin(), text.end()), "Test.dat"); }

// Reads exactly count numbers, even past the end of the text, where each further read gives 0.
std::vector<int32_t> ReadNumbers(const std::string& text, size_t count, bool scoreRules = false)
{
    TextReader reader = Reader(text);
    std::vector<int32_t> values;
    while (values.size() < count) values.push_back(scoreRules ? ReadScoreNumber(reader) : ReadNumber(reader));
    return values;
}

// The length of expected also sets how many reads are made: {7, 0} for a text with one number asks
// for a second one after the end.
struct NumbersCase {
    const char* what;
    std::string text;
    std::vector<int32_t> expected;
};

TEST(NumberReader, ReadsNumbersTheWayLevelFilesAndSavedGamesNeed)
{
    // The literals around 0x1A are split on purpose: a hex escape takes in every hex digit that
    // follows, so the digits after it would otherwise become part of the escape.
    const NumbersCase cases[] = {
        {"one per CR LF line, signs", "1\r\n-2\r\n+3\r\n", {1, -2, 3}},
        {"empty lines between numbers", "1\r\n\r\n\r\n2\r\n", {1, 2}},
        {"blanks, tabs and control bytes before", " \t\x01\x1f 7\r\n", {7, 0}},
        {"text after a number is skipped", "5 abc\r\n6\t4x y\r\n", {5, 6}},
        {"a second number on a line is skipped", "1 7\r\n2\r\n", {1, 2}},
        {"bare LF ends a line", "4\n5 junk\n6", {4, 5, 6}},
        {"bare CR ends a line", "4 x\r5\r", {4, 5}},
        {"0x1A ends the text", "1\r\n\x1a" "2\r\n", {1, 0}},
        {"0x1A right after the digits", "12\x1a" "34", {12, 0}},
        {"text cut short reads 0", "1\r\n2", {1, 2, 0, 0}},
        {"empty text", "", {0, 0}},
        {"only line ends", "\r\n\r\n\n", {0}},
        {"minus zero and leading zeros", "-0\r\n007\r\n", {0, 7}},
        {"largest magnitudes", "2147483647\r\n-2147483647\r\n", {INT32_MAX, -INT32_MAX}},
    };
    for (const NumbersCase& c : cases) EXPECT_EQ(ReadNumbers(c.text, c.expected.size()), c.expected) << c.what;
}

TEST(NumberReader, RejectsWhatIsNotADecimalWholeNumber)
{
    const char* const bad[] = {"4x", "x", "-", "+", "--1", "1-", "1.5", "$1F", "2147483648", "-2147483649", "99999999999x"};
    for (const char* token : bad) {
        // A good first line shows that the error belongs to the token and not to the reader's
        // start.
        TextReader reader = Reader(std::string{"3\r\n"} + token + "\r\n");
        EXPECT_EQ(ReadNumber(reader), 3);
        try {
            ReadNumber(reader);
            // ADD_FAILURE lets the loop go on to the remaining tokens, where FAIL would leave the
            // test.
            ADD_FAILURE() << token << " was read as a number";
        } catch (const ProgramExit& e) {
            EXPECT_EQ(e.code, ErrInvalidNumber) << token;
        }
    }
}

TEST(NumberReader, BadNumberReportNamesFileLineAndText)
{
    TextReader reader = Reader("1\r\n\r\n  4x rest\r\n");
    ReadNumber(reader);
    try {
        ReadNumber(reader);
        FAIL() << "no error";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.code, ErrInvalidNumber);
        EXPECT_EQ(e.message, "Test.dat: line 3: \"4x\" is not a whole number");
    }
}

// Too many digits are reported as such; a stray byte anywhere still makes
// the token not a number.
TEST(NumberReader, ReportsNumbersTooLargeApartFromNonNumbers)
{
    // The last two rows are too long and also hold a stray letter: the letter decides, so the
    // whole token has to be looked at before its size is reported. Tokens with $ need the score
    // rules.
    const struct {
        const char* token;
        bool scoreRules;
        const char* why;
    } cases[] = {
        {"2147483648", false, "is too large a number"},
        {"-2147483649", false, "is too large a number"},
        {"99999999999", true, "is too large a number"},
        {"$100000000", true, "is too large a number"},
        {"99999999999x", false, "is not a whole number"},
        {"$1000000000G", true, "is not a whole number"},
    };
    for (const auto& c : cases) {
        TextReader reader = Reader(std::string(c.token) + "\r\n");
        try {
            c.scoreRules ? ReadScoreNumber(reader) : ReadNumber(reader);
            ADD_FAILURE() << c.token << " was read";
        } catch (const ProgramExit& e) {
            EXPECT_EQ(e.message, std::string("Test.dat: line 1: \"") + c.token + "\" " + c.why);
        }
    }
}

TEST(NumberReader, LineNumbersCountEveryKindOfLineEnd)
{
    TextReader reader = Reader("1\r\n2\n3\r4\r\n\n\n7x");
    for (int i = 0; i < 4; i++) ReadNumber(reader);
    try {
        ReadNumber(reader);
        FAIL() << "no error";
    } catch (const ProgramExit& e) {
        EXPECT_NE(e.message.find("line 7:"), std::string::npos) << e.message;
    }
}

TEST(NumberReader, ReadsHighScoreNumbers)
{
    // In the row of 30 zeros, bytes 31 and 32 are the digits 42 and abc falls beyond the limit, so
    // it reads as 42, although 42abc alone is refused below. Eight hex digits fill all 32 bits, so
    // $FFFFFFFF becomes -1.
    const NumbersCase cases[] = {
        {"blanks around, text after a blank", "  42  abc\r\n7\r\n", {42, 7}},
        {"hexadecimal", "$1F\r\n$1f\r\n+$10\r\n", {31, 31, 16}},
        {"negated hexadecimal", "-$1F\r\n", {-31}},
        {"hexadecimal is taken as signed", "$FFFFFFFF\r\n$80000000\r\n", {-1, INT32_MIN}},
        {"largest decimal", "2147483647\r\n", {INT32_MAX}},
        {"only the first 32 bytes count", std::string(30, '0') + "42abc\r\n", {42}},
        {"empty line among scores is passed over", "5\r\n\r\n10\r\n", {5, 10}},
        {"missing scores are 0", "5\r\n", {5, 0, 0}},
    };
    for (const NumbersCase& c : cases) EXPECT_EQ(ReadNumbers(c.text, c.expected.size(), true), c.expected) << c.what;

    const char* const bad[] = {"42abc", "$", "-$", "$G", "$100000000", "2147483648", "-2147483649", "1$2", "+-1"};
    for (const char* token : bad) {
        TextReader reader = Reader(token);
        try {
            ReadScoreNumber(reader);
            ADD_FAILURE() << token << " was read as a score";
        } catch (const ProgramExit& e) {
            EXPECT_EQ(e.code, ErrInvalidNumber) << token;
        }
    }
}

TEST(NumberReader, ReadsNameLines)
{
    TextReader reader = Reader(std::string{"5\r\nAnna\r\n  lead \r\nTwentyCharactersLong\r\n\r\n\xfa\x81\r\nlast"});
    EXPECT_EQ(ReadScoreNumber(reader), 5);
    // The 20-character name is cut to 15 and the rest of its line is dropped, so the next read
    // starts on the following line. Unlike with scores, an empty line counts as a name; blanks and
    // bytes above 127 are kept, and a read past the end gives an empty name.
    const std::vector<std::string> expected = {"Anna", "  lead ", "TwentyCharacter", "", "\xfa\x81", "last", ""};
    for (const std::string& name : expected) EXPECT_EQ(ReadNameLine(reader, 15), name);
}

TEST(NumberReader, BareLfEndsALineAsCrLfDoes)
{
    TextReader reader = Reader(std::string{"12\n34\r\nAnna\nBob\r\n"});
    EXPECT_EQ(ReadScoreNumber(reader), 12);
    EXPECT_EQ(ReadScoreNumber(reader), 34);
    // Reading 34 must also use up its line end, or this first name would come back empty.
    EXPECT_EQ(ReadNameLine(reader, 15), "Anna");
    EXPECT_EQ(ReadNameLine(reader, 15), "Bob");
    // The final CR LF closes Bob's line and does not begin another, empty one.
    EXPECT_TRUE(AtTextEnd(reader));
}

}  // namespace
