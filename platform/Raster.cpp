/*
 * Turns boxes, ellipses and polygons into row spans, one pixel row at a time. The rows are first
 * limited to those of the clip, then each row becomes half-open column ranges; for ellipses and
 * polygons these come from the pixel centres at height y + 0.5. Boxes and ellipses share splitRow,
 * which parts a row into outline and inside, while polygons go through a sorted edge list and fill
 * the inside only.
 */
#include "platform/Raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// A pixel row's centres within [lo, hi] as the columns first..end-1.
struct Columns {
    std::int64_t first;
    std::int64_t end;
};

Columns centresIn(double lo, double hi)
{
    // Widened before the + 1, so that the addition cannot overflow an int.
    return {firstCentreFrom(lo), std::int64_t(lastCentreUpTo(hi)) + 1};
}

void splitRow(Spans& outline, Spans& inside, int y, Columns figure, Columns inner)
{
    // Cutting inner to figure keeps the three spans from overlapping: figure {2, 10} with inner
    // {4, 8} gives outline 2 to 3, inside 4 to 7 and outline 8 to 9. An empty inner makes the
    // whole row outline.
    inner.first = std::max(inner.first, figure.first);
    inner.end = std::min(inner.end, figure.end);
    if (inner.first >= inner.end) {
        outline.add(y, figure.first, figure.end);
        return;
    }
    outline.add(y, figure.first, inner.first);
    inside.add(y, inner.first, inner.end);
    outline.add(y, inner.end, figure.end);
}

// A polygon edge that is not horizontal, from its upper to its lower end.
struct Edge {
    QPointF upper;
    QPointF lower;

    double xAt(double y) const { return upper.x() + (lower.x() - upper.x()) * ((y - upper.y()) / (lower.y() - upper.y())); }
};

std::vector<Edge> edgesOf(std::span<const QPointF> polygon)
{
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        // Level edges are left out, as xAt would divide by zero on them.
        if (a.y() != b.y())
            edges.push_back(a.y() < b.y() ? Edge{a, b} : Edge{b, a});
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& e, const Edge& f) { return e.upper.y() < f.upper.y(); });
    return edges;
}

} // namespace

EllipseShape EllipseShape::inBox(double x1, double y1, double x2, double y2)
{
    return {(x1 + x2) / 2, (y1 + y2) / 2, std::abs(x2 - x1) / 2, std::abs(y2 - y1) / 2};
}

bool EllipseShape::extentAt(double y, double& lo, double& hi) const
{
    // Shrinking by ring can bring a half-axis to zero or below; such an inner ellipse is turned
    // away before the division by b.
    if (empty())
        return false;
    const double v = (y - cy) / b;
    if (std::abs(v) > 1)
        return false;
    // With a = 10, b = 5 and y 3 off the centre, v is 0.6 and half is 8.
    const double half = a * std::sqrt(1 - v * v);
    lo = cx - half;
    hi = cx + half;
    return true;
}

void splitBox(const PixelBox& box, int ring, Spans& outline, Spans& inside)
{
    const QRect& clip = outline.clip();
    const std::int64_t top = std::max<std::int64_t>(box.top, clip.top());
    const std::int64_t bottom = std::min<std::int64_t>(box.bottom, std::int64_t(clip.bottom()) + 1);
    const Columns figure{box.left, box.right};
    for (std::int64_t y = top; y < bottom; ++y) {
        // For rows 0 to 9 and a ring of 2, rows 0, 1, 8 and 9 are outline throughout. In the rows
        // between, a box no wider than two rings leaves inner empty and is outline as well.
        const bool band = y < box.top + ring || y >= box.bottom - ring;
        splitRow(outline, inside, int(y), figure, band ? Columns{0, 0} : Columns{box.left + ring, box.right - ring});
    }
}

void splitEllipse(const EllipseShape& ellipse, int ring, Spans& outline, Spans& inside)
{
    if (ellipse.empty())
        return;
    const QRect& clip = outline.clip();
    const int top = std::max(firstCentreFrom(ellipse.cy - ellipse.b), clip.top());
    const int bottom = std::min(lastCentreUpTo(ellipse.cy + ellipse.b), clip.bottom());
    const EllipseShape inner = ellipse.shrunk(ring);
    for (int y = top; y <= bottom; ++y) {
        double lo = 0;
        double hi = 0;
        if (!ellipse.extentAt(y + 0.5, lo, hi))
            continue;
        const Columns figure = centresIn(lo, hi);
        // This call overwrites lo and hi, so figure has to be worked out before it.
        const bool hasInner = inner.extentAt(y + 0.5, lo, hi);
        splitRow(outline, inside, y, figure, hasInner ? centresIn(lo, hi) : Columns{0, 0});
    }
}

void fillEvenOdd(std::span<const QPointF> polygon, Spans& inside)
{
    const std::vector<Edge> edges = edgesOf(polygon);
    if (edges.empty())
        return;
    double lowest = edges.front().lower.y();
    for (const Edge& e : edges)
        lowest = std::max(lowest, e.lower.y());
    const QRect& clip = inside.clip();
    const int top = std::max(firstCentreFrom(edges.front().upper.y()), clip.top());
    const int bottom = std::min(lastCentreUpTo(lowest), clip.bottom());
    std::vector<const Edge*> active;
    std::vector<double> crossings;
    std::size_t next = 0;
    for (int row = top; row <= bottom; ++row) {
        const double y = row + 0.5;
        for (; next < edges.size() && edges[next].upper.y() <= y; ++next)
            active.push_back(&edges[next]);
        // An edge counts from its upper end up to, but not including, its lower end. Where one
        // edge ends and the next begins exactly on a row's centre, that vertex thus gives one
        // crossing, not two, and the pairing below stays right.
        std::erase_if(active, [y](const Edge* e) { return e->lower.y() <= y; });
        crossings.clear();
        for (const Edge* e : active)
            crossings.push_back(e->xAt(y));
        std::sort(crossings.begin(), crossings.end());
        // Both bounds are rounded the same way, the right one being exclusive: crossings 1.2 and
        // 4.7 give columns 1 to 4. Shapes that meet at a crossing therefore share no pixel there.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            inside.add(row, firstCentreFrom(crossings[i]), firstCentreFrom(crossings[i + 1]));
    }
}

} // namespace platform
