// The replay forker: a process forked from talvoro-server at its start,
// before any thread or store, that forks each replay child from the
// program already loaded. Executing the program anew for each replay cost
// about as much CPU time as the game itself (loading it and its many
// libraries); a fork of the small forker costs a fraction of a millisecond.
#pragma once

#include <sys/types.h>

#include <string>

#include "server/replay_process.h"

// Forks the forker; call it while the process has one thread. False when
// it could not (replays then start the program anew).
bool StartReplayForker(const std::string& dataDir);

// A replay child of the forker, `in` its stdin and `out` its stdout, the
// table's length `tableBytes`, under `limits`. Its pid (not this process's
// child: the forker reaps it), or -1 without a forker.
pid_t ForkReplay(int in, int out, const std::string& day, int tableBytes, const ReplayLimits& limits);
