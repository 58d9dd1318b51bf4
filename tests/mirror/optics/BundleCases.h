#pragma once

#include "mirror/Reflection.h"

#include <string>
#include <vector>

namespace mirror_test {

// The bundle at the start values (horizontal parallel beam of 12 rays, aperture off, view
// -30 .. 10) at the mirror of the given kind and focal length, its rim from that mirror.
mirror::MirrorBundle startBundle(mirror::MirrorKind kind, float f);
mirror::MirrorBundle sphere(float f);
mirror::MirrorBundle parabola(float f);

// The same with a point source at the distance X shown in the field (PunktX = -X) and height Y.
mirror::MirrorBundle withSource(mirror::MirrorBundle in, float X, float Y);

// A drawing: the fan of the bundle, then its rays.
struct Drawing {
    common::BundleState state;
    std::vector<mirror::TracedRay> rays;
};

Drawing draw(const mirror::MirrorBundle& in);

// The x where the line through a and b crosses the axis.
double axisCrossing(common::TWeltPunkt a, common::TWeltPunkt b);

std::string describe(const mirror::MirrorBundle& in);

} // namespace mirror_test
