// The trace: one line per event, "T what", T in ms since program start.
#pragma once

#include <cstdint>
#include <string>

// False with the system's reason when the file cannot be made.
bool TraceOpen(const std::string& path, std::string& why);
bool TraceActive();
void TraceLine(int64_t now, const std::string& what);
// False, with `why`, when some line could not be written.
bool TraceClose(std::string& why);
void TraceFlush();
