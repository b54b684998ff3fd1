// The check that an output path names a plain file or nothing yet.
#include "base/output_path.h"

#include <sys/stat.h>

#include "base/messages.h"

bool OutputPathUsable(const std::string& path, std::string& why)
{
    struct stat st {};
    // Through links: what counts is the thing that would be replaced.
    if (stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return true;
    why = Say(S_ISDIR(st.st_mode) ? Msg::IsFolder : Msg::NotRegularOutput);
    return false;
}
