#include "thicklens/Construction.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace thicklens {

using common::TStrahl;
using common::TWeltPunkt;
using common::ViewRange;

namespace {

// The parallel rays cross H this far inside the rim and start at least this far left of H.
constexpr double kRimInset = 0.5;
constexpr double kLeadIn = 10;

// Records the lines the pen draws.
class Pen {
public:
    void moveTo(TWeltPunkt p) { pos_ = p; }
    void moveToStrahl(const TStrahl& ray) { moveTo({ray.x, ray.y}); }

    void lineTo(TWeltPunkt p)
    {
        segments_.push_back({pos_, p, false});
        pos_ = p;
    }
    void lineToStrahl(const TStrahl& ray) { lineTo({ray.x, ray.y}); }

    // A dashed line to the ray's point; the pen goes back to where it was.
    void dashToStrahl(const TStrahl& ray) { segments_.push_back({pos_, {ray.x, ray.y}, true}); }

    std::vector<Segment> take() { return std::move(segments_); }

private:
    TWeltPunkt pos_;
    std::vector<Segment> segments_;
};

// The principal planes H, H´, the front focal point F and the focal length f´ from H´.
struct Planes {
    double xH;
    double xHStrich;
    double xF;
    double fStrich;
};

Planes planesOf(const LensGeometry& lens, const CardinalPoints& c)
{
    const double xL = lens.Pt[1].x;
    const double xR = lens.Pt[5].x;
    return {xL + c.h1, xR + c.h2, xL + c.sF, c.sFStrich - c.h2};
}

// The angle of a line that falls by y over dx, −arctan(y/dx); none where dx is 0 and the line
// would stand vertical.
std::optional<double> fallAngle(double y, double dx)
{
    if (dx == 0)
        return std::nullopt;
    return -std::atan(y / dx);
}

// Each of the three rays of a point source: its path up to the plane it leaves, and the ray
// there with its outgoing angle; none where it would stand vertical.
using RayToPlane = std::optional<TStrahl> (*)(Pen&, const TStrahl&, const Planes&);

// Parallel to the axis up to H´, leaving it towards F´.
std::optional<TStrahl> parallelRay(Pen& pen, const TStrahl& source, const Planes& p)
{
    const auto w = fallAngle(source.y, p.fStrich);
    if (!w)
        return std::nullopt;
    pen.moveToStrahl(source);
    pen.lineTo({p.xH, source.y});
    pen.lineTo({p.xHStrich, source.y});
    return TStrahl{p.xHStrich, source.y, *w};
}

// To the principal point on H, leaving H´ on the axis in its own direction.
std::optional<TStrahl> principalRay(Pen& pen, const TStrahl& source, const Planes& p)
{
    const auto w = fallAngle(source.y, p.xH - source.x);
    if (!w)
        return std::nullopt;
    pen.moveToStrahl(source);
    pen.lineTo({p.xH, 0});
    pen.lineTo({p.xHStrich, 0});
    return TStrahl{p.xHStrich, 0, *w};
}

// Through F up to H, leaving it parallel to the axis.
std::optional<TStrahl> focalRay(Pen& pen, const TStrahl& source, const Planes& p)
{
    const auto w = fallAngle(source.y, p.xF - source.x);
    if (!w)
        return std::nullopt;
    const double yH = source.y + (p.xH - source.x) * std::tan(*w);
    pen.moveToStrahl(source);
    pen.lineTo({p.xH, yH});
    return TStrahl{p.xH, yH, 0};
}

using Extend = void (*)(TStrahl&, const ViewRange&);

// The dashed extension of the ray's line from the pen, at the ray's point, to one side.
void dashAlong(Pen& pen, TStrahl ray, Extend extend, const ViewRange& view)
{
    extend(ray, view);
    pen.dashToStrahl(ray);
}

// From its point the ray goes on solid to one side, after its dashed extension to the other
// when asked for.
void finishRay(Pen& pen, TStrahl ray, const ViewRange& view, Extend solid, Extend dashed, bool withDash)
{
    solid(ray, view);
    if (withDash)
        dashAlong(pen, ray, dashed, view);
    pen.lineToStrahl(ray);
}

void pointSource(Pen& pen, const TStrahl& source, const Planes& p, const ViewRange& view)
{
    const bool nearSource = source.x >= p.xH;
    const bool virtualImage = p.fStrich < 0 || source.x >= p.xF;
    for (const RayToPlane toPlane : {parallelRay, principalRay, focalRay}) {
        const auto ray = toPlane(pen, source, p);
        if (!ray)
            continue;
        if (nearSource)
            finishRay(pen, *ray, view, ExtendToLeftEdge, ExtendToRightEdge, true);
        else
            finishRay(pen, *ray, view, ExtendToRightEdge, ExtendToLeftEdge, virtualImage);
    }
}

// The three rays, the lower one first, meet in the back focal plane at height f´·Steigung.
void parallelBeam(Pen& pen, const TStrahl& source, const LensGeometry& lens, const CardinalPoints& c, const Planes& p,
                  const ViewRange& view)
{
    const float Steigung = float(-source.y / 20);
    const double xs = std::min(view.leftStart(), p.xH - kLeadIn);
    const double yF = p.fStrich * Steigung;
    for (int k = -1; k <= 1; ++k) {
        const double yk = k * (lens.Pt[9].y - kRimInset);
        const auto w = fallAngle(yk - yF, p.fStrich);
        if (!w)
            continue;
        pen.moveTo({xs, yk - Steigung * (p.xH - xs)});
        pen.lineTo({p.xH, yk});
        pen.lineTo({p.xHStrich, yk});
        const TStrahl atPlane{p.xHStrich, yk, *w};
        TStrahl ray = atPlane;
        ExtendToRightEdge(ray, view);
        pen.lineToStrahl(ray);
        if (c.sF > 0) {
            pen.moveToStrahl(atPlane);
            dashAlong(pen, ray, ExtendToLeftEdge, view);
        }
    }
}

} // namespace

TStrahl InitHauptStrahl(const common::BundleState& bundle)
{
    return {bundle.rPunktX, bundle.rPunktY, 0};
}

std::vector<Segment> ConstructHaupt(const TStrahl& StrahlHStart, bool Punktquelle, const LensGeometry& lens,
                                    const CardinalPoints& points, const ViewRange& view)
{
    if (points.Afokal)
        return {};
    Pen pen;
    const Planes planes = planesOf(lens, points);
    if (Punktquelle)
        pointSource(pen, StrahlHStart, planes, view);
    else
        parallelBeam(pen, StrahlHStart, lens, points, planes, view);
    return pen.take();
}

} // namespace thicklens
