// Typed characters as the code page 437 codes the keyboard service gives;
// every backend turns its text input into these.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Code page 437 code of a Unicode character, or 0 when it has none.
uint8_t Cp437FromUnicode(uint32_t codepoint);

// The code page 437 codes of typed UTF-8 text; characters without a code
// are dropped.
std::vector<uint8_t> Cp437FromUtf8(std::string_view text);
