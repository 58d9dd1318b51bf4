#include "thicklens/CardinalPoints.h"

#include <cmath>

namespace thicklens {

namespace {

// An index ratio this close to 1, or a power this close to 0, counts as afocal.
constexpr double kUnitRatio = 0.0002;
constexpr double kNoPower = 0.00001;

// A lens with one flat face: the flat face carries no power, so one principal plane lies at
// the curved face's vertex and the other d / n inside the flat face.
void computeHauptebenenPlan(CardinalPoints& p, const LensGeometry& lens, bool PlanLinks, double n)
{
    const double d = lens.xR - lens.xL;
    if (PlanLinks) {
        const double f = -lens.rRr / (n - 1);
        p.h1 = d / n;
        p.h2 = 0;
        p.sF = d / n - f;
        p.sFStrich = f;
    } else {
        const double f = lens.rRl / (n - 1);
        p.h1 = 0;
        p.h2 = -d / n;
        p.sF = -f;
        p.sFStrich = f - d / n;
    }
}

// Two curved faces.
void computeHauptebenenCurved(CardinalPoints& p, const LensGeometry& lens, double n)
{
    const double d = lens.xR - lens.xL;
    const double N = d * (n - 1) + (lens.rRr - lens.rRl) * n;
    if (std::abs(N) < kNoPower) {
        p.Afokal = true;
        return;
    }
    const double f = lens.rRl * lens.rRr * n / (N * (n - 1));
    p.sF = -f * (1 + d * (n - 1) / (n * lens.rRr));
    p.sFStrich = f * (1 - d * (n - 1) / (n * lens.rRl));
    p.h1 = -f * d * (n - 1) / (n * lens.rRr);
    p.h2 = -f * d * (n - 1) / (n * lens.rRl);
}

} // namespace

void ComputeHauptebenen(CardinalPoints& p, const LensGeometry& lens, bool PlanLinks, bool PlanRechts, float nL, float nA)
{
    p.Afokal = false;
    // Two flat faces make no image at all; what would show the distances is switched off.
    if (PlanLinks && PlanRechts)
        return;
    const double n = double(nL) / nA;
    if (std::abs(n - 1) <= kUnitRatio) {
        p.Afokal = true;
        return;
    }
    if (PlanLinks || PlanRechts)
        computeHauptebenenPlan(p, lens, PlanLinks, n);
    else
        computeHauptebenenCurved(p, lens, n);
}

} // namespace thicklens
