// A submission to the world table as the page sends it (a JSON object
// with name, day, recording and the table the game began with; anything else, a score say, is ignored),
// and the name rule: only what the game's name entry could have made.
#pragma once

#include <string>
#include <string_view>

struct Submission {
    std::string name;       // UTF-8
    std::string day;        // YYYY-MM-DD
    std::string recording;
    // The puzzle's own table (HISCORE.DAT) as the game read it when the
    // recording began; empty: the game's first table. A later game of the
    // recording depends on it: a score that made the table was named.
    std::string table;
};

constexpr int MaxTableBytes = 1024;

// False with the refusal's code ("bad_request", "name", "day") and words.
bool ParseSubmission(std::string_view body, Submission& submission, std::string& reason, std::string& message);

// A name the name entry can make: 1 to 15 of its characters (letters,
// digits, space, its signs and German letters), not only spaces.
bool NameEntryCouldMake(std::string_view utf8);
