#include "ThickLensWindow.h"

#include "platform/MenuItem.h"
#include "support/PixelProbe.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using platform::clBlue;
using platform::clGreen;
using platform::clSilver;
using platform::clWhite;
using testing_support::boundsOf;
using testing_support::colorAt;
using testing_support::countColor;
using thicklens::Model;

namespace {

struct Lens {
    const char* what;
    float Rl;
    float Rr;
    float Dicke;
    bool PlanLinks = false;
    bool PlanRechts = false;
};

// Biconvex with a sharp edge and with rims, a concave face on either side, a meniscus, flat
// faces, the largest radii.
const std::vector<Lens> kLenses = {
    {"start", 7, -7, 5},
    {"concave right", 7, 10, 5},
    {"concave left", -7, -7, 5},
    {"meniscus", 5, 10, 2},
    {"left flat", 7, -3, 1, true},
    {"right flat", 11, -7, 4, false, true},
    {"both flat", 7, -7, 3, true, true},
    {"radii 100", 100, -100, 4},
    {"concave 100", -100, 100, 20},
};

class LensPixels : public ThickLensWindow {
protected:
    void show(const Lens& lens)
    {
        change([&lens](Model& m) {
            m.Rl = lens.Rl;
            m.Rr = lens.Rr;
            m.Dicke = lens.Dicke;
            m.PlanLinks = lens.PlanLinks;
            m.PlanRechts = lens.PlanRechts;
        });
    }
    // The lens's box on the bench: vertices and rim corners.
    QRectF lensBox()
    {
        const Model& m = form().model;
        double left = m.Linse.xL;
        double right = m.Linse.xR;
        for (const int k : {9, 11}) {
            left = std::min(left, m.Linse.Pt[k].x);
            right = std::max(right, m.Linse.Pt[k].x);
        }
        return QRectF(QPointF(form().ScreenXExact(left), form().ScreenYExact(m.Linse.hL)),
                      QPointF(form().ScreenXExact(right), form().ScreenYExact(-m.Linse.hL)));
    }
    void expectSilverInsideItsOutline(const std::string& what)
    {
        const Model& m = form().model;
        const QRectF box = lensBox();
        const QRect silver = boundsOf(bench(), clSilver);
        const int c = bench().height() / 2;
        const double left = form().ScreenXExact(m.Linse.xL);
        const double right = form().ScreenXExact(m.Linse.xR);
        const double inner = (left + right) / 2;
        if (left + 2 >= 0 && right - 3 < bench().width()) {
            EXPECT_EQ(colorAt(bench(), int(inner), c - 3), clSilver) << what << ": the middle of the glass";
        }
        if (silver.isEmpty())
            return;
        EXPECT_GE(silver.left(), box.left() - 1) << what;
        EXPECT_LE(silver.right(), box.right() + 1) << what;
        EXPECT_GE(silver.top(), box.top() - 1) << what;
        EXPECT_LE(silver.bottom(), box.bottom() + 1) << what;
    }
};

// At every compression step and several scroll positions, on a small and a 4K bench, each
// lens's outline closes: the silver stays within its box and fills its middle wherever the
// fills' seeds beside the vertices lie on the bench, and a full erase leaves the bench white.
TEST_F(LensPixels, OutlineClosesAndErasesForEveryFaceAtEveryStepAndScroll)
{
    struct Screen {
        const char* name;
        std::vector<int> scrolls;
    };
    for (const Screen& screen : {Screen{"design", {0, 40, -30, 125, -200}}, Screen{"uhd", {-30}}}) {
        open(screen.name);
        setChecked(ui().Hauptebenen1, false);
        change([](Model& m) { m.Strahldicke = 0; }); // the rays would cross the glass
        const QList<QAction*> steps = ui().zoom1->actions();
        for (const Lens& lens : kLenses)
            for (const int scroll : screen.scrolls)
                for (int step = 0; step < 8; ++step) {
                    const std::string what = std::string(screen.name) + ", " + lens.what + ", scroll "
                        + std::to_string(scroll) + ", step " + std::to_string(step + 1);
                    ui().ScrollBar1->setValue(scroll);
                    steps[step]->trigger();
                    show(lens);
                    expectSilverInsideItsOutline(what);
                    expectFullEraseLeavesWhite(what);
                }
    }
}

// Blue dots on the axis at F and F´, green lines down from 20 pixels above the rim at H and H´,
// their letters above them; 800 pixels wide at "100%": 20 pixels a unit, x = 0 at 300.
TEST_F(LensPixels, FocalPointsAreBlueDotsAndPrincipalPlanesGreenLines)
{
    open();
    const int c = bench().height() / 2;
    for (const int x : {179, 521}) {
        EXPECT_EQ(colorAt(bench(), x, c - 2), clBlue) << x;
        EXPECT_EQ(colorAt(bench(), x - 2, c + 2), clBlue) << x;
        EXPECT_EQ(colorAt(bench(), x - 5, c - 2), clWhite) << x;
    }
    const int rim = form().ScreenY(std::sqrt(28.75));
    for (const int x : {338, 362}) {
        EXPECT_EQ(colorAt(bench(), x, rim - 15), clGreen) << x;
        EXPECT_EQ(colorAt(bench(), x, bench().height() - 1), clGreen) << x;
        EXPECT_EQ(colorAt(bench(), x, rim - 45), clWhite) << x << " above the letters";
        EXPECT_EQ(colorAt(strip(), x, 10), clGreen) << x << " on the strip";
    }
    EXPECT_EQ(countColor(bench(), clGreen, QRect(330, rim - 28, 40, 8)) > 0, true) << "the letters H and H´";
}

// A rim less than 28 pixels below the bench's top puts H and H´ at the top edge beside their
// lines; the white boxes of the letters cut the glass, and the erase leaves nothing.
TEST_F(LensPixels, LettersAtTheTopEdgeAndInsideAThickLensEraseCompletely)
{
    open();
    show({"tall rim", 100, -100, 10});
    form().EraseAll();
    recordBench();
    form().Linse->Draw();
    std::vector<QPointF> letters;
    for (const platform::CanvasOp& op : recorded())
        if (op.kind == platform::CanvasOp::Kind::TextOut && op.text.startsWith(QLatin1Char('H')))
            letters.push_back(op.points.at(0));
    ASSERT_EQ(letters.size(), 2u);
    const Model& m = form().model;
    ASSERT_LT(m.Pix[9].y(), 28);
    EXPECT_EQ(letters[0], QPointF(300 + m.h1Pix - 20, 2));
    EXPECT_EQ(letters[1], QPointF(m.Pix[5].x() + m.h2Pix + 10, 2));
    expectFullEraseLeavesWhite("H at the top edge");

    setChecked(ui().Pfeile1, true);
    show({"very thick", 100, -100, 60});
    expectFullEraseLeavesWhite("S and F inside a very thick lens");
}

// The focal points of a lens with F more than 500 units away are not drawn; its principal
// planes are.
TEST_F(LensPixels, FarFocalPointsAreHiddenAndThePlanesStillDrawn)
{
    open();
    show({"weak", 7, 7, 0.5f}); // f 588, H at -14
    ASSERT_GT(std::fabs(form().model.Kardinal.sF), 500);
    EXPECT_EQ(countColor(bench(), clBlue), 0);
    EXPECT_GT(countColor(bench(), clGreen), 0);
    expectFullEraseLeavesWhite("weak lens");
}

// Near the afocal limit the distances grow beyond 32 bits of pixels: they stay doubles, the
// far marks draw nothing, and the erase leaves nothing.
TEST_F(LensPixels, NearlyAfocalLensDrawsAndErasesWithoutFault)
{
    open();
    setChecked(ui().Pfeile1, true);
    setChecked(ui().Werte1, true);
    change([](Model& m) {
        m.Rl = 7;
        m.Rr = 7;
        m.Dicke = 5;
        m.nL = 1.0003f;
    });
    const Model& m = form().model;
    EXPECT_GT(std::fabs(m.sFPix), 1e9);
    EXPECT_TRUE(std::isfinite(m.sFPix) && std::isfinite(m.h1Pix));
    EXPECT_EQ(colorAt(bench(), form().ScreenX(2.5), bench().height() / 2 - 3), clSilver);
    expectFullEraseLeavesWhite("nearly afocal");
}

// An afocal lens has no H and no F: nothing green or blue.
TEST_F(LensPixels, AfocalLensHasNoPrincipalPlanesAndNoFocalPoints)
{
    open();
    for (const auto& [what, edit] : std::vector<std::pair<const char*, std::function<void(Model&)>>>{
             {"N = 0", [](Model& m) { m.Rl = 10; m.Rr = 9; m.Dicke = 3; }},
             {"nL = nA", [](Model& m) { m.nL = 1.0f; }}}) {
        open();
        change(edit);
        ASSERT_TRUE(form().model.Kardinal.Afokal) << what;
        EXPECT_EQ(countColor(bench(), clGreen), 0) << what;
        EXPECT_EQ(countColor(bench(), clBlue), 0) << what;
        expectFullEraseLeavesWhite(what);
    }
}

} // namespace
