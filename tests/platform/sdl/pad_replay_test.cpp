// A controller's game in the window, replayed headless: SDL's virtual
// joystick (no device needed) answers the start's two questions, starts a
// game, moves, shows targets and jumps on the board, ends the game and
// leaves; the window's recording, played by `talvoro --headless`, gives the
// window's trace line for line. Needs a display: run from its own ctest
// entry under Xvfb (tests/platform/sdl/pad_replay.cmake); elsewhere skipped.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/run_error.h"
#include "game/puzzles/recorded_set.h"
#include "platform/platform.h"
#include "platform/platform_core.h"
#include "shell/set_choice.h"
#include "shell/startup.h"
#include "test_platform.h"
#include "virtual_pad.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The presses, at wall-clock ms from the start, each held 60 ms: the
// start's questions (R: 2, EGA; R: 2, keys only), any button on the title,
// the board (d-pad, A shows a target and jumps, X the next target), Start
// to end the game, A past the table (or into a name entry, which Start
// ends), Start on the title to leave.
struct Press {
    int atMs;
    SDL_GameControllerButton button;
};
const std::vector<Press> Presses = {
    {1500, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}, {2100, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {4000, SDL_CONTROLLER_BUTTON_A},
    {6500, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},    {7100, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {7700, SDL_CONTROLLER_BUTTON_A},             {8300, SDL_CONTROLLER_BUTTON_X},
    {8900, SDL_CONTROLLER_BUTTON_A},             {9500, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {10100, SDL_CONTROLLER_BUTTON_DPAD_UP},      {10700, SDL_CONTROLLER_BUTTON_A},
    {11300, SDL_CONTROLLER_BUTTON_A},            {12000, SDL_CONTROLLER_BUTTON_START},
    {19000, SDL_CONTROLLER_BUTTON_A},            {20500, SDL_CONTROLLER_BUTTON_START},
    {22000, SDL_CONTROLLER_BUTTON_START},        {23500, SDL_CONTROLLER_BUTTON_START},
};

void Drive(std::stop_token stop, SDL_Joystick* pad)
{
    const auto start = std::chrono::steady_clock::now();
    for (const Press& press : Presses) {
        for (const int state : {SDL_PRESSED, SDL_RELEASED}) {
            const auto at = start + std::chrono::milliseconds(press.atMs + (state == SDL_RELEASED ? 60 : 0));
            while (!stop.stop_requested() && std::chrono::steady_clock::now() < at)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (stop.stop_requested())
                return;
            SDL_JoystickSetVirtualButton(pad, press.button, static_cast<Uint8>(state));
        }
    }
}

}  // namespace

TEST(PadReplay, AControllersGameInTheWindowReplaysHeadlessToTheSameTrace)
{
    if (!std::getenv("TALVORO_WINDOW_TESTS"))
        GTEST_SKIP() << "needs a display: see tests/platform/sdl/pad_replay.cmake";
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const fs::path dir = MakeTempDir();
    for (const auto& entry : fs::directory_iterator(TALVORO_DATA_DIR))
        fs::create_symlink(entry.path(), dir / entry.path().filename());
    const fs::path before = fs::current_path();
    fs::current_path(dir);

    PlatformOptions options;
    options.scale = 1;
    options.mute = true;
    options.clockMs = 12 * 3600 * 1000LL;
    options.recordFile = (dir / "pad.txt").string();
    options.traceFile = (dir / "window-trace.txt").string();
    std::string error;
    ASSERT_TRUE(PlatformStart(options, MakeRealtimeBackend, error)) << error;
    ResetSetChoice();
    ASSERT_TRUE(ChooseLevelSet(error)) << error;
    PlatformRecordHeader(TALVORO_VERSION, FormatRecordedSet(ChosenRecordedSet()));
    const int device = AttachVirtualPad();
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    int code = 0;
    {
        std::jthread driver(Drive, pad);
        try {
            RunProgram();
        } catch (const ProgramExit& exit) {
            code = exit.code;
        }
    }
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(device);
    PlatformStop(code);
    EXPECT_EQ(code, 0) << "Start on the title leaves the game";

    const std::string command = "cd '" + dir.string() + "' && '" TALVORO_BINARY
                                "' --headless --input pad.txt --trace replay-trace.txt";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string window = ReadText(dir / "window-trace.txt"), replay = ReadText(dir / "replay-trace.txt");
    EXPECT_EQ(window, replay) << "recording:\n" << ReadText(dir / "pad.txt");
    // The controller's buttons reached the game as keys: a move, Enter, space.
    for (const char* key : {" key 77\n", " key 13\n", " key 32\n"})
        EXPECT_NE(window.find(key), std::string::npos) << key << " not read:\n" << window;
    fs::current_path(before);
    fs::remove_all(dir);
}
