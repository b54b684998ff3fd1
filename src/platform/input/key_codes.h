// The codes ReadKey gives for the keys the game names, each named once: a
// key with a character gives its code page 437 code; a key without one
// gives 0 first and then its second code (`extended`). The window's key
// map, the page, a script's key names, the controller and the board's taps
// all speak in these names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

constexpr uint8_t KeyBackspace = 8;
constexpr uint8_t KeyTab = 9;
constexpr uint8_t KeyEnter = 13;
constexpr uint8_t KeyCtrlY = 25;   // practice's redo
constexpr uint8_t KeyCtrlZ = 26;   // practice's take-back
constexpr uint8_t KeyEsc = 27;
constexpr uint8_t KeySpace = ' ';

// Second codes of the keys without a character.
constexpr uint8_t KeyF1 = 59;   // F2 to F10 follow: KeyF1 + 1 ... KeyF1 + 9
constexpr uint8_t KeyF10 = 68;
constexpr uint8_t KeyHome = 71;
constexpr uint8_t KeyUp = 72;
constexpr uint8_t KeyPageUp = 73;
constexpr uint8_t KeyLeft = 75;
constexpr uint8_t KeyRight = 77;
constexpr uint8_t KeyEnd = 79;
constexpr uint8_t KeyDown = 80;
constexpr uint8_t KeyPageDown = 81;
constexpr uint8_t KeyInsert = 82;
constexpr uint8_t KeyDelete = 83;

// One key as the game reads it.
struct KeyCode {
    uint8_t code = 0;
    bool extended = false;
    bool operator==(const KeyCode&) const = default;
};

constexpr KeyCode Arrow(uint8_t second) { return {second, true}; }

// The keys that have a name: in a script ("up", "f1"; recorded by that
// name) and as the page's key events name them ("ArrowUp"). An empty name
// is none there.
struct NamedKey {
    std::string_view script;
    std::string_view page;
    KeyCode key;
};

inline constexpr NamedKey NamedKeys[] = {
    {"esc", "Escape", {KeyEsc}},
    {"enter", "Enter", {KeyEnter}},
    {"space", "", {KeySpace}},
    {"backspace", "Backspace", {KeyBackspace}},
    {"tab", "Tab", {KeyTab}},
    {"up", "ArrowUp", Arrow(KeyUp)},
    {"down", "ArrowDown", Arrow(KeyDown)},
    {"left", "ArrowLeft", Arrow(KeyLeft)},
    {"right", "ArrowRight", Arrow(KeyRight)},
    {"", "Home", Arrow(KeyHome)},
    {"", "End", Arrow(KeyEnd)},
    {"", "PageUp", Arrow(KeyPageUp)},
    {"", "PageDown", Arrow(KeyPageDown)},
    {"", "Insert", Arrow(KeyInsert)},
    {"", "Delete", Arrow(KeyDelete)},
    {"", "CtrlZ", {KeyCtrlZ}},   // the page's Ctrl+Z and Ctrl+Y, as the window's
    {"", "CtrlY", {KeyCtrlY}},
    {"f1", "", Arrow(KeyF1)},
    {"f2", "", Arrow(KeyF1 + 1)},
    {"f3", "", Arrow(KeyF1 + 2)},
    {"f4", "", Arrow(KeyF1 + 3)},
    {"f5", "", Arrow(KeyF1 + 4)},
    {"f6", "", Arrow(KeyF1 + 5)},
    {"f7", "", Arrow(KeyF1 + 6)},
    {"f8", "", Arrow(KeyF1 + 7)},
    {"f9", "", Arrow(KeyF1 + 8)},
    {"f10", "", Arrow(KeyF10)},
};

// The key a script names ("up"), or the page's key event names ("ArrowUp").
constexpr std::optional<KeyCode> KeyNamedInScript(std::string_view name)
{
    for (const NamedKey& named : NamedKeys)
        if (!named.script.empty() && named.script == name)
            return named.key;
    return std::nullopt;
}

constexpr std::optional<KeyCode> KeyNamedInPage(std::string_view name)
{
    for (const NamedKey& named : NamedKeys)
        if (!named.page.empty() && named.page == name)
            return named.key;
    return std::nullopt;
}
