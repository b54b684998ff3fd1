// The world table's HTTP API: submissions proven by a replay, the day's
// table, a row's place, and each row's recording.
#pragma once

#include <semaphore>
#include <string>

#include "server/recording_check.h"
#include "server/replay_process.h"
#include "server/store.h"
#include "server/top_cache.h"

namespace httplib {
class Server;
}

struct ApiSettings {
    std::string dataDir;        // the game's data files, for the replays
    std::string version;        // the game's version the recordings must name
    RecordingLimits recording;
    ReplayLimits replay;
    int daysBack = 7;           // how old a day's puzzle may be to be sent
    int replaysAtOnce = 2;
};

class Api {
public:
    Api(Store& store, ApiSettings settings);
    void Route(httplib::Server& server);

private:
    Store& store_;
    ApiSettings settings_;
    std::counting_semaphore<64> replays_;
    TopCache top_;
};

// A day's puzzle may be sent from `daysBack` days before `today` to the
// day after (the player's own midnight may be ahead of UTC).
bool DayOpen(const std::string& day, const std::string& today, int daysBack);
// The hex SHA-256 of `text`: the same recording is one row.
std::string RecordingHash(const std::string& text);
