// Typing the name of a new high score into its line of the table.
#pragma once

#include <array>
#include <cstdint>

// The signs and German letters a name may hold besides letters, digits
// and space, as code page 437 codes.
inline constexpr std::array<uint8_t, 25> extraNameChars = {
    33, 35, 38, 40, 41, 42, 44, 45, 46, 47, 61, 63, 91,
    93, 94, 95, 123, 125, 129, 132, 142, 148, 153, 154, 225,
};

// Marks the line of gs.newRank, whose text has its top at `lineTop`, and
// edits gs.hiName[gs.newRank] key by key until Enter; nothing happens when
// newRank is 10 or more.
void EnterName(int lineTop);
