// The window's title tells how to release a captured mouse, and shows a
// notice (a saved screenshot) for a few seconds before it goes back.
#include <gtest/gtest.h>

#include "game/texts/texts.h"
#include "platform/sdl/window_title.h"

namespace {

// The title speaks the messages in use; the English ones are put back after.
struct InLanguage {
    // The messages are shared by the whole process, so German left in use would change the titles
    // that later tests see. The destructor goes back to English whatever was in use before, so
    // these scopes do not nest.
    explicit InLanguage(const Texts& texts) { UseMessages(texts.messages); }
    ~InLanguage() { UseMessages(EnglishTexts.messages); }
};

TEST(WindowTitle, SaysHowToReleaseACapturedMouseInTheGamesLanguage)
{
    for (const auto& [texts, key] : {std::pair{&GermanTexts, "Strg+F10"}, std::pair{&EnglishTexts, "Ctrl+F10"}}) {
        // Declared before the title and so destroyed after it: the title lives wholly within one
        // language.
        const InLanguage language(*texts);
        WindowTitle title;
        EXPECT_EQ(title.Text(0), "Talvoro");
        title.SetMouseCaptured(true, 0);
        EXPECT_NE(title.Text(0).find(key), std::string::npos) << title.Text(0);
        title.SetMouseCaptured(false, 0);
        EXPECT_EQ(title.Text(0), "Talvoro");
    }
}

TEST(WindowTitle, ShowsANoticeForAFewSecondsThenWhatWasThere)
{
    WindowTitle title;
    title.SetMouseCaptured(true, 0);
    const std::string captured = title.Text(0);
    title.ShowNotice("saved screenshots/talvoro0001.png", 1000);
    // The first moment without the notice: shown at 1000, it still stands at end - 1 and is gone
    // at end, once Tick has run.
    const int64_t end = 1000 + WindowTitle::NoticeUs;
    EXPECT_NE(title.Text(1000).find("talvoro0001.png"), std::string::npos);
    EXPECT_NE(title.Text(end - 1).find("talvoro0001.png"), std::string::npos);
    title.Tick(end);
    EXPECT_EQ(title.Text(end), captured);
    // The capture ending during a notice shows once the notice is gone.
    title.ShowNotice("saved screenshots/talvoro0002.png", end);
    // Falls inside the second notice, which runs from end to end + NoticeUs. The notice hides the
    // change but must not lose it, so the plain name follows and not the capture text.
    title.SetMouseCaptured(false, end + 1);
    EXPECT_NE(title.Text(end + 1).find("talvoro0002.png"), std::string::npos);
    title.Tick(end + WindowTitle::NoticeUs);
    EXPECT_EQ(title.Text(end + WindowTitle::NoticeUs), "Talvoro");
}

TEST(WindowTitle, NamesTheSetOfLevelsPlayed)
{
    WindowTitle title;
    title.SetSetName("puzzles 4711", 0);
    EXPECT_EQ(title.Text(0), "Talvoro \xE2\x80\x93 puzzles 4711");
    title.SetMouseCaptured(true, 0);
    EXPECT_NE(title.Text(0).find("puzzles 4711 \xE2\x80\x93 Ctrl+F10"), std::string::npos) << title.Text(0);
    title.SetSetName("", 0);
    title.SetMouseCaptured(false, 0);
    EXPECT_EQ(title.Text(0), "Talvoro");
}

TEST(WindowTitle, SaysTheGameIsPausedAndHowToGoOnInTheGamesLanguage)
{
    // The long German text is split after \xbc because a hex escape takes in every hex digit that
    // follows, and the c of "cken" is one.
    const struct {
        const Texts* texts;
        bool pressToGoOn;
        const char* expected;
    } cases[] = {
        {&GermanTexts, false, "Talvoro \xE2\x80\x93 Spielpause"},
        {&GermanTexts, true, "Talvoro \xE2\x80\x93 Spielpause: zum Weiterspielen eine Taste oder einen Knopf dr\xc3\xbc" "cken"},
        {&EnglishTexts, false, "Talvoro \xE2\x80\x93 paused"},
        {&EnglishTexts, true, "Talvoro \xE2\x80\x93 paused: press a key or a button to go on"},
    };
    for (const auto& c : cases) {
        const InLanguage language(*c.texts);
        WindowTitle title;
        // Captured first, so that the pause text has a mouse hint to displace. The capture is
        // never ended, so the hint must be back after the pause; F10 is the part both languages'
        // key names share.
        title.SetMouseCaptured(true, 0);
        title.SetPaused(true, c.pressToGoOn, 0);
        EXPECT_EQ(title.Text(0), c.expected) << "the pause, not the mouse's key, while paused";
        title.SetPaused(false, false, 0);
        EXPECT_NE(title.Text(0).find("F10"), std::string::npos) << title.Text(0);
    }
}

}  // namespace
