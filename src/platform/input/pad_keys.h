// A game controller's buttons as the keys the game reads, the same in the
// window and in the page: the d-pad (and the left stick) are the arrows,
// A is Enter, B and X are space, Start is Esc, the shoulder buttons L and
// R are 1 and 2 (the questions at the start), Y is h (a hint in practice)
// and Back (Select) is Backspace (a take-back in practice). While the game takes a name
// (TextEntry) the d-pad picks letters: up and down replace the letter being
// picked with the next or previous one (Backspace and the new letter), right
// keeps it and starts the next, left takes the last letter back; X types a
// space, B is Backspace, A (or Start) ends the name.
//
// A held direction repeats like a held arrow key (HeldRepeat), for every
// host alike: the window's and the page's controllers and the page's
// on-screen arrows say only when a button goes down and up.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input/key_codes.h"

enum class PadButton { Up, Down, Left, Right, A, B, X, Start, LeftShoulder, RightShoulder, Y, Back };

// The button's name as a script's "pad" line spells it (up, a, start, l...).
std::optional<PadButton> PadButtonNamed(std::string_view name);

bool IsDirection(PadButton button);

class PadKeys {
public:
    // The keys one press (or one repeat of a held direction) makes.
    std::vector<KeyCode> Press(PadButton button, bool textEntry);

private:
    std::vector<KeyCode> PickLetter(PadButton button);

    int letter_ = -1;   // index into the letters of the one being picked
};

// What repeats while it is held: a controller's direction, or a key of the
// page's on-screen pad.
using Held = std::variant<PadButton, KeyCode>;

// The repeat of what is held: it presses again RepeatDelayMs after it went
// down, then every RepeatIntervalMs, until it is let go or something else
// is held. The press that went down is the caller's; times are the
// platform's milliseconds (its clock holds while the player is away).
class HeldRepeat {
public:
    static constexpr int64_t RepeatDelayMs = 400;
    static constexpr int64_t RepeatIntervalMs = 100;

    void Down(const Held& held, int64_t now);
    // Letting go of what is not held (an older direction) changes nothing.
    void Up(const Held& held);
    // What presses again at `now`, if its time has come (once per call).
    std::optional<Held> Due(int64_t now);
    // When the next repeat is due, while something is held.
    std::optional<int64_t> NextTime() const;

private:
    std::optional<Held> held_;
    int64_t next_ = 0;
};
