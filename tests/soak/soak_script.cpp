// Random input scripts for the soak tests.
#include "soak_script.h"

#include <array>
#include <random>
#include <vector>

namespace {

class ScriptWriter {
public:
    explicit ScriptWriter(uint32_t seed) : rng_(seed) {}

    int Roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    void Line(const std::string& event) { text_ += std::to_string(t_) + " " + event + "\n"; }
    void Pause() { t_ += PauseLength(); }
    void Gap(int ms) { t_ += ms; }
    void RandomEvent();
    const std::string& Text() const { return text_; }

private:
    // Mostly quick play; now and then the end of a sound or fanfare, and
    // rarely long enough for the countdown of a fresh game to run out.
    int PauseLength()
    {
        const int kind = Roll(0, 99);
        if (kind < 2)
            return Roll(165000, 200000);
        if (kind < 10)
            return Roll(2000, 5000);
        return Roll(10, 400);
    }
    std::string OtherKey();
    std::string NameKey();

    std::mt19937 rng_;
    int64_t t_ = 0;
    std::string text_;
};

std::string ScriptWriter::NameKey()
{
    if (Roll(0, 9) == 0)
        return "code:" + std::to_string(Roll(128, 255));   // umlauts and the like
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-!";
    return std::string(1, letters[static_cast<size_t>(Roll(0, static_cast<int>(letters.size()) - 1))]);
}

std::string ScriptWriter::OtherKey()
{
    switch (Roll(0, 4)) {
    case 0: return "tab";
    case 1: return "f" + std::to_string(Roll(1, 10));
    case 2: return "ext:" + std::to_string(Roll(0, 255));
    case 3: return "code:" + std::to_string(Roll(1, 255));
    default: return "backspace";
    }
}

void ScriptWriter::RandomEvent()
{
    static const std::array<const char*, 4> arrows = {"up", "down", "left", "right"};
    static const std::array<const char*, 2> buttons = {"left", "right"};
    const int pick = Roll(0, 99);
    if (pick < 30)
        Line(std::string("key ") + arrows[static_cast<size_t>(Roll(0, 3))]);
    else if (pick < 40)
        Line("key space");
    else if (pick < 50)
        Line("key enter");
    else if (pick < 53)
        Line("key s");
    else if (pick < 56)
        Line("key l");
    else if (pick < 59)
        Line("key n");
    else if (pick < 62)
        Line("key esc");
    else if (pick < 70)
        Line("key " + NameKey());
    else if (pick < 75)
        Line("key " + OtherKey());
    else if (pick < 90)
        Line("mouse move " + std::to_string(Roll(-60, 60)) + " " + std::to_string(Roll(-60, 60)));
    else
        Line(std::string(Roll(0, 1) ? "mouse press " : "mouse release ") + buttons[static_cast<size_t>(Roll(0, 1))]);
}

}  // namespace

std::string SoakScript(uint32_t seed, SoakKind kind, int events)
{
    ScriptWriter script(seed);
    if (script.Roll(0, 3) == 0) {
        script.Line("key esc");   // dropped by the dialog
        script.Pause();
    }
    script.Line(std::string("key ") + kind.screenKey);
    script.Pause();
    script.Line(std::string("key ") + kind.inputKey);
    for (int i = 0; i < events; ++i) {
        script.Pause();
        script.RandomEvent();
    }
    // The title plays its tunes until a key comes, even after the script
    // has ended: leave through name entry and the end screens to the title.
    for (int i = 0; i < 6; ++i) {
        script.Line("key enter");
        script.Line("key esc");
        script.Gap(20000);
    }
    return script.Text();
}
