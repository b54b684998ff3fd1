// Buckets that are full again are forgotten when the map grows large, so
// many addresses cannot fill the memory.
#include "server/rate_limit.h"

#include <algorithm>

namespace {
// No timer refills the buckets: a call works out the refill from the time since the address last
// called, under the one mutex that guards the map.
constexpr size_t ForgetAbove = 10000;
}

bool RateLimit::Take(const std::string& address, double cost)
{
    if (!Enabled())
        return true;
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard lock(mutex_);
    if (buckets_.size() > ForgetAbove) {
        // With a burst of 10 at 2 per second, a bucket left at 4 is full after 3 seconds; dropping
        // it changes nothing, as a new one starts full.
        std::erase_if(buckets_, [&](const auto& entry) {
            const double seconds = std::chrono::duration<double>(now - entry.second.at).count();
            return entry.second.tokens + seconds * perSecond_ >= burst_;
        });
    }
    auto [it, fresh] = buckets_.try_emplace(address, Bucket{burst_, now});
    Bucket& bucket = it->second;
    const double seconds = std::chrono::duration<double>(now - bucket.at).count();
    bucket.tokens = std::min(burst_, bucket.tokens + seconds * perSecond_);
    bucket.at = now;
    if (bucket.tokens < cost)
        return false;
    bucket.tokens -= cost;
    return true;
}
