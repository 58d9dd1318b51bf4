/*
 * Cuts segments and closed polygons to a rectangle in floating-point coordinates, and tells
 * whether coordinates are small enough for that arithmetic. A segment is held as a parameter range
 * from 0 to 1, which each of the four sides may narrow. A polygon goes through four passes, one
 * for each side, each working on what the one before left. Neither cutter tests its input, so the
 * bound checked by allDrawable has to hold beforehand.
 */
#include "platform/Clip.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {

namespace {

constexpr double kFarthest = 1e30;

bool drawable(double v)
{
    return std::abs(v) <= kFarthest; // false for NaN as well
}

// Narrows [t0, t1] to the parameters t with p·t <= q.
bool narrow(double p, double q, double& t0, double& t1)
{
    // With p zero the segment runs parallel to this side, so the sign of q decides for all of it
    // and nothing is divided.
    if (p == 0)
        return q >= 0;
    // A negative p means the segment enters across this side, a positive one that it leaves. With
    // a.x = -10, d.x = 40 and left = 0, p = -40 and q = -10 raise t0 to 0.25.
    const double t = q / p;
    if (p < 0)
        t0 = std::max(t0, t);
    else
        t1 = std::min(t1, t);
    return t0 <= t1;
}

// One Sutherland–Hodgman pass: keeps the part of the polygon where inside(p) holds; crossing
// gives the point where the edge ab crosses the boundary.
using Inside = std::function<bool(const QPointF&)>;
using Crossing = std::function<QPointF(const QPointF&, const QPointF&)>;

std::vector<QPointF> clipAgainst(const std::vector<QPointF>& polygon, const Inside& inside, const Crossing& crossing)
{
    std::vector<QPointF> result;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        // The crossing goes in before b, which keeps the vertices in order. The ends lie on
        // different sides here, so the divisor in crossingX or crossingY is not zero.
        if (inside(a) != inside(b))
            result.push_back(crossing(a, b));
        if (inside(b))
            result.push_back(b);
    }
    return result;
}

QPointF crossingX(const QPointF& a, const QPointF& b, double x)
{
    // The boundary's x is returned as given, so rounding cannot move the new vertex off it.
    return {x, a.y() + (b.y() - a.y()) * ((x - a.x()) / (b.x() - a.x()))};
}

QPointF crossingY(const QPointF& a, const QPointF& b, double y)
{
    return {a.x() + (b.x() - a.x()) * ((y - a.y()) / (b.y() - a.y())), y};
}

} // namespace

bool allDrawable(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), drawable);
}

bool allDrawable(std::span<const QPointF> points)
{
    return std::all_of(points.begin(), points.end(), [](const QPointF& p) { return drawable(p.x()) && drawable(p.y()); });
}

QRectF grownImageRect(const QSize& image, double margin)
{
    return QRectF(-margin, -margin, image.width() + 2 * margin, image.height() + 2 * margin);
}

bool clipSegment(QPointF& a, QPointF& b, const QRectF& rect)
{
    const QPointF d = b - a;
    double t0 = 0;
    double t1 = 1;
    if (!narrow(-d.x(), a.x() - rect.left(), t0, t1) || !narrow(d.x(), rect.right() - a.x(), t0, t1)
        || !narrow(-d.y(), a.y() - rect.top(), t0, t1) || !narrow(d.y(), rect.bottom() - a.y(), t0, t1))
        return false;
    // Both ends are measured from the original a, which the next step may overwrite.
    const QPointF start = a;
    if (t0 > 0)
        a = start + d * t0;
    if (t1 < 1)
        b = start + d * t1;
    return true;
}

std::vector<QPointF> clipPolygon(std::span<const QPointF> polygon, const QRectF& rect)
{
    const double left = rect.left();
    const double right = rect.right();
    const double top = rect.top();
    const double bottom = rect.bottom();
    std::vector<QPointF> result(polygon.begin(), polygon.end());
    result = clipAgainst(result, [&](const QPointF& p) { return p.x() >= left; },
        [&](const QPointF& a, const QPointF& b) { return crossingX(a, b, left); });
    result = clipAgainst(result, [&](const QPointF& p) { return p.x() <= right; },
        [&](const QPointF& a, const QPointF& b) { return crossingX(a, b, right); });
    result = clipAgainst(result, [&](const QPointF& p) { return p.y() >= top; },
        [&](const QPointF& a, const QPointF& b) { return crossingY(a, b, top); });
    return clipAgainst(result, [&](const QPointF& p) { return p.y() <= bottom; },
        [&](const QPointF& a, const QPointF& b) { return crossingY(a, b, bottom); });
}

} // namespace platform
