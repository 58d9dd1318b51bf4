/*
 * Draws lines through MoveTo, LineTo and Polyline on a canvas fixture and checks the pixels they
 * leave and the pen position afterwards. The helpers in the unnamed namespace turn the image into
 * lists of rows, run lengths or points, and the tests compare these with hand-worked values or
 * with the geometry of the ideal line. LineTo starts where the previous call left the pen, so the
 * order of calls matters within a test, while Polyline takes its start from its own path.
 */
#include "CanvasFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The rows come out in ascending order, so the result can be compared directly with a literal list
// such as {19, 20}.
std::vector<int> rowsDrawnInColumn(const CanvasFixture& f, int x)
{
    std::vector<int> rows;
    for (int y = 0; y < f.image.height(); ++y)
        if (f.at(x, y) != clWhite)
            rows.push_back(y);
    return rows;
}

// The run lengths of drawn and white pixels along row y from x0 on, starting with drawn.
std::vector<int> runsAlongRow(const CanvasFixture& f, int y, int x0, int x1)
{
    // The column x1 itself is not read. Even indices hold drawn runs and odd ones white runs; if
    // the pixel at x0 is white, the first entry is 0, which keeps that order.
    std::vector<int> runs;
    bool drawn = true;
    int length = 0;
    for (int x = x0; x < x1; ++x) {
        if ((f.at(x, y) != clWhite) != drawn) {
            runs.push_back(length);
            drawn = !drawn;
            length = 0;
        }
        ++length;
    }
    // The last run ends at x1, not at a change of colour, so it may be shorter than the pattern's
    // full dash or gap.
    runs.push_back(length);
    return runs;
}

std::vector<QPoint> pixelsOf(const CanvasFixture& f, Color color)
{
    std::vector<QPoint> pixels;
    f.forEachPixel([&](int x, int y, Color c) {
        if (c == color)
            pixels.emplace_back(x, y);
    });
    return pixels;
}

// Whether the pixels are one piece, each reaching the next by a side or a corner.
bool eightConnected(const std::vector<QPoint>& pixels)
{
    // No pixels counts as failure; otherwise a line that drew nothing would pass as connected.
    if (pixels.empty())
        return false;
    // A search spreads from the first pixel to its neighbours. The pixels are one piece exactly
    // when it has reached all of them by the time no open ones are left.
    std::vector<bool> reached(pixels.size());
    std::vector<std::size_t> open{0};
    reached[0] = true;
    while (!open.empty()) {
        const QPoint p = pixels[open.back()];
        open.pop_back();
        for (std::size_t i = 0; i < pixels.size(); ++i)
            if (!reached[i] && std::abs(pixels[i].x() - p.x()) <= 1 && std::abs(pixels[i].y() - p.y()) <= 1) {
                // Marking the pixel when it is queued, not when it is taken out, keeps it from
                // being queued twice.
                reached[i] = true;
                open.push_back(i);
            }
    }
    return std::all_of(reached.begin(), reached.end(), [](bool r) { return r; });
}

// The whole coordinates k whose pixel, from k − 1/2 to k + 1/2, a line from `from` to `to`
// crosses from side to side.
std::vector<int> crossedPixels(double from, double to)
{
    std::vector<int> crossed;
    // From 10.3 to 30.8 the loop starts at ceil(10.8) = 11 and stops after 30, as 30.5 <= 30.8 but
    // 31.5 is not. Pixels 10 and 31, which the line enters without crossing, are left out because
    // a line need not draw them.
    for (int k = int(std::ceil(std::min(from, to) + 0.5)); k + 0.5 <= std::max(from, to); ++k)
        crossed.push_back(k);
    return crossed;
}

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    // t is the place of the nearest point along the segment, 0 at a and 1 at b; the clamp makes
    // points beyond an end measure to that end. The ends a and b must differ, or this divides zero
    // by zero.
    const double t = std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    const QPointF offset = p - (a + t * d);
    return std::hypot(offset.x(), offset.y());
}

std::string describe(const std::vector<QPointF>& path)
{
    std::ostringstream text;
    for (const QPointF& p : path)
        text << " (" << p.x() << ", " << p.y() << ")";
    return text.str();
}

// Each segment is a LineTo of its own, starting from the pen position the one before it left. The
// path must hold at least one point.
void drawOn(Canvas& canvas, const std::vector<QPointF>& path)
{
    canvas.MoveTo(path.front().x(), path.front().y());
    for (std::size_t i = 1; i < path.size(); ++i)
        canvas.LineTo(path[i].x(), path[i].y());
}

} // namespace

TEST(CanvasLineTest, LineToLeavesOutItsLastPixelInEveryDirection)
{
    const QPoint from(30, 20);
    for (const QPoint to : {QPoint(40, 20), QPoint(20, 20), QPoint(30, 30), QPoint(30, 10), QPoint(40, 25),
             QPoint(22, 12), QPoint(25, 35), QPoint(38, 2)}) {
        CanvasFixture f;
        f.canvas.MoveTo(from.x(), from.y());
        f.canvas.LineTo(to.x(), to.y());
        // The line has one pixel per step along its longer axis, with the first counted and the
        // last not: from (30, 20) to (25, 35) that is max(5, 15) = 15 pixels.
        const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        EXPECT_EQ(f.at(from.x(), from.y()), clBlack) << to.x() << "," << to.y();
        EXPECT_EQ(f.at(to.x(), to.y()), clWhite) << to.x() << "," << to.y();
        EXPECT_EQ(f.count(clBlack), length) << to.x() << "," << to.y();
        // The pen stands on the end although its pixel is still white, so a following LineTo would
        // begin by drawing it.
        EXPECT_EQ(f.canvas.penPos(), QPointF(to));
    }
}

// A thin line paints the pixels it passes through, one piece from end to end: a pixel in every
// row and every column it crosses, none further than half a pixel from it.
TEST(CanvasLineTest, ThinLinesBetweenNonWholePointsRunConnectedFromEndToEnd)
{
    // Every octant, each a little steeper and a little shallower than 45° and at a slope well
    // away from it; short lines whose rounded ends lie on a diagonal while the line itself is
    // steeper or shallower.
    const std::vector<QPointF> lines[] = {
        {{10.3, 10.6}, {30.8, 31.2}},  {{10.3, 10.6}, {30.9, 30.7}},  {{50.4, 12.2}, {30.1, 32.7}},
        {{50.4, 12.2}, {29.6, 32.1}},  {{12.7, 40.4}, {32.5, 20.3}},  {{12.7, 40.4}, {33.2, 20.6}},
        {{52.6, 41.3}, {32.4, 21.4}},  {{52.6, 41.3}, {32.9, 20.8}},  {{3.4, 20.2}, {55.7, 31.6}},
        {{20.6, 2.3}, {28.2, 45.4}},   {{58.5, 7.7}, {5.2, 19.4}},    {{41.4, 3.6}, {30.3, 44.5}},
        {{6.2, 40.6}, {59.4, 30.3}},   {{25.5, 44.7}, {33.1, 1.8}},   {{61.3, 45.2}, {2.7, 36.6}},
        {{44.8, 46.1}, {36.2, 2.4}},   {{28.172, 20.707}, {24.307, 16.555}}, {{8.45, 8.3}, {12.2, 12.45}},
        {{40.3, 30.45}, {44.45, 26.4}}, {{20.45, 30.4}, {16.6, 33.45}},
    };
    for (const std::vector<QPointF>& line : lines) {
        const QPointF from = line.front();
        const QPointF to = line.back();
        CanvasFixture f;
        drawOn(f.canvas, line);
        const std::vector<QPoint> pixels = pixelsOf(f, clBlack);
        EXPECT_TRUE(eightConnected(pixels)) << describe(line);
        // Connection alone would not show a line that stops short, so the columns and rows it
        // crosses are checked as well.
        for (const int x : crossedPixels(from.x(), to.x()))
            EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [x](const QPoint& p) { return p.x() == x; }))
                << describe(line) << ": nothing in column " << x;
        for (const int y : crossedPixels(from.y(), to.y()))
            EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [y](const QPoint& p) { return p.y() == y; }))
                << describe(line) << ": nothing in row " << y;
        // For thin lines a pixel is measured at its whole coordinates, without the half added in
        // the wide-line test. The 1e-9 allows for rounding in the distance itself.
        for (const QPoint& p : pixels)
            EXPECT_LE(distanceToSegment(p, from, to), 0.5 + 1e-9) << describe(line) << ": " << p.x() << "," << p.y();

        // Drawing the same path again in white must hit the same pixels, as a drawing that is
        // erased by redrawing relies on it.
        f.canvas.pen.color = clWhite;
        drawOn(f.canvas, line);
        EXPECT_EQ(f.countNotWhite(), 0) << describe(line) << ": the white line covers the black one";
    }
}

// Where one thin line ends and the next goes on from there, in one call or in several, the two
// join without a gap, at sharp tips (as where the two arcs of a lens meet) as at slight bends.
TEST(CanvasLineTest, ThinLinesGoingOnFromANonWholePointJoinWithoutAGap)
{
    const std::vector<QPointF> paths[] = {
        {{22.26, 21.89}, {20.3, 19.6}, {18.14, 21.95}},
        {{10.3, 30.4}, {20.75, 10.45}, {31.2, 30.6}},
        {{10.6, 10.3}, {30.4, 20.55}, {10.2, 30.7}},
        {{40.7, 5.6}, {20.45, 26.3}, {41.2, 44.6}},
        {{5.3, 5.7}, {15.6, 15.2}, {25.4, 5.9}, {35.7, 15.6}, {45.2, 5.4}},
        {{4.6, 40.3}, {14.3, 30.8}, {24.4, 20.1}, {33.7, 10.6}, {44.5, 1.3}},
        {{30.5, 4.5}, {36.4, 10.6}, {38.6, 18.4}, {36.3, 26.5}, {30.4, 32.6}, {22.5, 34.7}},
    };
    for (const std::vector<QPointF>& path : paths) {
        CanvasFixture lines;
        drawOn(lines.canvas, path);
        EXPECT_TRUE(eightConnected(pixelsOf(lines, clBlack))) << describe(path) << " by LineTo";
        // A fresh image keeps the pixels of the separate LineTo calls from hiding a gap in the
        // polyline.
        CanvasFixture polyline;
        polyline.canvas.Polyline(path);
        EXPECT_TRUE(eightConnected(pixelsOf(polyline, clBlack))) << describe(path) << " as a polyline";
    }
}

TEST(CanvasLineTest, ZeroLengthAndClearPenLinesDrawNothingButMoveThePen)
{
    CanvasFixture f;
    f.canvas.MoveTo(10, 10);
    // The line's first pixel is also its last, which LineTo leaves out, so nothing remains to
    // draw.
    f.canvas.LineTo(10, 10);
    f.canvas.pen.style = PenStyle::Clear;
    f.canvas.LineTo(30, 10);
    EXPECT_EQ(f.countNotWhite(), 0);
    EXPECT_EQ(f.canvas.penPos(), QPointF(30, 10));
}

// With a white pen in Xor mode a pixel drawn twice in one call would turn white again.
TEST(CanvasLineTest, PolylineDrawsEachPixelOnceAndEveryVertexButTheLast)
{
    CanvasFixture f;
    f.canvas.pen.color = clWhite;
    f.canvas.pen.mode = PenMode::Xor;
    // The path comes back to (5, 5) and its diagonal to (30, 30) runs through the earlier vertex
    // (25, 25), so both would turn white again if they were painted per segment.
    const std::vector<QPointF> path{{5, 5}, {25, 5}, {25, 25}, {5, 25}, {5, 5}, {30, 30}, {40, 10}, {20, 15}};
    // This position lies off the path; finding it unchanged at the end shows that Polyline does
    // not move the pen.
    f.canvas.MoveTo(1, 1);
    f.canvas.Polyline(path);
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        EXPECT_EQ(f.at(int(path[i].x()), int(path[i].y())), clBlack) << "vertex " << i;
    EXPECT_EQ(f.at(20, 15), clWhite) << "the last vertex";
    EXPECT_EQ(f.at(25, 15), clBlack) << "a point the path crosses twice";
    EXPECT_EQ(f.canvas.penPos(), QPointF(1, 1));
}

// Each vertex is the last pixel of one line, left out there, and the first of the next, drawn
// there. The triangle's start (5, 5) is drawn by the first call and left out by the third. White
// on white in Xor gives black, so a second hit would show as white.
TEST(CanvasLineTest, ConsecutiveLineTosDrawEachVertexOnce)
{
    CanvasFixture f;
    f.canvas.pen.color = clWhite;
    f.canvas.pen.mode = PenMode::Xor;
    f.canvas.MoveTo(5, 5);
    f.canvas.LineTo(20, 5);
    f.canvas.LineTo(20, 20);
    f.canvas.LineTo(5, 5);
    for (const QPoint vertex : {QPoint(5, 5), QPoint(20, 5), QPoint(20, 20)})
        EXPECT_EQ(f.at(vertex.x(), vertex.y()), clBlack) << vertex.x() << "," << vertex.y();
}

TEST(CanvasLineTest, WidePensCoverTheRowsAroundTheLine)
{
    // Widths 0 and 1 both give a single row. Odd widths are centred on row 20, while even ones
    // have their extra row above it: width 4 covers 18 to 21, two rows above and one below.
    const struct {
        int width;
        std::vector<int> rows;
    } cases[] = {{0, {20}}, {1, {20}}, {2, {19, 20}}, {3, {19, 20, 21}}, {4, {18, 19, 20, 21}}, {5, {18, 19, 20, 21, 22}}};
    for (const auto& c : cases) {
        CanvasFixture f;
        f.canvas.pen.width = c.width;
        f.canvas.MoveTo(10, 20);
        f.canvas.LineTo(50, 20);
        EXPECT_EQ(rowsDrawnInColumn(f, 30), c.rows) << "width " << c.width;
        // A vertical line covers the same columns as the horizontal one covers rows.
        CanvasFixture g;
        g.canvas.pen.width = c.width;
        g.canvas.MoveTo(20, 5);
        g.canvas.LineTo(20, 40);
        EXPECT_EQ(g.boundsOf(clBlack).left(), c.rows.front()) << "width " << c.width;
        EXPECT_EQ(g.boundsOf(clBlack).right(), c.rows.back()) << "width " << c.width;
    }
}

TEST(CanvasLineTest, WideLinesAreCapsulesAroundTheirSegment)
{
    CanvasFixture f;
    // Width 6 gives a radius of 3, both beside the segment and around its ends.
    f.canvas.pen.width = 6;
    f.canvas.MoveTo(20, 20);
    f.canvas.LineTo(40, 30);
    f.forEachPixel([&](int x, int y, Color c) {
        // The distance of the pixel centre from the segment (20, 20)-(40, 30).
        const double px = x + 0.5 - 20;
        const double py = y + 0.5 - 20;
        // The segment's direction is (20, 10) and 500 is its squared length, 20² + 10². For pixel
        // (30, 25), px = 10.5 and py = 5.5 give t = 265 / 500 = 0.53 and a distance of about 0.22,
        // so it must be black.
        const double t = std::clamp((px * 20 + py * 10) / 500.0, 0.0, 1.0);
        const double distance = std::hypot(px - 20 * t, py - 10 * t);
        // A pixel centre practically on the outline could fall to either side by rounding, so it
        // is not judged.
        if (std::abs(distance - 3) > 1e-6) {
            EXPECT_EQ(c == clBlack, distance < 3) << x << "," << y;
        }
    });
}

TEST(CanvasLineTest, DashedPensDrawOnePixelWideInTheirPattern)
{
    const struct {
        PenStyle style;
        std::vector<int> runs;
    } cases[] = {
        {PenStyle::Dash, {18, 6, 18, 6}},
        {PenStyle::Dot, {3, 3, 3, 3, 3, 3}},
        {PenStyle::DashDot, {9, 6, 3, 6, 9, 6}},
        {PenStyle::DashDotDot, {9, 6, 3, 3, 3, 6, 9}},
    };
    for (const auto& c : cases) {
        CanvasFixture f(120, 20);
        // The pen is given width 5, yet the drawn height must be 1: a dashed style overrides the
        // width.
        f.canvas.pen = {clBlue, 5, c.style, PenMode::Copy};
        f.canvas.MoveTo(2, 10);
        f.canvas.LineTo(118, 10);
        EXPECT_EQ(f.boundsOf(clBlue).height(), 1) << "style " << int(c.style);
        std::vector<int> runs = runsAlongRow(f, 10, 2, 118);
        // Just the start of the pattern is compared. Had the line too few runs, resize would
        // append zeros and the comparison would fail.
        runs.resize(c.runs.size());
        EXPECT_EQ(runs, c.runs) << "style " << int(c.style);
    }
}

TEST(CanvasLineTest, DashPatternRunsOnAlongAPolylineAndRestartsAtEachLineTo)
{
    CanvasFixture polyline(80, 10);
    polyline.canvas.pen.style = PenStyle::Dash;
    const std::vector<QPointF> path{{2, 5}, {14, 5}, {40, 5}};
    polyline.canvas.Polyline(path);
    // The 38 columns from 2 to 39 split into 18 + 6 + 14, with no break at the vertex in column
    // 14.
    EXPECT_EQ(runsAlongRow(polyline, 5, 2, 40), (std::vector<int>{18, 6, 14}));

    CanvasFixture lines(80, 10);
    lines.canvas.pen.style = PenStyle::Dash;
    lines.canvas.MoveTo(2, 5);
    lines.canvas.LineTo(14, 5);
    lines.canvas.LineTo(40, 5);
    // The first line draws 12 pixels, columns 2 to 13, and the second starts a new dash of 18 at
    // column 14. Together they make a run of 30, then come a gap of 6 and the first 2 pixels of
    // the next dash.
    EXPECT_EQ(runsAlongRow(lines, 5, 2, 40), (std::vector<int>{30, 6, 2}));
}

TEST(CanvasLineTest, DashPatternRunsOnAcrossANonWholeVertex)
{
    CanvasFixture f(80, 10);
    f.canvas.pen.style = PenStyle::Dash;
    const std::vector<QPointF> path{{2.2, 5.2}, {20.6, 5.4}, {40.2, 5.1}};
    f.canvas.Polyline(path);
    // The final 1 is column 40, the rounded end of the path, which stays white as the last pixel.
    EXPECT_EQ(runsAlongRow(f, 5, 2, 41), (std::vector<int>{18, 6, 14, 1}));
}

TEST(CanvasLineTest, FarEndsDrawTheVisiblePart)
{
    const struct {
        int width;
        int top;
        int bottom;
    } cases[] = {{1, 5, 5}, {2, 4, 5}, {3, 4, 6}};
    for (const auto& c : cases) {
        CanvasFixture f;
        f.canvas.pen.width = c.width;
        f.canvas.MoveTo(-1e12, 5);
        f.canvas.LineTo(1e12, 5);
        EXPECT_EQ(f.boundsOf(clBlack), QRect(0, c.top, f.image.width(), c.bottom - c.top + 1)) << "width " << c.width;
        // The count equals the area of the bounds, so the visible part has no holes.
        EXPECT_EQ(f.count(clBlack), f.image.width() * (c.bottom - c.top + 1)) << "width " << c.width;
    }
}

TEST(CanvasLineTest, DashedFarLineKeepsItsPatternWhereItIsVisible)
{
    CanvasFixture f;
    f.canvas.pen.style = PenStyle::Dot;
    f.canvas.MoveTo(-6000000000.0, 5); // a whole number of dot periods to the left of x = 0
    f.canvas.LineTo(1e9, 5);
    // Dots repeat every 6 pixels, so the 6,000,000,000 pixels before column 0 hold exactly 10^9
    // periods, and columns 0 to 2 are drawn and 3 to 5 white.
    EXPECT_EQ(runsAlongRow(f, 5, 0, 12), (std::vector<int>{3, 3, 3, 3}));
}

TEST(CanvasLineTest, NonFiniteEndsDrawNothingButStillMoveThePen)
{
    CanvasFixture f;
    f.canvas.MoveTo(10, 10);
    f.canvas.LineTo(kNaN, 20);
    EXPECT_TRUE(std::isnan(f.canvas.penPos().x()));
    f.canvas.LineTo(20, 20); // from a NaN position
    f.canvas.MoveTo(10, 10);
    f.canvas.LineTo(std::numeric_limits<double>::infinity(), 10);
    // One NaN vertex touches both segments here, so nothing of the polyline may appear.
    const std::vector<QPointF> path{{1, 1}, {kNaN, 5}, {30, 30}};
    f.canvas.Polyline(path);
    EXPECT_EQ(f.countNotWhite(), 0);
    // The infinite x comes from the last LineTo; the Polyline after it has left the pen alone.
    EXPECT_TRUE(std::isinf(f.canvas.penPos().x()));
    EXPECT_EQ(f.canvas.penPos().y(), 10);
}
