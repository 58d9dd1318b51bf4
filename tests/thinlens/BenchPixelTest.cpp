#include "ThinLensWindow.h"

#include "support/PixelProbe.h"
#include "thinlens/UHilfen.h"

#include <string>

using platform::clBlue;
using platform::clGreen;
using platform::clSilver;
using platform::clWhite;
using testing_support::boundsOf;
using testing_support::colorAt;
using testing_support::countColor;

namespace {

class BenchPixels : public ThinLensWindow {
protected:
    int axisRow() { return bench().height() / 2; }
    int sx(float x) { return form().ScreenX(x); }
    int sy(float y) { return form().ScreenY(y); }

    void zoomTo(int item) { ui().Zoom1->actions().at(item)->trigger(); }
};

// The lens for both signs of f at every compression step and at a scroll position that keeps
// it in view: silver inside its outline, none beyond it, and nothing left once erased.
TEST_F(BenchPixels, LensFillStaysInsideItsOutlineAndErasesAtEveryStepAndScroll)
{
    for (const char* screen : {"design", "small", "uhd"}) {
        open(screen);
        for (const int scroll : {0, 37, -30})
            for (int item = 0; item < 8; ++item)
                for (const float f : {5.0f, -5.0f}) {
                    const std::string what = std::string(screen) + " scroll " + std::to_string(scroll) + " zoom "
                        + std::to_string(item) + " f " + std::to_string(f);
                    ui().ScrollBar1->setValue(scroll);
                    zoomTo(item);
                    change([f](thinlens::Model& m) {
                        m.Brennweite = f;
                        m.Strahldicke = 0; // the rays would cross the lens
                    });
                    const int xL = form().Linse->LinsePix;
                    const float rim = f >= 0 ? 1 : 1.5f;
                    const QRect silver = boundsOf(bench(), clSilver);
                    if (xL < 3 || xL + 3 >= bench().width()) { // cut by the bench's edge
                        expectFullEraseLeavesWhite(what);
                        continue;
                    }
                    ASSERT_FALSE(silver.isEmpty()) << what;
                    EXPECT_EQ(colorAt(bench(), xL - 2, axisRow() - 4), clSilver) << what;
                    EXPECT_EQ(colorAt(bench(), xL + 2, axisRow() + 4), clSilver) << what;
                    EXPECT_GT(silver.left(), sx(-rim) - 2) << what;
                    EXPECT_LT(silver.right(), sx(rim) + 2) << what;
                    EXPECT_GT(silver.top(), sy(7)) << what;
                    EXPECT_LT(silver.bottom(), sy(-7)) << what;
                    expectFullEraseLeavesWhite(what);
                }
    }
}

// A short focal length puts the white boxes of the letters F and F´ across the lens, which cut
// its glass above them off from the axis: that part is erased too.
TEST_F(BenchPixels, LensCutByTheFocalLettersErasesCompletely)
{
    open();
    for (const float f : {0.5f, -0.5f, 1.0f, -1.0f})
        for (const int item : {3, 7}) {
            const std::string what = "f " + std::to_string(f) + " zoom " + std::to_string(item);
            zoomTo(item);
            change([f](thinlens::Model& m) { m.Brennweite = f; });
            const int xL = form().Linse->LinsePix;
            EXPECT_EQ(colorAt(bench(), xL - 3, axisRow() - 21), clSilver) << what << ": glass above the letters";
            expectFullEraseLeavesWhite(what);
        }
}

TEST_F(BenchPixels, FocalPointsAreBlueDotsWithTheirLettersOnTheLensSide)
{
    open();
    for (const float f : {4.0f, -4.0f}) {
        change([f](thinlens::Model& m) { m.Brennweite = f; });
        const thinlens::Tlinse& lens = *form().Linse;
        EXPECT_EQ(lens.FPix, sx(-f));
        EXPECT_EQ(lens.FStrichPix, sx(f));
        const int c = axisRow();
        for (const int column : {lens.FPix, lens.FStrichPix}) {
            EXPECT_EQ(colorAt(bench(), column, c - 3), clBlue) << "f " << f << " column " << column;
            EXPECT_GE(countColor(bench(), clBlue, QRect(column - 3, c - 3, 7, 7)), 12) << "f " << f;
            EXPECT_GE(countColor(bench(), clBlue, QRect(column - 2, c - 20, 10, 12)), 8) << "f " << f << ": its letter";
        }
    }
}

// Where the three colours' dots lie on top of each other, each was mixed in as pen OR NOT
// screen: yellow on white, red over it gives magenta, blue over that gives cyan.
TEST_F(BenchPixels, ThreeColorFocalPointsMixWhereTheyOverlap)
{
    open();
    change([](thinlens::Model& m) {
        m.LichtEinfarbig = false;
        m.Brennweite = 2; // the three columns coincide
        m.Strahldicke = 0;
    });
    const int c = axisRow();
    const thinlens::Tlinse& lens = *form().Linse;
    constexpr platform::Color magenta = platform::clRed | (~platform::clYellow & 0xFFFFFF);
    constexpr platform::Color cyan = platform::clBlue | (~magenta & 0xFFFFFF);
    ASSERT_EQ(sx(form().model.BrennweiteRot), lens.FStrichPix);
    ASSERT_EQ(sx(form().model.BrennweiteBlau), lens.FStrichPix);
    EXPECT_EQ(colorAt(bench(), lens.FStrichPix, c - 2), cyan);
    EXPECT_EQ(colorAt(bench(), lens.FPix, c - 2), cyan);
    expectFullEraseLeavesWhite("three-colour light");
}

TEST_F(BenchPixels, RealImageIsSolidGreenAndVirtualImageHatchedBackDiagonally)
{
    open();
    change([](thinlens::Model& m) { m.Strahldicke = 0; });
    EXPECT_EQ(colorAt(bench(), sx(8.5714f), sy(-1)), clGreen) << "inside the real image's shaft";

    change([](thinlens::Model& m) { m.PfeilX = -3; }); // image at -7,5, height 10
    int lines = 0;
    for (int y = sy(7); y <= sy(1); ++y)
        for (int x = sx(-7.5f) - 2; x <= sx(-7.5f) + 2; ++x) {
            const bool onHatch = (x + y) % 8 == 0;
            EXPECT_EQ(colorAt(bench(), x, y), onHatch ? clGreen : clWhite) << x << "," << y;
            lines += onHatch;
        }
    EXPECT_GT(lines, 10);
}

// Any sequence of changes, each made by erasing with the old values and drawing with the
// new: erasing everything leaves no trace of any of them.
TEST_F(BenchPixels, FullEraseLeavesNothingAfterAnySequenceOfChanges)
{
    struct Step {
        const char* what;
        std::function<void(thinlens::Model&)> edit;
    };
    const std::vector<Step> steps = {
        {"diverging lens", [](thinlens::Model& m) { m.Brennweite = -5; }},
        {"virtual image", [](thinlens::Model& m) { m.Brennweite = 5; m.PfeilX = -3; }},
        {"far virtual image", [](thinlens::Model& m) { m.PfeilX = -4.96f; }},
        {"far real image", [](thinlens::Model& m) { m.PfeilX = -5.04f; }},
        {"nearly at F", [](thinlens::Model& m) { m.PfeilX = -5.0002f; }},
        {"at F", [](thinlens::Model& m) { m.PfeilX = -5; }},
        {"downward arrow", [](thinlens::Model& m) { m.PfeilX = -4.9f; m.PfeilY = -4; }},
        {"wide rays", [](thinlens::Model& m) { m.Strahldicke = 9; }},
        {"no rays", [](thinlens::Model& m) { m.Strahldicke = 0; }},
        {"three colours", [](thinlens::Model& m) { m.Strahldicke = 3; m.LichtEinfarbig = false; m.PfeilX = -6; m.PfeilY = 1.5f; }},
        {"three colours at F", [](thinlens::Model& m) { m.PfeilX = -5; }},
        {"monochrome again", [](thinlens::Model& m) { m.LichtEinfarbig = true; }},
    };
    for (const char* screen : {"design", "small"}) {
        open(screen);
        for (const Step& step : steps) {
            change(step.edit);
            expectFullEraseLeavesWhite(std::string(screen) + ": " + step.what);
        }
        ui().ScrollBar1->setValue(-40);
        zoomTo(1);
        expectFullEraseLeavesWhite(std::string(screen) + ": scrolled and compressed");
    }
}

TEST_F(BenchPixels, FullEraseOfTheFlagLeavesNothingWhateverItsShape)
{
    open();
    chooseFlag();
    const std::vector<std::function<void(thinlens::Model&)>> edits = {
        [](thinlens::Model&) {},
        [](thinlens::Model& m) { m.FahneX = -3; },  // virtual, hatched
        [](thinlens::Model& m) { m.FahneDX = 0; },  // a line
        [](thinlens::Model& m) { m.FahneX = 0; m.FahneDX = -3; },   // near end at the lens
        [](thinlens::Model& m) { m.FahneX = -5; },  // at F
        [](thinlens::Model& m) { m.FahneX = -1; m.FahneDX = -4; }, // far end at F
        [](thinlens::Model& m) { m.Brennweite = -5; m.FahneY = -3; },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        change(edits[i]);
        expectFullEraseLeavesWhite("flag step " + std::to_string(i));
    }
}

// A dialog may leave any pen on the bench; the lens and the focal points are erased with
// their own pen all the same.
TEST_F(BenchPixels, EraseSetsItsOwnPenWhateverTheCanvasWasLeftWith)
{
    open();
    platform::Canvas& canvas = ui().Image1->canvas();
    canvas.pen.width = 9;
    canvas.pen.style = platform::PenStyle::Dot;
    canvas.pen.mode = platform::PenMode::Xor;
    canvas.font.setSize(20);
    expectFullEraseLeavesWhite("after a foreign pen");
}

} // namespace
