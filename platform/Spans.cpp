#include "platform/Spans.h"

#include "platform/Pixels.h"

#include <algorithm>
#include <cmath>

namespace platform {

int firstCentreFrom(double v)
{
    return heldToInt(std::ceil(v - 0.5));
}

int lastCentreUpTo(double v)
{
    return heldToInt(std::floor(v - 0.5));
}

void Spans::add(int y, std::int64_t x0, std::int64_t x1)
{
    if (y < clip_.top() || y > clip_.bottom())
        return;
    x0 = std::max<std::int64_t>(x0, clip_.left());
    x1 = std::min<std::int64_t>(x1, std::int64_t(clip_.right()) + 1);
    if (x0 >= x1)
        return;
    Span* last = spans_.empty() ? nullptr : &spans_.back();
    if (last && last->y == y && last->x1 == x0)
        last->x1 = int(x1);
    else
        spans_.push_back({y, int(x0), int(x1)});
}

void Spans::addCentres(int y, double from, double to)
{
    add(y, firstCentreFrom(from), std::int64_t(lastCentreUpTo(to)) + 1);
}

void Spans::addPixel(int x, int y)
{
    add(y, x, std::int64_t(x) + 1);
}

void Spans::normalise()
{
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) {
        return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
    });
    std::vector<Span> merged;
    merged.reserve(spans_.size());
    for (const Span& s : spans_) {
        if (!merged.empty() && merged.back().y == s.y && merged.back().x1 >= s.x0)
            merged.back().x1 = std::max(merged.back().x1, s.x1);
        else
            merged.push_back(s);
    }
    spans_.swap(merged);
}

void Spans::subtract(const Spans& other)
{
    const std::vector<Span>& cut = other.spans_;
    std::vector<Span> kept;
    kept.reserve(spans_.size());
    std::size_t first = 0;
    for (const Span& s : spans_) {
        while (first < cut.size() && (cut[first].y < s.y || (cut[first].y == s.y && cut[first].x1 <= s.x0)))
            ++first;
        int from = s.x0;
        for (std::size_t k = first; k < cut.size() && cut[k].y == s.y && cut[k].x0 < s.x1; ++k) {
            if (cut[k].x0 > from)
                kept.push_back({s.y, from, cut[k].x0});
            from = std::max(from, cut[k].x1);
        }
        if (from < s.x1)
            kept.push_back({s.y, from, s.x1});
    }
    spans_.swap(kept);
}

QRect Spans::bounds() const
{
    QRect box;
    for (const Span& s : spans_)
        box |= QRect(s.x0, s.y, s.x1 - s.x0, 1);
    return box;
}

} // namespace platform
