// Ctrl+F5's screenshots look like the screen the player sees: 4:3 at
// 1280 x 960, the screen fitted by the window's scaler, numbered files in
// screenshots/ (made when missing), and the reason when one cannot be
// written. Script snapshots stay at the native size.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "base/messages.h"
#include "platform/platform_core.h"
#include "platform/video/display.h"
#include "platform/video/scaler.h"
#include "png_read.h"
#include "test_platform.h"

namespace {

// Every colour in bands a few pixels wide: a wrong scale, offset or
// smoothing shows at every band edge.
void Paint(ScreenMode mode)
{
    DisplaySetGraphics(mode);
    Display& d = TheDisplay();
    const int colours = mode == ScreenMode::Ega ? 16 : 4;
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            d.pages[d.visualPage][static_cast<size_t>(y) * d.width + x] =
                static_cast<uint8_t>((x / 3 + y / 2) % colours);
    ++d.revision;
}

TEST(Screenshot, IsTheScreenFittedTo4To3)
{
    for (const ScreenMode mode : {ScreenMode::Ega, ScreenMode::Cga}) {
        TempWorkingDir dir;
        Paint(mode);
        ASSERT_EQ(PlatformScreenshot(), "screenshots/talvoro0001.png");
        RgbImage shot;
        ASSERT_TRUE(ReadPng("screenshots/talvoro0001.png", shot));
        EXPECT_EQ(shot.width, 1280);
        EXPECT_EQ(shot.height, 960);
        RgbImage screen;
        RenderShown(TheDisplay(), screen);
        std::vector<uint32_t> fitted(1280 * 960);
        ScaleToArea(screen, fitted.data(), 1280, 1280, 960);
        EXPECT_TRUE(shot.pixels == fitted) << "the screenshot is not the fitted screen";
        EXPECT_EQ(shot.pixels.front(), screen.pixels.front());
        EXPECT_EQ(shot.pixels.back(), screen.pixels.back());
    }
}

TEST(Screenshot, NumbersFilesOnward)
{
    TempWorkingDir dir;
    Paint(ScreenMode::Ega);
    std::filesystem::create_directory("screenshots");
    WriteFileText("screenshots/talvoro0001.png", "taken");
    EXPECT_EQ(PlatformScreenshot(), "screenshots/talvoro0002.png");
    EXPECT_EQ(PlatformScreenshot(), "screenshots/talvoro0003.png");
    EXPECT_EQ(ReadFileText("screenshots/talvoro0001.png"), "taken");
}

TEST(Screenshot, SaysWhyItCannotBeWritten)
{
    TempWorkingDir dir;
    Paint(ScreenMode::Ega);
    WriteFileText("screenshots", "a file where the folder belongs");
    testing::internal::CaptureStderr();
    EXPECT_EQ(PlatformScreenshot(), "");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot write screenshots/talvoro0001.png"), std::string::npos) << said;
    EXPECT_NE(said.find(SystemReason(ENOTDIR)), std::string::npos) << said;
}

// A script's snapshot folder is made when missing; its files keep the
// framebuffer's own size.
TEST(Screenshot, SnapshotsKeepTheNativeSizeInAFolderMadeForThem)
{
    TempWorkingDir dir;
    PlatformOptions options;
    options.headless = true;
    options.snapshotDir = (dir.Path() / "new" / "snaps").string();
    HeadlessPlatform platform("100 snap first\n", options);
    Paint(ScreenMode::Ega);
    PlatformApplyDue(100);
    RgbImage snap;
    ASSERT_TRUE(ReadPng(options.snapshotDir + "/first.png", snap));
    EXPECT_EQ(snap.width, 640);
    EXPECT_EQ(snap.height, 350);
}

}  // namespace
