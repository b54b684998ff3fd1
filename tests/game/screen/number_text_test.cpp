// Numbers as the screens show them.
#include <gtest/gtest.h>

#include "game/screen/number_text.h"
#include "game/state/game_state.h"

namespace {

// Writes each value to gs.numberText, pads it in place with zeros or blanks and compares the text.
// Padding goes before a minus sign too, and texts of five characters or more stay unchanged.
struct PadCase {
    int32_t value;
    const char* zeros;
    const char* spaces;
};

class PadTest : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadTest, PadsToFiveCharactersAtTheFront)
{
    const PadCase& c = GetParam();
    NumberText(c.value);
    PadZeros();
    EXPECT_EQ(gs.numberText, c.zeros);
    // Written afresh, because after PadZeros the text already has five characters and PadSpaces
    // would add nothing.
    NumberText(c.value);
    PadSpaces();
    EXPECT_EQ(gs.numberText, c.spaces);
}

INSTANTIATE_TEST_SUITE_P(Values, PadTest,
                         ::testing::Values(PadCase{0, "00000", "    0"}, PadCase{35, "00035", "   35"},
                                           PadCase{-5, "000-5", "   -5"}, PadCase{12345, "12345", "12345"},
                                           PadCase{123456, "123456", "123456"},
                                           // the text holds at most 10 characters
                                           PadCase{-2147483647, "-214748364", "-214748364"}));

}  // namespace
