// Writes the input script of a player who follows the solver's solutions:
// the cursor walks to each ball with arrow keys (or the mouse), the
// targets are stepped through with space (or the right button) until the
// solution's one is highlighted, and Enter (or the left button) jumps.
// With a controller the same with its buttons; with taps, a tap on the
// ball and one on its target.
#pragma once

#include <cstdint>
#include <string>

enum class ScriptInput { Keys, Mouse, Pad, Taps };

class GameScript {
public:
    explicit GameScript(bool mouse) : input_(mouse ? ScriptInput::Mouse : ScriptInput::Keys) {}
    GameScript(ScriptInput input, bool ega) : input_(input), ega_(ega) {}

    void Key(const std::string& key, int after = 120);
    void Pad(const std::string& button, int after = 120) { Line("pad " + button, after); }
    void Pause(int ms) { t_ += ms; }
    // A snapshot named `name`, `after` ms on.
    void Snap(const std::string& name, int after = 0) { Line("snap " + name, after); }
    // A tap on the middle of the cell (col, row).
    void Tap(int col, int row, int after);
    // Waits out a fanfare (a level cleared, the game won) and a little more.
    void PauseForFanfare() { Pause(FanfareMs + 500); }
    // Plays the level whose board is in `board` (changed as it is played);
    // returns the number of moves made. With `snapAfterFirstJump`, a
    // snapshot of that name is taken once the first ball has landed.
    int PlayLevel(int16_t board[7][7], const char* snapAfterFirstJump = nullptr);
    // Plays all 19 levels from the level files of the working folder, each
    // followed by its fanfare; returns the number of moves made.
    int PlayAllLevels(const char* snapAfterFirstJump = nullptr);
    const std::string& Text() const { return text_; }

private:
    static constexpr int FanfareMs = 3150;

    void Line(const std::string& event, int after);
    static constexpr int JumpMs = 1500;   // a jump's target selection and sound, and more
    void Step(int dCol, int dRow);
    void Confirm();
    void NextTarget();
    void WakeOnTheSameCell();
    void TapMove(int col, int row, int toCol, int toRow, int targetsBefore);

    ScriptInput input_;
    bool ega_ = true;
    int64_t t_ = 0;
    int col_ = 1;
    int row_ = 1;
    std::string text_;
};
