// Days as numbers, so that a streak can count them: a date YYYY-MM-DD is
// the number of days since 1970-01-01, and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The day of a valid date YYYY-MM-DD (years 1 to 9999); nullopt otherwise.
std::optional<int> DayNumber(std::string_view date);
// The date of a day, as YYYY-MM-DD.
std::string DateOfDay(int day);
