#include "mirror/Reflection.h"

#include <cmath>
#include <optional>

namespace mirror {

namespace {

using common::BundleState;
using common::TStrahl;
using common::TWeltPunkt;

// Margins: a start inside the mirror keeps 0,1 from its curve, a plate in front of the rim
// plane 0,1 from it; parallel rays cross the rim plane 0,1 inside the rim.
constexpr double kInsideMargin = 0.1;
// A plate inside the mirror limits an opening narrower than the mirror plus this.
constexpr double kPlateMargin = 0.5;
// Reflected rays pass the opening 0,2 inside its edges.
constexpr double kEdgeMargin = 0.2;
// Ends further from the axis are pulled back to this rise or fall.
constexpr double kFarEnd = 100;
constexpr double kPullBack = 20;
constexpr int kMaxRounds = 100;

// The half-height of the sphere's circle (vertex at 0, centre at -2 f) at x; none outside it.
std::optional<double> sphereHalfHeight(double f, double x)
{
    const double square = 4 * f * f - (x + 2 * f) * (x + 2 * f);
    if (square < 0)
        return std::nullopt;
    return std::sqrt(square);
}

double parabolaHalfHeight(double F, double x)
{
    return std::sqrt(std::fabs(4 * F * x));
}

TWeltPunkt pointOf(const TStrahl& ray)
{
    return {ray.x, ray.y};
}

// What differs between the sphere and the parabola.
struct Surface {
    bool (*startsInside)(const TStrahl& start, const MirrorBundle& in);
    Hit (*intersect)(TStrahl& ray, const MirrorBundle& in, bool fromMirror);
    bool (*reflectConcave)(MovingRay& moving, const MirrorBundle& in);
    void (*reflectConvex)(TStrahl& ray, const MirrorBundle& in);
};

double radius(const MirrorBundle& in)
{
    return -2.0 * in.f;
}

// A ray that starts in the rim plane or behind it is traced only from inside the mirror, 0,1
// off its curve. The sphere's plane lies 0,1 further left.
constexpr Surface kSphere{
    [](const TStrahl& start, const MirrorBundle& in) {
        if (start.x < in.upperRim.x - kInsideMargin)
            return true;
        const std::optional<double> h = sphereHalfHeight(in.f, start.x);
        return h && std::fabs(start.y) < *h - kInsideMargin;
    },
    [](TStrahl& ray, const MirrorBundle& in, bool fromMirror) {
        return IntersectSphere(ray, radius(in), in.upperRim, fromMirror);
    },
    [](MovingRay& moving, const MirrorBundle& in) { return ReflectSphere(moving, radius(in), in.upperRim); },
    [](TStrahl& ray, const MirrorBundle& in) { ReflectSphereConvex(ray, radius(in)); },
};

constexpr Surface kParabola{
    [](const TStrahl& start, const MirrorBundle& in) {
        return start.x < in.upperRim.x || std::fabs(start.y) < parabolaHalfHeight(in.f, start.x) - kInsideMargin;
    },
    [](TStrahl& ray, const MirrorBundle& in, bool fromMirror) {
        return IntersectParabola(ray, in.f, in.upperRim, fromMirror);
    },
    [](MovingRay& moving, const MirrorBundle& in) { return ReflectParabola(moving, in.f, in.upperRim); },
    [](TStrahl& ray, const MirrorBundle& in) { ReflectParabolaConvex(ray, in.f); },
};

// Reflects the ray at its hit, and again at every hit as long as it meets the mirror once
// more, adding each further hit to the legs. A line that misses the mirror, which only a
// grazing line can, ends the ray: the result is false. An intersection beyond the rim or one
// that does not move the point ends the reflections where the ray is.
bool reflectInside(TStrahl& ray, const MirrorBundle& in, const Surface& surface, std::vector<TWeltPunkt>& legs)
{
    MovingRay moving{ray};
    bool hitsAgain = surface.reflectConcave(moving, in);
    for (int round = 0; hitsAgain && round < kMaxRounds; ++round) {
        const TStrahl from = moving.ray;
        const Hit next = surface.intersect(moving.ray, in, true);
        if (next == Hit::Missed)
            return false;
        if (next == Hit::Blocked || SamePoint(from, moving.ray))
            break;
        legs.push_back(pointOf(moving.ray));
        hitsAgain = surface.reflectConcave(moving, in);
    }
    ray = moving.ray;
    return true;
}

void extendLastLeg(TStrahl& ray, const MirrorBundle& in)
{
    if (in.BlendeOn && BlendeLimits(in))
        ExtendThroughBlende(ray, in);
    else
        ExtendToEdge(ray, in);
}

TracedRay trace(const TStrahl& start, const MirrorBundle& in, const Surface& surface)
{
    if (!surface.startsInside(start, in))
        return {};
    TStrahl ray{start.x, start.y, LevelledAngle(start.w)};
    const Hit first = surface.intersect(ray, in, false);
    // Incoming rays run right: a hit left of the start lies behind it.
    if (first == Hit::Missed || ray.x < start.x)
        return {};
    TracedRay traced{{pointOf(start), pointOf(ray)}, {}};
    if (first == Hit::Blocked)
        return traced;
    traced.reflected.push_back(pointOf(ray));
    if (in.f > 0) {
        if (!reflectInside(ray, in, surface, traced.reflected))
            return traced;
    } else {
        surface.reflectConvex(ray, in);
    }
    const TStrahl lastHit = ray;
    extendLastLeg(ray, in);
    if (!SamePoint(ray, lastHit))
        traced.reflected.push_back(pointOf(ray));
    return traced;
}

// The ray moves along its line to x; an end that rises or falls to more than 100 from the
// axis is pulled back.
void moveAlong(TStrahl& ray, double x)
{
    const double slope = std::tan(ray.w);
    const double y = ray.y + (x - ray.x) * slope;
    if (std::fabs(y) > kFarEnd && slope != 0) {
        const double yBack = ray.y + std::copysign(kPullBack, y);
        ray.x += (yBack - ray.y) / slope;
        ray.y = yBack;
        return;
    }
    ray.x = x;
    ray.y = y;
}

void pointSourceFan(BundleState& b, const MirrorBundle& in)
{
    b.StrahlE.x = b.rPunktX;
    b.StrahlE.y = b.rPunktY;
    const double upper = common::aimAngle(in.upperRim.y - b.rPunktY, in.upperRim.x - b.rPunktX);
    const double lower = common::aimAngle(in.lowerRim.y - b.rPunktY, in.lowerRim.x - b.rPunktX);
    double turn = common::kRimTurn;
    if (b.rPunktX < in.upperRim.x && upper - lower < 2 * common::kRimTurn)
        turn = (upper - lower) / 4;
    b.Winkel1 = upper - turn;
    b.Winkel2 = lower + turn;
    b.StrahlE.w = b.Winkel1;
}

void parallelFan(BundleState& b, const MirrorBundle& in)
{
    const double xL = in.view.left();
    b.Steigung = float(-b.rPunktY / 20);
    b.StrahlE.w = std::atan(double(b.Steigung));
    b.StrahlE.x = xL;
    // TraceExakt gives every parallel ray its own height.
    b.StrahlE.y = in.upperRim.y - (in.upperRim.x - xL) * b.Steigung - 0.02;
}

bool fanThroughAperture(const BundleState& b, const MirrorBundle& in)
{
    return in.BlendeOn && (!in.Punktquelle || b.rPunktX < in.BlendeX) && BlendeLimits(in);
}

// Ray i of n: a point source's angle steps from Winkel1 to Winkel2, parallel rays step down in
// height, through the opening or across the rim plane from 0,1 below the upper rim to 0,1
// above the lower one.
TStrahl rayStart(const BundleState& b, const MirrorBundle& in, int i)
{
    const int steps = in.Strahldichte - 1;
    TStrahl ray = b.StrahlEStart;
    if (in.Punktquelle) {
        ray.w = b.Winkel1 - i * (b.Winkel1 - b.Winkel2) / steps;
    } else if (in.BlendeOn && BlendeLimits(in)) {
        ray.y = b.yStart1 - i * (b.yStart1 - b.yStart2) / steps;
    } else {
        const double y5 = in.upperRim.y;
        ray.y = y5 - (in.upperRim.x - ray.x) * b.Steigung - kInsideMargin - i * 2 * (y5 - kInsideMargin) / steps;
    }
    return ray;
}

// Also when the source, of either kind, stands at or behind the rim plane outside the mirror's
// height. The options keep at least two rays.
bool drawsNothing(const BundleState& b, const MirrorBundle& in)
{
    const bool sourceBesideMirror =
        in.PunktX >= in.upperRim.x && std::fabs(in.PunktY) >= std::fabs(in.upperRim.y);
    return sourceBesideMirror || (in.BlendeOn && in.BlendeBreite == 0) || b.NoRays || in.Strahldichte < 2;
}

} // namespace

bool BlendeLimits(const MirrorBundle& in)
{
    if (in.BlendeX < in.upperRim.x - kInsideMargin)
        return true;
    const double h = in.kind == MirrorKind::Parabola ? parabolaHalfHeight(in.f, in.BlendeX)
                                                     : sphereHalfHeight(in.f, in.BlendeX).value_or(0);
    return in.BlendeBreite / 2.0 < h + kPlateMargin;
}

void ComputeFan(BundleState& bundle, const MirrorBundle& in)
{
    bundle.NoRays = false;
    if (fanThroughAperture(bundle, in)) {
        common::ComputeFanBlende(bundle, in, in.upperRim, in.lowerRim);
        return;
    }
    if (in.Punktquelle)
        pointSourceFan(bundle, in);
    else
        parallelFan(bundle, in);
    bundle.StrahlEStart = bundle.StrahlE;
}

std::vector<TracedRay> TraceExakt(const BundleState& bundle, const MirrorBundle& in)
{
    if (drawsNothing(bundle, in))
        return {};
    const auto traceAtMirror = in.kind == MirrorKind::Parabola ? TraceParabola : TraceSphere;
    std::vector<TracedRay> rays;
    for (int i = 0; i < in.Strahldichte; ++i)
        rays.push_back(traceAtMirror(rayStart(bundle, in, i), in));
    return rays;
}

TracedRay TraceSphere(const TStrahl& start, const MirrorBundle& in)
{
    return trace(start, in, kSphere);
}

TracedRay TraceParabola(const TStrahl& start, const MirrorBundle& in)
{
    return trace(start, in, kParabola);
}

void ExtendToEdge(TStrahl& ray, const MirrorBundle& in)
{
    const double w = LevelledAngle(ray.w);
    const bool runsRight = w != ray.w;
    ray.w = w;
    const double edge = runsRight ? in.view.right() : in.view.left();
    if (runsRight ? edge > ray.x : edge < ray.x)
        moveAlong(ray, edge);
}

void ExtendThroughBlende(TStrahl& ray, const MirrorBundle& in)
{
    const bool runsRight = LevelledAngle(ray.w) != ray.w;
    const double yAtPlate = ray.y + (in.BlendeX - ray.x) * std::tan(ray.w);
    const bool passes = std::fabs(yAtPlate) < in.BlendeBreite / 2.0 - kEdgeMargin;
    if (runsRight || in.BlendeX >= ray.x || passes)
        ExtendToEdge(ray, in);
    else
        moveAlong(ray, in.BlendeX);
}

} // namespace mirror
