// Game controllers in the window: SDL's events as presses and releases.
#include "platform/sdl/controllers.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The stick counts as pushed past half way, and as let go below a third.
constexpr int StickOn = 16384;
// The gap between the two limits keeps a stick trembling near one of them from sending a run of
// presses and releases: at 12000 a held direction stays held, but none starts.
constexpr int StickOff = 10923;

std::optional<PadButton> ButtonOf(uint8_t button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    // Any other button, such as the guide button, sends nothing, though Handle still counts its
    // event as taken.
    default: return std::nullopt;
    }
}

}  // namespace

Controllers::Controllers(Button button) : button_(std::move(button)) {}

Controllers::~Controllers() { Close(); }

void Controllers::Close()
{
    // The destructor calls this again after an explicit Close; the emptied map and the cleared
    // started_ leave that second call nothing to do.
    for (const auto& [id, controller] : open_)
        SDL_GameControllerClose(controller);
    open_.clear();
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

bool Controllers::Open()
{
    // Controllers already plugged in arrive as "added" events.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return started_;
}

bool Controllers::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // An "added" event carries a device index, a "removed" one an instance id, so the map is
        // keyed by the instance id for the removal to find its entry.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
            open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (const auto found = open_.find(event.cdevice.which); found != open_.end()) {
            SDL_GameControllerClose(found->second);
            open_.erase(found);
            dpad_ = stick_ = std::nullopt;
            // Sends the release of a direction still held, before unplugged() is told.
            Direction(std::nullopt);
            if (unplugged)
                unplugged();
        }
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const auto button = ButtonOf(event.cbutton.button);
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        if (button && IsDirection(*button)) {
            // The latest d-pad button wins, and letting go of an earlier one changes nothing: Left
            // down, Up down, Left up leaves Up held. Once dpad_ is empty, the stick's direction
            // takes over, if it has one.
            if (down)
                dpad_ = button;
            else if (dpad_ == button)
                dpad_ = std::nullopt;
            Direction(dpad_ ? dpad_ : stick_);
        } else if (button) {
            button_(*button, down);
        }
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        // Each event brings one axis only, so the other's last value is kept for Stick to compare.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            stickX_ = event.caxis.value;
        else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            stickY_ = event.caxis.value;
        else
            return true;
        Stick();
        return true;
    default:
        return false;
    }
}

// The stick's direction is its larger axis once past StickOn; it holds
// until that axis falls below StickOff.
void Controllers::Stick()
{
    const int ax = std::abs(stickX_), ay = std::abs(stickY_);
    std::optional<PadButton> held = stick_;
    if (held && std::max(ax, ay) < StickOff)
        held = std::nullopt;
    // Between the limits the old direction stays even if the other axis is now larger: with Right
    // held, x 12000 and y -15000 keep Right, while y -17000 turns it to Up.
    if (std::max(ax, ay) >= StickOn) {
        if (ax >= ay)
            held = stickX_ < 0 ? PadButton::Left : PadButton::Right;
        else
            held = stickY_ < 0 ? PadButton::Up : PadButton::Down;
    }
    if (held == stick_)
        return;
    stick_ = held;
    // While the d-pad is held this changes nothing, but stick_ is remembered for when it is let
    // go.
    Direction(dpad_ ? dpad_ : stick_);
}

// The one direction held changes: the old one is let go, the new one goes
// down.
void Controllers::Direction(std::optional<PadButton> held)
{
    if (held == held_)
        return;
    // The release goes out before the press, so the receiver never has two directions down.
    if (held_)
        button_(*held_, false);
    held_ = held;
    if (held_)
        button_(*held_, true);
}
