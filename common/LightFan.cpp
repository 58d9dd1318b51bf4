#include "common/LightFan.h"

#include "common/Mapping.h"

#include <cmath>
#include <numbers>

namespace common {

namespace {

// The opening's edges are taken 0,2 inward for a point source and the rays 0,25 inward for
// a parallel beam; the rim rays turn 0,02 rad inward.
constexpr double kEdgeMargin = 0.2;
constexpr double kStartMargin = 0.25;
constexpr double kRimTurn = 0.02;

void pointSourceFan(BundleState& b, const ApertureFan& fan)
{
    b.StrahlE.x = b.rPunktX;
    b.StrahlE.y = b.rPunktY;
    const double plateDx = double(fan.BlendeX) - fan.PunktX;
    const double a1 = AimAngle(fan.BlendeBreite / 2.0 - kEdgeMargin - fan.PunktY, plateDx);
    const double b1 = AimAngle(fan.upperRim.y - b.rPunktY, fan.upperRim.x - b.rPunktX) - kRimTurn;
    b.Winkel1 = MinReal(a1, b1);
    const double a2 = AimAngle(-fan.BlendeBreite / 2.0 + kEdgeMargin - fan.PunktY, plateDx);
    const double b2 = AimAngle(fan.lowerRim.y - b.rPunktY, fan.lowerRim.x - b.rPunktX) + kRimTurn;
    b.Winkel2 = MaxReal(a2, b2);
    if (b.Winkel1 < b.Winkel2 || fan.BlendeBreite < 0.05f)
        b.NoRays = true;
}

// The heights at xLeft of the rays through the opening's edges and through the rim points (the
// lower rim point taken as the upper one mirrored in the axis).
void parallelFan(BundleState& b, const ApertureFan& fan)
{
    b.Steigung = float(-b.rPunktY / 20);
    b.StrahlE.x = fan.xLeft;
    b.StrahlE.w = std::atan(double(b.Steigung));
    const double plateRun = (fan.BlendeX - fan.xLeft) * b.Steigung;
    const double rimRun = (fan.upperRim.x - fan.xLeft) * b.Steigung;
    const double c1 = fan.BlendeBreite / 2.0 - plateRun;
    const double d1 = fan.upperRim.y - rimRun;
    b.yStart1 = MinReal(c1, d1) - kStartMargin;
    const double c2 = -fan.BlendeBreite / 2.0 - plateRun;
    const double d2 = -fan.upperRim.y - rimRun;
    b.yStart2 = MaxReal(c2, d2) + kStartMargin;
    if (!(b.yStart1 > b.yStart2))
        b.NoRays = true;
}

} // namespace

double LeftStart(int XStauchung, int ScrollOffset)
{
    return MinReal(-5.0 * XStauchung - ScrollOffset / 2.0, -12);
}

double AimAngle(double dy, double dx)
{
    if (dx == 0)
        return dy == 0 ? 0 : std::copysign(std::numbers::pi / 2, dy);
    return std::atan(dy / dx);
}

void InitBundle(BundleState& bundle, float PunktX, float PunktY)
{
    bundle.rPunktX = PunktX;
    bundle.rPunktY = PunktY;
}

void ComputeFanBlende(BundleState& bundle, const ApertureFan& fan)
{
    if (fan.Punktquelle)
        pointSourceFan(bundle, fan);
    else
        parallelFan(bundle, fan);
    bundle.StrahlEStart = bundle.StrahlE;
}

} // namespace common
