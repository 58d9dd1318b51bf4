#include "ThinLensWindow.h"

#include "support/PixelProbe.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

namespace {

using platform::CanvasOp;
using testing_support::colorAt;
using testing_support::countColor;
using thinlens::kSchirmPunkte;
using thinlens::Model;
using thinlens::TSchirmWert;

// The start values (f 5, g -12, G 4) give b = 60/7 and V = -5/7: the image hangs 20/7 below
// the axis. Seven times the intensity on the axis is 7 sin²u / V² with tan u = 14/24.
constexpr double kBildY = -20.0 / 7;
constexpr double kIntensMax = 3.4833165;

class ScreenCurve : public ThinLensWindow {
protected:
    const Model& model() { return form().model; }
    const TSchirmWert& first() { return model().SchirmWerte.front(); }
    const TSchirmWert& last() { return model().SchirmWerte.back(); }

    void expectFinitePoints(const std::string& what)
    {
        for (const CanvasOp& op : recorded())
            for (const QPointF& p : op.points)
                ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << what;
    }
};

TEST_F(ScreenCurve, StartValuesGiveThePartsWorkedNumbers)
{
    open();
    EXPECT_DOUBLE_EQ(model().IntensMax, 5.0) << "the scale before the first curve";
    form().MenuSchirm1Click();

    EXPECT_NEAR(model().IntensMax, kIntensMax, 1e-5);
    EXPECT_NEAR(first().I, kIntensMax, 1e-5) << "the axis point sees the cone head-on";
    EXPECT_DOUBLE_EQ(first().H, 0);
    // At the tip the cone is tilted by w with tan w = 4/12, so cos⁴w = 0.81.
    EXPECT_NEAR(last().I, kIntensMax * 0.81, 1e-5);
    EXPECT_NEAR(last().H, kBildY, 1e-5);
    for (int i = 1; i < kSchirmPunkte; ++i) {
        EXPECT_LE(model().SchirmWerte[i].I, model().SchirmWerte[i - 1].I) << "falls off towards the tip, at " << i;
        EXPECT_LT(model().SchirmWerte[i].H, model().SchirmWerte[i - 1].H) << "runs down the inverted image, at " << i;
    }

    // On the 800-pixel bench (20 pixels a unit, axis at row 194): 15 pixels right of the
    // image plane and 7 × I further.
    EXPECT_EQ(model().SchirmKurve.front(), QPoint(656, 194));
    EXPECT_EQ(model().SchirmKurve.back(), QPoint(643, 249));
}

// The screen stands 15 pixels right of the image at column 571, from the axis to 15 pixels
// below the image's tip, with the intensity axis at the tip's row 249.
TEST_F(ScreenCurve, TheScreenLineAxisAndTextStandAtTheImage)
{
    openWithScreen();
    const QImage& b = bench();
    for (int row = 198; row <= 258; row += 4)
        EXPECT_EQ(colorAt(b, 586, row), platform::clBlack) << "screen line at row " << row;
    EXPECT_EQ(colorAt(b, 586, 262), platform::clBlack) << "its arrowhead points down";
    EXPECT_EQ(colorAt(b, 586, 268), platform::clWhite) << "and ends there";
    for (int column = 578; column <= 660; column += 6)
        EXPECT_EQ(colorAt(b, column, 249), platform::clBlack) << "intensity axis at column " << column;
    EXPECT_GT(countColor(b, platform::clBlack, QRect(667, 243, 60, 14)), 20) << "the text \"Intensität\"";
    EXPECT_EQ(colorAt(b, 656, 196), platform::clBlack) << "the curve leaves the axis at column 656";
}

// Between the screen and the curve the bundles that pass the image are cleared away (their
// hatch shows where it is not), and the axis is drawn again over the cleared area.
TEST_F(ScreenCurve, TheAreaBetweenScreenAndCurveIsClearedOfBundles)
{
    openWithScreen();
    change([](Model& m) { m.BlendeOn = true; });
    const auto hatchIn = [this](const QRect& area) {
        const int drawn = area.width() * area.height() - countColor(bench(), platform::clWhite, area);
        return drawn - countColor(bench(), platform::clBlack, area);
    };
    const QRect between(589, 203, 60, 42);
    EXPECT_EQ(hatchIn(between), 0);
    EXPECT_GT(hatchIn(between.translated(0, 60)), 100) << "the bundles spread on below the image";
    EXPECT_EQ(colorAt(bench(), 620, 194), platform::clGray) << "the axis";
}

// A diverging lens's screen stands left of the lens and its curve right of it: the clearing
// stops at the lens, so that the lens keeps its silver and the focal point F its dot.
TEST_F(ScreenCurve, TheClearingStopsAtTheLens)
{
    openWithScreen();
    change([](Model& m) { m.Brennweite = -5; });
    EXPECT_EQ(colorAt(bench(), 404, 185), platform::clSilver);
    EXPECT_EQ(colorAt(bench(), 396, 185), platform::clSilver);
    EXPECT_GE(countColor(bench(), platform::clBlue, QRect(497, 191, 7, 7)), 12) << "the focal point F";
    EXPECT_EQ(colorAt(bench(), 360, 185), platform::clWhite) << "left of the lens the area is cleared";
}

// What limits the cone from each object point; the heights are those where the rays through
// the opening's edges meet the lens plane, cut by the lens rim.
struct ApertureCurve {
    const char* what;
    float X;
    float W;
    double firstI;
    double lastI;
    bool lensCurve; // the lens rim alone limits, and sets the plot's scale
};

void PrintTo(const ApertureCurve& c, std::ostream* os)
{
    *os << c.what;
}

class ScreenApertureCurves : public ScreenCurve, public ::testing::WithParamInterface<ApertureCurve> {};

TEST_P(ScreenApertureCurves, TheOpeningLimitsTheCone)
{
    const ApertureCurve& c = GetParam();
    openWithScreen();
    change([&](Model& m) {
        m.BlendeOn = true;
        m.BlendeX = c.X;
        m.BlendeBreite = c.W;
        m.IntensMax = 1.25;
    });
    EXPECT_NEAR(first().I, c.firstI, 1e-5) << c.what;
    EXPECT_NEAR(last().I, c.lastI, 1e-5) << c.what;
    EXPECT_NEAR(last().H, kBildY, 1e-5) << c.what;
    EXPECT_NEAR(model().IntensMax, c.lensCurve ? kIntensMax : 1.25, 1e-5) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Screen, ScreenApertureCurves,
    ::testing::Values(
        // In front: the axis cone passes whole (±7,2 is cut to the rim); the tip's only
        // between 1,6 and the rim at -7.
        ApertureCurve{"front, start values", -7, 6, kIntensMax, 0.9073437, false},
        ApertureCurve{"front, closed", -7, 0, 0, 0, false},
        ApertureCurve{"left of the object", -15, 2, kIntensMax, kIntensMax * 0.81, true},
        // Behind, inside f: through the entrance pupil at 10/3, 10/3 wide.
        ApertureCurve{"rear near", 2, 2, 0.1602055, 0.1404404, false},
        // Behind, beyond f: back from the image point through the edges, ±10/3 on the axis.
        ApertureCurve{"rear far, before the image", 6, 2, 0.9828082, 0.3071024, false},
        // Beyond the image the rays cross over; the tip's cone misses the opening.
        ApertureCurve{"rear far, beyond the image", 12, 2, 0.5707155, 0, false}),
    [](const ::testing::TestParamInfo<ApertureCurve>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST_F(ScreenCurve, AnApertureInTheImagePlaneDrawsTheLensCurve)
{
    openWithScreen();
    change([](Model& m) {
        m.BlendeOn = true;
        m.BlendeX = m.BildWeite;
        m.IntensMax = 1.25;
    });
    EXPECT_NEAR(model().IntensMax, kIntensMax, 1e-5);
    EXPECT_NEAR(last().I, kIntensMax * 0.81, 1e-5);
}

// Inside the focal length the image is virtual; at the focal point (within its tolerance)
// it lies at infinity, with no plane to stand the screen in. Neither draws a screen, and the
// plot keeps the samples of the last curve.
TEST_F(ScreenCurve, NoCurveWithoutARealImageInReach)
{
    for (const float g : {-4.0f, -5.00005f, -5.0f}) {
        openWithScreen();
        const auto samples = model().SchirmWerte;
        const double intensMax = model().IntensMax;
        recordBench();
        change([g](Model& m) { m.PfeilX = g; });
        const std::string what = "g = " + std::to_string(g);
        EXPECT_EQ(model().IntensMax, intensMax) << what;
        EXPECT_EQ(model().SchirmWerte[50].I, samples[50].I) << what;
        EXPECT_EQ(model().SchirmWerte[50].H, samples[50].H) << what;
        bool textDrawn = false;
        for (const CanvasOp& op : recorded())
            textDrawn = textDrawn || (op.text == QStringLiteral("Intensität") && op.font.color == platform::clBlack);
        EXPECT_FALSE(textDrawn) << what;
        expectFinitePoints(what);
    }
}

TEST_F(ScreenCurve, ADivergingLensStandsTheScreenAtTheUprightVirtualImage)
{
    openWithScreen();
    change([](Model& m) { m.Brennweite = -5; });
    // b = -60/17, V = 5/17; the whole cone reaches the lens from every object point.
    EXPECT_NEAR(last().H, 20.0 / 17, 1e-5);
    EXPECT_GT(first().I, last().I);
    const QPoint axisPoint = model().SchirmKurve.front();
    const QPoint tip = model().SchirmKurve.back();
    EXPECT_LT(tip.y(), axisPoint.y()) << "the curve runs up";
    // The screen line stands at column 400 + 20 × (-60/17) + 15 and reaches 15 pixels above
    // the image's tip.
    EXPECT_EQ(colorAt(bench(), 344, 194 - 20), platform::clBlack);
    EXPECT_EQ(colorAt(bench(), 344, tip.y() - 12), platform::clBlack);
}

// The screen and all its curves disappear without a trace, in every state it can be drawn in.
TEST_F(ScreenCurve, AFullEraseLeavesAWhiteBench)
{
    using thinlens::TForm1;
    const auto edit = [](void (*fn)(Model&)) {
        return [fn](TForm1& form) {
            form.EraseAll();
            fn(form.model);
            form.RedrawAll();
        };
    };
    const std::pair<const char*, std::function<void(TForm1&)>> steps[] = {
        {"start", [](TForm1&) {}},
        {"diverging lens", edit([](Model& m) { m.Brennweite = -5; })},
        {"object far away", edit([](Model& m) {
             m.Brennweite = 5;
             m.PfeilX = -100;
         })},
        {"image far away", edit([](Model& m) { m.PfeilX = -5.01f; })},
        {"inside f", edit([](Model& m) { m.PfeilX = -3; })},
        {"height 0", edit([](Model& m) {
             m.PfeilX = -12;
             m.PfeilY = 0;
         })},
        {"negative height", edit([](Model& m) { m.PfeilY = -3; })},
        {"ray width 0", edit([](Model& m) { m.Strahldicke = 0; })},
        {"scrolled", [](TForm1& form) { uiOf(form).ScrollBar1->setValue(-40); }},
        {"compressed", [](TForm1& form) { uiOf(form).Zoom1->actions().at(0)->trigger(); }},
        {"no dimensioning", [](TForm1& form) { form.Gau1Click(); }},
        {"with the front aperture", edit([](Model& m) {
             m.Strahldicke = 2;
             m.PfeilY = 4;
             m.BlendeOn = true;
         })},
        {"with the rear aperture near", edit([](Model& m) { m.BlendeX = 2; })},
        {"with the rear aperture far", edit([](Model& m) { m.BlendeX = 12; })},
    };
    for (const char* screen : {"design", "uhd"}) {
        openWithScreen(screen);
        for (const auto& [what, step] : steps) {
            step(form());
            expectFullEraseLeavesWhite(std::string(screen) + ", " + what);
        }
    }
}

// A diverging lens stands the screen and its white-backed caption "Intensität" at the lens's
// rim, where the caption cuts the glass, under the bundles and the wide rays, off from the
// axis; the erase still leaves none of it.
TEST_F(ScreenCurve, TheCaptionAcrossTheLensLeavesNoGlassOnceErased)
{
    openWithScreen();
    chooseLight(false);
    chooseLight(true);
    form().ButtonBlendeClick();
    form().Newton1Click();
    ui().ScrollBar1->setValue(-20);
    ui().Zoom1->actions().at(6)->trigger();
    change([](Model& m) {
        m.Strahldicke = 11;
        m.Brennweite = -5;
        m.PfeilX = -62.9f;
        m.PfeilY = -85.26f;
        m.BlendeX = 1;
        m.BlendeBreite = 100;
    });
    expectFullEraseLeavesWhite("the caption across the lens");
}

} // namespace
