// A game in progress on the headless platform: screen open, state of a new
// game, a board from a picture of text, level files in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/state/game_state.h"
#include "platform/backend.h"
#include "test_platform.h"

class PlayFixture : public ::testing::Test {
protected:
    // Starts the platform with `script` and opens the screen of `driver`.
    void Start(const std::string& script, int16_t driver = DriverEga, PlatformOptions options = {});

    // Six rows of six characters: '.' empty, '#' block, a digit a ball.
    static void SetBoard(const std::vector<std::string>& rows);
    static std::vector<std::string> BoardRows();
    // Writes a level file of that board into the working folder.
    static void WriteLevel(int level, const std::vector<std::string>& rows);

    std::vector<std::string> Trace() const { return platform_->Trace(); }

    TempWorkingDir work_;
    std::unique_ptr<HeadlessPlatform> platform_;
};
