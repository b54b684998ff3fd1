// A controller's buttons as keys, in play and while a name is typed.
#include <gtest/gtest.h>

#include "platform/input/pad_keys.h"

namespace {

// Checks the keys a controller button turns into, with the second argument of Press choosing
// between play (false) and typing a name (true). In play each button gives one key, whatever came
// before. While a name is typed, the D-pad changes the current letter by sending a Backspace and
// then the new letter, so PadKeys has to remember between presses whether a letter is still open.
// K builds the plain keys, Arrow the extended ones.
KeyCode K(uint8_t code) { return {code, false}; }

struct PlayCase {
    // Serves twice: as the name PadButtonNamed must recognise and as the test's own name.
    const char* name;
    PadButton button;
    std::vector<KeyCode> keys;
};

class PadPlayTest : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PadPlayTest, MapsToTheGamesKey)
{
    PadKeys pad;
    EXPECT_EQ(pad.Press(GetParam().button, false), GetParam().keys);
    EXPECT_EQ(PadButtonNamed(GetParam().name), GetParam().button);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PadPlayTest,
    ::testing::Values(PlayCase{"up", PadButton::Up, {Arrow(KeyUp)}}, PlayCase{"down", PadButton::Down, {Arrow(KeyDown)}},
                      PlayCase{"left", PadButton::Left, {Arrow(KeyLeft)}},
                      PlayCase{"right", PadButton::Right, {Arrow(KeyRight)}}, PlayCase{"a", PadButton::A, {K(KeyEnter)}},
                      PlayCase{"b", PadButton::B, {K(KeySpace)}}, PlayCase{"x", PadButton::X, {K(KeySpace)}},
                      PlayCase{"start", PadButton::Start, {K(KeyEsc)}},
                      PlayCase{"l", PadButton::LeftShoulder, {K('1')}},
                      PlayCase{"r", PadButton::RightShoulder, {K('2')}},
                      PlayCase{"y", PadButton::Y, {K('h')}}, PlayCase{"back", PadButton::Back, {K(8)}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PadNameTest, TheDpadPicksLetters)
{
    PadKeys pad;
    std::string typed;
    // Plays the part of the name field, applying each key to typed as it comes.
    auto press = [&](PadButton button) {
        for (const KeyCode& key : pad.Press(button, true)) {
            EXPECT_FALSE(key.extended);
            if (key.code == KeyBackspace) {
                // Calling pop_back on an empty string is undefined, so a Backspace too many must
                // stop here.
                ASSERT_FALSE(typed.empty());
                typed.pop_back();
            } else {
                typed += static_cast<char>(key.code);
            }
        }
    };
    press(PadButton::Up);      // A
    // Replaces the open A instead of adding to it, so typed is "B" and not "AB".
    press(PadButton::Up);      // B
    EXPECT_EQ(typed, "B");
    // Closes the letter, so the next Down adds a character instead of replacing the B.
    press(PadButton::Right);   // kept
    press(PadButton::Down);    // a new one from the end: 9
    EXPECT_EQ(typed, "B9");
    press(PadButton::Up);      // past the end: A
    EXPECT_EQ(typed, "BA");
    press(PadButton::Left);    // taken back
    press(PadButton::X);       // a space
    press(PadButton::B);       // taken back too
    EXPECT_EQ(typed, "B");
    EXPECT_EQ(pad.Press(PadButton::A, true), std::vector<KeyCode>{K(KeyEnter)});
    EXPECT_EQ(pad.Press(PadButton::Start, true), std::vector<KeyCode>{K(KeyEnter)}) << "Start ends a name, never Esc";
}

TEST(PadNameTest, PlayBetweenNamesForgetsTheLetter)
{
    PadKeys pad;
    pad.Press(PadButton::Up, true);
    pad.Press(PadButton::Up, false);
    // Had the letter stayed open through play, this press would give a Backspace and then B.
    EXPECT_EQ(pad.Press(PadButton::Up, true), std::vector<KeyCode>{K('A')}) << "no Backspace into the old name";
}

}  // namespace
