// The trace: one line per event, "T what", T in ms since program start.
#pragma once

#include <cstdint>
#include <string>

bool TraceOpen(const std::string& path);
bool TraceActive();
void TraceLine(int64_t now, const std::string& what);
void TraceClose();
void TraceFlush();
