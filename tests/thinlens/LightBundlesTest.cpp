/*
 * Checks the light bundles that an aperture lets through the lens by reading recorded canvas
 * operations instead of pixels. The fixture picks the bundles out of the recording by brush, pen
 * and colour, and expectBundle works out their corners in world units, which px converts for the
 * window's current view. A table of aperture positions and widths leads through the values of
 * PupillenFall. Further tests cover apertures in a focal plane, arrows without a usable real
 * image, the panel's values and a moved view. Tests that look at the drawing call recordBench
 * before they change the model, so that the change is what they examine.
 */
#include "ThinLensWindow.h"

#include "support/RecordedLines.h"
#include "thinlens/UHilfen.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::BrushStyle;
using platform::CanvasOp;
using platform::Color;
using platform::PenMode;
using platform::PenStyle;

// A point of the bench in world units, for the expectations.
struct World {
    double x;
    double y;
};

// The image of the arrow's foot and tip at the start values (f 5, g -12, G 4).
constexpr double kB = 60.0 / 7;
constexpr double kBildY = -20.0 / 7;

// The off-axis bundle's heights where it passes the lens plane.
struct LensHeights {
    // In the table both heights stay within the lens rim, 7 above and 7 below the axis.
    double top;
    double bottom;
};

struct DashedLine {
    World from;
    World to;
};

// The bundles recorded on a bench, in pixels.
class LightBundles : public ThinLensWindow {
protected:
    QPointF px(World p) { return {double(form().ScreenX(float(p.x))), double(form().ScreenY(float(p.y)))}; }

    // The cross-hatched polygons of one fill colour: the cone, then its spread.
    std::vector<CanvasOp> bundlePolygons(Color color) const
    {
        std::vector<CanvasOp> polygons;
        // The order of the recording is kept, which lets expectBundle take the first polygon as
        // the cone and the second as the spread.
        for (const CanvasOp& op : recorded())
            if (op.kind == CanvasOp::Kind::Polygon && op.brush.style == BrushStyle::DiagCross && op.brush.color == color)
                polygons.push_back(op);
        return polygons;
    }

    std::vector<testing_support::RecordedLine> dashedBundleLines() const
    {
        std::vector<testing_support::RecordedLine> lines;
        for (const testing_support::RecordedLine& line : testing_support::linesOf(recorded()))
            if (line.pen.style == PenStyle::Dash && line.pen.mode == PenMode::MaskNotPen)
                lines.push_back(line);
        return lines;
    }

    void expectAt(QPointF actual, World expected, const std::string& what)
    {
        // One pixel of slack in each direction takes up the rounding of screen coordinates.
        const QPointF want = px(expected);
        EXPECT_LE(std::fabs(actual.x() - want.x()), 1) << what << ": x " << actual.x() << " for " << want.x();
        EXPECT_LE(std::fabs(actual.y() - want.y()), 1) << what << ": y " << actual.y() << " for " << want.y();
    }

    // A cone from O through the lens plane between yT and yB to I, and its spread from I to
    // the right window edge along the lines from the lens plane through I.
    void expectBundle(const std::vector<CanvasOp>& polygons, World O, double yT, World I, double yB,
                      const std::string& what)
    {
        // A failed ASSERT leaves only this function: points that are not there are never indexed,
        // and the caller goes on with its next check.
        ASSERT_EQ(polygons.size(), 2u) << what;
        const std::vector<QPointF>& cone = polygons[0].points;
        ASSERT_EQ(cone.size(), 4u) << what;
        expectAt(cone[0], O, what + " cone start");
        expectAt(cone[1], {0, yT}, what + " cone top at the lens");
        expectAt(cone[2], I, what + " cone image point");
        expectAt(cone[3], {0, yB}, what + " cone bottom at the lens");
        const double xR = rightEdge();
        const std::vector<QPointF>& spread = polygons[1].points;
        ASSERT_EQ(spread.size(), 3u) << what;
        expectAt(spread[0], I, what + " spread start");
        expectAt(spread[1], {xR, yT + (I.y - yT) / I.x * xR}, what + " spread top at the edge");
        expectAt(spread[2], {xR, yB + (I.y - yB) / I.x * xR}, what + " spread bottom at the edge");
    }

    double rightEdge()
    {
        const thinlens::Model& m = form().model;
        // XStauchung 4 without scrolling gives 20; with a ScrollOffset of -26 it is (4 + 2.6) * 5
        // = 33.
        return (m.XStauchung - m.ScrollOffset / 10.0) * 5;
    }

    void expectEveryPointFinite(const std::string& what) const
    {
        // An object or aperture in a focal plane makes a denominator of the lens equation zero; an
        // infinite or undefined coordinate resulting from it is caught here.
        for (const CanvasOp& op : recorded())
            for (const QPointF& p : op.points)
                ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << what;
    }
};

// In the first row the foot is at -12 and the aperture at -7 with half width 3. A ray over its
// edge would meet the lens at 3 * 12 / 5 = 7.2, beyond the rim at 7, so the rim is the stop and h
// is 7. With width 5.5 the height is 6.6 and the aperture becomes the stop.
struct BundleCase {
    const char* what;
    float X; // aperture position
    float W; // aperture width
    float g; // arrow's foot
    // Expected PupillenFall: 1 when the rim is the stop, otherwise 2 for a front aperture outside
    // f, 3 for one in the focal plane or nearer, 4 for a rear aperture inside f and 5 for one in
    // the focal plane or beyond.
    int fall;
    double h; // the axial bundle's height at the lens
    // First row: from the tip (-12, 4) the ray over the upper edge (-7, 3) reaches the lens at 4 -
    // 12 / 5 = 1.6, the one over the lower edge would reach -12.8 and is cut to -7. Empty when no
    // ray passes: a rear aperture at 12 with width 2 would need heights of -7.5 to -12.5, wholly
    // outside the rim.
    std::optional<LensHeights> offAxis;
    // Extensions towards a virtual pupil. The aperture at -4 has its virtual image at -20, five
    // times as large, so the lines from the image point end there at 5 and -5.
    std::vector<DashedLine> dashed;
};

// f 5 and an arrow of height 4 throughout; the image stands at (b, B) = (8,571, -2,857),
// except for the arrow at -10, imaged 1:1 at (10, -4). The window shows -20 … 20.
const BundleCase kCases[] = {
    {"start: the lens rim is the stop, the aperture cuts the off-axis bundle", -7, 6, -12, 1, 7, LensHeights{1.6, -7}, {}},
    {"front aperture outside f is the stop", -7, 5.5f, -12, 2, 6.6, LensHeights{1, -7}, {}},
    {"equal products: the aperture is the stop", -6, 7, -12, 2, 7, LensHeights{3, -7}, {}},
    {"aperture left of the object", -15, 6, -12, 1, 7, LensHeights{7, -7}, {}},
    {"front aperture inside f: virtual exit pupil", -4, 2, -12, 3, 1.5, LensHeights{-0.5, -3.5},
     {{{kB, 0}, {-20, 5}}, {{kB, 0}, {-20, -5}}}},
    {"front aperture in the focal plane", -5, 2, -12, 3, 12.0 / 7, LensHeights{-8.0 / 7, -32.0 / 7},
     {{{kB, 0}, {-20, 40.0 / 7}}, {{kB, 0}, {-20, -40.0 / 7}}}},
    {"rear aperture inside f: virtual entrance pupil", 3, 2, -12, 4, 20.0 / 13, LensHeights{40.0 / 13, 0},
     {{{-12, 0}, {20, 160.0 / 39}},
      {{-12, 0}, {20, -160.0 / 39}},
      {{0, 40.0 / 13}, {20, 20.0 / 13}},
      {{0, 0}, {20, -20.0 / 3}}}},
    {"rear aperture inside f, pupil wider than the lens", 3, 12, -12, 1, 7, LensHeights{7, -7},
     {{{0, 7}, {20, 12}}, {{0, -7}, {20, -7 - 11.0 / 12 * 20}}}},
    {"rear aperture behind the image", 12, 4, -12, 5, 5, LensHeights{-5, -7}, {}},
    {"rear aperture behind the image, no off-axis ray passes", 12, 2, -12, 5, 2.5, std::nullopt, {}},
    {"rear aperture between focal point and image, wide", 7, 4, -12, 1, 7, LensHeights{7, 20.0 / 11}, {}},
    {"rear aperture in the focal plane", 5, 2, -12, 5, 2.4, LensHeights{6.4, 1.6}, {}},
    {"rear aperture in the image plane", 10, 2, -10, 1, 7, LensHeights{7, -7}, {}},
    {"width 0 at the arrow's foot", -12, 0, -12, 2, 0, LensHeights{7, -7}, {}},
};

TEST_F(LightBundles, EachCaseDrawsItsBundlesAndKeepsItsNumber)
{
    openWithAperture("uhd");
    for (const BundleCase& c : kCases) {
        // Restarted for each case, since expectBundle wants exactly two polygons of a colour.
        recordBench();
        change([&c](thinlens::Model& m) {
            m.BlendeX = c.X;
            m.BlendeBreite = c.W;
            m.PfeilX = c.g;
        });
        const thinlens::Model& m = form().model;
        EXPECT_EQ(m.PupillenFall, c.fall) << c.what;
        // The exact comparison holds because g is taken unchanged from the table, where -10 is
        // written as such.
        const World I = c.g == -10 ? World{10, -4} : World{kB, kBildY};
        expectBundle(bundlePolygons(m.BuendelFarbe1), {c.g, 0}, c.h, {I.x, 0}, -c.h, std::string(c.what) + ", axial");
        if (c.offAxis)
            expectBundle(bundlePolygons(m.BuendelFarbe2), {c.g, 4}, c.offAxis->top, I, c.offAxis->bottom,
                         std::string(c.what) + ", off-axis");
        else
            EXPECT_TRUE(bundlePolygons(m.BuendelFarbe2).empty()) << c.what;
        const std::vector<testing_support::RecordedLine> dashed = dashedBundleLines();
        ASSERT_EQ(dashed.size(), c.dashed.size()) << c.what;
        for (std::size_t i = 0; i < dashed.size(); ++i) {
            expectAt(dashed[i].from, c.dashed[i].from, std::string(c.what) + ", dashed line start");
            expectAt(dashed[i].to, c.dashed[i].to, std::string(c.what) + ", dashed line end");
        }
        expectEveryPointFinite(c.what);
    }
}

TEST_F(LightBundles, TheApertureImageScaleIsKeptInAFocalPlane)
{
    openWithAperture("uhd");
    // A reference to the live model, so the expectations after each change read the new values.
    const thinlens::Model& m = form().model;
    // The scale is f / (f - distance): 5 / (5 - 7) = -2.5 here and 5 / (5 - 3) = 2.5 at the end.
    // At distance 5 the denominator is zero, so the last scale stays and BlendeOhneBild tells that
    // there is no image.
    EXPECT_DOUBLE_EQ(m.BlendeMassstab, -2.5);
    EXPECT_FALSE(m.BlendeOhneBild);
    for (const float X : {-5.0f, 5.0f}) {
        recordBench();
        change([X](thinlens::Model& model) { model.BlendeX = X; });
        EXPECT_TRUE(m.BlendeOhneBild) << X;
        EXPECT_DOUBLE_EQ(m.BlendeMassstab, -2.5) << X;
        for (const CanvasOp& op : recorded())
            EXPECT_FALSE(op.kind == CanvasOp::Kind::Rectangle && op.brush.style == BrushStyle::BDiagonal
                         && op.brush.color == platform::clMaroon)
                << "no image bars for the aperture at " << X;
        expectEveryPointFinite("aperture at " + std::to_string(X));
    }
    change([](thinlens::Model& model) { model.BlendeX = 3; });
    EXPECT_FALSE(m.BlendeOhneBild);
    EXPECT_DOUBLE_EQ(m.BlendeMassstab, 2.5);
}

struct NoBundle {
    const char* what;
    float f;
    float g;
    bool rays;
};

// Where no bundle applies the arrow's principal rays stand in its place, in the bundles' mix,
// and the last case stays.
TEST_F(LightBundles, WithoutARealImageThePrincipalRaysAreDrawnInstead)
{
    // Inside f and with the diverging lens the image is virtual, and the rays are drawn. At
    // -5.00005 it would lie about 500 000 units away, which counts as infinity just like the arrow
    // exactly at f, so no rays are expected.
    const NoBundle cases[] = {
        {"object inside f", 5, -3, true},
        {"object at f", 5, -5, false},
        {"diverging lens", -5, -12, true},
        {"image at infinity just outside f", 5, -5.00005f, false},
    };
    for (const NoBundle& c : cases) {
        openWithAperture("uhd");
        // Width 5.5 leads from the start's case 1 to case 2, so a fall back to 1 would be noticed
        // once the bundles are gone.
        change([](thinlens::Model& m) { m.BlendeBreite = 5.5f; });
        ASSERT_EQ(form().model.PupillenFall, 2) << c.what;
        recordBench();
        change([&c](thinlens::Model& m) {
            m.Brennweite = c.f;
            m.PfeilX = c.g;
        });
        EXPECT_EQ(form().model.PupillenFall, 2) << c.what;
        for (const CanvasOp& op : recorded())
            if (op.kind == CanvasOp::Kind::Polygon || op.kind == CanvasOp::Kind::Rectangle) {
                EXPECT_NE(op.brush.style, BrushStyle::DiagCross) << c.what;
                EXPECT_NE(op.brush.color, platform::clYellow) << c.what << ": no label";
            }
        bool greyRays = false;
        for (const testing_support::RecordedLine& line : testing_support::linesOf(recorded()))
            greyRays |= line.pen.color == platform::clGray && line.pen.mode == PenMode::MaskNotPen;
        EXPECT_EQ(greyRays, c.rays) << c.what;
        expectEveryPointFinite(c.what);
    }
}

// The panel's image values follow a change while bundles stand in place of the rays.
TEST_F(LightBundles, TheArrowsImageValuesFollowAChange)
{
    openWithAperture("design");
    // b = 5 * 15 / 10 = 7.5, the scale is -7.5 / 15 = -0.5 and the height 4 becomes -2. The
    // aperture limits the bundle at 3 * 15 / 8 = 5.6, less than the rim's 7, hence case 2.
    change([](thinlens::Model& m) { m.PfeilX = -15; });
    ASSERT_EQ(form().model.PupillenFall, 2);
    EXPECT_EQ(ui().Labelb->text(), "7,50");
    EXPECT_EQ(ui().LabelY->text(), "-2,00");
    EXPECT_EQ(ui().Labelbeta->text(), "-0,50");
}

// Scrolled and compressed, the spreads end at the right window edge and the back-traced
// marginal rays at the left one.
TEST_F(LightBundles, BundlesReachTheWindowEdgesOfAMovedView)
{
    openWithAperture("design");
    // The second zoom item sets XStauchung to 2 and the scroll position shifts the view by 5
    // units, so it shows -15 to 5. The virtual pupil at -20 is then outside, and the dashed lines
    // have to end at the window edge instead of at the pupil.
    ui().Zoom1->actions().at(1)->trigger();
    ui().ScrollBar1->setValue(-10);
    recordBench();
    change([](thinlens::Model& m) {
        m.BlendeX = -4;
        m.BlendeBreite = 2;
    });
    ASSERT_EQ(form().model.PupillenFall, 3);
    for (const Color color : {form().model.BuendelFarbe1, form().model.BuendelFarbe2}) {
        const std::vector<CanvasOp> polygons = bundlePolygons(color);
        ASSERT_EQ(polygons.size(), 2u);
        // Compared without the slack of expectAt: the corners must lie exactly on the edge.
        EXPECT_EQ(polygons[1].points[1].x(), form().Width());
        EXPECT_EQ(polygons[1].points[2].x(), form().Width());
    }
    const std::vector<testing_support::RecordedLine> dashed = dashedBundleLines();
    ASSERT_EQ(dashed.size(), 2u);
    for (const testing_support::RecordedLine& line : dashed)
        EXPECT_EQ(line.to.x(), 0);
}

} // namespace
