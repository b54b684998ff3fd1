// The window's controllers, pressed through SDL's virtual joystick (no
// device needed): plugged in while running, buttons, a held direction's
// repeat, the stick, and unplugging.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/sdl/controllers.h"
#include "virtual_pad.h"

namespace {

class ControllersTest : public ::testing::Test {
protected:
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
        Pump(0);
        ASSERT_TRUE(controllers_.Any()) << "plugged in while running";
    }

    void TearDown() override
    {
        if (joystick_)
            SDL_JoystickClose(joystick_);
        controllers_.Close();
        SDL_Quit();
    }

    void Pump(int64_t nowUs)
    {
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            controllers_.Handle(event, nowUs);
        controllers_.Tick(nowUs);
    }

    void Button(SDL_GameControllerButton button, bool down, int64_t nowUs = 0)
    {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
        Pump(nowUs);
    }

    std::vector<PadButton> pressed_;
    int unplugged_ = 0;
    Controllers controllers_{[this](PadButton button) { pressed_.push_back(button); }};
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

TEST_F(ControllersTest, ButtonsPressOnce)
{
    const std::pair<SDL_GameControllerButton, PadButton> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_X, PadButton::X},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    };
    for (const auto& [sdl, pad] : cases) {
        pressed_.clear();
        Button(sdl, true);
        Button(sdl, false);
        EXPECT_EQ(pressed_, std::vector<PadButton>{pad}) << SDL_GameControllerGetStringForButton(sdl);
    }
}

TEST_F(ControllersTest, AHeldDirectionRepeatsLikeAnArrowKey)
{
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true, 0);
    Pump(Controllers::RepeatDelayUs - 1);
    EXPECT_EQ(pressed_.size(), 1u);
    Pump(Controllers::RepeatDelayUs);
    Pump(Controllers::RepeatDelayUs + Controllers::RepeatIntervalUs);
    EXPECT_EQ(pressed_, std::vector<PadButton>(3, PadButton::Left));
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false, Controllers::RepeatDelayUs + Controllers::RepeatIntervalUs);
    Pump(10 * Controllers::RepeatDelayUs);
    EXPECT_EQ(pressed_.size(), 3u) << "let go: no more";
}

TEST_F(ControllersTest, TheLeftStickMoves)
{
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, 30000);
    Pump(0);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, 14000);   // not yet let go
    Pump(1000);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, 0);
    Pump(2000);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    Pump(3000);
    EXPECT_EQ(pressed_, (std::vector<PadButton>{PadButton::Down, PadButton::Left}));
}

TEST_F(ControllersTest, UnpluggingIsNoticed)
{
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(device_);
    Pump(0);
    EXPECT_FALSE(controllers_.Any());
    EXPECT_EQ(unplugged_, 1);
}

}  // namespace
