// The window's key map and text input as the game's codes.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/keymap.h"

namespace {

// A key and its modifiers with the code expected for them. Where translated is false, code and
// extended are fillers that the test does not look at.
struct KeyCase {
    SDL_Keycode key;
    uint16_t mod;
    bool translated;
    uint8_t code;
    bool extended;
};

class KeyDownTest : public ::testing::TestWithParam<KeyCase> {};

// The result is fatal when wrong, because out is worth reading only after a translation that
// succeeded.
TEST_P(KeyDownTest, GivesTheOldKeyboardCodes)
{
    const KeyCase& c = GetParam();
    KeyCode out;
    ASSERT_EQ(TranslateKeyDown(c.key, c.mod, out), c.translated);
    if (c.translated) {
        EXPECT_EQ(out.code, c.code);
        EXPECT_EQ(out.extended, c.extended);
    }
}

// A refused key is not always a character: F11 simply has no code here, while keypad 8 with Num
// Lock is left to text input. The Ctrl codes are the letter's place in the alphabet, so z gives 26
// and y gives 25, with either Ctrl key; holding Alt as well turns the key down.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDownTest,
    ::testing::Values(KeyCase{SDLK_UP, 0, true, KeyUp, true}, KeyCase{SDLK_DOWN, 0, true, KeyDown, true},
                      KeyCase{SDLK_LEFT, 0, true, KeyLeft, true}, KeyCase{SDLK_RIGHT, 0, true, KeyRight, true},
                      KeyCase{SDLK_F1, 0, true, KeyF1, true}, KeyCase{SDLK_F10, 0, true, KeyF10, true},
                      KeyCase{SDLK_HOME, 0, true, KeyHome, true}, KeyCase{SDLK_END, 0, true, KeyEnd, true},
                      KeyCase{SDLK_PAGEUP, 0, true, KeyPageUp, true}, KeyCase{SDLK_PAGEDOWN, 0, true, KeyPageDown, true},
                      KeyCase{SDLK_INSERT, 0, true, KeyInsert, true}, KeyCase{SDLK_DELETE, 0, true, KeyDelete, true},
                      KeyCase{SDLK_RETURN, 0, true, KeyEnter, false}, KeyCase{SDLK_KP_ENTER, 0, true, KeyEnter, false},
                      KeyCase{SDLK_ESCAPE, 0, true, KeyEsc, false}, KeyCase{SDLK_BACKSPACE, 0, true, KeyBackspace, false},
                      KeyCase{SDLK_TAB, 0, true, KeyTab, false},
                      // The keypad is the cursor block without Num Lock, digits with it.
                      KeyCase{SDLK_KP_8, 0, true, KeyUp, true}, KeyCase{SDLK_KP_2, 0, true, KeyDown, true},
                      KeyCase{SDLK_KP_8, KMOD_NUM, false, 0, false},
                      // Characters come as text input, not from here.
                      KeyCase{SDLK_a, 0, false, 0, false}, KeyCase{SDLK_SPACE, 0, false, 0, false},
                      KeyCase{SDLK_1, 0, false, 0, false}, KeyCase{SDLK_F11, 0, false, 0, false},
                      // Ctrl+Z and Ctrl+Y: practice's take-back and redo; no other Ctrl letter
                      KeyCase{SDLK_z, KMOD_LCTRL, true, 26, false}, KeyCase{SDLK_y, KMOD_RCTRL, true, 25, false},
                      KeyCase{SDLK_x, KMOD_LCTRL, false, 0, false},
                      KeyCase{SDLK_z, KMOD_LCTRL | KMOD_LALT, false, 0, false}));

// UTF-8 text as SDL delivers it and the bytes the game should get, one for each character that has
// a code. An empty list means the text yields nothing, which is not an error.
struct TextCase {
    const char* utf8;
    std::vector<uint8_t> codes;
};

class TextInputTest : public ::testing::TestWithParam<TextCase> {};

// Comparing the whole list also catches a byte too many, such as a sequence taken apart into two
// characters.
TEST_P(TextInputTest, GivesCodePage437)
{
    EXPECT_EQ(Cp437FromUtf8(GetParam().utf8), GetParam().codes);
}

// The two bytes C3 A4 decode to U+00E4, which is 132 in code page 437. The page has no capital
// sharp s, so that shares 225 with the small one. In the last row the hex escape ends at 80 only
// because x is no hex digit; a letter from a to f there would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextInputTest,
    ::testing::Values(TextCase{"a", {97}}, TextCase{"Z", {90}}, TextCase{" ", {32}}, TextCase{"^", {94}},
                      TextCase{"\xC3\xA4", {132}},                       // ä
                      TextCase{"\xC3\xB6\xC3\xBC", {148, 129}},          // öü
                      TextCase{"\xC3\x84\xC3\x96\xC3\x9C", {142, 153, 154}},  // ÄÖÜ
                      TextCase{"\xC3\x9F", {225}},                       // ß
                      TextCase{"\xE1\xBA\x9E", {225}},                   // capital sharp s
                      TextCase{"\xC3\xA9", {130}},                       // é
                      TextCase{"\xE2\x82\xAC", {}},                      // € has no code
                      TextCase{"\xC3", {}},                              // cut short
                      TextCase{"\x80x", {120}}));                        // stray byte dropped

}  // namespace
