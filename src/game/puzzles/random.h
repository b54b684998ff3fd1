// The numbers behind every generated board: splitmix64, written out so that
// a seed means the same numbers in every build (native, Node, browser).
#pragma once

#include <cstdint>

// splitmix64's finaliser: every input bit reaches every output bit.
constexpr uint64_t MixBits(uint64_t x)
{
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

class SplitMix64 {
public:
    explicit SplitMix64(uint64_t seed) : state_(seed) {}
    uint64_t operator()()
    {
        state_ += 0x9E3779B97F4A7C15ull;
        return MixBits(state_);
    }

private:
    uint64_t state_;
};

// FNV-1a, 64 bits: names a number for a word or a date.
constexpr uint64_t HashText(const char* text, uint64_t hash = 0xCBF29CE484222325ull)
{
    for (; *text != '\0'; ++text)
        hash = (hash ^ static_cast<uint8_t>(*text)) * 0x100000001B3ull;
    return hash;
}
