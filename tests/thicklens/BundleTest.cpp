#include "ThickLensWindow.h"
#include "TraceChecks.h"

#include "platform/MenuItem.h"
#include "support/PixelProbe.h"
#include "support/RecordedLines.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using platform::CanvasOp;
using platform::clGreen;
using platform::clRed;
using platform::PenStyle;
using testing_support::colorAt;
using testing_support::countColor;
using testing_support::RecordedLine;
using thicklens::Model;

namespace {

class Bundle : public ThickLensWindow {
protected:
    void pointSource() { QTest::mouseClick(ui().ButtonPunktquelle, Qt::LeftButton); }
    void parallelBeam() { QTest::mouseClick(ui().buttonParallel, Qt::LeftButton); }
    void showConstruction(bool exakt = true)
    {
        form().EraseAll();
        uiOf(*form().DBrechung).Bexakt->setChecked(exakt);
        uiOf(*form().DBrechung).BHaupt->setChecked(true);
        form().RedrawAll();
    }
    // The lines of the next redraw in the given colour.
    std::vector<RecordedLine> redrawnLines(platform::Color color)
    {
        form().EraseAll();
        recordBench();
        form().RedrawAll();
        std::vector<RecordedLine> lines;
        for (const RecordedLine& line : testing_support::linesOf(recorded()))
            if (line.pen.color == color)
                lines.push_back(line);
        ui().Image1->canvas().setRecorder(nullptr);
        return lines;
    }
    QPointF pixel(double x, double y) { return {form().ScreenXExact(x), form().ScreenYExact(y)}; }
    static double distance(const RecordedLine& line, QPointF p)
    {
        const QPointF d = line.to - line.from;
        const QPointF r = p - line.from;
        return std::fabs(d.x() * r.y() - d.y() * r.x()) / std::hypot(d.x(), d.y());
    }
    // Every recorded figure has finite coordinates.
    void expectFiniteOps(const std::string& what)
    {
        for (const CanvasOp& op : recorded())
            for (const QPointF& p : op.points)
                ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << what;
    }
};

// The source buttons: the point source enables the source distance's field and stepper and
// sends its fan from (-12; 2), the parallel beam disables them; a press on the button that is
// down draws the same picture again.
TEST_F(Bundle, SourceButtonsSwitchTheLightAndTheDistanceField)
{
    open();
    pointSource();
    EXPECT_TRUE(form().model.Punktquelle);
    EXPECT_TRUE(ui().EditPX->isEnabled());
    EXPECT_TRUE(ui().SpinButtonPX->isEnabled());
    const QPoint source = pixel(-12, 2).toPoint();
    EXPECT_EQ(colorAt(bench(), source.x() + 3, source.y()), clRed);
    EXPECT_EQ(countColor(bench(), clRed, QRect(0, 0, source.x() - 3, bench().height())), 0)
        << "nothing left of the source";
    expectFullEraseLeavesWhite("point source");
    const QImage once = bench().copy();
    pointSource();
    EXPECT_TRUE(ui().ButtonPunktquelle->isDown());
    EXPECT_EQ(testing_support::firstDifference(once, bench()), std::nullopt);

    parallelBeam();
    EXPECT_FALSE(form().model.Punktquelle);
    EXPECT_FALSE(ui().EditPX->isEnabled());
    EXPECT_FALSE(ui().SpinButtonPX->isEnabled());
    EXPECT_GT(countColor(bench(), clRed, QRect(0, 0, 40, bench().height())), 0) << "the beam comes from the left";
    expectFullEraseLeavesWhite("parallel beam");
}

// What is drawn is what the tracer traced: the point source's second ray reaches the right
// edge (x = 25) at -12,901.
TEST_F(Bundle, RedRaysFollowTheExactTrace)
{
    open();
    pointSource();
    const std::vector<RecordedLine> red = redrawnLines(clRed);
    ASSERT_FALSE(red.empty());
    const QPointF edge = pixel(25, -12.901);
    bool reached = false;
    for (const RecordedLine& line : red)
        reached = reached || (std::fabs(line.to.x() - edge.x()) < 0.5 && std::fabs(line.to.y() - edge.y()) < 1);
    EXPECT_TRUE(reached);
    for (const RecordedLine& line : red)
        EXPECT_EQ(line.pen.width, 2);
}

// The lenses whose right face lies left of the rim plane, whose faces cross, and a steep ray
// across the back of the right sphere: as drawn, every ray is the vector tracer's, and a full
// erase leaves nothing.
TEST_F(Bundle, DrawnRaysCrossTheGlassWhereTheLightDoes)
{
    using Edit = std::function<void(Model&)>;
    const Edit meniscus = [](Model& m) { m.Rl = 5; m.Rr = 10; m.Dicke = 2; };
    const Edit crossing = [](Model& m) { m.Rl = -10; m.Rr = -5; m.Dicke = 0.5f; };
    const auto steep = [](float nA) {
        return [nA](Model& m) {
            m.Rl = 3;
            m.Rr = -3;
            m.Dicke = 5;
            m.nL = 1;
            m.nA = nA;
            m.PunktY = -20;
        };
    };
    struct Scene {
        const char* what;
        bool punktquelle;
        Edit edit;
    };
    for (const Scene& scene : {Scene{"thin meniscus, parallel beam", false, meniscus},
                               Scene{"thin meniscus, point source", true, meniscus},
                               Scene{"crossing faces", true, crossing}, Scene{"steep in water", false, steep(1.333f)},
                               Scene{"steep in quartz glass", false, steep(1.458f)},
                               Scene{"steep in diamond", true, steep(2.417f)}}) {
        SCOPED_TRACE(scene.what);
        open();
        if (scene.punktquelle)
            pointSource();
        change(scene.edit);
        const Model& m = form().model;
        ASSERT_EQ(int(m.ExaktStrahlen.size()), m.Strahldichte);
        thicklens_testing::expectSnellPaths({m.Linse, m.Pfeil, m.ExaktStrahlen}, form().Pfeil->inputs());
        expectFullEraseLeavesWhite(scene.what);
    }
}

// Start values with "an Hauptebenen  (grün)": the three outgoing rays of the source (-12; 2)
// meet at (21,673; -2,673); a source between F and H dashes their lines back, 1 pixel wide,
// and the pen is solid and 2 wide again after each.
TEST_F(Bundle, ConstructionMeetsInTheImageAndDashesTowardsAVirtualOne)
{
    open();
    pointSource();
    showConstruction();
    const QPointF image = pixel(21.673, -2.673);
    int through = 0;
    for (const RecordedLine& line : redrawnLines(clGreen)) {
        EXPECT_EQ(line.pen.style, PenStyle::Solid) << "no dashes for a real image";
        through += distance(line, image) < 1.0 && line.to.x() > form().ScreenX(5);
    }
    EXPECT_EQ(through, 3);

    change([](Model& m) { m.PunktX = -4; });
    int dashed = 0;
    for (const RecordedLine& line : redrawnLines(clGreen)) {
        if (line.pen.style == PenStyle::Dash) {
            ++dashed;
            EXPECT_EQ(line.pen.width, 1);
            EXPECT_LT(distance(line, pixel(-19.684, 7.737)), 1.0) << "towards the virtual image";
        } else {
            EXPECT_EQ(line.pen.width, 2);
        }
    }
    EXPECT_EQ(dashed, 3);
    EXPECT_EQ(ui().Image1->canvas().pen.style, PenStyle::Solid);
    expectFullEraseLeavesWhite("virtual image");
}

// A ray width of 0 draws and erases no ray of either kind.
TEST_F(Bundle, WidthZeroDrawsNoRays)
{
    open();
    pointSource();
    showConstruction();
    change([](Model& m) { m.Strahldicke = 0; });
    EXPECT_EQ(countColor(bench(), clRed), 0);
    recordBench();
    form().EraseAll();
    for (const RecordedLine& line : testing_support::linesOf(recorded()))
        EXPECT_NE(line.pen.width, 0) << "an erase of rays that were not drawn";
    form().RedrawAll();
    expectFullEraseLeavesWhite("width 0");
}

// Scenes that end rays in every way, and the inputs where a construction ray would stand
// vertical or the trace meet a face's equator: every figure finite, nothing left after a full
// erase, also after scrolling, compression and a switch of the light.
TEST_F(Bundle, FullEraseLeavesNothingAfterEveryScene)
{
    using Edit = std::function<void(Model&)>;
    const std::vector<std::pair<const char*, Edit>> scenes = {
        {"start", [](Model&) {}},
        {"index 2,5", [](Model& m) { m.nL = 2.5f; }},
        {"index of the surroundings", [](Model& m) { m.nL = 1.458f; m.nA = 1.458f; }},
        {"aperture", [](Model& m) { m.nL = 1.5f; m.nA = 1; m.BlendeOn = true; m.BlendeBreite = 3; }},
        {"aperture closed", [](Model& m) { m.BlendeBreite = 0.3f; }},
        {"aperture behind the source", [](Model& m) { m.BlendeX = -15; m.BlendeBreite = 6; }},
        {"rim on the left face's equator", [](Model& m) { m.BlendeOn = false; m.Rl = 3; m.Rr = -5; m.Dicke = 4; }},
        {"source at F, right face flat",
         [](Model& m) { m.Rl = 5.5f; m.Rr = -7; m.Dicke = 5; m.PlanRechts = true; m.PunktX = -11; }},
        {"source at F", [](Model& m) { m.PlanRechts = false; m.Rl = 7; m.Rr = 7; m.Dicke = 4; m.PunktX = -87.5f; }},
        {"source on H", [](Model& m) { m.Dicke = 5; m.PunktX = -14; }},
        {"diverging", [](Model& m) { m.Rl = -7; m.Rr = 7; m.Dicke = 2; m.PunktX = -12; }},
        {"source in the hollow", [](Model& m) { m.PunktX = -1; }},
        {"afocal", [](Model& m) { m.Rl = 10; m.Rr = 9; m.Dicke = 3; }},
    };
    for (const bool punktquelle : {true, false}) {
        open();
        if (punktquelle)
            pointSource();
        showConstruction();
        for (const auto& [what, edit] : scenes) {
            const std::string scene = std::string(punktquelle ? "point source, " : "parallel beam, ") + what;
            form().EraseAll();
            recordBench();
            edit(form().model);
            form().RedrawAll();
            expectFiniteOps(scene);
            ui().Image1->canvas().setRecorder(nullptr);
            expectFullEraseLeavesWhite(scene);
        }
        ui().ScrollBar1->setValue(-60);
        expectFullEraseLeavesWhite("scrolled");
        ui().zoom1->actions().at(0)->trigger();
        expectFullEraseLeavesWhite("at 25%");
        punktquelle ? parallelBeam() : pointSource();
        expectFullEraseLeavesWhite("light switched");
    }
}

} // namespace
