// A controller's buttons as keys, and the repeat of a held direction.
#include "platform/input/pad_keys.h"

#include <array>

namespace {

// Up walks this order forwards from A, Down backwards from 9, and both wrap round at the ends.
constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

KeyCode Key(uint8_t code) { return {code, false}; }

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

bool IsDirection(PadButton button)
{
    return button == PadButton::Up || button == PadButton::Down || button == PadButton::Left ||
           button == PadButton::Right;
}

std::vector<KeyCode> PadKeys::Press(PadButton button, bool textEntry)
{
    if (textEntry)
        return PickLetter(button);
    // A press outside text entry forgets the letter being picked, so the next name does not start
    // by erasing something.
    letter_ = -1;
    switch (button) {
    case PadButton::Up: return {Arrow(KeyUp)};
    case PadButton::Down: return {Arrow(KeyDown)};
    case PadButton::Left: return {Arrow(KeyLeft)};
    case PadButton::Right: return {Arrow(KeyRight)};
    case PadButton::A: return {Key(KeyEnter)};
    case PadButton::B:
    case PadButton::X: return {Key(KeySpace)};
    case PadButton::Start: return {Key(KeyEsc)};
    case PadButton::LeftShoulder: return {Key('1')};
    case PadButton::RightShoulder: return {Key('2')};
    case PadButton::Y: return {Key('h')};
    case PadButton::Back: return {Key(KeyBackspace)};
    }
    return {};
}

std::vector<KeyCode> PadKeys::PickLetter(PadButton button)
{
    const int count = static_cast<int>(Letters.size());
    switch (button) {
    case PadButton::Up:
    case PadButton::Down: {
        std::vector<KeyCode> keys;
        // The letter being picked has already gone to the game as a key, so a change must erase it
        // first. The first pick has nothing to erase.
        if (letter_ >= 0)
            keys.push_back(Key(KeyBackspace));
        // Going back is adding count - 1, which keeps the remainder from turning negative: from A,
        // (0 + 35) % 36 is 35, the 9.
        const int step = button == PadButton::Up ? 1 : count - 1;
        letter_ = letter_ < 0 ? (button == PadButton::Up ? 0 : count - 1) : (letter_ + step) % count;
        keys.push_back(Key(static_cast<uint8_t>(Letters[letter_])));
        return keys;
    }
    // The letter is already in the name; forgetting the index is enough to keep it.
    case PadButton::Right:
        letter_ = -1;
        return {};
    case PadButton::Left:
    case PadButton::B:
        letter_ = -1;
        return {Key(KeyBackspace)};
    case PadButton::X:
        letter_ = -1;
        return {Key(KeySpace)};
    case PadButton::A:
    case PadButton::Start:
        letter_ = -1;
        return {Key(KeyEnter)};
    default:
        return {};
    }
}

void HeldRepeat::Down(const Held& held, int64_t now)
{
    held_ = held;
    next_ = now + RepeatDelayMs;
}

void HeldRepeat::Up(const Held& held)
{
    // The variant compares both its kind and its value, so releasing a pad's Up does not stop a
    // held on-screen arrow.
    if (held_ == held)
        held_.reset();
}

std::optional<Held> HeldRepeat::Due(int64_t now)
{
    if (!held_ || now < next_)
        return std::nullopt;
    // The next time counts from this call, not from the time that was due, so a late call gives
    // one repeat and no burst. Held at 1000, it is due at 1400; asked at 1650, it repeats once and
    // is next due at 1750.
    next_ = now + RepeatIntervalMs;
    return held_;
}

std::optional<int64_t> HeldRepeat::NextTime() const
{
    if (!held_)
        return std::nullopt;
    return next_;
}
