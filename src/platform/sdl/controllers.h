// Game controllers in the window, through SDL's game controller API (its
// own mapping database; plugged in and out while the game runs): each
// button's press and release goes to the platform, which makes the keys of
// platform/input/pad_keys.h and repeats a held direction. The d-pad and the
// left stick are one direction here, the d-pad's first.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/input/pad_keys.h"

class Controllers {
public:
    using Button = std::function<void(PadButton, bool down)>;
    explicit Controllers(Button button);
    ~Controllers();

    // Starts SDL's controller subsystem; false when it is missing.
    bool Open();
    // Closes the controllers; before SDL_Quit.
    void Close();
    // Handles a controller event (true), leaves others alone (false).
    bool Handle(const SDL_Event& event);
    bool Any() const { return !open_.empty(); }

    // Called when a controller goes away: a game waiting for its player
    // would pause here.
    std::function<void()> unplugged;

private:
    void Direction(std::optional<PadButton> held);
    void Stick();

    Button button_;
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    std::optional<PadButton> dpad_, stick_, held_;
    int stickX_ = 0, stickY_ = 0;
};
