/*
 * Checks the two ways of padding a number's text to five characters, both of which work in place
 * on gs.numberText.
 */
#include <gtest/gtest.h>

#include "screen/number_text.h"
#include "shell/game_state.h"

namespace {

struct PadCase {
    int32_t value;
    const char* zeros;
    const char* spaces;
};

class PadTest : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadTest, PadsToFiveCharactersAtTheFront)
{
    const PadCase& c = GetParam();
    gs.numberText = DecimalText(c.value);
    PadZeros();
    EXPECT_EQ(gs.numberText, c.zeros);
    // The text is made afresh, since PadZeros has already filled it up.
    gs.numberText = DecimalText(c.value);
    PadSpaces();
    EXPECT_EQ(gs.numberText, c.spaces);
}

// Zeros go before the minus sign too, so -5 gives "000-5"; longer texts stay whole.
INSTANTIATE_TEST_SUITE_P(Values, PadTest,
                         ::testing::Values(PadCase{0, "00000", "    0"}, PadCase{35, "00035", "   35"},
                                           PadCase{-5, "000-5", "   -5"}, PadCase{12345, "12345", "12345"},
                                           PadCase{123456, "123456", "123456"},
                                           PadCase{-2147483647 - 1, "-2147483648", "-2147483648"}));

}  // namespace
