#pragma once

#include "thicklens/CardinalPoints.h"
#include "thicklens/ExactRays.h"
#include "thicklens/LensGeometry.h"

#include "common/LightFan.h"
#include "common/Strahl.h"

#include <vector>

namespace thicklens {

// One line of the construction in world units, solid in the ray pen or dashed 1 pixel wide.
struct Segment {
    common::TWeltPunkt from;
    common::TWeltPunkt to;
    bool dashed = false;
};

// The construction ray's start: the source point, along the axis.
common::TStrahl InitHauptStrahl(const common::BundleState& bundle);

// The paraxial construction at the principal planes H and H´ for the source at StrahlHStart,
// in drawing order. A point source left of H sends the ray parallel to the axis (on through
// F´), the ray to the principal point and the ray through F; where the image is virtual their
// lines are also drawn dashed back to the left start. A point source at or right of H sends
// the same rays back to the left start, dashed on to the right edge. A parallel beam sends
// three rays crossing H at the rim height less 0,5, on the axis and below it, which meet in
// the back focal plane; behind a lens whose F lies right of its left vertex they are dashed
// back to the left start. A ray that would stand vertical is left out; an afocal lens has no
// construction. The lens's vertices are Pt[1].x and Pt[5].x, its rim height Pt[9].y.
std::vector<Segment> ConstructHaupt(const common::TStrahl& StrahlHStart, bool Punktquelle, const LensGeometry& lens,
                                    const CardinalPoints& points, const common::ViewRange& view);

} // namespace thicklens
