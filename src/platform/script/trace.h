// The trace: one line per event, "T what", T in ms since program start.
#pragma once

#include <cstdint>
#include <string>

// False with the system's reason when the file cannot be made. With
// `eachLine` each line is written out at once (see LineFile).
bool TraceOpen(const std::string& path, std::string& why, bool eachLine);
void TraceLine(int64_t now, const std::string& what);
// False, with `why`, when some line could not be written.
bool TraceClose(std::string& why);
// Writes out what is buffered. Only the tests call it, to read the trace
// while the platform still runs.
void TraceFlush();
