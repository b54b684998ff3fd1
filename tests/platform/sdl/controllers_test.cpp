// The window's controllers, pressed through SDL's virtual joystick (no
// device needed): plugged in while running, buttons going down and up, the
// d-pad and the stick as one direction, and unplugging.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/sdl/controllers.h"
#include "virtual_pad.h"

namespace {

// Input goes in at the virtual joystick, comes out of SDL as events, passes through the
// controllers' Handle and ends in changes_, which the tests compare as a whole, order included.
class ControllersTest : public ::testing::Test {
protected:
    // The controllers are opened before the pad is attached, so the pad can reach them only
    // through the events that Pump delivers. The joystick handle opened here is the test's own,
    // for setting the pad's state.
    void SetUp() override
    {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_TRUE(controllers_.Open()) << SDL_GetError();
        controllers_.unplugged = [this] { ++unplugged_; };
        device_ = AttachVirtualPad();
        ASSERT_GE(device_, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(device_);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        Pump();
        ASSERT_TRUE(controllers_.Any()) << "plugged in while running";
    }

    // Google Test runs this even after a failed assertion in SetUp, so the joystick may still be
    // null. SDL quits last, once the handles are closed.
    void TearDown() override
    {
        if (joystick_)
            SDL_JoystickClose(joystick_);
        controllers_.Close();
        SDL_Quit();
    }

    // Setting a virtual button or axis raises no event by itself; the joystick update compares the
    // state and queues the changes.
    void Pump()
    {
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            controllers_.Handle(event);
    }

    // The controller button's number serves as the joystick's button index, so the virtual pad
    // must number its buttons in SDL's order. Pumping after each change matters: a press and
    // release between two updates would leave no trace.
    void Button(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
        Pump();
    }

    void Axis(SDL_GameControllerAxis axis, int value)
    {
        SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
        Pump();
    }

    using Change = std::pair<PadButton, bool>;   // a button, down or up
    std::vector<Change> changes_;
    int unplugged_ = 0;
    // Declared after changes_ and unplugged_, which its callbacks write to, so it is built after
    // them and destroyed before them.
    Controllers controllers_{[this](PadButton button, bool down) { changes_.emplace_back(button, down); }};
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(ControllersTest, ButtonsGoDownAndUp)
{
    const std::pair<SDL_GameControllerButton, PadButton> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_X, PadButton::X},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    };
    for (const auto& [sdl, pad] : cases) {
        changes_.clear();
        Button(sdl, true);
        Button(sdl, false);
        EXPECT_EQ(changes_, (std::vector<Change>{{pad, true}, {pad, false}}))
            << SDL_GameControllerGetStringForButton(sdl);
    }
}

// Letting go takes a smaller deflection than 14000: after 30000 has pressed Down, 14000 changes
// nothing and 0 releases it. In SDL a positive Y is down and a negative X is left.
TEST_F(ControllersTest, TheLeftStickIsADirectionOnceFarEnough)
{
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 14000);   // not yet let go
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    EXPECT_EQ(changes_, (std::vector<Change>{{PadButton::Down, true}, {PadButton::Down, false}, {PadButton::Left, true}}));
}

// The stick stays at 30000 throughout. Down is released before Right is pressed, so two directions
// are never held at once, and it returns when the d-pad is let go though the stick has not moved.
TEST_F(ControllersTest, TheDpadComesBeforeTheStick)
{
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    EXPECT_EQ(changes_, (std::vector<Change>{{PadButton::Down, true},
                                             {PadButton::Down, false},
                                             {PadButton::Right, true},
                                             {PadButton::Right, false},
                                             {PadButton::Down, true}}));
}

TEST_F(ControllersTest, UnpluggingIsNoticed)
{
    SDL_JoystickClose(joystick_);
    // Keeps TearDown from closing the same handle twice.
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(device_);
    Pump();
    EXPECT_FALSE(controllers_.Any());
    EXPECT_EQ(unplugged_, 1);
}

}  // namespace
