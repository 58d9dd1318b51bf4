#pragma once

#include "thicklens/ExactRays.h"

#include <optional>
#include <vector>

namespace thicklens_testing {

struct Vec {
    double x, y;
};

// A ray traced through the lens with Snell's law in vector form: from a start point along a
// unit direction to the first hit on the left face's cap (the part of its sphere on the
// vertex side, no higher than the rim), refracted, to where it leaves the glass through the
// right face's cap, refracted, to the right edge. A ray whose line meets a face beside the
// rim, or misses it, ends where the line reaches the rim height. A ray that does not cross
// the glass to the right face (it meets the face's cap first elsewhere, behind itself or left
// of the left face, or reaches the rim height off the rim line) ends inside the glass, before
// that point; total reflection ends the ray at the face.
struct SnellPath {
    std::vector<Vec> points;
    thicklens::RayEnd end;
    // The direction in the glass, once the ray got in.
    std::optional<Vec> inside;
};

SnellPath snellTrace(Vec start, Vec direction, const thicklens::LensBundle& in, const thicklens::LensGeometry& lens);

} // namespace thicklens_testing
