// The fuzz targets' world: a scratch folder and the headless platform.
#include "fuzz_world.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/platform_core.h"

namespace {

std::filesystem::path scratch;

void RemoveScratch()
{
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(scratch, ec);
}

}  // namespace

void StartFuzzWorld()
{
    scratch = std::filesystem::temp_directory_path() / ("talvoro-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    std::atexit(RemoveScratch);
    // No input: nothing a feed does waits for a key.
    std::ofstream("input.txt") << "";
    PlatformOptions options;
    options.headless = true;
    options.inputScript = (scratch / "input.txt").string();
    std::string error;
    if (!PlatformStart(options, MakeHeadlessBackend, error))
        std::abort();
}

int FuzzOne(FeedFunction feed, const uint8_t* data, size_t size)
{
    feed({data, size});
    return 0;
}
