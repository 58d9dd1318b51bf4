#include "CanvasFixture.h"

#include "platform/Pixels.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// A bench of W × H pixels at compression k, scrolled by s units: world x and y to pixels.
struct Bench {
    int width;
    int height;
    int k;
    double scroll;

    int sx(double x) const { return int(roundHalfEven(width / 2.0 + (x + scroll) * width / (k * 10.0))); }
    int sy(double y) const { return int(roundHalfEven(height / 2.0 - height * y / 20.0)); }
    int xL() const { return sx(0); }
    int axis() const { return height / 2; }
};

struct LensCase {
    int width;
    int height;
    int k;
    double scroll;
};

std::string describe(const LensCase& c)
{
    return std::to_string(c.width) + "x" + std::to_string(c.height) + " k=" + std::to_string(c.k)
        + " scroll=" + std::to_string(c.scroll);
}

std::vector<LensCase> lensCases()
{
    std::vector<LensCase> cases;
    for (const QSize size : {QSize(800, 400), QSize(1920, 720), QSize(3840, 1440)})
        for (int k = 1; k <= 8; ++k)
            for (const double scroll : {0.0, -0.5, 3.0, -7.0})
                cases.push_back({size.width(), size.height(), k, scroll});
    return cases;
}

void fillBothHalves(Canvas& canvas, const Bench& b, Color border)
{
    canvas.FloodFill(b.xL() - 3, b.axis(), border, FillStyle::Border);
    canvas.FloodFill(b.xL() + 3, b.axis(), border, FillStyle::Border);
    canvas.MoveTo(b.xL(), b.sy(7));
    canvas.LineTo(b.xL(), b.sy(-7));
}

// The converging lens as the thin-lens bench draws it: two arcs meeting at the lens rim,
// filled, then the centre line.
void drawConverging(Canvas& canvas, const Bench& b, Color pen, Color brush)
{
    canvas.pen = {pen, 2, PenStyle::Solid, PenMode::Copy};
    canvas.Arc(b.sx(-1), b.sy(25), b.sx(49), b.sy(-25), b.xL(), b.sy(7), b.xL(), b.sy(-7));
    canvas.Arc(b.sx(-49), b.sy(25), b.sx(1), b.sy(-25), b.xL(), b.sy(-7), b.xL(), b.sy(7));
    canvas.brush = {brush, BrushStyle::Solid};
    fillBothHalves(canvas, b, pen);
}

// The diverging lens: two arcs bulging inwards, closed by straight lines at the rim.
void drawDiverging(Canvas& canvas, const Bench& b, Color pen, Color brush)
{
    const int xl = b.sx(-1.5);
    const int xr = b.sx(1.5);
    canvas.pen = {pen, 2, PenStyle::Solid, PenMode::Copy};
    canvas.Arc(b.sx(-50.5), b.sy(25), b.sx(-0.5), b.sy(-25), xl, b.sy(-7), xl, b.sy(7));
    canvas.Arc(b.sx(0.5), b.sy(25), b.sx(50.5), b.sy(-25), xr, b.sy(7), xr, b.sy(-7));
    canvas.MoveTo(xl, b.sy(7));
    canvas.LineTo(xr, b.sy(7));
    canvas.MoveTo(xl, b.sy(-7));
    canvas.LineTo(xr, b.sy(-7));
    canvas.brush = {brush, BrushStyle::Solid};
    fillBothHalves(canvas, b, pen);
}

// The silver stays between the rims and within the faces' reach at the axis.
void expectSilverInside(const CanvasFixture& f, const Bench& b, int leftmost, int rightmost, const std::string& what)
{
    const QRect silver = f.boundsOf(clSilver);
    if (b.xL() + 3 < 0 || b.xL() - 3 >= f.image.width()) {
        EXPECT_EQ(f.countNotWhite(), 0) << what << ": the lens lies beyond the image";
        return;
    }
    ASSERT_FALSE(silver.isEmpty()) << what;
    EXPECT_GE(silver.top(), b.sy(7) + 1) << what;
    EXPECT_LE(silver.bottom(), b.sy(-7) - 1) << what;
    EXPECT_GT(silver.left(), leftmost) << what;
    EXPECT_LT(silver.right(), rightmost) << what;
    const int w = f.image.width() - 1;
    const int h = f.image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
        EXPECT_EQ(f.at(corner.x(), corner.y()), clWhite) << what;
    EXPECT_EQ(f.at(b.xL() - 3, b.axis()), clSilver) << what;
    EXPECT_EQ(f.at(b.xL() + 3, b.axis()), clSilver) << what;
}

} // namespace

struct LensKind {
    const char* name;
    void (*draw)(Canvas&, const Bench&, Color pen, Color brush);
    double leftFace;  // where the faces cross the axis, in world units
    double rightFace;
};

TEST(CanvasLensTest, LensFillStaysInsideItsOutlineAndErasesAtEveryStepAndScroll)
{
    // The converging faces cross the axis at the ellipses' vertices, one unit either side;
    // the diverging lens's edges stand at ±1.5.
    const LensKind kinds[] = {{"converging", drawConverging, -1, 1}, {"diverging", drawDiverging, -1.5, 1.5}};
    for (const LensKind& kind : kinds)
        for (const LensCase& c : lensCases()) {
            const std::string what = std::string(kind.name) + " " + describe(c);
            CanvasFixture f(c.width, c.height);
            const Bench b{c.width, c.height, c.k, c.scroll};
            kind.draw(f.canvas, b, clBlack, clSilver);
            expectSilverInside(f, b, b.sx(kind.leftFace), b.sx(kind.rightFace), what);
            kind.draw(f.canvas, b, clWhite, clWhite);
            EXPECT_EQ(f.countNotWhite(), 0) << what;
        }
}
