// Requests per address: a token bucket each, refilled at `perSecond` up to
// `burst`. A submission costs more than a look at the table.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

class RateLimit {
public:
    RateLimit(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}
    // Takes `cost` tokens from `address`'s bucket; false when too few are left.
    bool Take(const std::string& address, double cost = 1);
    bool Enabled() const { return perSecond_ > 0; }

private:
    struct Bucket {
        double tokens;
        std::chrono::steady_clock::time_point at;
    };
    double perSecond_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};
