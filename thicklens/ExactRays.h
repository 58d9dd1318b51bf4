#pragma once

#include "thicklens/LensGeometry.h"

#include "common/LightFan.h"
#include "common/Strahl.h"

#include <vector>

namespace thicklens {

// The thick lens's view is centred on x = 5, right of the left vertex, when it is not
// scrolled.
inline constexpr double kViewCentre = 5;

// What the light bundle reads: the source, the aperture, the ray count and the view, and the
// lens with the indices of its glass and of the surroundings.
struct LensBundle : common::BundleInput {
    LensShape shape;
    float nL = 0;
    float nA = 0;
};

// The limits of the exact bundle, from a bundle whose source initBundle has taken over: a
// point source aims at the rim corners Pt[9] and Pt[10] turned 0,02 rad inward (at heights
// ±10 of the rim plane, without the turn, when the rim is higher than 10); a parallel beam
// takes its slope from the source height and starts at the left start of the view. With the
// aperture on, a parallel beam and a point source left of the plate are limited by its
// opening as well. A rim plane less than 0,5 right of the source is moved there first: the
// rim x of Pt[9] and Pt[10] changes until the lens is computed again.
void ComputeFan(common::BundleState& bundle, LensGeometry& lens, const LensBundle& in);

// What stopped a ray: it left the lens, missed a face or was totally reflected (Blocked), or
// it does not cross the glass to the face it was moved to (Beyond).
struct TraceFlags {
    bool Blocked = false;
    bool Beyond = false;
};

// Moves the ray's point to its hit on the face with vertex X0 and radius R (centre X0 + R),
// or on the flat face x = X0. A hit above or below the rim, or a miss, ends the ray where
// its line reaches the rim height, the height of Pt[9] and Pt[10]. From a point on the left
// face the ray crosses the glass to the right face only where it first meets that face's cap
// ahead of itself, at or right of the left face; or, ended at the rim height, on the rim line
// between the two rims. Otherwise it is Beyond.
void IntersectSphere(common::TStrahl& ray, double R, double X0, bool Plan, const LensGeometry& lens, TraceFlags& flags);
void IntersectPlane(common::TStrahl& ray, double X0, const LensGeometry& lens, TraceFlags& flags);

// Turns the ray at its point by Snell's law from index nIn to nOut; total reflection blocks
// it. A blocked ray stays as it is.
void Refract(common::TStrahl& ray, double R, double nIn, double nOut, bool Plan, TraceFlags& flags);

// Moves the point along the ray's line to the right edge of the view, or to its left start.
void ExtendToRightEdge(common::TStrahl& ray, const common::ViewRange& view);
void ExtendToLeftEdge(common::TStrahl& ray, const common::ViewRange& view);

// Where an exact ray ended: on the left face (refused there or at the rim height beside the
// lens), inside the glass (it does not cross the glass to the right face: drawn up to the left
// face), on the right face (at the rim height, after a miss, or totally reflected), or at the
// right edge.
enum class RayEnd { LeftFace, InsideGlass, RightFace, RightEdge };

// One exact ray as it is drawn: a move to the first point, a line to each next one.
struct TracedRay {
    std::vector<common::TWeltPunkt> points;
    RayEnd end = RayEnd::RightEdge;
};

// The rays of the exact bundle from the top one down, traced through both faces from the fan
// that ComputeFan left. No rays when the fan is empty; a count of 1 is the top ray alone.
std::vector<TracedRay> TraceExakt(const common::BundleState& bundle, const LensGeometry& lens, const LensBundle& in);

} // namespace thicklens
