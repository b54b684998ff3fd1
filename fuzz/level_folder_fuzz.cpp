// libFuzzer target: a folder of level files read whole, as a set of the player's is at its start.
#include "fuzz_world.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzOne(FeedLevelFolder, data, size);
}
