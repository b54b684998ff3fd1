// The codes ReadKey gives for the keys the game names.
#pragma once

#include <cstdint>

constexpr uint8_t KeyBackspace = 8;
constexpr uint8_t KeyEnter = 13;
constexpr uint8_t KeyEsc = 27;
