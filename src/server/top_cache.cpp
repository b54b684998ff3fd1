// The day's top N kept a moment (top_cache.h).
#include "server/top_cache.h"

std::optional<std::string> TopCache::Find(const std::string& day, int count, Clock::time_point now)
{
    const std::lock_guard lock(mutex_);
    const auto found = kept_.find({day, count});
    if (found == kept_.end() || now - found->second.asked >= MaxAge)
        return std::nullopt;
    return found->second.body;
}

unsigned TopCache::Generation()
{
    const std::lock_guard lock(mutex_);
    return generation_;
}

void TopCache::Keep(const std::string& day, int count, std::string body, Clock::time_point asked, unsigned generation)
{
    const std::lock_guard lock(mutex_);
    if (generation != generation_)
        return;
    if (kept_.size() > 64)   // a day and count each: a few at most in use
        kept_.clear();
    kept_[{day, count}] = Kept{asked, std::move(body)};
}

void TopCache::Clear()
{
    const std::lock_guard lock(mutex_);
    ++generation_;
    kept_.clear();
}
