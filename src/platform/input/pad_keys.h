// A game controller's buttons as the keys the game reads, the same in the
// window and in the page: the d-pad (and the left stick) are the arrows,
// A is Enter, B and X are space, Start is Esc, the shoulder buttons L and
// R are 1 and 2 (the questions at the start), Y is h (a hint in practice)
// and Back (Select) is Backspace (a take-back in practice). While the game takes a name
// (TextEntry) the d-pad picks letters: up and down replace the letter being
// picked with the next or previous one (Backspace and the new letter), right
// keeps it and starts the next, left takes the last letter back; X types a
// space, B is Backspace, A (or Start) ends the name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class PadButton { Up, Down, Left, Right, A, B, X, Start, LeftShoulder, RightShoulder, Y, Back };

// The button's name as a script's "pad" line spells it (up, a, start, l...).
std::optional<PadButton> PadButtonNamed(std::string_view name);

struct PadKey {
    uint8_t code = 0;
    bool extended = false;
    bool operator==(const PadKey&) const = default;
};

class PadKeys {
public:
    // The keys one press (or one repeat of a held direction) makes.
    std::vector<PadKey> Press(PadButton button, bool textEntry);

private:
    std::vector<PadKey> PickLetter(PadButton button);

    int letter_ = -1;   // index into the letters of the one being picked
};
