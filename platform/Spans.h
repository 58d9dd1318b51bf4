#pragma once

#include "platform/Pixels.h"

#include <QRect>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

// Pixels x0..x1-1 of row y.
struct Span {
    int y;
    int x0;
    int x1;

    bool operator==(const Span&) const = default;
};

// The first pixel whose centre lies at or after v, and the last whose centre lies at or
// before v. Far values are held within ±2^30, so the result is always a safe int.
inline int firstCentreFrom(double v)
{
    return heldToInt(std::ceil(v - 0.5));
}

inline int lastCentreUpTo(double v)
{
    return heldToInt(std::floor(v - 0.5));
}

// A set of pixels as row spans, kept within a clip rectangle (the image). A figure collects
// its pixels here first, so that each of them is drawn once however often it was added.
class Spans {
public:
    explicit Spans(const QRect& clip) : clip_(clip) {}

    const QRect& clip() const { return clip_; }
    // Empties the set for another figure within the clip, keeping its memory.
    void reset(const QRect& clip)
    {
        clip_ = clip;
        spans_.clear();
        boundsHeld_ = false;
    }
    // Pixels x0..x1-1 of row y, cut to the clip rectangle. Inline, as the rasterisers call it
    // for every row of every figure.
    void add(int y, std::int64_t x0, std::int64_t x1)
    {
        if (y < clip_.top() || y > clip_.bottom())
            return;
        x0 = std::max<std::int64_t>(x0, clip_.left());
        x1 = std::min<std::int64_t>(x1, std::int64_t(clip_.right()) + 1);
        if (x0 >= x1)
            return;
        boundsHeld_ = false;
        if (!spans_.empty() && spans_.back().y == y && spans_.back().x1 == x0)
            spans_.back().x1 = int(x1);
        else
            append({y, int(x0), int(x1)});
    }
    // The pixels of row y whose centres lie in [from, to].
    void addCentres(int y, double from, double to)
    {
        add(y, firstCentreFrom(from), std::int64_t(lastCentreUpTo(to)) + 1);
    }
    void addPixel(int x, int y) { add(y, x, std::int64_t(x) + 1); }
    // Room for as many more spans; grows by doubling, so that a figure of many segments,
    // each asking for its own rows, is not copied once per segment.
    void reserve(std::size_t more)
    {
        const std::size_t needed = spans_.size() + more;
        if (needed > spans_.capacity())
            spans_.reserve(std::max(needed, 2 * spans_.capacity()));
    }

    // Sorts the spans by row and column and merges the ones that touch or overlap; the bounds
    // are then known until spans are added or cut.
    void normalise();
    // Removes every pixel of other; both must be normalised.
    void subtract(const Spans& other);

    bool empty() const { return spans_.empty(); }
    bool contains(int x, int y) const;
    const std::vector<Span>& spans() const { return spans_; }
    QRect bounds() const;

private:
    // Out of line, so that the vector's growth does not weigh on every inline add.
    void append(const Span& s);

    QRect clip_;
    std::vector<Span> spans_;
    QRect bounds_;
    bool boundsHeld_ = false;
};

} // namespace platform
