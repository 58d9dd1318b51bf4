#include "CanvasFixture.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace platform;

namespace {

// The pixels 4-connected to the seed that are not of the border colour, one at a time: what a
// border fill must paint, whatever order it finds them in.
std::vector<bool> regionOf(const QImage& image, QPoint seed, Color border)
{
    const int width = image.width();
    std::vector<bool> in(std::size_t(width) * image.height(), false);
    const auto qualifies = [&](QPoint p) {
        return image.rect().contains(p) && (image.pixel(p) & 0xFFFFFF) != border && !in[p.y() * width + p.x()];
    };
    std::vector<QPoint> todo;
    if (qualifies(seed))
        todo.push_back(seed);
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (!qualifies(p))
            continue;
        in[p.y() * width + p.x()] = true;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            todo.push_back(p + step);
    }
    return in;
}

// A lens of two faces bulging out, arcs of circles of four times its half height, and the rims
// between their corners, as the benches outline one, with its vertices halfWidth either side of
// (x, y).
void drawLens(Canvas& canvas, double x, double y, double halfWidth, double halfHeight)
{
    canvas.pen = {clBlack, 2, PenStyle::Solid, PenMode::Copy};
    const double r = 4 * halfHeight;
    const double rimFromCentre = std::sqrt(r * r - halfHeight * halfHeight);
    const double left = x - halfWidth + r;  // the centre of the left face's circle
    const double right = x + halfWidth - r; // and of the right face's
    const QPointF topLeft(left - rimFromCentre, y - halfHeight);
    const QPointF bottomLeft(left - rimFromCentre, y + halfHeight);
    const QPointF topRight(right + rimFromCentre, y - halfHeight);
    const QPointF bottomRight(right + rimFromCentre, y + halfHeight);
    canvas.Arc(left - r, y - r, left + r, y + r, topLeft.x(), topLeft.y(), bottomLeft.x(), bottomLeft.y());
    canvas.Arc(right - r, y - r, right + r, y + r, bottomRight.x(), bottomRight.y(), topRight.x(), topRight.y());
    canvas.MoveTo(topLeft.x(), topLeft.y());
    canvas.LineTo(topRight.x(), topRight.y());
    canvas.MoveTo(bottomLeft.x(), bottomLeft.y());
    canvas.LineTo(bottomRight.x(), bottomRight.y());
}

void line(Canvas& canvas, Color color, QPointF from, QPointF to)
{
    canvas.pen = {color, 1, PenStyle::Solid, PenMode::Copy};
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

} // namespace

// A region that is one run a row almost everywhere is walked row by row; where a row holds a
// second run of it (a ray or the axis of the border colour splits the glass, a mark forks it,
// the glass runs off the bench, its faces cross) the fill must still find every pixel of the
// region and no other, each painted once: the xor pen shows a pixel painted twice as unpainted.
TEST(FloodFillWalkTest, FindsTheWholeRegionWhereItIsNotOneRunARow)
{
    const struct {
        const char* what;
        QPoint seed;
        std::function<void(Canvas&)> draw;
    } cases[] = {
        {"the glass alone", {100, 60}, [](Canvas& c) { drawLens(c, 100, 60, 30, 50); }},
        {"the axis in the border colour through the glass, seed above it", {100, 58},
         [](Canvas& c) {
             drawLens(c, 100, 60, 30, 50);
             line(c, clBlack, {0, 60}, {200, 60});
         }},
        {"a ray in the border colour across the glass", {100, 60},
         [](Canvas& c) {
             drawLens(c, 100, 60, 30, 50);
             line(c, clBlack, {0, 20}, {200, 90});
         }},
        {"rays and the axis of other colours, which the fill goes over", {100, 60},
         [](Canvas& c) {
             drawLens(c, 100, 60, 30, 50);
             line(c, clRed, {0, 20}, {200, 90});
             line(c, clGray, {0, 60}, {200, 60});
         }},
        {"a mark in the border colour near the top that forks the glass", {100, 60},
         [](Canvas& c) {
             drawLens(c, 100, 60, 30, 50);
             line(c, clBlack, {100, 5}, {100, 30});
         }},
        {"a wall in the border colour up from the bottom rim that forks the glass", {100, 60},
         [](Canvas& c) {
             drawLens(c, 100, 60, 30, 50);
             line(c, clBlack, {100, 90}, {100, 115});
         }},
        {"the seed in one prong of a forked glass, which a row beyond the fork joins to the other", {90, 100},
         [](Canvas& c) {
             drawLens(c, 100, 60, 30, 50);
             line(c, clBlack, {100, 90}, {100, 115});
         }},
        {"the glass partly above and left of the bench", {20, 10}, [](Canvas& c) { drawLens(c, 10, 5, 40, 70); }},
        {"the glass larger than the bench", {100, 60}, [](Canvas& c) { drawLens(c, 100, 60, 300, 400); }},
        {"a glass thinner than a pixel at its rims", {100, 60}, [](Canvas& c) { drawLens(c, 100, 60, 6.5, 50); }},
        {"faces that cross before the rims", {100, 60}, [](Canvas& c) { drawLens(c, 100, 60, 4, 50); }},
    };
    for (const auto& c : cases) {
        CanvasFixture f(200, 120);
        c.draw(f.canvas);
        const std::vector<bool> expected = regionOf(f.image, c.seed, clBlack);
        const QImage before = f.image.copy();
        f.canvas.pen.mode = PenMode::Xor;
        f.canvas.brush = {clSilver, BrushStyle::Solid};
        f.canvas.FloodFill(c.seed.x(), c.seed.y(), clBlack, FillStyle::Border);
        int wrong = 0;
        f.forEachPixel([&](int x, int y, Color color) {
            const Color old = before.pixel(x, y) & 0xFFFFFF;
            wrong += color != (expected[y * 200 + x] ? old ^ clSilver : old);
        });
        EXPECT_EQ(wrong, 0) << c.what;
    }
}
