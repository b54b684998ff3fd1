// The named keys: a script's names and the page's names give the game's
// codes, and a recording names every key a script can name.
#include <gtest/gtest.h>

#include "platform/input/key_codes.h"
#include "platform/script/script.h"

namespace {

TEST(KeyCodesTest, ThePagesKeyNamesAreTheGamesKeys)
{
    const struct {
        const char* name;
        std::optional<KeyCode> key;
    } cases[] = {
        {"ArrowUp", Arrow(KeyUp)}, {"ArrowLeft", Arrow(KeyLeft)}, {"Enter", KeyCode{KeyEnter}},
        {"Escape", KeyCode{KeyEsc}}, {"Delete", Arrow(KeyDelete)}, {"PageDown", Arrow(KeyPageDown)},
        // Not the game's: a function key stays the browser's, a character is
        // typed text, a script's spelling is not the page's.
        {"F5", std::nullopt}, {"a", std::nullopt}, {" ", std::nullopt}, {"up", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyNamedInPage(c.name), c.key) << c.name;
}

TEST(KeyCodesTest, EveryScriptNameIsRecordedByThatName)
{
    for (const NamedKey& named : NamedKeys) {
        if (named.script.empty())
            continue;
        EXPECT_EQ(KeyNamedInScript(named.script), named.key);
        EXPECT_EQ(FormatKey(named.key.code, named.key.extended), named.script);
    }
    EXPECT_EQ(KeyNamedInScript("ArrowUp"), std::nullopt);
}

}  // namespace
