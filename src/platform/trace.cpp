/*
 * Keeps one process-wide trace stream: TraceOpen creates or truncates the file, and while the
 * pointer is null, writing, flushing and closing do nothing, so callers need no check first.
 */
#include "platform/trace.h"

#include <cinttypes>
#include <cstdio>

namespace {
FILE* traceFile = nullptr;
}

bool TraceOpen(const std::string& path)
{
    traceFile = std::fopen(path.c_str(), "w");
    return traceFile != nullptr;
}

bool TraceActive() { return traceFile != nullptr; }

void TraceLine(int64_t now, const std::string& what)
{
    if (traceFile)
        std::fprintf(traceFile, "%" PRId64 " %s\n", now, what.c_str());
}

void TraceClose()
{
    if (traceFile)
        std::fclose(traceFile);
    traceFile = nullptr;
}

void TraceFlush()
{
    if (traceFile)
        std::fflush(traceFile);
}
