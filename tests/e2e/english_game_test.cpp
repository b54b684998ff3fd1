// The game in English: the screens script (every screen once) played in
// German and in English on both screen kinds gives the same trace and the
// same files; the English text screen holds only the English table's
// lines, and every English screen differs from the German one where a
// picture carries words.
#include <gtest/gtest.h>

#include <array>

#include "base/run_error.h"
#include "game/state/game_state.h"
#include "game/texts/texts.h"
#include "german_words.h"
#include "platform/video/display.h"
#include "png_read.h"
#include "screens_script.h"
#include "shell/startup.h"
#include "test_platform.h"

namespace {

struct GameRun {
    int code = -1;
    std::vector<std::string> trace;
    std::string table, savedGame;
    std::vector<RgbImage> shots;   // in ScreenNames() order
};

GameRun Play(bool cga, Language language)
{
    TempWorkingDir work(true);
    HeadlessPlatform platform(ScreensScript(cga));
    gs.language = language;
    GameRun run;
    run.code = RunProgramInProcess(platform);
    run.trace = platform.Trace();
    run.table = ReadFileText("HISCORE.DAT");
    run.savedGame = ReadFileText("Savegame.dat");
    for (const std::string& name : ScreenNames()) {
        RgbImage shot;
        EXPECT_TRUE(ReadPng((platform.Dir() / (name + ".png")).string(), shot)) << name;
        run.shots.push_back(shot);
    }
    return run;
}

// The text screen's characters with the whole dialog on it: the window is
// closed while the second question waits, and the screen read before the
// platform stops.
std::array<uint8_t, TextCols * TextRows> DialogScreen(Language language)
{
    TempWorkingDir work(true);
    HeadlessPlatform platform("10 key 2\n20 close\n");
    gs.language = language;
    int code = 0;
    try {
        RunProgram();
    } catch (const ProgramExit& exit) {
        code = exit.code;
    }
    const auto text = TheDisplay().text;
    platform.Stop(code);
    return text;
}

// The text screen's rows, trailing spaces cut, empty rows left out.
std::vector<std::string> TextRowsOf(const std::array<uint8_t, TextCols * TextRows>& text)
{
    std::vector<std::string> rows;
    for (int r = 0; r < TextRows; ++r) {
        std::string row(text.begin() + r * TextCols, text.begin() + (r + 1) * TextCols);
        row.erase(row.find_last_not_of(' ') + 1);
        if (!row.empty())
            rows.push_back(row);
    }
    return rows;
}

class EnglishGameTest : public ::testing::TestWithParam<bool> {};

TEST_P(EnglishGameTest, EveryScreenInEnglishWithTheGermanTrace)
{
    const bool cga = GetParam();
    const GameRun german = Play(cga, Language::German);
    const GameRun english = Play(cga, Language::English);
    ASSERT_EQ(german.code, 0);
    ASSERT_EQ(english.code, 0);
    EXPECT_EQ(english.trace, german.trace);
    EXPECT_EQ(english.table, german.table);
    EXPECT_EQ(english.savedGame, german.savedGame);
    EXPECT_FALSE(english.savedGame.empty());
    EXPECT_NE(english.table.find("Robin"), std::string::npos);

    // The text screen: the English dialog, line for line, and no German word.
    std::vector<std::string> lines;
    for (const std::string_view line : EnglishTexts.dialog) {
        std::string trimmed(line);
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        lines.push_back(trimmed);
    }
    const auto text = DialogScreen(Language::English);
    EXPECT_EQ(TextRowsOf(text), lines);
    const std::string shown(text.begin(), text.end());
    EXPECT_EQ(GermanWordInCp437(shown), "");

    // Every screen carries words: each English one differs from the German.
    for (size_t i = 0; i < ScreenNames().size(); ++i) {
        SCOPED_TRACE(ScreenNames()[i]);
        const RgbImage &de = german.shots[i], &en = english.shots[i];
        ASSERT_EQ(de.width, en.width);
        ASSERT_EQ(de.height, en.height);
        EXPECT_NE(de.pixels, en.pixels) << "the English screen shows the German one";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnglishGameTest, ::testing::Values(false, true),
                         [](const auto& test) { return std::string(test.param ? "Cga" : "Ega"); });

// The tables the game writes from: every English text (the dialog, the
// score line, the help, every error, notice and title line) is free of
// German words, and each German one that differs has a word of the list.
TEST(EnglishTextsTest, TheEnglishTableHoldsNoGermanWord)
{
    const auto german = AllTexts(GermanTexts), english = AllTexts(EnglishTexts);
    ASSERT_EQ(german.size(), english.size());
    for (size_t i = 0; i < english.size(); ++i) {
        // The screens' words are code page 437, the rest UTF-8.
        const bool cp437 = i < CodePageTexts(EnglishTexts).size();
        EXPECT_EQ(cp437 ? GermanWordInCp437(english[i]) : GermanWordIn(english[i]), "") << english[i];
        EXPECT_FALSE(english[i].empty());
        if (german[i] != english[i] && german[i] != GermanTexts.yourScore) {
            EXPECT_NE(cp437 ? GermanWordInCp437(german[i]) : GermanWordIn(german[i]), "")
                << "the word list misses the words of: " << german[i];
        }
    }
    // The dialog keeps its shape: the same leading spaces, and it fits.
    for (size_t i = 0; i < std::size(EnglishTexts.dialog); ++i) {
        const std::string_view en = EnglishTexts.dialog[i], de = GermanTexts.dialog[i];
        EXPECT_EQ(en.find_first_not_of(' '), de.find_first_not_of(' ')) << en;
        EXPECT_LE(en.size(), size_t{TextCols});
    }
}

}  // namespace
