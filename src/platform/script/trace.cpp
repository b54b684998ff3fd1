// Writing the trace, one line per event.
#include "platform/script/trace.h"

#include "base/line_file.h"

namespace {
LineFile traceFile;
}

bool TraceOpen(const std::string& path, std::string& why, bool eachLine)
{
    return traceFile.Open(path, why, eachLine);
}

void TraceLine(int64_t now, const std::string& what)
{
    // Without an open trace the text is dropped, so callers need not check first. Time 1500 and
    // "key a" give "1500 key a".
    if (traceFile.IsOpen())
        traceFile.Line(std::to_string(now) + " " + what);
}

bool TraceClose(std::string& why) { return traceFile.Close(why); }

void TraceFlush() { traceFile.Flush(); }
