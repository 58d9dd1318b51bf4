#pragma once

#include "thicklens/LensGeometry.h"

namespace thicklens {

// The paraxial cardinal points of the lens, as distances along the axis: the focal points F
// from the left vertex (sF) and F´ from the right vertex (sFStrich), the principal planes H
// from the left vertex (h1) and H´ from the right vertex (h2). The focal length is
// sFStrich - h2. An afocal lens has none of them.
struct CardinalPoints {
    double sF = 0;
    double sFStrich = 0;
    double h1 = 0;
    double h2 = 0;
    bool Afokal = false;
};

// The cardinal points of the lens in surroundings of index nA, from its vertices and radii.
// An afocal lens, and a lens with two flat faces, leave the four distances as they were.
void ComputeHauptebenen(CardinalPoints& points, const LensGeometry& lens, bool PlanLinks, bool PlanRechts,
                        float nL, float nA);

} // namespace thicklens
