/*
 * Follows straight rays to the lens plane at x = 0 to find the opening that feeds an image point,
 * then turns such an opening into an intensity.
 */
#include "thinlens/ScreenCone.h"

#include "thinlens/Imaging.h"

#include "common/Mapping.h"

#include <cmath>

namespace thinlens {

namespace {

// Where the line from the point (x0, h0) through the point (xa, ha) crosses the lens plane.
double heightAtLens(double x0, double h0, double xa, double ha)
{
    // x0 and xa must differ; from (-10, 2) through (-5, 1) the slope is -0.2, giving height 0.
    return h0 + (ha - h0) / (xa - x0) * -x0;
}

double squared(double v)
{
    return v * v;
}

double middleOf(const LensOpening& cone)
{
    return (double(cone.top) + cone.bottom) / 2;
}

double halfAngle(const LensOpening& cone, double g)
{
    return std::atan((double(cone.top) - cone.bottom) / (2 * g));
}

} // namespace

LensOpening RimOpening()
{
    return {LinsenRand, -LinsenRand};
}

LensOpening ThroughOpening(double x0, double h0, double xa, double a)
{
    const float top = float(common::MinReal(float(heightAtLens(x0, h0, xa, a)), LinsenRand));
    const float bottom = float(common::MaxReal(float(heightAtLens(x0, h0, xa, -a)), -LinsenRand));
    // Bounds cross when both edge rays miss the rim on one side; the zero opening then yields zero
    // intensity.
    if (top <= bottom)
        return {0, 0};
    return {top, bottom};
}

float ConeIntensity(const LensOpening& cone, double g, float y, double V)
{
    const double u = halfAngle(cone, g);
    const double w = std::atan((y - middleOf(cone)) / -g);
    // V enters squared, so its sign has no effect, but it must not be 0.
    return float(squared(std::sin(u)) * std::pow(std::cos(w), 4) / squared(V));
}

double AxialIntensityScale(const LensOpening& cone, double g, double V)
{
    const double u = halfAngle(cone, g);
    return 7 * squared(std::sin(u)) * std::pow(std::cos(std::atan(-middleOf(cone) / -g)), 4) / squared(V);
}

} // namespace thinlens
