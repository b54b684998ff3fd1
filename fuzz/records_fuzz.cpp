// libFuzzer target: statistics files and import codes through the game's
// readers.
#include "fuzz_world.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzOne(FeedRecords, data, size);
}
