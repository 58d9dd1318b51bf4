#include "ThinLensWindow.h"

#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include "platform/MenuItem.h"
#include "platform/PaintBox.h"

#include <QPushButton>

#include <functional>
#include <ostream>
#include <string>

namespace {

using testing_support::boundsOf;
using testing_support::colorAt;
using testing_support::countColor;
using thinlens::Model;
using thinlens::TForm1;
using thinlens::TForm2;

class ScreenWindow : public ThinLensWindow {
protected:
    TForm2& window() { return *form().Form2; }
    const QImage& plot() { return uiOf(window()).Image1->bitmap(); }
    void openScreenWindow(const char* screen = "design")
    {
        openWithScreen(screen);
        ui().Fenster1->trigger();
        testing_support::settle();
    }
};

TEST_F(ScreenWindow, IsMadeHiddenAtItsScaledDesignPlace)
{
    for (const auto& [screen, place] : {std::pair{"design", QRect(373, 4, 251, 157)}, std::pair{"xga", QRect(477, 5, 321, 201)}}) {
        open(screen);
        EXPECT_FALSE(window().isVisible()) << screen;
        EXPECT_FALSE(ui().Fenster1->isEnabled()) << screen;
        EXPECT_EQ(window().windowTitle(), QStringLiteral("Schirm"));
        EXPECT_EQ(uiOf(window()).closeBtn->text(), QStringLiteral("&Schließen"));
        const QPoint origin = testing_support::screenNamed(screen)->geometry().topLeft();
        EXPECT_EQ(window().pos() - origin, place.topLeft()) << screen;
        EXPECT_EQ(window().size(), place.size()) << screen;
    }
}

// Plot area and button follow the client size; their margins are design pixels, scaled with
// the window (here by 1,28 on 1024 × 768).
TEST_F(ScreenWindow, EveryResizeLaysOutAndReplots)
{
    openScreenWindow("xga");
    EXPECT_EQ(uiOf(window()).Image1->geometry(), QRect(13, 6, 295, 137));
    EXPECT_EQ(uiOf(window()).closeBtn->pos(), QPoint(26, 156));

    window().resize(400, 300);
    testing_support::settle();
    EXPECT_EQ(uiOf(window()).Image1->geometry(), QRect(13, 6, 374, 236));
    EXPECT_EQ(uiOf(window()).closeBtn->pos(), QPoint(26, 255));
    EXPECT_EQ(plot().size(), QSize(374, 236));
    EXPECT_EQ(colorAt(plot(), 0, 100), platform::clBlack) << "the frame";
    EXPECT_GT(countColor(plot(), platform::clGreen), 500) << "the image arrow, replotted";
}

// On the design screen the plot area is 231 × 107 pixels.
struct PlotCase {
    const char* what;
    double IntensMax;
    float Massstab;
    float PfeilY;
    bool column; // PlotX, else PlotY
    float value;
    int expected;
};

void PrintTo(const PlotCase& c, std::ostream* os)
{
    *os << c.what;
}

class ScreenPlotScale : public ScreenWindow, public ::testing::WithParamInterface<PlotCase> {};

TEST_P(ScreenPlotScale, MapsIntensitiesAndHeights)
{
    const PlotCase& c = GetParam();
    open();
    window().resize(251, 157);
    window().FormResize();
    ASSERT_EQ(plot().size(), QSize(231, 107));
    Model& m = form().model;
    m.IntensMax = c.IntensMax;
    m.Massstab = c.Massstab;
    m.PfeilY = c.PfeilY;
    EXPECT_EQ(c.column ? window().PlotX(c.value) : window().PlotY(c.value), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Screen, ScreenPlotScale,
    ::testing::Values(
        PlotCase{"intensity 0 lies 20 pixels in", 3, 1, 2, true, 0, 20},
        PlotCase{"a third more than the maximum, halves to even", 3, 1, 2, true, 2, 136},
        PlotCase{"a small maximum keeps the divisor 2", 1, 1, 2, true, 0.5f, 78},
        PlotCase{"the start scale 5", 5, 1, 2, true, 3.4833165f, 141},
        PlotCase{"upright image: its axis near the bottom", 3, 0.5f, 4, false, 0, 91},
        PlotCase{"upright image: its tip at four fifths", 3, 0.5f, 4, false, 2, 5},
        PlotCase{"inverted image: its axis near the top", 3, -5.0f / 7, 4, false, 0, 16},
        PlotCase{"inverted image: its tip", 3, -5.0f / 7, 4, false, -20.0f / 7, 102},
        PlotCase{"a small image keeps the scale 1,5", 3, 0.1f, 4, false, 0.4f, 62},
        PlotCase{"an image of height 0 counts as inverted", 3, 0.5f, 0, false, 0, 16}));

// The start values hang the image from an axis near the top: the arrow points down from row
// 16 to row 102 at columns 7 … 33, and the curve leaves the axis at three quarters of the width.
TEST_F(ScreenWindow, ShowsTheImageArrowAndTheCurveOnTop)
{
    openScreenWindow();
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form().model.SchirmFensterOn);
    window().resize(251, 157);
    testing_support::settle();

    const QRect arrow = boundsOf(plot(), platform::clGreen);
    EXPECT_NEAR(arrow.left(), 7, 1);
    EXPECT_NEAR(arrow.right(), 33, 1);
    EXPECT_NEAR(arrow.top(), 16, 1);
    EXPECT_NEAR(arrow.bottom(), 102, 1);
    const int curveX = window().PlotX(float(form().model.IntensMax));
    EXPECT_EQ(curveX, 193);
    EXPECT_EQ(colorAt(plot(), curveX, 18), platform::clBlack) << "the curve below the axis";
    EXPECT_EQ(colorAt(plot(), 100, 16), platform::clBlack) << "the intensity axis";
    // The caption "Intensität I" above the axis, large enough to read: its letters stand at
    // least seven rows high.
    int captionRows = 0;
    for (int row = 1; row < 14; ++row)
        captionRows += countColor(plot(), platform::clBlack, QRect(40, row, 70, 1)) > 0;
    EXPECT_GE(captionRows, 7);
}

TEST_F(ScreenWindow, FollowsEveryRedrawOfTheBench)
{
    openScreenWindow();
    const int Hp = plot().height();
    ui().EditBrennweite->setText(QStringLiteral("-5"));
    char enter = 13;
    form().EditBrennweiteKeyPress(enter);
    // The diverging lens's image is upright: the axis moves to 16 pixels above the bottom and
    // the arrow points up from it.
    const QRect arrow = boundsOf(plot(), platform::clGreen);
    EXPECT_NEAR(arrow.bottom(), Hp - 16, 1);
    EXPECT_LT(arrow.top(), Hp / 2);
    EXPECT_EQ(colorAt(plot(), 100, Hp - 16), platform::clBlack) << "the intensity axis";
    EXPECT_EQ(colorAt(plot(), 100, 16), platform::clWhite) << "nothing left of the old plot";
}

// The plot is kept: a window that is hidden and shown again (as when it was covered) shows
// it at once, with no redraw of the bench.
TEST_F(ScreenWindow, ShowsItsPlotAgainWhenUncovered)
{
    openScreenWindow();
    window().hide();
    window().show();
    testing_support::settle();
    const QImage shown = uiOf(window()).Image1->grab().toImage();
    EXPECT_GT(countColor(shown.convertToFormat(QImage::Format_RGB32), platform::clGreen), 500);
}

TEST_F(ScreenWindow, ItsButtonHidesItAndStopsTheReplot)
{
    openScreenWindow();
    uiOf(window()).closeBtn->click();
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(form().model.SchirmFensterOn);
}

TEST_F(ScreenWindow, ItsTitleBarHidesItAndLeavesTheReplotOn)
{
    openScreenWindow();
    window().close();
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(form().model.SchirmFensterOn);
}

// The switches, one user action after the other, with what the menu, the panel, the window
// and the bench show after each.
struct SwitchState {
    bool BlendeOn;
    bool SchirmOn;
    bool SchirmFensterOn;
    bool blendeChecked;
    bool blendeEnabled;
    bool schirmChecked;
    bool schirmEnabled;
    bool fensterEnabled;
    bool panelShown;
    bool windowShown;
};

struct SwitchStep {
    const char* what;
    std::function<void(TForm1&)> action;
    SwitchState after;
};

class Switches : public ThinLensWindow {
protected:
    void expectState(const SwitchStep& step)
    {
        const Model& m = form().model;
        const Ui::TForm1& ui = this->ui();
        const SwitchState& s = step.after;
        EXPECT_EQ(m.BlendeOn, s.BlendeOn) << step.what;
        EXPECT_EQ(m.SchirmOn, s.SchirmOn) << step.what;
        EXPECT_EQ(m.SchirmFensterOn, s.SchirmFensterOn) << step.what;
        EXPECT_EQ(platform::menu::isChecked(ui.MenuBlende1), s.blendeChecked) << step.what;
        EXPECT_EQ(ui.MenuBlende1->isEnabled(), s.blendeEnabled) << step.what;
        EXPECT_EQ(platform::menu::isChecked(ui.MenuSchirm1), s.schirmChecked) << step.what;
        EXPECT_EQ(ui.MenuSchirm1->isEnabled(), s.schirmEnabled) << step.what;
        EXPECT_EQ(ui.Fenster1->isEnabled(), s.fensterEnabled) << step.what;
        EXPECT_EQ(ui.PanelBlende->isVisible(), s.panelShown) << step.what;
        EXPECT_EQ(form().Form2->isVisible(), s.windowShown) << step.what;
        // The plate at x = -7 is maroon; the screen's line stands at column 586.
        EXPECT_EQ(countColor(bench(), platform::clMaroon) > 0, s.BlendeOn) << step.what;
        EXPECT_EQ(colorAt(bench(), 586, 230) == platform::clBlack, s.SchirmOn) << step.what;
    }
};

TEST_F(Switches, FollowTheStateTable)
{
    const auto blende = [](TForm1& f) { uiOf(f).MenuBlende1->trigger(); };
    const auto schirm = [](TForm1& f) { uiOf(f).MenuSchirm1->trigger(); };
    const auto fenster = [](TForm1& f) { uiOf(f).Fenster1->trigger(); };
    const auto closeButton = [](TForm1& f) { uiOf(*f.Form2).closeBtn->click(); };
    // BlendeOn SchirmOn FensterOn | Blende: checked enabled | Schirm: checked enabled |
    // Fenster enabled | panel | window
    const SwitchStep steps[] = {
        {"start", [](TForm1&) {}, {false, false, false, false, true, false, true, false, false, false}},
        {"aperture on", blende, {true, false, false, true, true, false, false, false, true, false}},
        {"aperture off", blende, {false, false, false, false, true, false, true, false, false, false}},
        {"screen on", schirm, {false, true, false, false, false, true, true, true, false, false}},
        {"neues Fenster", fenster, {false, true, true, false, false, true, true, true, false, true}},
        {"close button", closeButton, {false, true, false, false, false, true, true, true, false, false}},
        {"neues Fenster again", fenster, {false, true, true, false, false, true, true, true, false, true}},
        {"screen off closes the window", schirm, {false, false, false, false, true, false, true, false, false, false}},
        {"screen on does not reopen it", schirm, {false, true, false, false, false, true, true, true, false, false}},
        {"screen off", schirm, {false, false, false, false, true, false, true, false, false, false}},
        {"aperture on after the screen", blende, {true, false, false, true, true, false, false, false, true, false}},
    };
    open();
    for (const SwitchStep& step : steps) {
        step.action(form());
        testing_support::settle();
        expectState(step);
    }
}

// Each switch keeps its object for the whole run: switching again changes only the state.
TEST_F(Switches, KeepOneApertureAndOneScreen)
{
    open();
    const thinlens::TBlende* blende = form().Blende.get();
    const thinlens::TSchirm* schirm = form().Schirm.get();
    for (int i = 0; i < 2; ++i) {
        form().ButtonBlendeClick();
        form().ButtonBlendeClick();
        form().MenuSchirm1Click();
        form().MenuSchirm1Click();
    }
    EXPECT_EQ(form().Blende.get(), blende);
    EXPECT_EQ(form().Schirm.get(), schirm);
    expectFullEraseLeavesWhite("after switching both on and off twice");
}

} // namespace
