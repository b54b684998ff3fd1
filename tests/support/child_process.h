// Running a piece of a test in a child process: to survive a hang or a
// kill, to run two copies of the game at once, or to run as a normal user
// (root may read and write whatever the modes say, so permission cases
// must drop it).
//
// A test that forks belongs to a suite named ...DeathTest: gtest runs those
// first in a program, before any other test can have left a thread behind
// (the puzzle boards are made on one), whose locks a child would inherit
// held. The sanitizer pass runs each test program whole.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

struct ChildOutcome {
    bool exited = false;   // else killed by a signal, or by the time limit
    int code = -1;         // exit code, or the signal's number
    bool timedOut = false;
};

// Starts `body` in a forked child; its result is the exit code.
int StartChild(const std::function<int()>& body);
// Waits for a started child; after `limit` it is killed.
ChildOutcome WaitForChild(int pid, std::chrono::milliseconds limit = std::chrono::seconds(20));

// Runs `body` in a forked child and returns how it ended. After `limit`
// the child is killed.
ChildOutcome RunInChild(const std::function<int()>& body,
                        std::chrono::milliseconds limit = std::chrono::seconds(20));

// The user id permission cases run as: the caller's own when it is not
// root, else the unprivileged "nobody" (65534).
unsigned NormalUserId();

// Gives `path` (and what is below it) to the normal user, so that a child
// running as that user may use it. Does nothing when not root.
void GiveToNormalUser(const std::filesystem::path& path);

// As RunInChild, but the child first becomes the normal user; it exits
// with NotDroppedCode when it still has root's rights, so a test can never
// pass by running as root.
ChildOutcome RunAsNormalUser(const std::function<int()>& body);
constexpr int NotDroppedCode = 99;
