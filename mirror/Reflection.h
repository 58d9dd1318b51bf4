#pragma once

#include "mirror/MirrorSurface.h"

#include "common/LightFan.h"
#include "common/Strahl.h"

#include <vector>

namespace mirror {

enum class MirrorKind { Sphere, Parabola };

// What the bundle reads of the program: the source, the aperture, the number of rays and the
// view, and the mirror shown, its focal length (Brennweite or BrennweiteP; positive for a
// concave mirror) and its rim points Pt[5] and Pt[6]. The mirror's vertex lies at x = 0, on
// which the view is centred; reflected rays end at the view's edges.
struct MirrorBundle : common::BundleInput {
    MirrorKind kind = MirrorKind::Sphere;
    float f = 0;
    common::TWeltPunkt upperRim;
    common::TWeltPunkt lowerRim;
};

// One ray as it is drawn: the incoming part from its start to its first hit (red) and the
// reflected part from that hit through the further hits to its end (green). A ray that is not
// drawn has neither; one that meets the mirror beyond its rim ends there, without a reflected
// part.
struct TracedRay {
    std::vector<common::TWeltPunkt> incoming;
    std::vector<common::TWeltPunkt> reflected;
};

// Whether the aperture limits the bundle: a plate in front of the rim plane does, one inside
// the mirror only where its opening is narrower than the mirror there plus a margin.
bool BlendeLimits(const MirrorBundle& in);

// The start ray and the fan limits of the bundle, after common::initBundle took over the
// source. Through the aperture the fan is that of common::ComputeFanBlende, whose parallel
// rays start at the view's left start. A point source aims at the rim points, each line turned
// 0,02 rad inward; where the mirror, seen from a source in front of its rim plane, spans less
// than twice that, each line turns a quarter of the angle between them, so that every ray
// enters the opening. A parallel beam starts at the view's left edge.
void ComputeFan(common::BundleState& bundle, const MirrorBundle& in);

// Every ray of the bundle as the fan of the last ComputeFan gives it, from the top ray down;
// none when the source stands at or behind the rim plane outside the mirror's height, the
// aperture is closed or no ray passes it. Drawing and erasing trace alike.
std::vector<TracedRay> TraceExakt(const common::BundleState& bundle, const MirrorBundle& in);

// One ray from its start at the mirror shown: nothing when it starts behind the rim plane but
// not inside the mirror, when its line misses the mirror or meets it behind the start; inside
// a concave mirror reflected again as long as it meets the mirror, at most 100 times; then on
// to the edge of the view or the aperture plate, unless it is out of the view already.
TracedRay TraceSphere(const common::TStrahl& start, const MirrorBundle& in);
TracedRay TraceParabola(const common::TStrahl& start, const MirrorBundle& in);

// The last leg of a reflected ray: its point moves along the line to the left edge, or to the
// right edge where |w| > π/2 (w then turned back by π); a ray beyond that edge already stays
// where it is. An end more than 100 from the axis is pulled back along the line to 20 above or
// below the ray's point.
void ExtendToEdge(common::TStrahl& ray, const MirrorBundle& in);
// The same through the aperture plane: a ray that runs left and meets the plate ends on it,
// unless it passes the opening (its edges taken 0,2 inward); every other ray ends as above.
void ExtendThroughBlende(common::TStrahl& ray, const MirrorBundle& in);

} // namespace mirror
