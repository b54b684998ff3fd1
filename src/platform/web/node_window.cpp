// Under Node there is no window: the Node build runs headless only
// (--headless --input FILE), like the native program in the tests.
#include "platform/backend.h"

std::unique_ptr<Backend> MakeRealtimeBackend(const PlatformOptions&) { return nullptr; }

void WindowRefusedStart(int) {}
