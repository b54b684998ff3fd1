// The statistics file (statistics.txt, beside the shipped table in the
// game's folder) and the records that export and import move: read,
// changed and written under the folder's lock that the tables use, all or
// nothing, so that two copies of the game ending games at once both count.
// A damaged file is set aside with a message, and the statistics start
// afresh.
#pragma once

#include <functional>
#include <string>

#include "game/state/language.h"
#include "game/stats/records_code.h"
#include "game/stats/stats_record.h"

constexpr const char* StatsAsideName = "statistics.damaged.txt";
// A damaged file never replaces one set aside before: the next goes to
// statistics.damaged.2.txt and so on up to this number, the last of which
// is then replaced.
constexpr int StatsAsideCopies = 9;

// The name of the `copy`th file set aside (1 is StatsAsideName).
std::string StatsAsideNameOf(int copy);

// The statistics now kept in `folder` ("" for the working folder): fresh
// ones when there is no file; a damaged file is renamed to the first free
// StatsAsideNameOf and told on stderr in `language`.
Stats ReadStatsFile(const std::string& folder, Language language);

// Reads the file again under the lock, lets `change` work on it (with a
// store id of its own from the first count on) and writes it whole. False,
// told on stderr, when it could not be written.
bool UpdateStatsFile(const std::string& folder, Language language, const std::function<void(Stats&)>& change);

// Everything of the player's in `folder`: the statistics and every set's
// table (the shipped one, and sets/ID/HISCORE.DAT).
Records GatherRecords(const std::string& folder, Language language);

// Merges `records` into what `folder` keeps, each file under its lock.
// `locked`: the caller holds the lock already (the page's import).
bool ApplyRecords(const std::string& folder, const Records& records, Language language, bool locked = false);
