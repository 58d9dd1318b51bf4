/*
 * Derives the mirrors' shapes in world coordinates and draws nothing. ComputeSphere returns a full
 * set of points, ComputeParabola writes only the two rim points into the caller's array, and
 * ParabolaOutline samples the curve from the result.
 */
#include "mirror/MirrorGeometry.h"

#include "common/Mapping.h"

#include <cmath>

namespace mirror {

namespace {

// No rim lies higher than 8,5; the parabola is at most 7 deep.
constexpr double kMaxRand = 8.5;
constexpr double kMaxTiefe = 7;

} // namespace

SphereMirror ComputeSphere(float Brennweite, float SpiegelX)
{
    SphereMirror s;
    s.xS = SpiegelX;
    s.R = -2.0 * Brennweite;
    // Nine tenths of the radius keeps the root below real. Focal length 7 gives R = -14 and 12.6,
    // capped to 8.5; focal length 2 gives R = -4 and a rim of 3.6.
    s.hRand = common::MinReal(std::fabs(s.R * 9 / 10), kMaxRand);
    s.xRand = s.R - std::copysign(std::sqrt(s.R * s.R - s.hRand * s.hRand), s.R);
    const double arcSide = std::copysign(s.hRand, s.R);
    s.Pt[1] = {s.xS, s.R};
    s.Pt[2] = {s.xS + 2 * s.R, -s.R};
    s.Pt[3] = {s.xRand, arcSide};
    s.Pt[4] = {s.xRand, -arcSide};
    s.Pt[5] = {s.xRand, s.hRand};
    s.Pt[6] = {s.xRand, -s.hRand};
    s.Pt[7] = {s.R / 2, 0};
    return s;
}

ParabolaMirror ComputeParabola(float BrennweiteP, MirrorPoints& Pt)
{
    ParabolaMirror p;
    p.fP = BrennweiteP;
    p.hRandP = kMaxRand;
    p.xRandP = -p.hRandP * p.hRandP / (4 * p.fP);
    // With fP = 1 the full rim would lie 72.25 / 4, about 18, deep, so the depth becomes 7 and the
    // half-height sqrt(28), about 5.29. xRandP always has the sign opposite to fP, which keeps the
    // root's argument positive.
    if (std::fabs(p.xRandP) >= kMaxTiefe) {
        p.xRandP = -std::copysign(kMaxTiefe, p.fP);
        p.hRandP = std::sqrt(4 * p.fP * -p.xRandP);
    }
    Pt[5] = {p.xRandP, p.hRandP};
    Pt[6] = {p.xRandP, -p.hRandP};
    return p;
}

std::vector<common::TWeltPunkt> ParabolaOutline(const ParabolaMirror& parabola)
{
    if (parabola.fP == 0)
        return {};
    const double step = 2 * parabola.hRandP / (ParabelN + 1);
    std::vector<common::TWeltPunkt> points;
    // The 50 segments need 51 points, so the last index is included; a half-height of 8.5 gives
    // steps of 0.34.
    for (int i = 0; i <= ParabelN + 1; ++i) {
        const double y = parabola.hRandP - step * i;
        points.push_back({-y * y / (4 * parabola.fP), y});
    }
    return points;
}

} // namespace mirror
