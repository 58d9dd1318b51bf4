#pragma once

#include "thicklens/ExactRays.h"

#include <vector>

namespace thicklens_testing {

struct Vec {
    double x, y;
};

// A ray traced through the lens with Snell's law in vector form: from a start point along a
// unit direction to the first hit on the left face's cap (the part of its sphere on the
// vertex side, no higher than the rim), refracted, to the first hit on the right face's cap,
// refracted, to the right edge. A ray that meets no cap ends where its line reaches the rim
// height; a hit on the right face at or left of the rim plane (left of it, for a flat face)
// ends inside the glass, before that hit; total reflection ends the ray at the face.
struct SnellPath {
    std::vector<Vec> points;
    thicklens::RayEnd end;
};

SnellPath snellTrace(Vec start, Vec direction, const thicklens::BundleInputs& in, const thicklens::LensGeometry& lens);

} // namespace thicklens_testing
