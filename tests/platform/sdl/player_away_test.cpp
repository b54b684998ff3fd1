// The window waits for its player. Minimised, its clock holds: the time of
// day the game reads (and so the countdown), a running Delay and the sound
// go on from where they were. Losing the focus alone does not pause. A
// controller gone pauses until the next press, which the game never sees.
// The tests' X server has no window manager, so the window's events are
// pushed as SDL would report them. Needs a display: run from its own ctest
// entry under Xvfb (tests/platform/sdl/player_away.cmake); elsewhere skipped.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/input/key_codes.h"
#include "platform/platform.h"
#include "platform/platform_core.h"
#include "test_platform.h"
#include "tone_scan.h"
#include "virtual_pad.h"
#include "wav_read.h"

namespace {

using namespace std::chrono_literals;

// The time of day as the game reads it. A read waits, while no input
// comes, for the clock's next second (what the countdown shows changes only
// then), so this returns just after a second began.
int64_t GameMs()
{
    uint16_t hour, minute, second, hundredths;
    GetTime(hour, minute, second, hundredths);
    return ((hour * 60LL + minute) * 60 + second) * 1000 + hundredths * 10;
}

int64_t WallMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void PushWindowEvent(SDL_WindowEventID id)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
}

void PushKey(SDL_Keycode key, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
}

class PlayerAway : public ::testing::Test {
protected:
    // The time of day's test, as the page's: the countdown the same before
    // and after 3 s away.
    static constexpr int64_t AwayMs = 3000;

    void SetUp() override
    {
        if (!std::getenv("TALVORO_WINDOW_TESTS"))
            GTEST_SKIP() << "needs a display: see tests/platform/sdl/player_away.cmake";
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        dir_ = MakeTempDir();
        PlatformOptions options;
        options.scale = 1;
        options.wavFile = (dir_ / "sound.wav").string();
        std::string error;
        ASSERT_TRUE(PlatformStart(options, MakeRealtimeBackend, error)) << error;
        started_ = true;
        for (int i = 0; i < 50; ++i)
            Delay(10);   // the sound clock learns the device's pace
    }

    void TearDown() override
    {
        if (started_)
            PlatformStop(0);
        if (!dir_.empty())
            std::filesystem::remove_all(dir_);
    }

    // Runs `what` while the window is minimised from now until `ms` later.
    template <typename What>
    void Minimised(int64_t ms, What what)
    {
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        std::jthread back([ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        });
        what();
    }

    std::vector<Tone> RecordedTones()
    {
        Delay(100);   // the tail, rendered before the end
        PlatformStop(0);
        started_ = false;
        WavData wav;
        std::string error;
        EXPECT_TRUE(ReadWav((dir_ / "sound.wav").string(), wav, error)) << error;
        return SplitTones(FindEdges(wav.samples), wav.sampleRate);
    }

    std::filesystem::path dir_;
    bool started_ = false;
};

TEST_F(PlayerAway, AMinimisedWindowHoldsADelayAndTheSound)
{
    const int64_t wallBefore = WallMs();
    Sound(880);
    Delay(100);
    Minimised(1000, [] { Delay(200); });
    NoSound();
    EXPECT_GE(WallMs() - wallBefore, 1000) << "the Delay waited for the player";

    const std::vector<Tone> tones = RecordedTones();
    ASSERT_EQ(tones.size(), 1u);
    EXPECT_NEAR(tones[0].hz, 880, 5);
    EXPECT_NEAR((tones[0].end - tones[0].start) / 48000.0, 0.3, 0.02) << "the tone stood while the window was minimised";
}

// The countdown follows the time of day: it shows the same second before
// and after.
TEST_F(PlayerAway, AMinimisedWindowHoldsTheTimeOfDay)
{
    const int64_t before = GameMs(), wallBefore = WallMs();
    int64_t after = 0, wallAfter = 0;
    Minimised(AwayMs, [&] {
        after = GameMs();
        wallAfter = WallMs();
    });
    EXPECT_GE(wallAfter - wallBefore, AwayMs - 50) << "the game waited for the player";
    EXPECT_GE(after - before, 1000);
    EXPECT_LT(after - before, 1100) << "one second of play went by, not the time away";
}

TEST_F(PlayerAway, LosingTheFocusAloneDoesNotPause)
{
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    const int64_t wallBefore = WallMs();
    Delay(300);
    Delay(300);
    const int64_t waited = WallMs() - wallBefore;
    EXPECT_GE(waited, 550);
    EXPECT_LT(waited, 1000) << "the game went on without its focus";
}

TEST_F(PlayerAway, AControllerGonePausesUntilAPressThatTheGameNeverSees)
{
    const int device = AttachVirtualPad();
    ASSERT_GE(device, 0) << SDL_GetError();
    Delay(200);   // the window opens the controller

    const int64_t wallBefore = WallMs();
    std::jthread press([] {
        std::this_thread::sleep_for(1s);
        PushKey(SDLK_RETURN, true);
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        text.text.text[0] = 'x';
        SDL_PushEvent(&text);
        PushKey(SDLK_RETURN, false);
    });
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    Delay(200);
    EXPECT_GE(WallMs() - wallBefore, 1000) << "the game waited for a press";
    EXPECT_FALSE(KeyPressed()) << "the press that ended the pause is not the game's";

    PushKey(SDLK_RETURN, true);
    PushKey(SDLK_RETURN, false);
    Delay(50);
    ASSERT_TRUE(KeyPressed()) << "with the pause over, keys are the game's again";
    EXPECT_EQ(ReadKey(), KeyEnter);
}

}  // namespace
