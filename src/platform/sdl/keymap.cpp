// The window's key map: SDL's keys as the game's codes (key_codes.h).
#include "platform/sdl/keymap.h"

#include <SDL.h>

namespace {

struct KeyEntry {
    SDL_Keycode key;
    KeyCode code;
};

constexpr KeyEntry Keys[] = {
    {SDLK_RETURN, {KeyEnter}},        {SDLK_KP_ENTER, {KeyEnter}},    {SDLK_ESCAPE, {KeyEsc}},
    {SDLK_BACKSPACE, {KeyBackspace}}, {SDLK_TAB, {KeyTab}},           {SDLK_UP, Arrow(KeyUp)},
    {SDLK_DOWN, Arrow(KeyDown)},      {SDLK_LEFT, Arrow(KeyLeft)},    {SDLK_RIGHT, Arrow(KeyRight)},
    {SDLK_HOME, Arrow(KeyHome)},      {SDLK_END, Arrow(KeyEnd)},      {SDLK_PAGEUP, Arrow(KeyPageUp)},
    {SDLK_PAGEDOWN, Arrow(KeyPageDown)}, {SDLK_INSERT, Arrow(KeyInsert)}, {SDLK_DELETE, Arrow(KeyDelete)},
    {SDLK_F1, Arrow(KeyF1)},          {SDLK_F2, Arrow(KeyF1 + 1)},    {SDLK_F3, Arrow(KeyF1 + 2)},
    {SDLK_F4, Arrow(KeyF1 + 3)},      {SDLK_F5, Arrow(KeyF1 + 4)},    {SDLK_F6, Arrow(KeyF1 + 5)},
    {SDLK_F7, Arrow(KeyF1 + 6)},      {SDLK_F8, Arrow(KeyF1 + 7)},    {SDLK_F9, Arrow(KeyF1 + 8)},
    {SDLK_F10, Arrow(KeyF10)},
};

// The keypad without Num Lock: its keys are the cursor block's.
constexpr KeyEntry KeypadKeys[] = {
    {SDLK_KP_8, Arrow(KeyUp)},    {SDLK_KP_2, Arrow(KeyDown)},     {SDLK_KP_4, Arrow(KeyLeft)},
    {SDLK_KP_6, Arrow(KeyRight)}, {SDLK_KP_7, Arrow(KeyHome)},     {SDLK_KP_1, Arrow(KeyEnd)},
    {SDLK_KP_9, Arrow(KeyPageUp)}, {SDLK_KP_3, Arrow(KeyPageDown)}, {SDLK_KP_0, Arrow(KeyInsert)},
    {SDLK_KP_PERIOD, Arrow(KeyDelete)},
};

bool Find(const KeyEntry* begin, const KeyEntry* end, int32_t key, KeyCode& out)
{
    for (const KeyEntry* e = begin; e != end; ++e) {
        if (e->key == key) {
            out = e->code;
            return true;
        }
    }
    return false;
}

}  // namespace

bool TranslateKeyDown(int32_t sdlKey, uint16_t sdlMod, KeyCode& out)
{
    // Ctrl+Z and Ctrl+Y give their control codes, the take-back and redo
    // of practice; with Ctrl held no text arrives for them.
    if ((sdlMod & KMOD_CTRL) && !(sdlMod & KMOD_ALT) && (sdlKey == SDLK_z || sdlKey == SDLK_y)) {
        out = {sdlKey == SDLK_z ? KeyCtrlZ : KeyCtrlY, false};
        return true;
    }
    if (!(sdlMod & KMOD_NUM) && Find(std::begin(KeypadKeys), std::end(KeypadKeys), sdlKey, out))
        return true;
    return Find(std::begin(Keys), std::end(Keys), sdlKey, out);
}
