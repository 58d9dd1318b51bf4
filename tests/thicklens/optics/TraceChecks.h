#pragma once

#include "SnellTrace.h"

#include "thicklens/ExactRays.h"
#include "thicklens/LensGeometry.h"

#include "common/LightFan.h"

#include <string>
#include <vector>

namespace thicklens_testing {

// The bundle as a drawing computes it: the lens, the source taken over, the fan, the rays.
struct Drawn {
    thicklens::LensGeometry lens;
    common::BundleState bundle;
    std::vector<thicklens::TracedRay> rays;
};

Drawn drawn(const thicklens::LensBundle& in);

// How a ray ended: L left face, G inside the glass, F right face, E right edge.
char endCode(thicklens::RayEnd end);
// How the rays ended, from the top one down.
std::string endsOf(const std::vector<thicklens::TracedRay>& rays);

// The direction ray i sets out in: a point source's rays at even steps of angle between the
// fan's limits, a parallel beam's along its slope.
Vec startDirection(const Drawn& d, const thicklens::LensBundle& in, int i);

// Every ray visits the points of the vector form of Snell's law from its start, to 1e-9, and
// ends as that says.
void expectSnellPaths(const Drawn& d, const thicklens::LensBundle& in);

} // namespace thicklens_testing
