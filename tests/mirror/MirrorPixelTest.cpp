/*
 * Checks the pictures the mirror window paints, by looking up and counting pixel colours and by
 * reading the operations its canvases record. A test opens a window, changes it through form
 * handlers, menu items or the model, and probes the bench or the strip. Full erases after the
 * scenes must leave white. Opening, changing and erasing are inherited through MirrorWindow;
 * MirrorPixels adds shortcuts for the tests here.
 */
#include "MirrorWindow.h"

#include "platform/MenuItem.h"
#include "support/PixelProbe.h"
#include "support/RecordedLines.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using platform::CanvasOp;
using platform::clBlack;
using platform::clBlue;
using platform::clGreen;
using platform::clRed;
using platform::clWhite;
using testing_support::colorAt;
using testing_support::countColor;
using mirror::Model;

namespace {

class MirrorPixels : public MirrorWindow {
protected:
    // Goes through the form's handlers instead of writing ParabolOn, so menu items and panels
    // follow. Switching kinds also copies the focal length of the kind left into the kind chosen,
    // so a test sets its own f after this call.
    void kind(bool parabola) { parabola ? form().para1Click() : form().ss1Click(); }
    void focalLength(float f)
    {
        change([f](Model& m) {
            m.Brennweite = f;
            m.BrennweiteP = f;
        });
    }
    // The black pixels of the mirror's row through the axis, right of the view's centre.
    bool blackNear(int x, int y, int reach)
    {
        // Columns are clamped, so a search at the edge reads the edge pixel again: x 1 with reach
        // 2 reads 0, 0, 1, 2, 3. The row is not clamped and must lie in the picture.
        for (int dx = -reach; dx <= reach; ++dx)
            if (colorAt(bench(), std::clamp(x + dx, 0, bench().width() - 1), y) == clBlack)
                return true;
        return false;
    }
};

// The outline passes the vertex pixel, shifted 4 to the right, for either sign and kind, at
// every compression step and at scroll positions that keep it in view, also with boxes far
// beyond 16 bits (f 100 at "25%"); a full erase leaves nothing.
TEST_F(MirrorPixels, OutlinePassesTheShiftedVertexAndErasesCompletely)
{
    open();
    // With width 0 neither red nor green rays are drawn, so none can cover the black outline.
    change([](Model& m) { m.Strahldicke = 0; });
    const int c = bench().height() / 2;
    const QList<QAction*> steps = ui().Zoom1->actions();
    for (const bool parabola : {false, true})
        for (const float f : {7.0f, -7.0f, 0.5f, 100.0f, -100.0f})
            for (const int step : {0, 3, 7})
                for (const int scroll : {-20, 0, 200}) {
                    const std::string what = std::string(parabola ? "parabola" : "sphere") + " f "
                        + std::to_string(f) + " step " + std::to_string(step + 1) + " bar " + std::to_string(scroll);
                    kind(parabola);
                    steps[step]->trigger();
                    ui().ScrollBar1->setValue(scroll);
                    focalLength(f);
                    const double vertex = form().ScreenXExact(0) + mirror::Spiegeldicke;
                    // Scrolling can push the vertex out of view, where it cannot be probed; the
                    // erase is checked all the same. The margin of 4 exceeds the reach of 2, so
                    // the search stays in the picture.
                    if (vertex > 4 && vertex < bench().width() - 4) {
                        EXPECT_TRUE(blackNear(int(vertex), c - 3, 2)) << what << ": the vertex at " << vertex;
                    }
                    expectFullEraseLeavesWhite(what);
                }
}

// "Be&maßung" with f 7, 800 wide: F's disc 457 … 463 on the axis, the arrow from F at 460 to
// the drawn vertex at 604, "f" at 525 and "S" at 610, in either kind; switched off, the strip
// and F are white again.
TEST_F(MirrorPixels, DimensioningStandsAtFAndTheVertexAndGoesInEitherKind)
{
    for (const bool parabola : {false, true}) {
        SCOPED_TRACE(parabola ? "parabola" : "sphere");
        open();
        kind(parabola);
        ui().Pfeile1->trigger();
        ASSERT_TRUE(platform::menu::isChecked(ui().Pfeile1));
        const int c = bench().height() / 2;
        // Of the square's 36 pixels a disc of diameter 6 covers about 28, so 20 leaves room for
        // its rounded edge. Columns 455 and 464 bound it on both sides.
        EXPECT_GE(countColor(bench(), clBlue, QRect(457, c - 3, 6, 6)), 20) << "the disc";
        EXPECT_EQ(countColor(bench(), clBlue, QRect(455, c - 3, 1, 7)), 0) << "left of the disc";
        EXPECT_EQ(countColor(bench(), clBlue, QRect(464, c - 3, 1, 7)), 0) << "right of the disc";
        EXPECT_EQ(colorAt(bench(), 460, bench().height() - 2), clBlue) << "the focal line";
        form().EraseAll();
        std::vector<CanvasOp> strip;
        // This vector and strip hide the fixture's bench() and strip() for the rest of the loop
        // body, hence this-> in the pixel counts below.
        std::vector<CanvasOp> bench;
        ui().Image2->canvas().setRecorder(&strip);
        ui().Image1->canvas().setRecorder(&bench);
        form().RedrawAll();
        // The recorders point to local vectors, so they are detached before those vectors end and
        // before the erase check draws again.
        ui().Image2->canvas().setRecorder(nullptr);
        ui().Image1->canvas().setRecorder(nullptr);
        bool arrow = false;
        // The order of the ends counts: a line from S to F would not match. The mirror stands at
        // column 600; f 7 puts F 140 pixels left of it, at 460, and the shift of 4 gives 604.
        for (const testing_support::RecordedLine& line : testing_support::linesOf(strip))
            arrow = arrow || (line.from.x() == 460 && line.to.x() == 604 && line.from.y() == line.to.y());
        EXPECT_TRUE(arrow) << "the arrow F to S";
        const auto textAt = [](const std::vector<CanvasOp>& ops, const char* text) {
            for (const CanvasOp& op : ops)
                if (op.kind == CanvasOp::Kind::TextOut && op.text == QString::fromUtf8(text))
                    return op.points.at(0).x();
            return -1.0;
        };
        EXPECT_EQ(textAt(strip, "f"), 525);
        EXPECT_EQ(textAt(bench, "S"), 610);
        expectFullEraseLeavesWhite("dimensioning on");

        ui().Pfeile1->trigger();
        EXPECT_EQ(countColor(this->bench(), clBlue), 0);
        // Equal counts for the whole strip and its top two rows mean no black lies below them; an
        // arrow or "f" left behind would raise the first count alone.
        EXPECT_EQ(countColor(this->strip(), clBlack), countColor(this->strip().copy(0, 0, this->strip().width(), 2), clBlack))
            << "only the separator is black on the strip";
        expectFullEraseLeavesWhite("dimensioning off");
    }
}

// Red in, green out; a green width of 0 ends the red rays on the mirror, a red width of 0
// draws nothing; the bundle's erase leaves nothing whatever the widths were.
TEST_F(MirrorPixels, IncomingRaysRedReflectedGreenEachWithItsWidth)
{
    open();
    EXPECT_GT(countColor(bench(), clRed), 0);
    EXPECT_GT(countColor(bench(), clGreen), 0);
    change([](Model& m) { m.Strahldicke2 = 0; });
    EXPECT_GT(countColor(bench(), clRed), 0);
    EXPECT_EQ(countColor(bench(), clGreen), 0);
    expectFullEraseLeavesWhite("no reflected rays");
    // The green width goes back above 0, so the missing green can come from the red width of 0
    // alone.
    change([](Model& m) {
        m.Strahldicke2 = 3;
        m.Strahldicke = 0;
    });
    EXPECT_EQ(countColor(bench(), clRed), 0);
    EXPECT_EQ(countColor(bench(), clGreen), 0);
    expectFullEraseLeavesWhite("no rays");
}

// Scenes from every road of the tracer: every figure finite, nothing left after a full erase.
TEST_F(MirrorPixels, FullEraseLeavesNothingAfterEveryScene)
{
    using Edit = std::function<void(Model&)>;
    // The edits add up within one window, so their order counts: "aperture closed" needs the
    // aperture switched on one scene earlier, and "50 rays" still has f 2 from "in the rim plane".
    // Writing the model directly also reaches values that Enter would clamp, such as the source
    // height -250.
    const std::vector<std::pair<const char*, Edit>> scenes = {
        {"start", [](Model&) {}},
        {"convex", [](Model& m) { m.Brennweite = m.BrennweiteP = -7; }},
        {"deep", [](Model& m) { m.Brennweite = m.BrennweiteP = 2; }},
        {"very deep", [](Model& m) { m.Brennweite = m.BrennweiteP = 0.5f; }},
        {"far source", [](Model& m) { m.PunktX = -100; m.PunktY = 0; }},
        {"high source", [](Model& m) { m.PunktX = -1.5f; m.PunktY = 30; }},
        {"source far below", [](Model& m) { m.PunktX = -12; m.PunktY = -250; }},
        {"at the centre", [](Model& m) { m.Brennweite = m.BrennweiteP = 7; m.PunktX = -14; m.PunktY = 0; }},
        {"in the rim plane", [](Model& m) { m.Brennweite = m.BrennweiteP = 2; m.PunktX = -7; }},
        {"aperture", [](Model& m) { m.BlendeOn = true; m.BlendeX = -6; m.BlendeBreite = 4; }},
        {"aperture closed", [](Model& m) { m.BlendeBreite = 0; }},
        {"aperture inside", [](Model& m) { m.BlendeBreite = 6; m.BlendeX = -1; }},
        {"50 rays", [](Model& m) { m.BlendeOn = false; m.Strahldichte = 50; }},
        {"scrolled past the mirror", [](Model& m) { m.ScrollOffset = -200; }},
    };
    for (const bool parabola : {false, true})
        for (const bool punktquelle : {true, false}) {
            open();
            kind(parabola);
            if (punktquelle)
                ui().ButtonPunktquelle->click();
            for (const auto& [what, edit] : scenes) {
                const std::string scene = std::string(parabola ? "parabola, " : "sphere, ")
                    + (punktquelle ? "point source, " : "parallel beam, ") + what;
                // The old scene is erased while the model still holds the values it was drawn
                // with, and before recording starts, so the record holds the new scene alone.
                form().EraseAll();
                recordBench();
                edit(form().model);
                form().RedrawAll();
                for (const CanvasOp& op : recorded())
                    for (const QPointF& p : op.points)
                        ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << scene;
                ui().Image1->canvas().setRecorder(nullptr);
                expectFullEraseLeavesWhite(scene);
            }
        }
}

} // namespace
