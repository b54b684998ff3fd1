// The window's title tells how to release a captured mouse, and shows a
// notice (a saved screenshot) for a few seconds before it goes back.
#include <gtest/gtest.h>

#include "platform/sdl/window_title.h"

namespace {

TEST(WindowTitle, SaysHowToReleaseACapturedMouseInTheGamesLanguage)
{
    for (const auto& [words, key] : {std::pair{&GermanTitleWords, "Strg+F10"}, std::pair{&EnglishTitleWords, "Ctrl+F10"}}) {
        WindowTitle title;
        title.SetWords(*words);
        EXPECT_EQ(title.Text(0), "Talvoro");
        title.SetMouseCaptured(true, 0);
        EXPECT_NE(title.Text(0).find(key), std::string::npos) << title.Text(0);
        title.SetMouseCaptured(false, 0);
        EXPECT_EQ(title.Text(0), "Talvoro");
    }
    EXPECT_EQ(&WindowTitle().Words(), &GermanTitleWords);
}

TEST(WindowTitle, ShowsANoticeForAFewSecondsThenWhatWasThere)
{
    WindowTitle title;
    title.SetMouseCaptured(true, 0);
    const std::string captured = title.Text(0);
    title.ShowNotice("saved screenshots/talvoro0001.png", 1000);
    const int64_t end = 1000 + WindowTitle::NoticeUs;
    EXPECT_NE(title.Text(1000).find("talvoro0001.png"), std::string::npos);
    EXPECT_NE(title.Text(end - 1).find("talvoro0001.png"), std::string::npos);
    title.Tick(end);
    EXPECT_EQ(title.Text(end), captured);
    // The capture ending during a notice shows once the notice is gone.
    title.ShowNotice("saved screenshots/talvoro0002.png", end);
    title.SetMouseCaptured(false, end + 1);
    EXPECT_NE(title.Text(end + 1).find("talvoro0002.png"), std::string::npos);
    title.Tick(end + WindowTitle::NoticeUs);
    EXPECT_EQ(title.Text(end + WindowTitle::NoticeUs), "Talvoro");
}

TEST(WindowTitle, NamesTheSetOfLevelsPlayed)
{
    WindowTitle title;
    title.SetWords(EnglishTitleWords);
    title.SetSetName("puzzles 4711", 0);
    EXPECT_EQ(title.Text(0), "Talvoro \xE2\x80\x93 puzzles 4711");
    title.SetMouseCaptured(true, 0);
    EXPECT_NE(title.Text(0).find("puzzles 4711 - Ctrl+F10"), std::string::npos) << title.Text(0);
    title.SetSetName("", 0);
    title.SetMouseCaptured(false, 0);
    EXPECT_EQ(title.Text(0), "Talvoro");
}

TEST(WindowTitle, SaysTheGameIsPausedAndHowToGoOnInTheGamesLanguage)
{
    const struct {
        const TitleWords* words;
        bool pressToGoOn;
        const char* expected;
    } cases[] = {
        {&GermanTitleWords, false, "Talvoro - Pause"},
        {&GermanTitleWords, true, "Talvoro - Pause: zum Weiterspielen eine Taste oder einen Knopf dr\xc3\xbc" "cken"},
        {&EnglishTitleWords, false, "Talvoro - paused"},
        {&EnglishTitleWords, true, "Talvoro - paused: press a key or a button to go on"},
    };
    for (const auto& c : cases) {
        WindowTitle title;
        title.SetWords(*c.words);
        title.SetMouseCaptured(true, 0);
        title.SetPaused(true, c.pressToGoOn, 0);
        EXPECT_EQ(title.Text(0), c.expected) << "the pause, not the mouse's key, while paused";
        title.SetPaused(false, false, 0);
        EXPECT_NE(title.Text(0).find("F10"), std::string::npos) << title.Text(0);
    }
}

}  // namespace
