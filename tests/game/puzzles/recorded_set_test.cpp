// The set a recording names, and the check a server makes of a recording's
// header before it replays it.
#include <gtest/gtest.h>

#include "game/puzzles/recorded_set.h"
#include "platform/script/script.h"

namespace {

// The tests parse the text that names a set into a RecordedSet, format it back, and hold a
// script's header against an expected version and set. An accepted text must come back letter for
// letter, and a refused one gives an empty result or a reason in words.
TEST(RecordedSetTest, EveryKindReadsAndSpellsBack)
{
    for (const char* text : {"shipped", "levels levels-0123456789abcdef", "puzzles 0", "puzzles 4711",
                             "puzzles 18446744073709551615", "daily 2026-12-18", "daily 2028-02-29"}) {
        const auto set = ParseRecordedSet(text);
        ASSERT_TRUE(set) << text;
        EXPECT_EQ(FormatRecordedSet(*set), text);
    }
    EXPECT_EQ(ParseRecordedSet("daily 2026-12-18"), DailyRecordedSet("2026-12-18"));
}

TEST(RecordedSetTest, AnythingElseIsRefused)
{
    // The near misses keep each set to one spelling: 04711 has a leading zero,
    // 18446744073709551616 is one above the largest 64-bit number, and the hexadecimal digits must
    // be lower case and complete.
    for (const char* text : {"", "shipped x", "daily", "daily 2026-02-30", "daily 26-12-18", "puzzles",
                             "puzzles Hello",   // a word names a number: a recording holds the number
                             "puzzles 04711", "puzzles 18446744073709551616", "puzzles -1",
                             "levels levels-0123", "levels levels-0123456789ABCDEF", "levels ../x",
                             "Daily 2026-12-18", "weekly 2026-12-18"}) {
        EXPECT_FALSE(ParseRecordedSet(text)) << text;
    }
}

TEST(RecordedSetTest, TheHeaderIsCheckedAgainstVersionAndSet)
{
    const RecordedSet day = DailyRecordedSet("2026-12-18");
    // Each refused row has a single thing wrong, so the reason expected does not depend on the
    // order of the checks.
    const struct {
        const char* header;
        bool ok;
        const char* why;
    } cases[] = {
        {"version 1.0.0\nset daily 2026-12-18\n", true, ""},
        {"set daily 2026-12-18\n", false, "the recording names no version"},
        {"version 0.9.0\nset daily 2026-12-18\n", false, "the recording was made by version 0.9.0, this is 1.0.0"},
        {"version 1.0.0\n", false, "the recording names no set"},
        {"version 1.0.0\nset daily 2026-12-17\n", false,
         "the recording is of the set daily 2026-12-17, not daily 2026-12-18"},
        {"version 1.0.0\nset puzzles 4711\n", false, "the recording is of the set puzzles 4711, not daily 2026-12-18"},
        {"version 1.0.0\nset daily 2026-13-01\n", false, "the recording names an unknown set \"daily 2026-13-01\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        Script script;
        std::string error;
        // A key line follows the header, so the script parsed is a short recording and not a
        // header alone. An unknown set name must pass this step, as it is the header check that
        // refuses it.
        ASSERT_TRUE(ParseScript(std::string(c.header) + "0 key esc\n", script, error)) << error;
        std::string why;
        EXPECT_EQ(CheckRecordingHeader(script, "1.0.0", day, why), c.ok);
        EXPECT_EQ(why, c.why);
    }
}

}  // namespace
