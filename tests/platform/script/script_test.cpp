// Input scripts: good lines, bad lines and their messages.
#include <gtest/gtest.h>

#include "platform/input/key_codes.h"
#include "platform/script/script.h"

namespace {

// A row of the table below: a script line and the one event it must become. The code and extended
// fields are compared only when the kind is Key, so the mouse, snap and close rows fill them with
// 0 and false.
struct GoodLine {
    const char* text;
    ScriptEventKind kind;
    uint8_t code;
    bool extended;
};

class ScriptKeyTest : public ::testing::TestWithParam<GoodLine> {};

// The rows end without a newline, so the parser must also take a last line that simply stops. The
// close row adds a tab as separator and a trailing carriage return, as a file with CRLF line ends
// would leave behind.
TEST_P(ScriptKeyTest, ParsesOneEvent)
{
    const GoodLine& c = GetParam();
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript(c.text, script, error)) << error;
    // Fatal on purpose: events[0] below would read past the end of an empty vector.
    ASSERT_EQ(script.events.size(), 1u);
    EXPECT_EQ(script.events[0].kind, c.kind);
    if (c.kind == ScriptEventKind::Key) {
        EXPECT_EQ(script.events[0].code, c.code);
        EXPECT_EQ(script.events[0].extended, c.extended);
    }
}

// The byte alone does not tell keys apart. "key 1" and "key ext:49" both give 49 ('1' in ASCII)
// and differ only in the extended flag, so both fields have to be compared.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptKeyTest,
    ::testing::Values(GoodLine{"10 key 1", ScriptEventKind::Key, '1', false},
                      GoodLine{"10 key A  # a comment", ScriptEventKind::Key, 'A', false},
                      GoodLine{"10 key ^", ScriptEventKind::Key, '^', false},
                      GoodLine{"10 key esc", ScriptEventKind::Key, KeyEsc, false},
                      GoodLine{"10 key enter", ScriptEventKind::Key, KeyEnter, false},
                      GoodLine{"10 key space", ScriptEventKind::Key, KeySpace, false},
                      GoodLine{"10 key backspace", ScriptEventKind::Key, KeyBackspace, false},
                      GoodLine{"10 key tab", ScriptEventKind::Key, KeyTab, false},
                      GoodLine{"10 key up", ScriptEventKind::Key, KeyUp, true},
                      GoodLine{"10 key down", ScriptEventKind::Key, KeyDown, true},
                      GoodLine{"10 key left", ScriptEventKind::Key, KeyLeft, true},
                      GoodLine{"10 key right", ScriptEventKind::Key, KeyRight, true},
                      GoodLine{"10 key f1", ScriptEventKind::Key, KeyF1, true},
                      GoodLine{"10 key f10", ScriptEventKind::Key, KeyF10, true},
                      GoodLine{"10 key code:132", ScriptEventKind::Key, 132, false},
                      GoodLine{"10 key ext:49", ScriptEventKind::Key, 49, true},
                      GoodLine{"10 mouse move -31 5", ScriptEventKind::MouseMove, 0, false},
                      GoodLine{"10 mouse press left", ScriptEventKind::MousePress, 0, false},
                      GoodLine{"10 mouse release right", ScriptEventKind::MouseRelease, 0, false},
                      GoodLine{"10 snap play-1.ega", ScriptEventKind::Snap, 0, false},
                      GoodLine{"10\tclose\r", ScriptEventKind::Close, 0, false}));

class ScriptErrorTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptErrorTest, IsRefusedWithItsLineNumber)
{
    Script script;
    std::string error;
    EXPECT_FALSE(ParseScript(std::string("# header\n") + GetParam(), script, error));
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
}

// Several rows sit just past a limit: a plain code of 0 or 256 lies outside 1 to 255, and a pass
// of 0 or 1001 ms is refused while 1000 is accepted further down. The snap rows refuse a slash or
// a leading dot in the name.
INSTANTIATE_TEST_SUITE_P(Faults, ScriptErrorTest,
                         ::testing::Values("key 1", "-5 key 1", "10 key", "10 key ctrl", "10 key code:0",
                                           "10 key code:256", "10 key ab", "10 mouse move 1",
                                           "10 mouse press middle", "10 snap ../escape",
                                           "10 snap sub/name", "10 snap .hidden", "10 jump", "10 close now",
                                           "clock 25:00:00", "clock noon", "10 pass", "10 pass 0",
                                           "10 pass 1001", "10 pass -5", "10 pass 5 5", "version",
                                           "version 1 2", "set", "set daily 2026-12-18 extra",
                                           "version \x01"));

// Two events may share a time; only a step back, here from 10 to 9, is refused.
TEST(ScriptTest, TimeMustNotGoBackwards)
{
    Script script;
    std::string error;
    EXPECT_TRUE(ParseScript("10 key 1\n10 key 2\n", script, error));
    EXPECT_FALSE(ParseScript("10 key 1\n9 key 2\n", script, error));
    EXPECT_EQ(error, "line 2: time goes backwards");
}

// The table of good lines checks only the kind of a mouse move, so the signs and the order of the
// two distances are held here.
TEST(ScriptTest, MouseMoveCarriesItsDistances)
{
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript("5 mouse move -31 40\n", script, error));
    EXPECT_EQ(script.events[0].dx, -31);
    EXPECT_EQ(script.events[0].dy, 40);
    EXPECT_EQ(script.events[0].time, 5);
}

TEST(ScriptTest, ClockLineSetsTheStartTime)
{
    Script script;
    std::string error;
    ASSERT_TRUE(ParseScript("clock 23:59:58.5\n0 key 1\n", script, error)) << error;
    // The fraction counts as a part of a second, not as a number of milliseconds: .5 is 500 ms,
    // which makes 86398 s and 500 ms, or 86398500. Formatting it again always shows three digits
    // here, hence .500.
    EXPECT_EQ(script.clockMs, ((23 * 60 + 59) * 60 + 58) * 1000LL + 500);
    EXPECT_EQ(FormatClock(*script.clockMs), "23:59:58.500");
}

TEST(ScriptTest, ARecordingsHeaderAndPassesAreRead)
{
    Script script;
    std::string error;
    // The passes join up: the one at 10 lasts 990 ms and ends at 1000, where the next begins, and
    // that one ends at 2000, when esc comes. The double space and the tab in the set line come
    // back as a single space.
    ASSERT_TRUE(ParseScript("version 1.0.0\nset  daily\t2026-12-18\nclock 12:00:00\n"
                            "10 key 2\n10 pass 990\n1000 pass 1000\n2000 key esc\n",
                            script, error))
        << error;
    EXPECT_EQ(script.version, "1.0.0");
    EXPECT_EQ(script.set, "daily 2026-12-18");
    ASSERT_EQ(script.passes.size(), 2u);
    EXPECT_EQ(script.passes[0].time, 10);
    EXPECT_EQ(script.passes[0].ms, 990);
    EXPECT_EQ(script.passes[1].time, 1000);
    ASSERT_EQ(script.events.size(), 2u);   // passes are no events
    // The header comes once, before the events.
    for (const char* twice : {"0 key 1\nversion 1.0.0", "0 key 1\nset shipped", "set shipped\nset shipped",
                              "version 1\nversion 1"}) {
        EXPECT_FALSE(ParseScript(twice, script, error)) << twice;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
    // A pass keeps the order of time with the events around it.
    EXPECT_FALSE(ParseScript("10 key 2\n9 pass 5\n", script, error));
    EXPECT_EQ(error, "line 2: time goes backwards");
}

TEST(ScriptTest, FormatKeyRoundTripsEveryCode)
{
    for (int extended = 0; extended < 2; ++extended) {
        // Plain codes start at 1 because code:0 is refused, while extended ones start at 0. The
        // full range matters because bytes such as a space or '#' need a spelling that the parser
        // does not take for a separator or a comment.
        for (int code = extended ? 0 : 1; code < 256; ++code) {
            const std::string line = "0 key " + FormatKey(static_cast<uint8_t>(code), extended) + "\n";
            Script script;
            std::string error;
            ASSERT_TRUE(ParseScript(line, script, error)) << line << error;
            EXPECT_EQ(script.events[0].code, code) << line;
            EXPECT_EQ(script.events[0].extended, extended == 1) << line;
        }
    }
}

}  // namespace
