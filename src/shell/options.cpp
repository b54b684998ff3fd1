// The command line: the options, and the help text in both languages.
#include "shell/options.h"

#include <charconv>
#include <string_view>

#include "base/messages.h"
#include "game/texts/texts.h"
#include "game/state/game_state.h"
#include "platform/script/script.h"
#include "shell/language_choice.h"
#include "shell/record_options.h"
#include "shell/set_choice.h"

std::string UsageText(Language language) { return std::string(TextsOf(language).usage); }

Language ChosenLanguage(const std::string& code)
{
    // The locale decides when the code names no language. A mistyped --lang does not get this far,
    // as ParseOptions has already refused it.
    return LanguageFromCode(code).value_or(LanguageOfLocale(LocaleOfEnvironment()));
}

OptionsResult ParseOptions(int argc, char** argv, PlatformOptions& options, std::string& language, std::string& error)
{
    bool help = false;   // answered after the rest, which may set the language
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the following argument as the option's value and moves i onto it, so that the loop
        // does not read it as an option. It is taken whatever it looks like: "--record --mute"
        // records to a file named "--mute".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = Say(Msg::NeedsValue, arg);
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string text;
        // The set and record options are offered each argument first. No means that it is not
        // theirs and goes on to the tests below; any other answer settles it.
        if (const OptionTaken set = ParseSetOption(argc, argv, i, error); set != OptionTaken::No) {
            if (set == OptionTaken::Error)
                return OptionsResult::Error;
            continue;
        }
        if (const OptionTaken taken = ParseRecordOption(argc, argv, i, error); taken != OptionTaken::No) {
            if (taken == OptionTaken::Error)
                return OptionsResult::Error;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            // Reading goes on, so "--help --lang de" gives the German help, and a bad option after
            // --help is still an error.
            help = true;
            continue;
        }
        // Answered on the spot: what follows is not read, while a bad option before it has already
        // ended in an error.
        if (arg == "--version")
            return OptionsResult::Version;
        if (arg == "--practice") {
            // Goes straight into the game's state, not into the platform's options.
            gs.practice = 1;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--mute") {
            options.mute = true;
        } else if (arg == "--input") {
            if (!value(options.inputScript))
                return OptionsResult::Error;
        } else if (arg == "--trace") {
            if (!value(options.traceFile))
                return OptionsResult::Error;
        } else if (arg == "--snapshots") {
            if (!value(options.snapshotDir))
                return OptionsResult::Error;
        } else if (arg == "--record") {
            if (!value(options.recordFile))
                return OptionsResult::Error;
        } else if (arg == "--wav") {
            if (!value(options.wavFile))
                return OptionsResult::Error;
        } else if (arg == "--lang") {
            if (!value(language))
                return OptionsResult::Error;
            // Checked while parsing, so that a wrong code is reported instead of quietly giving
            // way to the locale.
            if (!LanguageFromCode(language)) {
                error = Say(Msg::LangTakes, LanguageCodes());
                return OptionsResult::Error;
            }
        } else if (arg == "--clock") {
            if (!value(text))
                return OptionsResult::Error;
            options.clockMs = ParseClock(text);
            if (!options.clockMs) {
                error = Say(Msg::ClockTakes);
                return OptionsResult::Error;
            }
        } else if (arg == "--scale") {
            if (!value(text))
                return OptionsResult::Error;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), options.scale);
            // The whole text must be one number from 1 to 16. "4x" stops at the x and fails the
            // end test, an empty value sets ec, and "0" and "17" fall outside the range.
            if (ec != std::errc() || end != text.data() + text.size() || options.scale < 1 || options.scale > 16) {
                error = Say(Msg::ScaleTakes);
                return OptionsResult::Error;
            }
        } else {
            error = Say(Msg::UnknownOption, arg);
            return OptionsResult::Error;
        }
    }
    // Reached only when every argument was accepted. An option given twice keeps its later value,
    // as each one overwrites the last.
    return help ? OptionsResult::Help : OptionsResult::Run;
}
