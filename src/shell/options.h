// The command line. With no arguments the program is just the game; the
// options serve tests, demos and scripting.
#pragma once

#include <string>

#include "game/state/language.h"
#include "platform/backend.h"

enum class OptionsResult { Run, Help, Version, Error };

OptionsResult ParseOptions(int argc, char** argv, PlatformOptions& options, std::string& error);
// The help of the game's options in `language`.
std::string UsageText(Language language);
// The language of the run: --lang, else the locale (language_choice.h).
Language ChosenLanguage(const PlatformOptions& options);
