// The process around a fuzz target: a scratch working folder and the
// headless platform, set up once before the first input.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fuzz_inputs.h"

void StartFuzzWorld();

// Runs one input. Anything but a run-time error escaping the feed crashes
// the target, which is what the fuzzer should report.
int FuzzOne(FeedFunction feed, const uint8_t* data, size_t size);
