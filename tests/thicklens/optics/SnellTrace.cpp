#include "SnellTrace.h"

#include <cmath>
#include <optional>
#include <utility>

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

Passage atRimHeight(Vec p, Vec d, bool up, double rim)
{
    const double y = up ? rim : -rim;
    return {p + ((y - p.y) / d.y) * d, false};
}

// The two points where the line through p along d meets the face's sphere, along d.
std::optional<std::pair<Vec, Vec>> sphereCrossings(Vec p, Vec d, const Face& f)
{
    const Vec q = p - centreOf(f);
    const double b = dot(q, d);
    const double disc = b * b - (dot(q, q) - f.R * f.R);
    if (disc <= 0)
        return std::nullopt;
    return std::pair{p + (-b - std::sqrt(disc)) * d, p + (-b + std::sqrt(disc)) * d};
}

bool onCap(Vec hit, const Face& f, double rim)
{
    return (hit.x - centreOf(f).x) * f.R <= 0 && std::abs(hit.y) <= rim;
}

// Where a ray in the glass, at p on the left face, leaves it on the right: where its line
// passes out of the right face's sphere on the glass's side (out of the ball of a convex
// face, into that of a concave one) or crosses its plane; beside the rim, or missing the
// sphere, where the line reaches the rim height.
Passage leaveRight(Vec p, Vec d, const Face& f, double rim)
{
    if (f.flat) {
        const Vec hit = p + ((f.vertex - p.x) / d.x) * d;
        return std::abs(hit.y) <= rim ? Passage{hit, true} : atRimHeight(p, d, hit.y > 0, rim);
    }
    const auto crossings = sphereCrossings(p, d, f);
    if (!crossings)
        return atRimHeight(p, d, d.y >= 0, rim);
    const Vec out = f.R < 0 ? crossings->second : crossings->first;
    return std::abs(out.y) <= rim ? Passage{out, true} : atRimHeight(p, d, out.y > 0, rim);
}

// The x of the left face at height y, from its circle or its plane.
double leftFaceAt(double y, const Face& left)
{
    if (left.flat)
        return left.vertex;
    const double half = std::sqrt(left.R * left.R - y * y);
    return left.R > 0 ? centreOf(left).x - half : centreOf(left).x + half;
}

// The ray from p crosses the glass to the right face if it leaves where it meets that face's
// cap first, ahead of p and at or right of the left face; or, at the rim height, on the rim
// line between the two rims.
bool crossesGlass(Vec p, Vec d, const Passage& leave, const Face& left, const Face& right,
                  const thicklens::LensGeometry& lens, double rim)
{
    if (dot(leave.point - p, d) <= 0)
        return false;
    if (!leave.onCap)
        return lens.xRandL <= leave.point.x && leave.point.x <= lens.xRandR;
    if (!right.flat) {
        const auto crossings = sphereCrossings(p, d, right);
        const Vec in = right.R < 0 ? crossings->first : crossings->second;
        const double ahead = dot(in - p, d);
        if (ahead > 0 && ahead < dot(leave.point - p, d) && onCap(in, right, rim))
            return false;
        if (!onCap(leave.point, right, rim))
            return false;
    }
    return leave.point.x >= leftFaceAt(leave.point.y, left);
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

SnellPath snellTrace(Vec start, Vec d, const thicklens::LensBundle& in, const thicklens::LensGeometry& lens)
{
    const double rim = lens.Pt[9].y;
    const Face left{in.shape.LinseX, in.shape.Rl, in.shape.PlanLinks};
    const Face right{double(in.shape.LinseX) + in.shape.Dicke, in.shape.Rr, in.shape.PlanRechts};
    SnellPath path{{start}, RayEnd::LeftFace, std::nullopt};
    const Passage first = meetFace(start, d, left, rim);
    path.points.push_back(first.point);
    const std::optional<Vec> inside = first.onCap ? refract(d, normalAt(first.point, left), in.nA, in.nL) : std::nullopt;
    if (!inside)
        return path;
    path.inside = inside;
    const Passage second = leaveRight(first.point, *inside, right, rim);
    if (!crossesGlass(first.point, *inside, second, left, right, lens, rim)) {
        path.end = RayEnd::InsideGlass;
        return path;
    }
    path.points.push_back(second.point);
    path.end = RayEnd::RightFace;
    const std::optional<Vec> out = second.onCap ? refract(*inside, normalAt(second.point, right), in.nL, in.nA)
                                                : std::nullopt;
    if (!out)
        return path;
    const double edge = in.view.right();
    path.points.push_back(second.point + ((edge - second.point.x) / out->x) * *out);
    path.end = RayEnd::RightEdge;
    return path;
}

} // namespace thicklens_testing
