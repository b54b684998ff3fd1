// The language of every word the player reads. German is the game's own
// and the default; English stands beside it. Only words and pictures
// differ between them: keys, timing and files are the same.
#pragma once

#include <cstdint>

enum class Language : uint8_t { German, English };
