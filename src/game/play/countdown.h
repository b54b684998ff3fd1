// The countdown: one second off whenever a wait sees the second of the time
// of day change; also where the mouse is polled.
#pragma once

void CountdownTick();
