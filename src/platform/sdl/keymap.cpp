#include "platform/sdl/keymap.h"

#include <SDL.h>

namespace {

struct KeyEntry {
    SDL_Keycode key;
    uint8_t code;
    bool extended;
};

constexpr KeyEntry Keys[] = {
    {SDLK_RETURN, 13, false},   {SDLK_KP_ENTER, 13, false}, {SDLK_ESCAPE, 27, false},
    {SDLK_BACKSPACE, 8, false}, {SDLK_TAB, 9, false},       {SDLK_UP, 72, true},
    {SDLK_DOWN, 80, true},      {SDLK_LEFT, 75, true},      {SDLK_RIGHT, 77, true},
    {SDLK_HOME, 71, true},      {SDLK_END, 79, true},       {SDLK_PAGEUP, 73, true},
    {SDLK_PAGEDOWN, 81, true},  {SDLK_INSERT, 82, true},    {SDLK_DELETE, 83, true},
    {SDLK_F1, 59, true},        {SDLK_F2, 60, true},        {SDLK_F3, 61, true},
    {SDLK_F4, 62, true},        {SDLK_F5, 63, true},        {SDLK_F6, 64, true},
    {SDLK_F7, 65, true},        {SDLK_F8, 66, true},        {SDLK_F9, 67, true},
    {SDLK_F10, 68, true},
};

// The keypad without Num Lock: its keys are the cursor block's.
constexpr KeyEntry KeypadKeys[] = {
    {SDLK_KP_8, 72, true}, {SDLK_KP_2, 80, true}, {SDLK_KP_4, 75, true},
    {SDLK_KP_6, 77, true}, {SDLK_KP_7, 71, true}, {SDLK_KP_1, 79, true},
    {SDLK_KP_9, 73, true}, {SDLK_KP_3, 81, true}, {SDLK_KP_0, 82, true},
    {SDLK_KP_PERIOD, 83, true},
};

bool Find(const KeyEntry* begin, const KeyEntry* end, int32_t key, KeyCode& out)
{
    for (const KeyEntry* e = begin; e != end; ++e) {
        if (e->key == key) {
            out = {e->code, e->extended};
            return true;
        }
    }
    return false;
}

}  // namespace

bool TranslateKeyDown(int32_t sdlKey, uint16_t sdlMod, KeyCode& out)
{
    // Ctrl+Z and Ctrl+Y give their control codes (26, 25), the take-back
    // and redo of practice; with Ctrl held no text arrives for them.
    if ((sdlMod & KMOD_CTRL) && !(sdlMod & KMOD_ALT) && (sdlKey == SDLK_z || sdlKey == SDLK_y)) {
        out = {static_cast<uint8_t>(sdlKey - SDLK_a + 1), false};
        return true;
    }
    if (!(sdlMod & KMOD_NUM) && Find(std::begin(KeypadKeys), std::end(KeypadKeys), sdlKey, out))
        return true;
    return Find(std::begin(Keys), std::end(Keys), sdlKey, out);
}
