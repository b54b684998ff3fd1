// The German words an English screen must not show (tests/support/german_words.txt).
#pragma once

#include <string>
#include <string_view>

// The first German word of UTF-8 `text`, or "" when it holds none: a word
// of the list (any letter case), or any word with a German letter.
std::string GermanWordIn(std::string_view text);
// The same for text in code page 437, the text screen's characters.
std::string GermanWordInCp437(std::string_view text);
