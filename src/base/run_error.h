// Run-time I/O errors and the program's way out. Both unwind to main(),
// which closes the screen, reports, and exits with the code.
#pragma once

#include <string>

// The game's run-time error numbers.
constexpr int ErrFileNotFound = 2;
constexpr int ErrReadPastEnd = 100;   // read error or file too short
constexpr int ErrDiskWrite = 101;
constexpr int ErrInvalidNumber = 106;

// Thrown to end the program: main() catches it, shuts down, exits `code`.
struct ProgramExit {
    int code = 0;
    std::string message;        // printed to stderr when not empty
    bool runtimeError = false;  // report as "Runtime error N" first
};

// Ends the program with "Runtime error N" and a line naming the file and
// what was wrong with it.
[[noreturn]] void RunError(int code, const std::string& file, const std::string& what);
