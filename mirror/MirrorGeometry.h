#pragma once

#include "common/Strahl.h"

#include <array>
#include <vector>

namespace mirror {

// The outline points of the mirror, Pt[1..7] as they are numbered; Pt[0] is not used. Pt[5]
// and Pt[6] are the upper and the lower rim point of the mirror shown, which the bundle reads.
using MirrorPoints = std::array<common::TWeltPunkt, 8>;

// The spherical mirror of focal length f: radius of curvature R = -2 f (negative, centre left
// of the vertex, for a concave mirror), rim half-height hRand, rim x xRand, and the points
// Pt[1], Pt[2] (corners of the box of its circle), Pt[3], Pt[4] (start and end of the arc),
// Pt[5], Pt[6] (upper and lower rim point) and Pt[7] (the focal point).
struct SphereMirror {
    double xS = 0;
    double R = 0;
    double hRand = 0;
    double xRand = 0;
    MirrorPoints Pt{};
};

// The sphere from its focal length (magnitude at least 0,5) and the vertex x.
SphereMirror ComputeSphere(float Brennweite, float SpiegelX);

// The parabola x = -y² / (4 fP), vertex at the origin: its rim x xRandP (the depth, at most 7)
// and its rim half-height hRandP.
struct ParabolaMirror {
    double fP = 0;
    double xRandP = 0;
    double hRandP = 0;
};

// The parabola from its focal length; it writes its rim into Pt[5] and Pt[6].
ParabolaMirror ComputeParabola(float BrennweiteP, MirrorPoints& Pt);

// The outline has ParabelN + 1 segments.
constexpr int ParabelN = 49;

// The outline's points from the upper rim down to the lower rim in equal steps of y; none
// for a focal length of 0.
std::vector<common::TWeltPunkt> ParabolaOutline(const ParabolaMirror& parabola);

} // namespace mirror
