#include "platform/Stroke.h"

#include "platform/Clip.h"
#include "platform/Pixels.h"
#include "platform/StepEstimate.h"

#include <QPoint>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace platform {

namespace {

// A dash pattern as runs of pixels, alternately on and off, starting with on.
std::vector<int> dashRuns(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash: return {18, 6};
    case PenStyle::Dot: return {3, 3};
    case PenStyle::DashDot: return {9, 6, 3, 6};
    case PenStyle::DashDotDot: return {9, 6, 3, 3, 3, 6};
    case PenStyle::Solid:
    case PenStyle::Clear: break;
    }
    return {1};
}

class DashPattern {
public:
    explicit DashPattern(PenStyle style)
    {
        bool on = true;
        for (const int run : dashRuns(style)) {
            on_.insert(on_.end(), std::size_t(run), on);
            on = !on;
        }
    }

    int length() const { return int(on_.size()); }
    bool on(int step) const { return on_[std::size_t(step % length())]; }
    // steps mod the pattern length, for step counts of any size.
    int phaseOf(double steps) const { return int(std::fmod(steps, double(length()))); }

private:
    std::vector<bool> on_;
};

// Thin strokes round half up: ties then fall the same way all along a line.
double nearest(double v)
{
    return std::floor(v + 0.5);
}

double major(const QPointF& p, bool xMajor)
{
    return xMajor ? p.x() : p.y();
}

double minor(const QPointF& p, bool xMajor)
{
    return xMajor ? p.y() : p.x();
}

// A segment seen along its major axis, the one its exact line moves along faster (x on a
// tie). A thin line paints the pixels whose diamond |dx| + |dy| < 1/2 around the centre it
// leaves: across the segment one pixel per step along the major axis, at the rounded point
// of the line there, and at either end only if the segment runs on to where the line leaves
// that pixel's diamond. The pixels of one segment are 8-connected; where two segments meet,
// the first leaves off next to where the second begins, so lines drawn on from a point, in
// one call or in several, join without a gap. Between whole points they are Bresenham's
// pixels without the last one. The segment must have some length. Only pixels of the image
// are asked for; along the major axis the others lie outside it.
class MajorLine {
public:
    MajorLine(const QPointF& a, const QPointF& b, const QRect& image)
        : xMajor_(std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y())),
          from_(major(a, xMajor_)),
          to_(major(b, xMajor_)),
          minorFrom_(minor(a, xMajor_)),
          rise_(minor(b, xMajor_) - minorFrom_),
          direction_(to_ >= from_ ? 1 : -1),
          rounded_(roundedMinor(image))
    {
        const double low = xMajor_ ? image.left() : image.top();
        const double high = xMajor_ ? image.right() : image.bottom();
        imageFirst_ = std::min(direction_ * low, direction_ * high);
        imageLast_ = std::max(direction_ * low, direction_ * high);
    }

    bool xMajor() const { return xMajor_; }
    int direction() const { return direction_; }
    // The image's first and last pixel along the major axis, counted in the direction of travel.
    double imageFirst() const { return imageFirst_; }
    double imageLast() const { return imageLast_; }

    // The major coordinates of the first and the last pixel painted; when the segment paints
    // none, last lies one step before first.
    double first() const
    {
        const double m = nearest(from_);
        return direction_ * (from_ - m) < exitPast(m) ? m : m + direction_;
    }
    double last() const
    {
        const double m = nearest(to_);
        return direction_ * (to_ - m) >= exitPast(m) ? m : m - direction_;
    }
    double pixelCount() const { return direction_ * (last() - first()) + 1; }

    QPoint pixelAt(int m) const
    {
        const std::optional<std::int64_t> estimated = rounded_.floorAt(m);
        const int n = estimated ? int(*estimated) : heldToInt(nearest(minorAt(m)));
        return xMajor_ ? QPoint(m, n) : QPoint(n, m);
    }

private:
    // The line's minor coordinate plus 1/2 at the image's major coordinates: its floor is the
    // pixel's.
    StepEstimate roundedMinor(const QRect& image) const
    {
        const double slope = rise_ / (to_ - from_);
        const double farthest = xMajor_ ? std::max(std::abs(image.left()), std::abs(image.right()))
                                        : std::max(std::abs(image.top()), std::abs(image.bottom()));
        const double scale = std::abs(minorFrom_) + (std::abs(from_) + farthest + 1) * std::abs(slope) + 1;
        return StepEstimate(minorFrom_ + 0.5 - from_ * slope, slope, scale);
    }

    // Multiplied before it is divided, so that between whole points a tie stays exact.
    double minorAt(double m) const { return minorFrom_ + (m - from_) * rise_ / (to_ - from_); }

    // How far past the centre of the pixel at m, in the direction of travel, the line leaves
    // that pixel's diamond: the largest t with t + |e + s·t| <= 1/2, e being the line's minor
    // offset from the centre and s its minor change per step of travel (|s| <= 1).
    double exitPast(double m) const
    {
        const double at = minorAt(m);
        const double e = at - nearest(at);
        const double s = rise_ / (to_ - from_) * direction_;
        double t = 0.5;
        if (s > -1)
            t = std::min(t, (0.5 - e) / (1 + s));
        if (s < 1)
            t = std::min(t, (0.5 + e) / (1 - s));
        return t;
    }

    bool xMajor_;
    double from_;
    double to_;
    double minorFrom_;
    double rise_;
    int direction_;
    StepEstimate rounded_;
    double imageFirst_;
    double imageLast_;
};

// Width 1: the pixels of MajorLine, the dash pattern counted from the segment's first pixel
// on. Each pixel is found from the segment's own ends, so cutting it to the image changes
// no pixel.
class ThinStroke {
public:
    ThinStroke(PenStyle style, Spans& painted, Spans& gaps)
        : pattern_(style), painted_(painted), gaps_(gaps),
          clip_(grownImageRect(painted.clip().size(), kClipMargin))
    {
    }

    void segment(const QPointF& a, const QPointF& b)
    {
        if (a.x() == b.x() && a.y() == b.y())
            return;
        const MajorLine line(a, b, painted_.clip());
        QPointF start = a;
        QPointF end = b;
        if (clipSegment(start, end, clip_))
            drawSteps(line, start, end);
        phase_ = (phase_ + pattern_.phaseOf(line.pixelCount())) % pattern_.length();
    }

private:
    // The line's pixels on its part from start to end. Steps are counted along the direction
    // of travel (direction × major coordinate).
    void drawSteps(const MajorLine& line, const QPointF& start, const QPointF& end)
    {
        const int direction = line.direction();
        const double first = direction * line.first();
        const double last = direction * line.last();
        const int from = heldToInt(std::max(first, direction * nearest(major(start, line.xMajor()))));
        const int to = std::min(heldToInt(std::min(last, direction * nearest(major(end, line.xMajor())))), int(line.imageLast()));
        // The steps before the image paint nothing; they only move the dash pattern on.
        const int shown = std::max(from, int(line.imageFirst()));
        int step = int((phase_ + pattern_.phaseOf(from - first) + (std::int64_t(shown) - from)) % pattern_.length());
        for (int p = shown; p <= to; ++p, ++step) {
            const QPoint pixel = line.pixelAt(direction * p);
            (pattern_.on(step) ? painted_ : gaps_).addPixel(pixel.x(), pixel.y());
        }
    }

    DashPattern pattern_;
    Spans& painted_;
    Spans& gaps_;
    QRectF clip_;
    int phase_ = 0;
};

// The x extent of a horizontal line's points that satisfy lo <= k·u <= hi, u = x − origin.
struct Extent {
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();

    bool narrow(double k, double from, double to)
    {
        if (k == 0)
            return from <= 0 && 0 <= to;
        const double a = from / k;
        const double b = to / k;
        lo = std::max(lo, std::min(a, b));
        hi = std::min(hi, std::max(a, b));
        return lo <= hi;
    }
};

// Where a capsule's row lies far enough from both ends that neither end's disc nor the cut
// across either end reaches into it, only the capsule's two long edges bound the row: lines
// whose column moves by a fixed step per row. Each edge is estimated from its row, with a
// bound on how far both the estimate and the exact formula can stray from the true value; a
// row is added here only where no pixel-centre boundary lies within that bound of either edge,
// so that it gets exactly the pixels the exact formula would give.
class LongEdges {
public:
    // For the capsule around a + t·d, t in [0, 1], of radius r and r·|d| = rl, over the rows
    // top..bottom.
    LongEdges(const QPointF& a, const QPointF& d, double r, double rl, int top, int bottom)
    {
        if (d.y() == 0)
            return;
        const double low = std::min(a.y(), a.y() + d.y()) + r + 1;
        const double high = std::max(a.y(), a.y() + d.y()) - r - 1;
        first_ = std::max(top, firstCentreFrom(low));
        last_ = std::min(bottom, lastCentreUpTo(high));
        const double slope = d.x() / d.y();
        const double half = rl / std::abs(d.y());
        const double centre = a.x() - 0.5 + (0.5 - a.y()) * slope;
        const double farthestRow = std::max(std::abs(double(first_)), std::abs(double(last_)));
        const double scale = std::abs(a.x()) + (std::abs(a.y()) + farthestRow + 1) * std::abs(slope) + half + 1;
        low_ = StepEstimate(centre - half, slope, scale);
        high_ = StepEstimate(centre + half, slope, scale);
    }

    // Adds the row's pixels and returns true, unless the row is not one of these rows or an
    // edge lies too near a boundary.
    bool add(int row, Spans& spans) const
    {
        if (row < first_ || row > last_)
            return false;
        const std::optional<std::int64_t> beforeFirst = low_.floorAt(row);
        const std::optional<std::int64_t> last = high_.floorAt(row);
        if (!beforeFirst || !last)
            return false;
        spans.add(row, *beforeFirst + 1, *last + 1);
        return true;
    }

    // The rows it covers, when the segment is not level.
    int first() const { return first_; }
    int last() const { return last_; }

private:
    int first_ = 0;
    int last_ = -1;
    // The edges' columns less half a pixel: their ceiling and floor are the row's first and
    // last pixel.
    StepEstimate low_;
    StepEstimate high_;
};

// The points within r of the segment ab: where they meet the row centre line y.
class Capsule {
public:
    Capsule(const QPointF& a, const QPointF& b, double r)
        : a_(a), b_(b), r_(r), d_(b - a), length_(std::hypot(d_.x(), d_.y()))
    {
    }

    void addTo(Spans& spans) const
    {
        const QRect& clip = spans.clip();
        const int top = std::max(firstCentreFrom(std::min(a_.y(), b_.y()) - r_), clip.top());
        const int bottom = std::min(lastCentreUpTo(std::max(a_.y(), b_.y()) + r_), clip.bottom());
        if (top > bottom)
            return;
        spans.reserve(std::size_t(bottom - top + 1));
        const LongEdges edges(a_, d_, r_, r_ * length_, top, bottom);
        for (int row = top; row <= bottom; ++row) {
            if (d_.x() == 0 && row == edges.first() && row <= edges.last())
                row = addUprightRows(edges.first(), edges.last(), spans);
            else if (!edges.add(row, spans))
                addExactRow(row, spans);
        }
    }

private:
    void addExactRow(int row, Spans& spans) const
    {
        double lo;
        double hi;
        if (exactExtent(row, lo, hi))
            spans.addCentres(row, lo, hi);
    }

    bool exactExtent(int row, double& lo, double& hi) const
    {
        lo = std::numeric_limits<double>::infinity();
        hi = -lo;
        const double y = row + 0.5;
        include(disc(a_, y), lo, hi);
        include(disc(b_, y), lo, hi);
        include(body(y), lo, hi);
        return lo <= hi;
    }

    // An upright segment meets every row away from its ends in the same extent, as the exact
    // formula gives it: the body's does not depend on the row, and the end discs do not reach.
    // Returns the last row added.
    int addUprightRows(int first, int last, Spans& spans) const
    {
        double lo;
        double hi;
        if (!exactExtent(first, lo, hi))
            return last;
        const int x0 = firstCentreFrom(lo);
        const std::int64_t x1 = std::int64_t(lastCentreUpTo(hi)) + 1;
        for (int row = first; row <= last; ++row)
            spans.add(row, x0, x1);
        return last;
    }

    static void include(const Extent& e, double& lo, double& hi)
    {
        if (e.lo <= e.hi) {
            lo = std::min(lo, e.lo);
            hi = std::max(hi, e.hi);
        }
    }

    Extent disc(const QPointF& c, double y) const
    {
        const double dy = y - c.y();
        if (std::abs(dy) > r_)
            return {1, 0};
        const double half = std::sqrt(r_ * r_ - dy * dy);
        return {c.x() - half, c.x() + half};
    }

    // The points whose foot lies on the segment and whose distance from its line is <= r.
    Extent body(double y) const
    {
        const double v = y - a_.y();
        Extent e;
        if (!e.narrow(d_.x(), -v * d_.y(), length_ * length_ - v * d_.y())
            || !e.narrow(d_.y(), v * d_.x() - r_ * length_, v * d_.x() + r_ * length_))
            return {1, 0};
        return {a_.x() + e.lo, a_.x() + e.hi};
    }

    QPointF a_;
    QPointF b_;
    double r_;
    QPointF d_;
    double length_;
};

void wideSegment(QPointF a, QPointF b, int width, Spans& painted)
{
    if (a == b)
        return;
    const double centre = strokeCentre(width);
    a += QPointF(centre, centre);
    b += QPointF(centre, centre);
    if (clipSegment(a, b, grownImageRect(painted.clip().size(), kClipMargin + width)))
        Capsule(a, b, width / 2.0).addTo(painted);
}

template <typename Segment>
void forEachSegment(std::span<const QPointF> path, bool closed, Segment segment)
{
    for (std::size_t i = 1; i < path.size(); ++i)
        segment(path[i - 1], path[i]);
    if (closed && path.size() > 1)
        segment(path.back(), path.front());
}

} // namespace

int outlineWidth(const Pen& pen)
{
    if (pen.style == PenStyle::Clear)
        return 0;
    return isDashed(pen) ? 1 : std::max(pen.width, 1);
}

double strokeCentre(int width)
{
    return width % 2 ? 0.5 : 0.0;
}

bool isDashed(const Pen& pen)
{
    return pen.style != PenStyle::Solid && pen.style != PenStyle::Clear;
}

void strokePath(std::span<const QPointF> path, bool closed, const Pen& pen, Spans& painted, Spans& gaps)
{
    const int width = outlineWidth(pen);
    if (width == 0)
        return;
    if (width == 1) {
        ThinStroke thin(pen.style, painted, gaps);
        forEachSegment(path, closed, [&](const QPointF& a, const QPointF& b) { thin.segment(a, b); });
    } else {
        forEachSegment(path, closed, [&](const QPointF& a, const QPointF& b) { wideSegment(a, b, width, painted); });
    }
}

} // namespace platform
