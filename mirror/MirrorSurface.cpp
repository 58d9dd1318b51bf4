#include "mirror/MirrorSurface.h"

#include "common/LightFan.h"

#include <cmath>
#include <numbers>

namespace mirror {

namespace {

using common::TStrahl;
using common::TWeltPunkt;

// Flatter lines count as level; closer points are one.
constexpr double kLevel = 0.0001;
constexpr double kSamePoint = 0.0001;

Hit rimTest(const TStrahl& ray, TWeltPunkt rim)
{
    const bool beyond = std::fabs(ray.y) > rim.y || std::fabs(ray.x) > std::fabs(rim.x);
    return beyond ? Hit::Blocked : Hit::OnMirror;
}

double sphereNormal(const TStrahl& ray, double R)
{
    return common::aimAngle(ray.y, std::fabs(R - ray.x));
}

double parabolaNormal(const TStrahl& ray, double F)
{
    return std::atan(ray.y / (2 * F));
}

bool turnConcave(MovingRay& moving, double phi, TWeltPunkt rim)
{
    const double reflected = 2 * phi - moving.ray.w;
    const double w = LevelledAngle(reflected);
    const bool turned = w != reflected;
    moving.ray.w = w;
    // Reflecting reverses the sense along the line, and so does the turn by π.
    moving.runsLeft = turned == moving.runsLeft;
    if (!moving.runsLeft)
        return true;
    const double yAtRim = moving.ray.y + (rim.x - moving.ray.x) * std::tan(w);
    return std::fabs(yAtRim) >= rim.y;
}

} // namespace

bool SamePoint(const TStrahl& a, const TStrahl& b)
{
    return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint;
}

double LevelledAngle(double w)
{
    if (std::fabs(w) > std::numbers::pi / 2)
        return w - std::copysign(std::numbers::pi, w);
    return w;
}

// The hit x solves k x² + 2 B x + C = 0 for the circle through the vertex with centre (R, 0).
Hit IntersectSphere(TStrahl& ray, double R, TWeltPunkt rim, bool fromMirror)
{
    const TStrahl start = ray;
    const double x0 = ray.x;
    const double y0 = ray.y;
    const double m = std::tan(ray.w);
    const double k = 1 + m * m;
    const double B = y0 * m - x0 * m * m - R;
    const double C = (y0 - m * x0) * (y0 - m * x0);
    const double D = B * B - k * C;
    if (D <= 0)
        return Hit::Missed;
    const double root = std::copysign(std::sqrt(D), R);
    const auto moveTo = [&](double x) {
        ray.x = x;
        ray.y = y0 + m * (x - x0);
    };
    moveTo((-B - root) / k);
    // Two points of the circle can share their x, so the own point is told by x and y.
    if (fromMirror && SamePoint(ray, start))
        moveTo((-B + root) / k);
    return rimTest(ray, rim);
}

// The hit y solves a y² + 4 y + 4 c = 0; the first root stays finite as the slope goes to 0.
Hit IntersectParabola(TStrahl& ray, double F, TWeltPunkt rim, bool fromMirror)
{
    const double x0 = ray.x;
    const double y0 = ray.y;
    const double m = std::tan(ray.w);
    if (std::fabs(m) < kLevel) {
        ray.x = -y0 * y0 / (4 * F);
        return rimTest(ray, rim);
    }
    const double a = m / F;
    const double c = m * x0 - y0;
    if (1 - a * c <= 0)
        return Hit::Missed;
    const double root = std::sqrt(1 - a * c);
    double y = 2 * (root - 1) / a;
    if (fromMirror && std::fabs(y - y0) < kSamePoint)
        y = 2 * (-1 - root) / a;
    ray.y = y;
    ray.x = -y * y / (4 * F);
    return rimTest(ray, rim);
}

bool ReflectSphere(MovingRay& moving, double R, TWeltPunkt rim)
{
    return turnConcave(moving, sphereNormal(moving.ray, R), rim);
}

bool ReflectParabola(MovingRay& moving, double F, TWeltPunkt rim)
{
    return turnConcave(moving, parabolaNormal(moving.ray, F), rim);
}

void ReflectSphereConvex(TStrahl& ray, double R)
{
    ray.w = 2 * -sphereNormal(ray, R) - ray.w;
}

void ReflectParabolaConvex(TStrahl& ray, double F)
{
    ray.w = 2 * parabolaNormal(ray, F) - ray.w;
}

} // namespace mirror
