#include "SnellTrace.h"

#include <cmath>
#include <optional>

namespace thicklens_testing {

using thicklens::RayEnd;

namespace {

Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}

Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y};
}

Vec operator*(double s, Vec a)
{
    return {s * a.x, s * a.y};
}

double dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}

// A face: its vertex on the axis and its radius (centre at vertex + R), or a plane.
struct Face {
    double vertex;
    double R;
    bool flat;
};

Vec centreOf(const Face& f)
{
    return {f.vertex + f.R, 0};
}

// The first point ahead on the face's sphere and on its vertex side, or on its plane.
std::optional<Vec> faceHit(Vec p, Vec d, const Face& f)
{
    if (f.flat) {
        const double t = (f.vertex - p.x) / d.x;
        return t > 0 ? std::optional<Vec>(Vec{f.vertex, p.y + t * d.y}) : std::nullopt;
    }
    const Vec q = p - centreOf(f);
    const double b = dot(q, d);
    const double disc = b * b - (dot(q, q) - f.R * f.R);
    if (disc <= 0)
        return std::nullopt;
    for (const double t : {-b - std::sqrt(disc), -b + std::sqrt(disc)}) {
        const Vec hit = p + t * d;
        if (t > 1e-12 && (hit.x - centreOf(f).x) * f.R <= 0)
            return hit;
    }
    return std::nullopt;
}

struct Passage {
    Vec point;
    bool onCap;
};

// The hit on the cap, or else where the line reaches the rim height: on the side of the hit
// beside the rim, or the side the ray is heading for when it meets no face at all.
Passage meetFace(Vec p, Vec d, const Face& f, double rim)
{
    const std::optional<Vec> hit = faceHit(p, d, f);
    if (hit && std::abs(hit->y) <= rim)
        return {*hit, true};
    const bool up = hit ? hit->y > 0 : d.y >= 0;
    const double y = up ? rim : -rim;
    return {p + ((y - p.y) / d.y) * d, false};
}

Vec normalAt(Vec hit, const Face& f)
{
    if (f.flat)
        return {1, 0};
    return (1 / std::abs(f.R)) * (hit - centreOf(f));
}

// t = η·d + (η·cosθi − cosθt)·n with the normal n facing the incoming ray; none on total
// reflection.
std::optional<Vec> refract(Vec d, Vec n, double nIn, double nOut)
{
    if (dot(n, d) > 0)
        n = -1 * n;
    const double cosI = -dot(n, d);
    const double eta = nIn / nOut;
    const double k = 1 - eta * eta * (1 - cosI * cosI);
    if (k < 0)
        return std::nullopt;
    return eta * d + (eta * cosI - std::sqrt(k)) * n;
}

} // namespace

SnellPath snellTrace(Vec start, Vec d, const thicklens::BundleInputs& in, const thicklens::LensGeometry& lens)
{
    const double rim = lens.Pt[9].y;
    const Face left{in.shape.LinseX, in.shape.Rl, in.shape.PlanLinks};
    const Face right{double(in.shape.LinseX) + in.shape.Dicke, in.shape.Rr, in.shape.PlanRechts};
    SnellPath path{{start}, RayEnd::LeftFace};
    const Passage first = meetFace(start, d, left, rim);
    path.points.push_back(first.point);
    const std::optional<Vec> inside = first.onCap ? refract(d, normalAt(first.point, left), in.nA, in.nL) : std::nullopt;
    if (!inside)
        return path;
    const Passage second = meetFace(first.point, *inside, right, rim);
    const bool beyond = right.flat ? second.point.x < lens.Pt[10].x : second.point.x <= lens.Pt[10].x;
    if (beyond) {
        path.end = RayEnd::InsideGlass;
        return path;
    }
    path.points.push_back(second.point);
    path.end = RayEnd::RightFace;
    const std::optional<Vec> out = second.onCap ? refract(*inside, normalAt(second.point, right), in.nL, in.nA)
                                                : std::nullopt;
    if (!out)
        return path;
    const double edge = 5.0 * in.view.XStauchung - in.view.ScrollOffset / 2.0 + 5;
    path.points.push_back(second.point + ((edge - second.point.x) / out->x) * *out);
    path.end = RayEnd::RightEdge;
    return path;
}

} // namespace thicklens_testing
