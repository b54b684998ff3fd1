// The day's top N as last answered, kept a moment: under a thousand
// requests a second the table is read from the store a few times a second,
// not at each request. A submission this server adds clears it at once;
// one added by another server sharing the store shows within MaxAge.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

class TopCache {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds MaxAge{250};

    // The answer kept for (day, count) when it is young enough.
    std::optional<std::string> Find(const std::string& day, int count, Clock::time_point now);
    // Which clear the cache is at: taken before the store is read, so that
    // an answer read before a clear is not kept after it.
    unsigned Generation();
    void Keep(const std::string& day, int count, std::string body, Clock::time_point asked, unsigned generation);
    void Clear();

private:
    struct Kept {
        Clock::time_point asked;
        std::string body;
    };
    std::mutex mutex_;
    std::map<std::pair<std::string, int>, Kept> kept_;
    unsigned generation_ = 0;
};
