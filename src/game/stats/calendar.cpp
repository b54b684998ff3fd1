/*
 * Converts between date text and a day count through std::chrono, after checking the text's form
 * digit by digit, so that consecutive dates differ by exactly 1 even across months and leap years.
 */
#include "game/stats/calendar.h"

#include <chrono>
#include <cstdio>

std::optional<int> DayNumber(std::string_view date)
{
    if (date.size() != 10 || date[4] != '-' || date[7] != '-')
        return std::nullopt;
    int parts[3] = {};
    const int from[3] = {0, 5, 8}, length[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int k = 0; k < length[p]; ++k) {
            const char c = date[from[p] + k];
            if (c < '0' || c > '9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (c - '0');
        }
    }
    const std::chrono::year_month_day ymd{std::chrono::year{parts[0]}, std::chrono::month{static_cast<unsigned>(parts[1])},
                                          std::chrono::day{static_cast<unsigned>(parts[2])}};
    // Year 0 is valid to chrono and needs its own test; ok() refuses days such as 2023-02-29.
    if (parts[0] < 1 || !ymd.ok())
        return std::nullopt;
    return static_cast<int>(std::chrono::sys_days{ymd}.time_since_epoch().count());
}

std::string DateOfDay(int day)
{
    // Day 0 gives 1970-01-01, and negative days give earlier dates.
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{day}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}
