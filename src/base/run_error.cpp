// Run-time errors thrown to main() as ProgramExit.
#include "base/run_error.h"

void RunError(int code, const std::string& file, const std::string& what)
{
    throw ProgramExit{code, file + ": " + what, true};
}
