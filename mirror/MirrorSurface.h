#pragma once

#include "common/Strahl.h"

namespace mirror {

// Where a ray's line meets a mirror whose vertex lies at the origin: the sphere with radius of
// curvature R (centre at (R, 0); R < 0 concave) or the parabola x = -y² / (4 F) (F > 0
// concave). rim is the upper rim point (xRand, hRand).

// What an intersection found: no point (the ray stays where it is), a point on the mirror, or
// one beyond its rim (Blocked).
enum class Hit { Missed, OnMirror, Blocked };

// Whether two rays' points are one: closer than 0,0001 in x and in y.
bool SamePoint(const common::TStrahl& a, const common::TStrahl& b);

// The angle of the same line within -π/2 .. π/2: w turned back by π where |w| > π/2.
double LevelledAngle(double w);

// The ray's point moves to the intersection on the mirror's side of the curve, w stays.
// fromMirror: the ray starts on the mirror after a reflection, so the intersection that is its
// own point gives way to the other one.
Hit IntersectSphere(common::TStrahl& ray, double R, common::TWeltPunkt rim, bool fromMirror);
Hit IntersectParabola(common::TStrahl& ray, double F, common::TWeltPunkt rim, bool fromMirror);

// A ray inside a concave mirror: its line, with |w| ≤ π/2, and the sense in which it runs
// along it. Incoming rays run right.
struct MovingRay {
    common::TStrahl ray;
    bool runsLeft = false;
};

// The reflection at the ray's point on a concave mirror. The line turns to w' = 2φ - w (φ the
// angle of the normal's line) and back by π where |w'| > π/2; the sense along the line follows
// the direction of the reflected light. The result is whether the ray meets the mirror again:
// it runs right, into the mirror, or it crosses the rim plane outside the opening.
bool ReflectSphere(MovingRay& moving, double R, common::TWeltPunkt rim);
bool ReflectParabola(MovingRay& moving, double F, common::TWeltPunkt rim);

// The one reflection at a convex mirror of an incoming ray: w' = 2φ - w, not turned back. The
// ray runs left, or right where |w'| > π/2.
void ReflectSphereConvex(common::TStrahl& ray, double R);
void ReflectParabolaConvex(common::TStrahl& ray, double F);

} // namespace mirror
