// The language of every word the player reads. German is the game's own
// and the default; English stands beside it. Only words and pictures
// differ between them: keys, timing and files are the same. Each value is
// the place of its table in the list of languages (game/texts/texts.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

enum class Language : uint8_t { German, English };
constexpr size_t LanguageCount = 2;
