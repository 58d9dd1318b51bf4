#pragma once

#include "common/Strahl.h"

#include <optional>

namespace thinlens_testing {

using Point = common::TWeltPunkt;

// Paraxial rays through a thin lens of focal length f at x = 0: a ray is its height y where it
// meets the lens plane and its slope; the lens keeps the height and turns the slope to
// slope - y / f.
struct Ray {
    double y = 0;
    double slope = 0;
};

// The ray that leaves the point p with the slope, as it meets the lens plane.
Ray RayFrom(Point p, double slope);

// The ray aimed from p at the point q (q.x != p.x), as it meets the lens plane.
Ray RayThrough(Point p, Point q);

// The ray behind the lens.
Ray Refracted(Ray ray, double f);

// The height of the ray's line at x.
double HeightAt(Ray ray, double x);

// Where two rays from the point p meet behind the lens: its image, real or virtual; none where
// the refracted rays run parallel (the point lies in the front focal plane).
std::optional<Point> TracedImage(Point p, double f);

// The same for a point right of the lens, seen through the lens from the left.
std::optional<Point> TracedImageFromRight(Point p, double f);

} // namespace thinlens_testing
