// A change of the screen is shown at the next wait or poll of a backend,
// but not more often than every 4 ms, so that a burst of drawing costs one
// present.
#pragma once

#include <cstdint>

class PresentPacing {
public:
    // True when a present may happen at `nowUs`; it then counts as made.
    bool Due(int64_t nowUs)
    {
        if (nowUs - lastUs_ < MinIntervalUs)
            return false;
        lastUs_ = nowUs;
        return true;
    }
    // How long from `nowUs` until a present may happen again.
    int64_t UsUntilDue(int64_t nowUs) const { return nowUs - lastUs_ < MinIntervalUs ? lastUs_ + MinIntervalUs - nowUs : 0; }

private:
    static constexpr int64_t MinIntervalUs = 4000;
    int64_t lastUs_ = 0;
};
