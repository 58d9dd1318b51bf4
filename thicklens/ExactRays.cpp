#include "thicklens/ExactRays.h"

#include <cmath>

namespace thicklens {

using common::TStrahl;
using common::TWeltPunkt;

namespace {

// The source stays at least this far left of the rim plane it aims at.
constexpr double kAimDistance = 0.5;
// Over a rim higher than this the fan and the parallel rays stop at this height instead.
constexpr double kMaxRim = 10;

double slope(const TStrahl& ray)
{
    return std::sin(ray.w) / std::cos(ray.w);
}

double sgn(double r)
{
    return r < 0 ? -1.0 : 1.0;
}

// Moves the ray's point along its line to x.
void moveAlongTo(TStrahl& ray, double x)
{
    ray.y += slope(ray) * (x - ray.x);
    ray.x = x;
}

TWeltPunkt pointOf(const TStrahl& ray)
{
    return {ray.x, ray.y};
}

void correctAim(const common::BundleState& b, LensGeometry& lens)
{
    if (lens.Pt[9].x <= b.rPunktX + kAimDistance) {
        lens.Pt[9].x = b.rPunktX + kAimDistance;
        lens.Pt[10].x = b.rPunktX + kAimDistance;
    }
}

void pointSourceFan(common::BundleState& b, const LensGeometry& lens)
{
    const TWeltPunkt& upper = lens.Pt[9];
    const TWeltPunkt& lower = lens.Pt[10];
    b.StrahlE.x = b.rPunktX;
    b.StrahlE.y = b.rPunktY;
    if (upper.y <= kMaxRim) {
        b.Winkel1 = common::aimAngle(upper.y - b.rPunktY, upper.x - b.rPunktX) - common::kRimTurn;
        b.Winkel2 = common::aimAngle(lower.y - b.rPunktY, lower.x - b.rPunktX) + common::kRimTurn;
    } else {
        b.Winkel1 = common::aimAngle(kMaxRim - b.rPunktY, upper.x - b.rPunktX);
        b.Winkel2 = common::aimAngle(-kMaxRim - b.rPunktY, lower.x - b.rPunktX);
    }
    b.StrahlE.w = b.Winkel1;
}

void parallelFan(common::BundleState& b, const common::ViewRange& view)
{
    b.Steigung = float(-b.rPunktY / 20);
    b.StrahlE.w = std::atan(double(b.Steigung));
    b.StrahlE.x = view.leftStart();
}

// Ends the ray where its line, from the point `from`, reaches height y. A horizontal line
// never gets there: that ray ends where it stands.
void endAtHeight(TStrahl& ray, const TStrahl& from, double m, double y, TraceFlags& flags)
{
    flags.Blocked = true;
    if (m == 0) {
        ray.x = from.x;
        ray.y = from.y;
        return;
    }
    ray.y = y;
    ray.x = from.x + (y - from.y) / m;
}

bool beyondRim(const TStrahl& p, const LensGeometry& lens)
{
    return p.y > lens.Pt[9].y || p.y < lens.Pt[10].y;
}

// A hit above or below the rim ends the ray at the rim height.
void clampToRim(TStrahl& ray, const TStrahl& from, double m, const LensGeometry& lens, TraceFlags& flags)
{
    endAtHeight(ray, from, m, ray.y > lens.Pt[9].y ? lens.Pt[9].y : lens.Pt[10].y, flags);
}

// The ray has moved from `from`, where it left the left face, to `to`. It crossed the glass if
// `to` lies ahead and inside it: where it reaches the rim height, on the rim line between the
// two faces' rims; where it meets the other face, at or right of the left face.
bool reachesRimLine(const TStrahl& to, const TStrahl& from, const LensGeometry& lens)
{
    return to.x > from.x && lens.xRandL <= to.x && to.x <= lens.xRandR;
}

bool reachesFace(const TWeltPunkt& to, const TStrahl& from, const LensGeometry& lens)
{
    return to.x > from.x && to.x >= LeftFaceX(lens, to.y);
}

// A point of the sphere about `centre` with radius R that lies on the face: on the vertex's
// side of the sphere and no higher than the rim.
bool onCap(const TWeltPunkt& p, double centre, double R, const LensGeometry& lens)
{
    return (p.x - centre) * R <= 0 && std::abs(p.y) <= lens.Pt[9].y;
}

// The ray's start: the fan's angle for a point source, else its height at the start x, even
// steps between the limits from the top ray (t = 0) to the bottom one (t = 1).
TStrahl startRay(const common::BundleState& b, const LensGeometry& lens, const LensBundle& in, double t)
{
    TStrahl ray = b.StrahlEStart;
    if (in.Punktquelle) {
        ray.w = b.Winkel1 - (b.Winkel1 - b.Winkel2) * t;
    } else if (in.BlendeOn) {
        ray.y = b.yStart1 - (b.yStart1 - b.yStart2) * t;
    } else {
        // Evenly spaced where the rays cross the rim plane, 0,1 inside the rim.
        const double top = lens.Pt[9].y <= kMaxRim ? lens.Pt[9].y - 0.1 : kMaxRim - 0.2;
        ray.y = top - (lens.Pt[9].x - ray.x) * b.Steigung - 2 * top * t;
    }
    return ray;
}

TracedRay traceRay(TStrahl ray, const LensGeometry& lens, const LensBundle& in)
{
    const LensShape& s = in.shape;
    TraceFlags flags;
    TracedRay traced{{pointOf(ray)}, RayEnd::LeftFace};
    IntersectSphere(ray, s.Rl, s.LinseX, s.PlanLinks, lens, flags);
    flags.Beyond = false;
    traced.points.push_back(pointOf(ray));
    Refract(ray, s.Rl, in.nA, in.nL, s.PlanLinks, flags);
    if (flags.Blocked)
        return traced;
    IntersectSphere(ray, s.Rr, double(s.LinseX) + s.Dicke, s.PlanRechts, lens, flags);
    if (flags.Beyond) {
        traced.end = RayEnd::InsideGlass;
        return traced;
    }
    traced.points.push_back(pointOf(ray));
    Refract(ray, s.Rr, in.nL, in.nA, s.PlanRechts, flags);
    if (flags.Blocked) {
        traced.end = RayEnd::RightFace;
        return traced;
    }
    ExtendToRightEdge(ray, in.view);
    traced.points.push_back(pointOf(ray));
    traced.end = RayEnd::RightEdge;
    return traced;
}

} // namespace

void ComputeFan(common::BundleState& bundle, LensGeometry& lens, const LensBundle& in)
{
    correctAim(bundle, lens);
    bundle.NoRays = false;
    if (in.BlendeOn && (!in.Punktquelle || bundle.rPunktX < in.BlendeX)) {
        common::ComputeFanBlende(bundle, in, lens.Pt[9], lens.Pt[10]);
        return;
    }
    if (in.Punktquelle)
        pointSourceFan(bundle, lens);
    else
        parallelFan(bundle, in.view);
    bundle.StrahlEStart = bundle.StrahlE;
}

void IntersectSphere(TStrahl& ray, double R, double X0, bool Plan, const LensGeometry& lens, TraceFlags& flags)
{
    if (Plan) {
        IntersectPlane(ray, X0, lens, flags);
        return;
    }
    const TStrahl from = ray;
    const double m = slope(ray);
    // The hit's x solves k·x² + 2B·x + C = 0.
    const double k = 1 + m * m;
    const double B = m * from.y - m * m * from.x - (X0 + R);
    const double C = X0 * X0 + 2 * X0 * R + (from.y - m * from.x) * (from.y - m * from.x);
    const double D = B * B - k * C;
    if (D <= 0) {
        endAtHeight(ray, from, m, ray.w >= 0 ? lens.Pt[9].y : lens.Pt[10].y, flags);
        flags.Beyond = !reachesRimLine(ray, from, lens);
        return;
    }
    // The root on the vertex side, where the line passes out of the sphere's side that holds
    // the glass; the other root is where it passes in.
    const double root = sgn(R) * std::sqrt(D);
    ray.x = (-B - root) / k;
    ray.y = from.y + m * (ray.x - from.x);
    if (beyondRim(ray, lens)) {
        clampToRim(ray, from, m, lens, flags);
        flags.Beyond = !reachesRimLine(ray, from, lens);
        return;
    }
    const double otherX = (-B + root) / k;
    const TWeltPunkt other{otherX, from.y + m * (otherX - from.x)};
    const bool capMetBefore = other.x > from.x && other.x < ray.x && onCap(other, X0 + R, R, lens);
    flags.Beyond = capMetBefore || !onCap(pointOf(ray), X0 + R, R, lens) || !reachesFace(pointOf(ray), from, lens);
}

void IntersectPlane(TStrahl& ray, double X0, const LensGeometry& lens, TraceFlags& flags)
{
    const TStrahl from = ray;
    const double m = slope(ray);
    ray.x = X0;
    ray.y = from.y + m * (X0 - from.x);
    if (beyondRim(ray, lens)) {
        clampToRim(ray, from, m, lens, flags);
        flags.Beyond = !reachesRimLine(ray, from, lens);
        return;
    }
    flags.Beyond = !reachesFace(pointOf(ray), from, lens);
}

void Refract(TStrahl& ray, double R, double nIn, double nOut, bool Plan, TraceFlags& flags)
{
    if (flags.Blocked)
        return;
    // The angle of the face normal to the axis; at the face's equator the normal stands
    // vertical and the ray ends there.
    double a = 0;
    if (!Plan) {
        const double s = ray.y / R;
        if (std::abs(s) >= 1) {
            flags.Blocked = true;
            return;
        }
        a = std::atan(s / std::sqrt(1 - s * s));
    }
    // Past 1 the ray is totally reflected; at 1 it would graze the face.
    const double s2 = nIn * std::sin(ray.w + a) / nOut;
    if (std::abs(s2) >= 1) {
        flags.Blocked = true;
        return;
    }
    ray.w = std::atan(s2 / std::sqrt(1 - s2 * s2)) - a;
}

void ExtendToRightEdge(TStrahl& ray, const common::ViewRange& view)
{
    moveAlongTo(ray, view.right());
}

void ExtendToLeftEdge(TStrahl& ray, const common::ViewRange& view)
{
    moveAlongTo(ray, view.leftStart());
}

std::vector<TracedRay> TraceExakt(const common::BundleState& bundle, const LensGeometry& lens, const LensBundle& in)
{
    std::vector<TracedRay> rays;
    if (bundle.NoRays)
        return rays;
    const int n = in.Strahldichte;
    for (int i = 0; i < n; ++i) {
        const double t = n > 1 ? double(i) / (n - 1) : 0;
        rays.push_back(traceRay(startRay(bundle, lens, in, t), lens, in));
    }
    return rays;
}

} // namespace thicklens
