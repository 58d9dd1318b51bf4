#pragma once

#include "mirror/Reflection.h"

#include <vector>

namespace mirror_test {

struct Vec {
    double x = 0;
    double y = 0;
};

// The path of light by vectors, apart from the program's tracer: from a point along a unit
// direction to the nearest point of the mirror's curve that lies on the mirror (between vertex
// and rim), reflected there as d - 2 (d·n) n, and on while the reflected light meets the mirror
// again. The curve is the sphere's circle or the parabola of the bundle's mirror.
struct VectorPath {
    std::vector<Vec> hits;
    // The light's direction after the last hit (before the first when there is none).
    Vec leaving;
    // The first hit is on the mirror's reflecting face: from inside a concave mirror, from
    // outside a convex one.
    bool frontFace = false;
};

VectorPath traceVectors(const mirror::MirrorBundle& in, Vec start, Vec direction, int maxHits = 1000);

Vec unit(Vec v);
double dot(Vec a, Vec b);

} // namespace mirror_test
