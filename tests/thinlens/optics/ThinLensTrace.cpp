/*
 * Traces paraxial rays as height and slope at the lens plane x = 0, and finds an image by
 * intersecting two refracted rays from one point.
 */
#include "ThinLensTrace.h"

#include <cmath>

namespace thinlens_testing {

Ray RayFrom(Point p, double slope)
{
    return {p.y - slope * p.x, slope};
}

Ray RayThrough(Point p, Point q)
{
    return RayFrom(p, (q.y - p.y) / (q.x - p.x));
}

Ray Refracted(Ray ray, double f)
{
    return {ray.y, ray.slope - ray.y / f};
}

double HeightAt(Ray ray, double x)
{
    return ray.y + ray.slope * x;
}

std::optional<Point> TracedImage(Point p, double f)
{
    // Two rays of different slopes, so that a point on the axis has an image too.
    const Ray a = Refracted(RayFrom(p, 0.1), f);
    const Ray b = Refracted(RayFrom(p, -0.2), f);
    // Equals 0.3 * (1 + p.x / f), so it vanishes at p.x = -f. For p.x = -12 and f = 5 it is -0.42,
    // and x becomes -3.6 / -0.42, about 8.57.
    const double turn = a.slope - b.slope;
    if (std::fabs(turn) < 1e-12)
        return std::nullopt;
    const double x = (b.y - a.y) / turn;
    return Point{x, HeightAt(a, x)};
}

std::optional<Point> TracedImageFromRight(Point p, double f)
{
    // Mirrored at the lens plane, the point can use the left-to-right trace; x is flipped back
    // below.
    const std::optional<Point> mirrored = TracedImage({-p.x, p.y}, f);
    if (!mirrored)
        return std::nullopt;
    return Point{-mirrored->x, mirrored->y};
}

} // namespace thinlens_testing
