/*
 * Pins down which pixels the canvas's figures cover, by drawing them on a small white image and
 * reading the result back. The fixture supplies image and canvas together, and a test that repeats
 * a drawing in a loop builds a new one each time, so earlier pixels can't satisfy a later check.
 * Red outlines and blue fills let bounds and counts tell pen from brush. Elsewhere a pen mode
 * makes the colour depend on what was there before. The last two tests look at the canvas's
 * reports instead: its damage rectangles and its recorded calls.
 */
#include "CanvasFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace platform;

namespace {

// The four ways to give the corners of the box (l, t)-(r, b).
std::vector<QRectF> cornerOrders(double l, double t, double r, double b)
{
    // QRectF keeps the two corners as given and doesn't sort them, so the second entry for (10,
    // 8)-(30, 20) has left 30, right 10 and a negative width. Normalising here would make all four
    // entries the same.
    return {QRectF(QPointF(l, t), QPointF(r, b)), QRectF(QPointF(r, b), QPointF(l, t)),
        QRectF(QPointF(r, t), QPointF(l, b)), QRectF(QPointF(l, b), QPointF(r, t))};
}

void useRedPenBlueBrush(Canvas& canvas, int width = 1)
{
    canvas.pen = {clRed, width, PenStyle::Solid, PenMode::Copy};
    canvas.brush = {clBlue, BrushStyle::Solid};
}

} // namespace

TEST(CanvasFigureTest, RectangleCoversItsBoxWithoutRightAndBottomEdgeInAnyCornerOrder)
{
    for (const QRectF& corners : cornerOrders(10, 8, 30, 20)) {
        CanvasFixture f;
        useRedPenBlueBrush(f.canvas);
        f.canvas.Rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());
        // Right and bottom are exclusive: columns 10 to 29 and rows 8 to 19, hence 20 by 12.
        EXPECT_EQ(f.boundsOf(clRed), QRect(10, 8, 20, 12));
        EXPECT_EQ(f.boundsOf(clBlue), QRect(11, 9, 18, 10));
        // Two full rows of 20, then two sides of the 10 rows left between them; a corner counted
        // twice would give 64 + 4.
        EXPECT_EQ(f.count(clRed), 2 * 20 + 2 * 10);
    }
}

TEST(CanvasFigureTest, WidePenOutlinesARectangleWithinItsBox)
{
    CanvasFixture f;
    useRedPenBlueBrush(f.canvas, 3);
    f.canvas.Rectangle(10, 8, 30, 20);
    EXPECT_EQ(f.boundsOf(clRed), QRect(10, 8, 20, 12));
    // The pen takes 3 pixels from each side: the fill starts at 10 + 3 and is 20 - 6 wide and 12 -
    // 6 high.
    EXPECT_EQ(f.boundsOf(clBlue), QRect(13, 11, 14, 6));
    EXPECT_EQ(f.count(clRed) + f.count(clBlue), 20 * 12);
}

TEST(CanvasFigureTest, EmptyRectangleAndEllipseDrawNothing)
{
    CanvasFixture f;
    useRedPenBlueBrush(f.canvas);
    // One box without width and one without height: either alone must suppress the outline too.
    f.canvas.Rectangle(10, 8, 10, 20);
    f.canvas.Rectangle(10, 8, 30, 8);
    f.canvas.Ellipse(10, 8, 10, 20);
    EXPECT_EQ(f.countNotWhite(), 0);
}

TEST(CanvasFigureTest, DotOfSixBySixCoversSixColumnsFromXMinusThree)
{
    for (const QRectF& corners : cornerOrders(17, 17, 23, 23)) {
        CanvasFixture f;
        f.canvas.pen.color = clBlue;
        f.canvas.brush.color = clBlue;
        f.canvas.Ellipse(corners.left(), corners.top(), corners.right(), corners.bottom());
        EXPECT_EQ(f.boundsOf(clBlue), QRect(17, 17, 6, 6));
    }
}

TEST(CanvasFigureTest, EllipseOutlineIsThePenWidthInsideItsEdge)
{
    // The expected colour is computed for each pixel's centre from two ellipse equations, the
    // inner with half-axes shorter by the pen width. Pixel (4, 19) has u = -19.5 and v = 0.5:
    // outer is about 0.95 and inner about 1.17, so it is red. At (6, 19) inner falls to about
    // 0.95, so it is blue.
    CanvasFixture f;
    useRedPenBlueBrush(f.canvas, 2);
    f.canvas.Ellipse(4, 4, 44, 34); // centre (24, 19), half-axes 20 and 15
    f.forEachPixel([&](int x, int y, Color c) {
        const double u = x + 0.5 - 24;
        const double v = y + 0.5 - 19;
        const double outer = (u / 20) * (u / 20) + (v / 15) * (v / 15);
        const double inner = (u / 18) * (u / 18) + (v / 13) * (v / 13);
        const Color expected = outer > 1 ? clWhite : inner > 1 ? clRed : clBlue;
        EXPECT_EQ(c, expected) << x << "," << y;
    });
}

// Merge-pen-not (P | ~D) turns yellow into white where a pixel is drawn twice.
TEST(CanvasFigureTest, MergePenNotEllipseOnWhiteIsSolidYellow)
{
    CanvasFixture f;
    f.canvas.pen = {clYellow, 1, PenStyle::Solid, PenMode::MergePenNot};
    f.canvas.brush = {clYellow, BrushStyle::Solid};
    f.canvas.Ellipse(10, 10, 40, 30);
    EXPECT_EQ(f.boundsOf(clYellow), QRect(10, 10, 30, 20));
    EXPECT_EQ(f.count(clYellow), f.countNotWhite());
    EXPECT_EQ(f.at(25, 20), clYellow);
}

TEST(CanvasFigureTest, OverlappingDotsShowTheMixOfTheMode)
{
    CanvasFixture f;
    f.canvas.pen = {clRed, 1, PenStyle::Solid, PenMode::MergePenNot};
    f.canvas.brush = {clRed, BrushStyle::Solid};
    f.canvas.Ellipse(10, 10, 26, 26);
    f.canvas.pen.color = clYellow;
    f.canvas.brush.color = clYellow;
    f.canvas.Ellipse(20, 10, 36, 26);
    // The dots cover columns 10 to 25 and 20 to 35, so they share 20 to 25. Columns 12 and 33 each
    // lie in one dot only and, over white, keep the pen's colour, as ~white adds no bits.
    EXPECT_EQ(f.at(12, 18), clRed);
    EXPECT_EQ(f.at(33, 18), clYellow);
    // The complement also sets the bits above the 24 of the colour, which a pixel read back
    // doesn't have, so the mask drops them.
    EXPECT_EQ(f.at(23, 18), (clYellow | ~clRed) & 0xFFFFFF);
    EXPECT_EQ(f.at(20, 18), (clYellow | ~clRed) & 0xFFFFFF) << "the yellow outline over the red inside";
}

TEST(CanvasFigureTest, MaskNotPenDiagonalCrossOfGreenOverWhite)
{
    CanvasFixture f;
    f.canvas.pen = {clBlack, 1, PenStyle::Clear, PenMode::MaskNotPen};
    f.canvas.brush = {clGreen, BrushStyle::DiagCross};
    f.canvas.Rectangle(0, 0, 40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // Adding 64, a multiple of 8, keeps x - y from going negative (it reaches -29) without
            // changing which pixels match. Pixel (3, 11) gives 56 and is on a line. The clear pen
            // draws no outline, so the pattern runs to the box's edges.
            const bool hatch = (x - y + 64) % 8 == 0 || (x + y) % 8 == 0;
            EXPECT_EQ(f.at(x, y), hatch ? rgb(255, 127, 255) : clWhite) << x << "," << y;
        }
}

TEST(CanvasFigureTest, PolygonFillsByEvenOddInsideItsOutline)
{
    CanvasFixture f;
    useRedPenBlueBrush(f.canvas);
    // A five-pointed star: its centre is enclosed twice, so even-odd leaves it out.
    std::vector<QPointF> star;
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees join every second point of a pentagon, which makes the edges cross.
        // The start at -90 degrees points up, as y grows downwards: the first vertex is (32, 4).
        const double angle = -M_PI / 2 + i * 4 * M_PI / 5;
        star.emplace_back(32 + 20 * std::cos(angle), 24 + 20 * std::sin(angle));
    }
    f.canvas.Polygon(star);
    EXPECT_EQ(f.at(32, 24), clWhite);
    EXPECT_EQ(f.at(32, 9), clBlue) << "inside the top point";
    EXPECT_EQ(f.at(32, 4), clRed) << "the top vertex";
}

TEST(CanvasFigureTest, PolygonDrawsEachPixelOnce)
{
    CanvasFixture f;
    f.canvas.pen = {clYellow, 1, PenStyle::Solid, PenMode::MergePenNot};
    f.canvas.brush = {clYellow, BrushStyle::Solid};
    const std::vector<QPointF> triangle{{5, 5}, {50, 10}, {20, 40}};
    f.canvas.Polygon(triangle);
    // The triangle's area is (45 * 35 - 15 * 5) / 2 = 750, so more than 400 pixels means most of
    // it is filled, not just outlined.
    EXPECT_GT(f.count(clYellow), 400);
    EXPECT_EQ(f.count(clYellow), f.countNotWhite());
}

// Fill and outline meet on slanted edges: on every row a convex polygon is one unbroken run of
// outline and fill, whatever the pen's width.
TEST(CanvasFigureTest, ConvexPolygonLeavesNoGapBetweenFillAndOutline)
{
    const std::vector<std::vector<QPointF>> triangles{
        {{60, 12}, {53, 9}, {53, 15}}, {{10, 40}, {40, 5}, {55, 44}}, {{5, 5}, {58, 20}, {12, 43}}};
    for (const std::vector<QPointF>& triangle : triangles) {
        for (const int width : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "pen width " << width << ", first vertex " << triangle[0].x());
            CanvasFixture f;
            useRedPenBlueBrush(f.canvas, width);
            f.canvas.Polygon(triangle);
            for (int y = 0; y < f.image.height(); ++y) {
                int first = -1;
                int last = -1;
                for (int x = 0; x < f.image.width(); ++x)
                    if (f.at(x, y) != clWhite)
                        last = (first < 0 ? first = x : x);
                // A row without drawn pixels leaves first at -1 and is skipped. In other rows
                // first stays at the leftmost drawn pixel and last moves to the rightmost, so
                // white between them is a gap.
                for (int x = first; first >= 0 && x <= last; ++x)
                    ASSERT_NE(f.at(x, y), clWhite) << "gap at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(CanvasFigureTest, PolygonWithAFarVertexFillsItsVisiblePart)
{
    CanvasFixture f;
    useRedPenBlueBrush(f.canvas);
    // Over the 64 visible columns the slanted edges move by less than 1e-11 of a pixel, so at the
    // right border the wedge still spans rows 10 to 30.
    const std::vector<QPointF> wedge{{10, 10}, {1e15, 20}, {10, 30}};
    f.canvas.Polygon(wedge);
    const int right = f.image.width() - 1;
    EXPECT_EQ(f.at(right, 20), clBlue);
    EXPECT_EQ(f.at(right, 12), clBlue);
    EXPECT_EQ(f.at(right, 8), clWhite);
    EXPECT_EQ(f.at(right, 32), clWhite);
    // No vertex repeats the first; this pixel lies on the closing edge from (10, 30) back to (10,
    // 10).
    EXPECT_EQ(f.at(10, 20), clRed);
}

TEST(CanvasFigureTest, NonFiniteFiguresDrawNothing)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    CanvasFixture f;
    useRedPenBlueBrush(f.canvas);
    f.canvas.Rectangle(0, 0, inf, 20);
    f.canvas.Ellipse(nan, 0, 20, 20);
    // The box is finite here; the NaN is only in the point that gives the start direction.
    f.canvas.Arc(0, 0, 40, 40, nan, 0, 0, 20);
    const std::vector<QPointF> polygon{{5, 5}, {40, nan}, {20, 40}};
    f.canvas.Polygon(polygon);
    // Beyond ±1e30 differences of coordinates could overflow: such figures draw nothing too.
    f.canvas.Ellipse(-1e300, 0, 1e300, 20);
    // Each coordinate is finite, but their difference, 3.4e308, exceeds the largest double.
    const std::vector<QPointF> vast{{-1.7e308, 5}, {1.7e308, 6}, {0, 40}};
    f.canvas.Polygon(vast);
    EXPECT_EQ(f.countNotWhite(), 0);
}

TEST(CanvasFigureTest, ArcRunsCounterClockwiseFromStartToEnd)
{
    CanvasFixture f(100, 100);
    // The circle of radius 40 about (50, 50), from its rightmost point up to its top.
    f.canvas.Arc(10, 10, 90, 90, 95, 50, 50, 0);
    // The start point (95, 50) lies outside the circle: it only sets a direction from the centre,
    // and the arc begins where that ray meets the circle.
    EXPECT_EQ(f.at(90, 50), clBlack) << "the first point";
    EXPECT_EQ(f.at(50, 10), clWhite) << "the last point is left out";
    // Column 90 is included, unlike a rectangle's right edge. Column 50 is absent because only the
    // left-out end point falls there.
    EXPECT_EQ(f.boundsOf(clBlack), QRect(51, 10, 40, 41));
    // Its pixels are the rounded points of the circle.
    f.forEachPixel([&](int x, int y, Color c) {
        if (c == clBlack) {
            // Rounding both coordinates moves a point by at most the square root of 0.5, about
            // 0.71.
            EXPECT_LT(std::abs(std::hypot(x - 50, y - 50) - 40), 0.75) << x << "," << y;
        }
    });
}

TEST(CanvasFigureTest, ArcFromAPointBackToItDrawsTheWholeEllipse)
{
    CanvasFixture f(100, 100);
    f.canvas.pen.color = clWhite;
    f.canvas.pen.mode = PenMode::Xor;
    // Start and end give the same direction, which means a full turn and not an empty arc.
    f.canvas.Arc(10, 20, 90, 80, 0, 0, 0, 0);
    EXPECT_EQ(f.boundsOf(clBlack), QRect(10, 20, 81, 61));
    EXPECT_EQ(f.count(clWhite) + f.count(clBlack), 100 * 100) << "no pixel drawn twice";
}

TEST(CanvasFigureTest, ArcOfHugeRadiusDrawsItsVisibleStretchQuickly)
{
    CanvasFixture f(800, 400);
    // A circle of radius 1e9 whose leftmost point is (100, 200): within the image it is a
    // vertical line.
    f.canvas.Arc(100, 200 - 1e9, 100 + 2e9, 200 + 1e9, 0, 0, 0, 400);
    // At 200 rows from the leftmost point the circle has curved away by only 200 * 200 / 2e9 =
    // 0.00002 of a pixel. The directions to (0, 0) and (0, 400) make the arc pass that point on
    // its way down the whole height.
    const QRect drawn = f.boundsOf(clBlack);
    EXPECT_EQ(drawn.top(), 0);
    EXPECT_EQ(drawn.bottom(), 399);
    EXPECT_GE(drawn.left(), 99);
    EXPECT_LE(drawn.right(), 100);
}

TEST(CanvasFigureTest, DamageListenerHearsTheRectangleOfEachChange)
{
    CanvasFixture f;
    std::vector<QRect> damage;
    f.canvas.setDamageListener([&](const QRect& r) { damage.push_back(r); });
    f.canvas.Ellipse(17, 17, 23, 23);
    f.canvas.MoveTo(-10, 5);
    f.canvas.LineTo(10, 5);
    f.canvas.Rectangle(100, 100, 200, 200);
    // Two entries for four calls: MoveTo changes no pixel, and the rectangle lies wholly outside
    // the 64 by 48 image. The line's entry is clipped at column 0 and ends at 9, since its end
    // point isn't drawn.
    EXPECT_EQ(damage, (std::vector<QRect>{QRect(17, 17, 6, 6), QRect(0, 5, 10, 1)}));
}

TEST(CanvasFigureTest, RecorderGetsEveryCallWithItsPointsAndState)
{
    CanvasFixture f;
    std::vector<CanvasOp> ops;
    f.canvas.setRecorder(&ops);
    f.canvas.MoveTo(1, 2);
    f.canvas.pen.color = clRed;
    f.canvas.LineTo(1e12, 4);
    f.canvas.brush.style = BrushStyle::Cross;
    f.canvas.Arc(0, 0, 10, 10, 10, 5, 5, 0);
    f.canvas.TextOut(3, 4, QStringLiteral("F'"));
    f.canvas.setRecorder(nullptr);
    f.canvas.Ellipse(0, 0, 5, 5);
    // The ellipse comes after the recorder is removed, so it adds no fifth entry. The assertion
    // stops the test here on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, CanvasOp::Kind::MoveTo);
    EXPECT_EQ(ops[1].kind, CanvasOp::Kind::LineTo);
    // The point is recorded as passed, not clipped to the image.
    EXPECT_EQ(ops[1].points, (std::vector<QPointF>{{1e12, 4}}));
    EXPECT_EQ(ops[1].pen.color, clRed);
    EXPECT_EQ(ops[2].kind, CanvasOp::Kind::Arc);
    // Arc's eight numbers are stored in pairs, as four points.
    EXPECT_EQ(ops[2].points.size(), 4u);
    EXPECT_EQ(ops[2].brush.style, BrushStyle::Cross);
    EXPECT_EQ(ops[3].kind, CanvasOp::Kind::TextOut);
    EXPECT_EQ(ops[3].text, QStringLiteral("F'"));
}
