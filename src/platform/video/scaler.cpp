// Fitting the shown screen into a 4:3 area: whole multiples, then smooth.
#include "platform/video/scaler.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// Where an output pixel takes its colour from: source pixels a and b,
// mixed with b's weight w (0..256).
struct Tap {
    int a;
    int b;
    uint32_t w;
};

// One axis: n source pixels enlarged k times (the smallest whole multiple
// covering out), then sampled at the centres of out pixels.
std::vector<Tap> Taps(int n, int out)
{
    const int64_t k = std::max<int64_t>(1, (out + n - 1) / n);
    const int64_t big = n * k;
    std::vector<Tap> taps(static_cast<size_t>(out));
    for (int i = 0; i < out; ++i) {
        // Position in the enlargement: ((i + 0.5) * big / out) - 0.5, never
        // negative since big >= out.
        const int64_t num = (2 * i + 1) * big - out;
        const int64_t den = 2 * static_cast<int64_t>(out);
        const int64_t at = num / den;
        const int64_t next = std::min(at + 1, big - 1);
        Tap& t = taps[static_cast<size_t>(i)];
        t.a = static_cast<int>(at / k);
        t.b = static_cast<int>(next / k);
        t.w = t.a == t.b ? 0 : static_cast<uint32_t>((num % den) * 256 / den);
    }
    return taps;
}

uint32_t Mix(uint32_t a, uint32_t b, uint32_t w)
{
    const uint32_t v = 256 - w;
    const uint32_t rb = (((a & 0xFF00FF) * v + (b & 0xFF00FF) * w) >> 8) & 0xFF00FF;
    const uint32_t g = (((a & 0x00FF00) * v + (b & 0x00FF00) * w) >> 8) & 0x00FF00;
    return rb | g;
}

// The horizontally scaled source rows, the last two asked for (output rows
// go down the screen, so each source row is made once).
class RowCache {
public:
    RowCache(const RgbImage& src, const std::vector<Tap>& taps) : src_(src), taps_(taps)
    {
        for (auto& row : rows_) row.resize(taps.size());
    }

    const uint32_t* Row(int y)
    {
        for (int i = 0; i < 2; ++i)
            if (which_[i] == y) {
                next_ = i ^ 1;  // the other one goes first
                return rows_[i].data();
            }
        const int slot = next_;
        next_ ^= 1;
        which_[slot] = y;
        const uint32_t* in = src_.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(src_.width);
        uint32_t* out = rows_[slot].data();
        for (size_t x = 0; x < taps_.size(); ++x) {
            const Tap& t = taps_[x];
            out[x] = t.w == 0 ? in[t.a] : Mix(in[t.a], in[t.b], t.w);
        }
        return out;
    }

private:
    const RgbImage& src_;
    const std::vector<Tap>& taps_;
    std::vector<uint32_t> rows_[2];
    int which_[2] = {-1, -1};
    int next_ = 0;
};

}  // namespace

void ScaleToArea(const RgbImage& src, uint32_t* dst, int pitch, int areaW, int areaH)
{
    ScaleRowsToArea(src, dst, pitch, areaW, areaH, 0, areaH);
}

void ScaleRowsToArea(const RgbImage& src, uint32_t* dst, int pitch, int areaW, int areaH, int firstRow, int endRow)
{
    if (src.width <= 0 || src.height <= 0 || areaW <= 0 || areaH <= 0 ||
        src.pixels.size() < static_cast<size_t>(src.width) * static_cast<size_t>(src.height))
        return;
    const std::vector<Tap> across = Taps(src.width, areaW);
    const std::vector<Tap> down = Taps(src.height, areaH);
    RowCache cache(src, across);
    const size_t bytes = static_cast<size_t>(areaW) * sizeof(uint32_t);
    for (int y = std::max(firstRow, 0); y < std::min(endRow, areaH); ++y) {
        const Tap& t = down[static_cast<size_t>(y)];
        uint32_t* out = dst + static_cast<std::ptrdiff_t>(y) * pitch;
        const uint32_t* a = cache.Row(t.a);
        if (t.w == 0) {
            std::memcpy(out, a, bytes);
            continue;
        }
        const uint32_t* b = cache.Row(t.b);
        for (int x = 0; x < areaW; ++x) out[x] = Mix(a[x], b[x], t.w);
    }
}

std::pair<int, int> RowsReached(int srcH, int areaH, int srcFirst, int srcEnd)
{
    if (srcH <= 0 || areaH <= 0)
        return {0, 0};
    const std::vector<Tap> down = Taps(srcH, areaH);
    auto reached = [&](int row) { return row >= srcFirst && row < srcEnd; };
    int first = areaH, end = 0;
    for (int y = 0; y < areaH; ++y) {
        const Tap& t = down[static_cast<size_t>(y)];
        if (reached(t.a) || (t.w != 0 && reached(t.b))) {
            first = std::min(first, y);
            end = y + 1;
        }
    }
    return first < end ? std::pair{first, end} : std::pair{0, 0};
}
