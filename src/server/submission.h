// A submission to the world table as the page sends it (a JSON object
// with name, day and recording; anything else, a score say, is ignored),
// and the name rule: only what the game's name entry could have made.
#pragma once

#include <string>
#include <string_view>

struct Submission {
    std::string name;       // UTF-8
    std::string day;        // YYYY-MM-DD
    std::string recording;
};

// False with the refusal's code ("bad_request", "name", "day") and words.
bool ParseSubmission(std::string_view body, Submission& submission, std::string& reason, std::string& message);

// A name the name entry can make: 1 to 15 of its characters (letters,
// digits, space, its signs and German letters), not only spaces.
bool NameEntryCouldMake(std::string_view utf8);
