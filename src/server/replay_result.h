// What a replay found: the points, the level reached and how the game
// ended, as the game computed them; or why there is no result.
#pragma once

#include <string>

struct ReplayResult {
    bool ok = false;
    int points = 0;
    int level = 0;
    std::string ending;   // "won", "time", "stuck", "quit"
    std::string reason;   // a refusal's code when !ok (see api.cpp)
    std::string message;  // and its words
};

// The one line a replay writes on stdout, and its reading.
std::string ReplayResultLine(const ReplayResult& result);
ReplayResult ParseReplayResultLine(const std::string& line);
