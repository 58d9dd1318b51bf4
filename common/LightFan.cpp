#include "common/LightFan.h"

#include <cmath>
#include <numbers>

namespace common {

namespace {

// The opening's edges are taken 0,2 inward for a point source and the rays 0,25 inward for
// a parallel beam.
constexpr double kEdgeMargin = 0.2;
constexpr double kStartMargin = 0.25;

void pointSourceFan(BundleState& b, const BundleInput& in, const TWeltPunkt& upperRim, const TWeltPunkt& lowerRim)
{
    b.StrahlE.x = b.rPunktX;
    b.StrahlE.y = b.rPunktY;
    const double plateDx = double(in.BlendeX) - in.PunktX;
    const double a1 = aimAngle(in.BlendeBreite / 2.0 - kEdgeMargin - in.PunktY, plateDx);
    const double b1 = aimAngle(upperRim.y - b.rPunktY, upperRim.x - b.rPunktX) - kRimTurn;
    b.Winkel1 = MinReal(a1, b1);
    const double a2 = aimAngle(-in.BlendeBreite / 2.0 + kEdgeMargin - in.PunktY, plateDx);
    const double b2 = aimAngle(lowerRim.y - b.rPunktY, lowerRim.x - b.rPunktX) + kRimTurn;
    b.Winkel2 = MaxReal(a2, b2);
    if (b.Winkel1 < b.Winkel2 || in.BlendeBreite < 0.05f)
        b.NoRays = true;
}

// The heights at the left start of the rays through the opening's edges and through the rim
// points (the lower rim point taken as the upper one mirrored in the axis).
void parallelFan(BundleState& b, const BundleInput& in, const TWeltPunkt& upperRim)
{
    const double xLeft = in.view.leftStart();
    b.Steigung = float(-b.rPunktY / 20);
    b.StrahlE.x = xLeft;
    b.StrahlE.w = std::atan(double(b.Steigung));
    const double plateRun = (in.BlendeX - xLeft) * b.Steigung;
    const double rimRun = (upperRim.x - xLeft) * b.Steigung;
    const double c1 = in.BlendeBreite / 2.0 - plateRun;
    const double d1 = upperRim.y - rimRun;
    b.yStart1 = MinReal(c1, d1) - kStartMargin;
    const double c2 = -in.BlendeBreite / 2.0 - plateRun;
    const double d2 = -upperRim.y - rimRun;
    b.yStart2 = MaxReal(c2, d2) + kStartMargin;
    if (!(b.yStart1 > b.yStart2))
        b.NoRays = true;
}

} // namespace

double aimAngle(double dy, double dx)
{
    if (dx == 0)
        return dy == 0 ? 0 : std::copysign(std::numbers::pi / 2, dy);
    return std::atan(dy / dx);
}

void initBundle(BundleState& bundle, float PunktX, float PunktY)
{
    bundle.rPunktX = PunktX;
    bundle.rPunktY = PunktY;
}

void ComputeFanBlende(BundleState& bundle, const BundleInput& in, const TWeltPunkt& upperRim,
                      const TWeltPunkt& lowerRim)
{
    if (in.Punktquelle)
        pointSourceFan(bundle, in, upperRim, lowerRim);
    else
        parallelFan(bundle, in, upperRim);
    bundle.StrahlEStart = bundle.StrahlE;
}

} // namespace common
