#include "ThinLensWindow.h"

#include "support/PixelProbe.h"
#include "thinlens/UHilfen.h"

#include <functional>
#include <string>

namespace {

using platform::clMaroon;
using platform::clSilver;
using platform::clWhite;
using platform::clYellow;
using platform::Color;
using platform::rgb;
using testing_support::colorAt;
using testing_support::countColor;

// What mask-not-pen leaves on white: the hatch of the green axial bundle, of the red
// off-axis bundle, of both crossing, and the grey outlines.
constexpr Color kAxialHatch = rgb(255, 127, 255);
constexpr Color kOffAxisHatch = rgb(0, 255, 255);
constexpr Color kCrossedHatch = rgb(0, 127, 255);
constexpr Color kOutline = rgb(127, 127, 127);

class AperturePixels : public ThinLensWindow {
protected:
    // A 9 × 9 pixel patch around a world point.
    QRect patchAt(float x, float y)
    {
        return {form().ScreenX(x) - 4, form().ScreenY(y) - 4, 9, 9};
    }
    int count(Color color, const QRect& area) { return countColor(bench(), color, area); }
};

// Start values: the axial bundle alone above the off-axis one at x = -6, the off-axis one
// alone near the arrow's tip, both at x = -3,5. Each shows its hatch with white between.
TEST_F(AperturePixels, BundlesShowTheirHatchColorsOverTheWhiteBench)
{
    openWithAperture();
    struct Patch {
        const char* what;
        float x, y;
        Color shown;
        Color absent;
    };
    const Patch patches[] = {
        {"axial bundle only", -6, 3.3f, kAxialHatch, kOffAxisHatch},
        {"off-axis bundle only", -10, 3, kOffAxisHatch, kAxialHatch},
        {"both bundles", -3.5f, 1.2f, kCrossedHatch, clYellow},
    };
    for (const Patch& p : patches) {
        const QRect area = patchAt(p.x, p.y);
        EXPECT_GT(count(p.shown, area), 0) << p.what;
        EXPECT_GT(count(clWhite, area), 0) << p.what << ": white between the hatch lines";
        EXPECT_EQ(count(p.absent, area), 0) << p.what;
    }
    EXPECT_GT(countColor(bench(), kOutline), 0) << "the grey outlines";
    // The lens stays silver between the hatch lines that cross it.
    EXPECT_GT(count(clSilver, patchAt(0, 3)), 0);
}

// The plate is solid maroon from the bench's edges to its opening; its image (at 17,5 for a
// width of 5,5) is maroon hatched on white.
TEST_F(AperturePixels, ThePlateIsSolidAndItsImageHatched)
{
    openWithAperture();
    change([](thinlens::Model& m) { m.BlendeBreite = 5.5f; });
    const int x = form().ScreenX(-7);
    const int top = form().ScreenY(2.75f);
    const int bottom = form().ScreenY(-2.75f);
    EXPECT_EQ(count(clMaroon, QRect(x - 1, 0, 3, top)), 3 * top) << "upper bar";
    EXPECT_EQ(count(clMaroon, QRect(x - 1, bottom + 1, 3, bench().height() - bottom - 1)),
              3 * (bench().height() - bottom - 1))
        << "lower bar";
    EXPECT_EQ(count(clMaroon, QRect(x - 1, top + 2, 3, bottom - top - 4)), 0) << "the opening";
    const int xi = form().ScreenX(17.5f);
    const QRect imageBar(xi - 1, 0, 3, form().ScreenY(6.875f));
    EXPECT_GT(count(clMaroon, imageBar), 0);
    EXPECT_GT(count(clWhite, imageBar), 0);
    EXPECT_EQ(count(clMaroon, QRect(xi - 1, form().ScreenY(6.5f), 3, 20)), 0) << "the image's opening";
}

TEST_F(AperturePixels, TheLabelBoxIsYellowWithItsPointerAtTheLens)
{
    openWithAperture();
    // The box of the start values spans 405 … 519 × 39 … 79 on the design screen.
    EXPECT_GT(count(clYellow, QRect(406, 40, 113, 39)), 113 * 39 / 2);
    EXPECT_EQ(colorAt(bench(), 406, 39), platform::clBlack) << "its outline";
    EXPECT_EQ(colorAt(bench(), 445, 82), clYellow) << "its pointer";
}

// Every kind of change with the aperture on, then a full erase: nothing coloured is left.
TEST_F(AperturePixels, AFullEraseLeavesAWhiteBenchAfterEveryChange)
{
    using Step = std::pair<const char*, std::function<void(thinlens::TForm1&)>>;
    const auto set = [](std::function<void(thinlens::Model&)> edit) {
        return [edit](thinlens::TForm1& form) {
            form.EraseAll();
            edit(form.model);
            form.RedrawAll();
        };
    };
    const Step steps[] = {
        {"start", [](thinlens::TForm1&) {}},
        {"front stop", set([](thinlens::Model& m) { m.BlendeBreite = 5.5f; })},
        {"front stop inside f", set([](thinlens::Model& m) { m.BlendeX = -4; })},
        {"front stop at f", set([](thinlens::Model& m) { m.BlendeX = -5; })},
        {"rear stop inside f", set([](thinlens::Model& m) { m.BlendeX = 3; })},
        {"rear stop at f", set([](thinlens::Model& m) { m.BlendeX = 5; })},
        {"rear stop behind the image", set([](thinlens::Model& m) { m.BlendeX = 12; })},
        {"width 0 at the foot", set([](thinlens::Model& m) {
             m.BlendeX = -12;
             m.BlendeBreite = 0;
         })},
        {"wide aperture", set([](thinlens::Model& m) { m.BlendeBreite = 20; })},
        {"object inside f", set([](thinlens::Model& m) { m.PfeilX = -3; })},
        {"image at infinity", set([](thinlens::Model& m) { m.PfeilX = -5.00005f; })},
        {"diverging lens", set([](thinlens::Model& m) {
             m.PfeilX = -12;
             m.Brennweite = -5;
         })},
        {"converging again, image plane", set([](thinlens::Model& m) {
             m.Brennweite = 5;
             m.PfeilX = -10;
             m.BlendeX = 10;
             m.BlendeBreite = 2;
         })},
        {"ray width 9", set([](thinlens::Model& m) { m.Strahldicke = 9; })},
        {"width step up", [](thinlens::TForm1& form) { form.SpinBlendeYUpClick(); }},
        {"aperture stepped through the lens", [](thinlens::TForm1& form) {
             form.EraseAll();
             form.model.BlendeX = -1;
             form.RedrawAll();
             form.SpinBlendeXDownClick();
         }},
        {"scrolled", [](thinlens::TForm1& form) { uiOf(form).ScrollBar1->setValue(-40); }},
        {"compressed", [](thinlens::TForm1& form) { uiOf(form).Zoom1->actions().at(0)->trigger(); }},
        {"no dimensioning", [](thinlens::TForm1& form) { form.Gau1Click(); }},
    };
    for (const char* screen : {"design", "small"}) {
        openWithAperture(screen);
        for (const auto& [what, step] : steps) {
            step(form());
            expectFullEraseLeavesWhite(std::string(screen) + ", " + what);
        }
    }
}

} // namespace
