// talvoro-server's command line.
#pragma once

#include <string>

#include "game/state/language.h"

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8000;                 // 0: any free port
    std::string portFile;            // written with the port once listening
    std::string db = "talvoro-scores.db";
    std::string page;                // the page's folder; empty: the API alone
    std::string data;                // the game's data files; empty: beside the program
    double rate = 20;                // requests a second per address; 0: no limit
    int replays = 0;                 // replays at once; 0: one a core it may run on
    int daysBack = 7;
    int threads = 16;
    std::string replayDay;           // --replay DAY: the child's mode
    int replayTableBytes = 0;        // --table-bytes N: the child's stdin starts with a table of N bytes
    Language language = Language::German;
};

enum class ServerOptionsResult { Run, Replay, Help, Version, Error };

ServerOptionsResult ParseServerOptions(int argc, char** argv, ServerOptions& options, std::string& error);
const char* ServerUsageText(Language language);
// The game's data folder: `data` when given, else data/ beside the program
// (a build tree), else share/talvoro one or two folders up (installed in
// bin or in libexec/talvoro).
std::string DataFolder(const std::string& data);
