// The languages' tables of messages: every line in every language, with
// the same places to fill as the others, so that no value (a file, a
// reason) is lost in one language; and --lang knows every language.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/messages.h"
#include "game/texts/texts.h"

namespace {

std::set<char> PlacesOf(std::string_view line)
{
    std::set<char> places;
    for (size_t i = 0; i + 2 < line.size(); ++i)
        if (line[i] == '{' && line[i + 2] == '}' && line[i + 1] >= '0' && line[i + 1] <= '9')
            places.insert(line[i + 1]);
    return places;
}

TEST(MessagesTest, EveryLanguageHasEveryLineWithTheSamePlaces)
{
    const auto languages = AllLanguages();
    ASSERT_EQ(languages.size(), LanguageCount);
    for (const Texts* texts : languages) {
        SCOPED_TRACE(texts->code);
        ASSERT_EQ(texts->messages.size(), MsgCount);
        for (size_t i = 0; i < MsgCount; ++i) {
            const MessageLine& line = texts->messages[i];
            EXPECT_EQ(static_cast<size_t>(line.id), i);
            EXPECT_EQ(PlacesOf(line.text), PlacesOf(EnglishTexts.messages[i].text)) << line.text;
        }
    }
}

TEST(MessagesTest, SayFillsThePlacesInTheLanguageInUse)
{
    UseMessages(GermanTexts.messages);
    EXPECT_EQ(Say(Msg::CannotWrite, "HISCORE.DAT", Say(Msg::DiskFull)),
              "HISCORE.DAT lässt sich nicht schreiben: kein Platz mehr auf dem Datenträger");
    EXPECT_EQ(Say(Msg::LevelsGap, "mine", "5", "4"), "--levels: in mine liegt Level.5, aber kein Level.4");
    UseMessages(EnglishTexts.messages);
    EXPECT_EQ(Say(Msg::CannotWrite, "HISCORE.DAT", Say(Msg::DiskFull)),
              "cannot write HISCORE.DAT: no space left on the disk");
    // A place without its value stays as it is; a brace alone is text.
    EXPECT_EQ(FillPlaces("{0} and {1} {x", {"one"}), "one and {1} {x");
}

TEST(MessagesTest, EachCodeNamesItsLanguage)
{
    for (size_t i = 0; i < LanguageCount; ++i) {
        const auto language = static_cast<Language>(i);
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
    }
    EXPECT_EQ(LanguageFromCode("fr"), std::nullopt);
    EXPECT_EQ(LanguageCodes(), "de|en");
}

}  // namespace
