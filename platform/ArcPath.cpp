#include "platform/ArcPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

QPointF meeting(const EllipseShape& e, const QPointF& towards)
{
    QPointF d = towards - QPointF(e.cx, e.cy);
    if (d.isNull())
        d = QPointF(1, 0);
    const double t = 1 / std::hypot(d.x() / e.a, d.y() / e.b);
    return QPointF(e.cx, e.cy) + d * t;
}

// The parameter of a point of the ellipse, counted counter-clockwise on the screen.
double angleOf(const EllipseShape& e, const QPointF& p)
{
    return std::atan2((e.cy - p.y()) / e.b, (p.x() - e.cx) / e.a);
}

QPointF pointAt(const EllipseShape& e, double angle)
{
    return {e.cx + e.a * std::cos(angle), e.cy - e.b * std::sin(angle)};
}

double distanceOutside(const QPointF& p, const QRectF& rect)
{
    const double dx = std::max({rect.left() - p.x(), 0.0, p.x() - rect.right()});
    const double dy = std::max({rect.top() - p.y(), 0.0, p.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

} // namespace

std::vector<QPointF> arcPath(const EllipseShape& ellipse, const QPointF& from, const QPointF& to, const QRectF& visible)
{
    const QPointF start = meeting(ellipse, from);
    const QPointF end = meeting(ellipse, to);
    const double first = angleOf(ellipse, start);
    double sweep = std::fmod(angleOf(ellipse, end) - first, kFullTurn);
    if (sweep <= 0)
        sweep += kFullTurn;
    // A chord over the angle step deviates from the ellipse by at most radius · step² / 8.
    const double radius = std::max(ellipse.a, ellipse.b);
    const double step = 0.9 * std::sqrt(2 / radius);
    // Along the ellipse a point moves at most radius per unit of angle, so from a point d
    // outside visible the next d / radius of angle cannot come back into it.
    std::vector<QPointF> points{start};
    for (double t = 0;;) {
        t += std::max(step, distanceOutside(points.back(), visible) / radius);
        if (t >= sweep)
            break;
        points.push_back(pointAt(ellipse, first + t));
    }
    points.push_back(end);
    return points;
}

} // namespace platform
