/*
 * Runs a test's command line through option parsing and the level-set choice, resetting that
 * choice before and after each test.
 */
#include "set_choice_fixture.h"

#include <filesystem>
#include <fstream>

#include "shell/options.h"
#include "shell/set_choice.h"

void SetChoiceFixture::SetUp() { ResetSetChoice(); }

void SetChoiceFixture::TearDown() { ResetSetChoice(); }

std::string SetChoiceFixture::Choose(std::vector<const char*> args)
{
    args.insert(args.begin(), "talvoro");
    PlatformOptions options;
    std::string language, error;
    // Parsing can stop without an error text; "?" then keeps the result from reading as success.
    if (ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), options, language, error) !=
        OptionsResult::Run)
        return error.empty() ? "?" : error;
    return ChooseLevelSet(error) ? "" : error;
}

void SetChoiceFixture::MakeLevels(const std::string& dir, const std::vector<int>& levels, const std::string& text)
{
    std::filesystem::create_directories(dir);
    // Replaces a level file already there; levels not listed stay.
    for (const int k : levels)
        std::ofstream(dir + "/Level." + std::to_string(k), std::ios::binary) << text;
}

std::vector<int> Range(int n)
{
    std::vector<int> levels;
    // Zero or less gives an empty list.
    for (int k = 1; k <= n; ++k)
        levels.push_back(k);
    return levels;
}
