#include "platform/input/pad_keys.h"

#include <array>

namespace {

constexpr uint8_t Enter = 13, Esc = 27, Backspace = 8, Space = ' ';
constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

PadKey Arrow(uint8_t code) { return {code, true}; }
PadKey Key(uint8_t code) { return {code, false}; }

constexpr std::array<std::pair<std::string_view, PadButton>, 12> Names{{
    {"up", PadButton::Up}, {"down", PadButton::Down}, {"left", PadButton::Left}, {"right", PadButton::Right},
    {"a", PadButton::A}, {"b", PadButton::B}, {"x", PadButton::X},
    {"start", PadButton::Start}, {"l", PadButton::LeftShoulder},
    {"r", PadButton::RightShoulder}, {"y", PadButton::Y}, {"back", PadButton::Back},
}};

}  // namespace

std::optional<PadButton> PadButtonNamed(std::string_view name)
{
    for (const auto& [spelling, button] : Names)
        if (spelling == name)
            return button;
    return std::nullopt;
}

std::vector<PadKey> PadKeys::Press(PadButton button, bool textEntry)
{
    if (textEntry)
        return PickLetter(button);
    letter_ = -1;
    switch (button) {
    case PadButton::Up: return {Arrow(72)};
    case PadButton::Down: return {Arrow(80)};
    case PadButton::Left: return {Arrow(75)};
    case PadButton::Right: return {Arrow(77)};
    case PadButton::A: return {Key(Enter)};
    case PadButton::B:
    case PadButton::X: return {Key(Space)};
    case PadButton::Start: return {Key(Esc)};
    case PadButton::LeftShoulder: return {Key('1')};
    case PadButton::RightShoulder: return {Key('2')};
    case PadButton::Y: return {Key('h')};
    case PadButton::Back: return {Key(Backspace)};
    }
    return {};
}

std::vector<PadKey> PadKeys::PickLetter(PadButton button)
{
    const int count = static_cast<int>(Letters.size());
    switch (button) {
    case PadButton::Up:
    case PadButton::Down: {
        std::vector<PadKey> keys;
        if (letter_ >= 0)
            keys.push_back(Key(Backspace));
        const int step = button == PadButton::Up ? 1 : count - 1;
        letter_ = letter_ < 0 ? (button == PadButton::Up ? 0 : count - 1) : (letter_ + step) % count;
        keys.push_back(Key(static_cast<uint8_t>(Letters[letter_])));
        return keys;
    }
    case PadButton::Right:
        letter_ = -1;
        return {};
    case PadButton::Left:
    case PadButton::B:
        letter_ = -1;
        return {Key(Backspace)};
    case PadButton::X:
        letter_ = -1;
        return {Key(Space)};
    case PadButton::A:
    case PadButton::Start:
        letter_ = -1;
        return {Key(Enter)};
    default:
        return {};
    }
}
