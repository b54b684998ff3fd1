// Game controllers in the window, through SDL's game controller API (its
// own mapping database; plugged in and out while the game runs): each
// button press ends as the keys of platform/pad_keys.h, a held direction
// (d-pad or left stick) repeats like a held arrow key.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/input/pad_keys.h"

class Controllers {
public:
    using Press = std::function<void(PadButton)>;
    explicit Controllers(Press press);
    ~Controllers();

    // Starts SDL's controller subsystem; false when it is missing.
    bool Open();
    // Closes the controllers; before SDL_Quit.
    void Close();
    // Handles a controller event (true), leaves others alone (false).
    bool Handle(const SDL_Event& event, int64_t nowUs);
    // Repeats a held direction when its time has come.
    void Tick(int64_t nowUs);
    bool Any() const { return !open_.empty(); }

    // Called when a controller goes away: a game waiting for its player
    // would pause here.
    std::function<void()> unplugged;

    static constexpr int64_t RepeatDelayUs = 400000;
    static constexpr int64_t RepeatIntervalUs = 100000;

private:
    void Direction(std::optional<PadButton> held, int64_t nowUs);
    void Stick(int64_t nowUs);

    Press press_;
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    std::optional<PadButton> dpad_, stick_, repeating_;
    int stickX_ = 0, stickY_ = 0;
    int64_t nextRepeatUs_ = 0;
};
