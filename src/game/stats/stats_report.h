// The statistics as the player reads them: the text that --stats prints
// (in the game's language), and the same figures as JSON for the page,
// which draws its panel and archive in its own words.
#pragma once

#include <string>

#include "game/state/language.h"
#include "game/stats/stats_record.h"

std::string StatsReport(const Stats& stats, int today, Language language);
std::string StatsJson(const Stats& stats, int today);
