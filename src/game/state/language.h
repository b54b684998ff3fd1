// The language of every word the player reads. German is the game's own
// and the default; English stands beside it. Only words and pictures
// differ between them: keys, timing and files are the same.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class Language : uint8_t { German, English };

// The two-letter code ("de", "en") of the command line and the page, and
// the language a code names (none for any other code).
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);
