// The command line. With no arguments the program is just the game; the
// options serve tests, demos and scripting.
#pragma once

#include <string>

#include "game/state/language.h"
#include "platform/backend.h"

enum class OptionsResult { Run, Help, Version, Error };

// The platform's options into `options`; the language asked for by --lang
// ("de", "en"; empty when not given) into `language`, which is the shell's
// and the game's, not the platform's.
OptionsResult ParseOptions(int argc, char** argv, PlatformOptions& options, std::string& language, std::string& error);
// The help of the game's options in `language`.
std::string UsageText(Language language);
// The language of the run: --lang's `code`, else the locale (language_choice.h).
Language ChosenLanguage(const std::string& code);
