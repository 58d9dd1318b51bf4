#include "CanvasFixture.h"

#include "platform/Pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A direction on the screen, counted counter-clockwise from the right (y grows downwards).
QPointF direction(double angle)
{
    return {std::cos(angle), -std::sin(angle)};
}

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// As std::hypot, without its care for overflow, which is the bulk of the time over every pixel.
double length(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

struct Ellipse {
    QPointF centre;
    double a; // half the width
    double b; // half the height

    // Where the radial line from the centre at the angle meets the ellipse.
    QPointF towards(double angle) const
    {
        const QPointF d = direction(angle);
        return centre + d / std::hypot(d.x() / a, d.y() / b);
    }
    // About how far p lies outside the ellipse, negative inside: its level over the level's
    // gradient, close to the distance near the ellipse.
    double outside(const QPointF& p) const
    {
        const double u = (p.x() - centre.x()) / a;
        const double v = (p.y() - centre.y()) / b;
        const double level = length(u, v);
        if (level == 0)
            return -std::min(a, b);
        return (level - 1) * level / length(u / a, v / b);
    }
};

// An arc of the ellipse, counter-clockwise from where the radial line towards `from` meets it
// to where the one towards `to` does; without an ellipse, the line from `from` to `to`.
struct Edge {
    std::optional<Ellipse> ellipse;
    QPointF from;
    QPointF to;
};

// A figure closed by arcs and lines: its outline, a point well inside it where a border fill
// starts, and about how far a point lies outside it (negative inside).
struct Figure {
    std::vector<Edge> edges;
    QPointF seed;
    std::function<double(const QPointF&)> outside;
};

// The ellipse of a lens face with its vertex at (vertexX, y) and its centre to the right of it
// (side 1) or to the left (side -1), aspect times as wide as high (a bench's pixels are not
// square), through the rim points rim above and below the axis, bulge from the vertex towards
// the centre. The face is less than half the ellipse while rim · aspect is at least bulge.
Ellipse face(double rim, double bulge, double aspect, double vertexX, double y, double side)
{
    const double a = (bulge * bulge + rim * rim * aspect * aspect) / (2 * bulge);
    return {{vertexX + side * a, y}, a, a / aspect};
}

// The section of a converging lens: two arcs through the rim points (x, y ∓ rim), bulging
// outwards by bulge on the axis.
Figure lune(QPointF c, double rim, double bulge, double aspect)
{
    const Ellipse left = face(rim, bulge, aspect, c.x() - bulge, c.y(), 1);
    const Ellipse right = face(rim, bulge, aspect, c.x() + bulge, c.y(), -1);
    const QPointF top(c.x(), c.y() - rim);
    const QPointF bottom(c.x(), c.y() + rim);
    return {{{left, top, bottom}, {right, bottom, top}},
            c,
            [=](const QPointF& p) { return std::max(left.outside(p), right.outside(p)); }};
}

// The section of a diverging lens: two arcs bulging inwards from the rim points
// (x ∓ half, y ∓ rim) by bulge on the axis, closed by lines along the rims.
Figure concaveLune(QPointF c, double rim, double half, double bulge, double aspect)
{
    const Ellipse left = face(rim, bulge, aspect, c.x() - half + bulge, c.y(), -1);
    const Ellipse right = face(rim, bulge, aspect, c.x() + half - bulge, c.y(), 1);
    const QPointF topLeft(c.x() - half, c.y() - rim);
    const QPointF topRight(c.x() + half, c.y() - rim);
    const QPointF bottomLeft(c.x() - half, c.y() + rim);
    const QPointF bottomRight(c.x() + half, c.y() + rim);
    return {{{left, bottomLeft, topLeft}, {{}, topLeft, topRight}, {right, topRight, bottomRight}, {{}, bottomRight, bottomLeft}},
            c,
            [=](const QPointF& p) {
                return std::max({std::abs(p.y() - c.y()) - rim, std::abs(p.x() - c.x()) - half, -left.outside(p),
                                 -right.outside(p)});
            }};
}

// An ellipse's arc around the polar angle `facing`, about sag deep, closed by its chord; the
// arc's middle lies at apex.
Figure segment(QPointF apex, double facing, double a, double b, double sag)
{
    const Ellipse unplaced{{0, 0}, a, b};
    const Ellipse ellipse{apex - unplaced.towards(facing), a, b};
    const double radius = std::hypot(apex.x() - ellipse.centre.x(), apex.y() - ellipse.centre.y());
    const double halfSweep = std::acos(1 - std::min(sag / radius, 1.0));
    const QPointF from = ellipse.towards(facing - halfSweep);
    const QPointF to = ellipse.towards(facing + halfSweep);
    const QPointF chord = to - from;
    QPointF normal(chord.y(), -chord.x());
    normal /= std::hypot(normal.x(), normal.y());
    if (dot(apex - from, normal) < 0)
        normal = -normal;
    return {{{ellipse, from, to}, {{}, to, from}},
            (apex + (from + to) / 2) / 2,
            [=](const QPointF& p) { return std::max(ellipse.outside(p), -dot(p - from, normal)); }};
}

// An ellipse's sector of less than a half turn, from the polar angle first counter-clockwise
// on by sweep, closed by its two radii.
Figure sector(QPointF centre, double first, double sweep, double a, double b)
{
    const Ellipse ellipse{centre, a, b};
    const QPointF from = ellipse.towards(first);
    const QPointF to = ellipse.towards(first + sweep);
    const QPointF inFirst = direction(first + std::numbers::pi / 2);
    const QPointF inLast = direction(first + sweep - std::numbers::pi / 2);
    const double middle = first + sweep / 2;
    return {{{ellipse, from, to}, {{}, to, centre}, {{}, centre, from}},
            centre + direction(middle) * std::min(std::hypot(a, b) / 4, 40.0),
            [=](const QPointF& p) {
                return std::max({ellipse.outside(p), -dot(p - centre, inFirst), -dot(p - centre, inLast)});
            }};
}

// The outline in the colour and width, its coordinates rounded to the pixel first if asked,
// as the programs pass them.
void outline(Canvas& canvas, const Figure& figure, Color color, int width, bool rounded)
{
    canvas.pen = {color, width, PenStyle::Solid, PenMode::Copy};
    const auto r = [rounded](double v) { return rounded ? roundHalfEven(v) : v; };
    for (const Edge& e : figure.edges) {
        if (e.ellipse) {
            const QPointF c = e.ellipse->centre;
            const double a = e.ellipse->a;
            const double b = e.ellipse->b;
            canvas.Arc(r(c.x() - a), r(c.y() - b), r(c.x() + a), r(c.y() + b), r(e.from.x()), r(e.from.y()), r(e.to.x()),
                       r(e.to.y()));
        } else {
            canvas.MoveTo(r(e.from.x()), r(e.from.y()));
            canvas.LineTo(r(e.to.x()), r(e.to.y()));
        }
    }
}

// Fills from the seed up to the border colour, as the programs fill their lenses.
void fill(Canvas& canvas, const Figure& figure, Color border, Color brush)
{
    canvas.brush = {brush, BrushStyle::Solid};
    canvas.FloodFill(int(std::floor(figure.seed.x())), int(std::floor(figure.seed.y())), border, FillStyle::Border);
}

// A kind of figure at one size, to be placed at an anchor.
struct Shape {
    std::string name;
    std::function<Figure(QPointF anchor)> at;
};

std::string number(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// Each kind at sizes from a few pixels to boxes far beyond 16 bits, whose visible part is a
// band of a few dozen pixels; ellipses as wide as high, and up to five times wider or higher.
std::vector<Shape> shapes()
{
    std::vector<Shape> all;
    for (const double aspect : {1.0, 0.5, 5.0}) {
        const std::string ratio = " aspect " + number(aspect);
        for (const double rim : {20.0, 60.0, 150.0, 2000.0, 30000.0})
            all.push_back({"lune rim " + number(rim) + ratio, [=](QPointF at) { return lune(at, rim, 8, aspect); }});
        for (const double rim : {20.0, 90.0, 400.0, 5000.0})
            all.push_back({"concave lune rim " + number(rim) + ratio,
                           [=](QPointF at) { return concaveLune(at, rim, 14, 7, aspect); }});
    }
    struct Facing {
        double angle;
        double aspect;
    };
    for (const Facing facing : {Facing{1.3, 1}, Facing{3.6, 0.5}, Facing{5.9, 3}})
        for (const double size : {20.0, 150.0, 1e4, 1e7})
            all.push_back({"segment size " + number(size) + " facing " + number(facing.angle),
                           [=](QPointF at) { return segment(at, facing.angle, size * facing.aspect, size, 30); }});
    for (const double aspect : {1.0, 0.5, 3.0})
        for (const double size : {20.0, 300.0, 1e6})
            all.push_back({"sector size " + number(size) + " aspect " + number(aspect),
                           [=](QPointF at) { return sector(at, 0.7, 1.9, size * aspect, size); }});
    return all;
}

constexpr int kWidth = 240;
constexpr int kHeight = 160;
constexpr double k16 = 65536;
constexpr double k32 = 4294967296.0;

// Where a figure stands: inside the image, across its edges, beyond them, and at offsets that
// would bring it back onto the image if a coordinate wrapped to 16 or 32 bits.
const QPointF kAnchors[] = {{120.3, 79.6}, {4.5, 80.5}, {237, 156}, {-400, 80},
                            {k16 + 120, 80}, {120, k16 + 80}, {k32 + 120, 80}, {-k32 + 120, 80}};

bool inImage(const QPointF& p)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() < kWidth && p.y() < kHeight;
}

// Where a pixel's centre lies in the figure's coordinates: an odd-width pen runs through the
// pixel centres of its points, an even-width one between pixels.
QPointF centreOf(int x, int y, int width)
{
    const double shift = width % 2 ? 0.0 : 0.5;
    return {x + shift, y + shift};
}

// How far the pixels of each colour lie outside the figure (or inside, negated).
struct Reach {
    double silverOutside = -HUGE_VAL;
    double blackOutside = -HUGE_VAL;
    double blackInside = -HUGE_VAL;
    int unfilledDeepInside = 0; // pixels well inside the figure that are not silver
};

Reach reachOf(const CanvasFixture& f, const Figure& figure, int width)
{
    Reach reach;
    f.forEachPixel([&](int x, int y, Color c) {
        const double d = figure.outside(centreOf(x, y, width));
        if (c == clSilver)
            reach.silverOutside = std::max(reach.silverOutside, d);
        else if (d < -(width + 1.5))
            ++reach.unfilledDeepInside;
        if (c == clBlack) {
            reach.blackOutside = std::max(reach.blackOutside, d);
            reach.blackInside = std::max(reach.blackInside, -d);
        }
    });
    return reach;
}

struct PenCase {
    int width;
    bool rounded;
};

std::string describe(const Shape& shape, const QPointF& anchor, const PenCase& pen)
{
    std::ostringstream text;
    text.precision(12);
    text << shape.name << " at (" << anchor.x() << ", " << anchor.y() << "), pen " << pen.width
         << (pen.rounded ? ", rounded to pixels" : "");
    return text.str();
}

// The outline is the pen's width around the figure's edges, and the fill covers what lies
// inside it up to there: no more (a gap lets it leak), no less (a stray outline pixel walls
// part of it off). The arcs' chords stay within a quarter pixel of their ellipses; rounding
// the points to pixels moves the edges by up to 0.71 pixels more.
void expectFilledInsideTheOutline(const CanvasFixture& f, const Figure& figure, const PenCase& pen,
                                  const std::string& what)
{
    const double slack = pen.rounded ? 1.0 : 0.3;
    const double halfPen = pen.width / 2.0;
    const Reach reach = reachOf(f, figure, pen.width);
    EXPECT_LE(reach.silverOutside, -halfPen + slack) << what << ": the fill leaked or reached into the outline";
    EXPECT_LE(reach.blackOutside, halfPen + slack) << what;
    EXPECT_LE(reach.blackInside, halfPen + slack) << what;
    if (inImage(figure.seed)) {
        EXPECT_EQ(f.at(int(figure.seed.x()), int(figure.seed.y())), clSilver) << what;
        EXPECT_EQ(reach.unfilledDeepInside, 0) << what;
    }
}

} // namespace

TEST(CanvasArcFillTest, OutlinesOfArcsAndLinesCloseSoThatTheFillStaysInsideAndEraseLeavesWhite)
{
    // The thinnest pen, the lens pen of 2 and a wider one, on exact points and on points
    // rounded to pixels as the programs pass them. The thinnest pen is not asked to close
    // outlines rounded to pixels: rounding the boxes moves the ends of two arcs that should
    // meet more than a pixel apart (1.01 pixels at the tip of the lune of rim 20 about
    // (4.5, 80.5)), and no line one pixel wide bridges that.
    const PenCase pens[] = {{1, false}, {2, false}, {3, false}, {2, true}};
    for (const Shape& shape : shapes())
        for (const QPointF& anchor : kAnchors)
            for (const PenCase& pen : pens) {
                const std::string what = describe(shape, anchor, pen);
                const Figure figure = shape.at(anchor);
                CanvasFixture f(kWidth, kHeight);
                outline(f.canvas, figure, clBlack, pen.width, pen.rounded);
                fill(f.canvas, figure, clBlack, clSilver);
                expectFilledInsideTheOutline(f, figure, pen, what);

                outline(f.canvas, figure, clWhite, pen.width, pen.rounded);
                EXPECT_EQ(f.count(clBlack), 0) << what << ": the white outline covers the black one";
                fill(f.canvas, figure, clWhite, clWhite);
                EXPECT_EQ(f.countNotWhite(), 0) << what;
            }
}
