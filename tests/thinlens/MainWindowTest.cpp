/*
 * Checks the main window as a whole: its layout on several screens, the axis with its ticks,
 * scrolling and zoom, the reset by Neu, the menu, and how it behaves when it is not maximised.
 * Expected rectangles come from common::benchLayout, drawn content is judged by single pixels,
 * recorded tick labels or whole bitmaps. Work that is left to the event loop shows only after
 * testing_support::settle, so the tests call it before they read such results. The last test
 * brings two windows to the same values by different routes and compares what they show.
 */
#include "ThinLensWindow.h"

#include "common/BenchLayout.h"
#include "platform/MenuItem.h"
#include "platform/ModalEvents.h"
#include "support/PixelProbe.h"
#include "support/TestScreens.h"
#include "thinlens/UHilfen.h"

using testing_support::colorAt;
using testing_support::firstNonWhite;

namespace {

// The parameter is the name of the screen that open puts the window on.
class MainWindowTest : public ThinLensWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(MainWindowTest, OpensMaximisedWithBenchAndStripLaidOutFromTheClientHeight)
{
    open(GetParam());
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Lumarin  (Zodid Iruvez)"));
    EXPECT_FALSE(form().windowIcon().isNull());
    EXPECT_TRUE(form().IsMaximized());
    EXPECT_EQ(form().screen(), testing_support::screenNamed(GetParam()));
    EXPECT_EQ(form().Width(), testing_support::screenNamed(GetParam())->geometry().width());
    EXPECT_TRUE(form().model.MainPainted);
    const int ch = form().ClientHeight();
    const common::BenchLayout layout = common::benchLayout(ch, form().Width());
    EXPECT_EQ(ui().Image1->geometry(), layout.bench);
    EXPECT_EQ(ui().Image2->geometry(), layout.strip);
    // QRect::bottom() is the last row inside the rectangle, so bottom + 1 is where the strip ends.
    // It may miss the client height by one pixel of rounding.
    EXPECT_NEAR(layout.strip.bottom() + 1, ch, 1);
    EXPECT_TRUE(ui().Panel1->isVisible());
    EXPECT_TRUE(ui().PanelL->isVisible());
    EXPECT_FALSE(ui().PanelF->isVisible());
    EXPECT_FALSE(ui().PanelBlende->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Screens, MainWindowTest, ::testing::Values("design", "small", "hd", "tall"));

TEST_F(ThinLensWindow, NarrowScreenSetsSmallScreenOnce)
{
    open("small");
    EXPECT_TRUE(form().model.SmallScreen);
    // Opening on the wider screen afterwards shows that the flag is not carried over from the
    // narrow one.
    open("design");
    EXPECT_FALSE(form().model.SmallScreen);
}

TEST_F(ThinLensWindow, TallWindowLaysOutWithoutSixteenBitOverflow)
{
    open("tall");
    const int ch = form().ClientHeight();
    // The height is a precondition: on a lower window the checks below would say nothing about an
    // overflow.
    ASSERT_GT(ch, 1214);
    // Two thirds of the client height, rounded: 1500 would give 1000.
    EXPECT_EQ(ui().Image1->height(), int(std::lround(ch * 10 / 15.0)));
    // A position that had wrapped round to a negative value would put the strip above the bench.
    EXPECT_GT(ui().Image2->y(), ui().Image1->y());
}

TEST_F(ThinLensWindow, BenchHasBlackEdgeAboveGreyAxisAndStripSeparator)
{
    open();
    const QImage& window = ui().FormCanvas->bitmap();
    const int top = ui().Image1->y();
    // The edge is in the row above the bench image, so it is looked up in the window's own canvas
    // and not in the bench bitmap.
    EXPECT_EQ(colorAt(window, 50, top - 1), platform::clBlack);
    const int c = bench().height() / 2;
    for (int x : {0, 123, 400, 777})
        EXPECT_EQ(colorAt(bench(), x, c), platform::clGray) << x;
    EXPECT_EQ(colorAt(bench(), 300, c - 20), platform::clWhite);
    const QImage& strip = ui().Image2->bitmap();
    EXPECT_EQ(colorAt(strip, 10, 1), platform::clBlack);
    EXPECT_EQ(colorAt(strip, 790, 0), platform::clBlack);
    EXPECT_EQ(colorAt(strip, 10, 5), platform::clWhite);
}

TEST_F(ThinLensWindow, NineTicksAtTheStartViewAreLabelledWithDistances)
{
    open();
    const int c = bench().height() / 2;
    // At the start view 100 pixels are 5 units. Below the axis the tick is probed one column
    // further left than above it, hence px - 1.
    for (int px : {100, 200, 300, 400, 500}) {
        EXPECT_EQ(colorAt(bench(), px, c - 6), platform::clGray) << px;
        EXPECT_EQ(colorAt(bench(), px - 1, c + 6), platform::clGray) << px;
    }
    // The same row is white halfway between two ticks, so the grey found above belongs to ticks
    // and not to a line along the axis.
    EXPECT_EQ(colorAt(bench(), 150, c - 6), platform::clWhite);
    recordBench();
    form().RedrawAll();
    EXPECT_EQ(recordedTickLabels(), QStringList({"20", "15", "10", "5", "0", "5", "10", "15", "20"}));
}

// Ticks are 1.25 * XStauchung units apart and ten scroll steps move the view by 5 units. Position
// 100 with item 3 puts the middle at 50 and the ticks 5 apart, which gives 30 to 70. Position 37
// with item 4 shifts by 18.5, or 2.96 steps of 6.25; the middle label is then 12,5, two whole
// steps.
struct ViewCase {
    int scrollPosition;
    int zoomItem; // 0 = "25%" .. 7 = "200%"
    QStringList labels;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter,
// so it has to stay in the namespace of ViewCase.
void PrintTo(const ViewCase& c, std::ostream* os)
{
    *os << "position" << c.scrollPosition << "_zoomitem" << c.zoomItem;
}

class AxisViewTest : public ThinLensWindow, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(AxisViewTest, ScrollingAndCompressionMoveTicksAndLabelsAndLeaveNoTrace)
{
    const ViewCase c = GetParam();
    open();
    ui().ScrollBar1->setValue(c.scrollPosition);
    ui().Zoom1->actions().at(c.zoomItem)->trigger();
    // The model holds the scroll position with the opposite sign, and XStauchung counts from 1
    // where the menu items count from 0.
    EXPECT_EQ(form().model.ScrollOffset, -c.scrollPosition);
    EXPECT_EQ(form().model.XStauchung, c.zoomItem + 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(platform::menu::isChecked(ui().Zoom1->actions().at(i)), i == c.zoomItem) << i;
    recordBench();
    form().RedrawAll();
    EXPECT_EQ(recordedTickLabels(), c.labels);
    // The bench has to be white after both calls. Anything erased at another offset or scale than
    // it was drawn with would leave a coloured pixel.
    form().EraseAll();
    form().EraseAxis();
    EXPECT_EQ(firstNonWhite(bench()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Views, AxisViewTest, ::testing::Values(
    ViewCase{100, 3, {"30", "35", "40", "45", "50", "55", "60", "65", "70"}},
    ViewCase{-30, 3, {"35", "30", "25", "20", "15", "10", "5", "0", "5"}},
    ViewCase{0, 0, {"5", "3,75", "2,5", "1,25", "0", "1,25", "2,5", "3,75", "5"}},
    ViewCase{0, 7, {"40", "30", "20", "10", "0", "10", "20", "30", "40"}},
    ViewCase{-200, 3, {"120", "115", "110", "105", "100", "95", "90", "85", "80"}},
    ViewCase{37, 4, {"12,5", "6,25", "0", "6,25", "12,5", "18,75", "25", "31,25", "37,5"}}));

TEST_F(ThinLensWindow, NeuRestoresTheStartView)
{
    open();
    ui().ScrollBar1->setValue(60);
    ui().N251->trigger();
    // Written into the model directly, so that Neu has to restore a value the edit field knows
    // nothing about.
    form().model.Brennweite = 7;
    ui().Neu1->trigger();
    EXPECT_EQ(form().model.ScrollOffset, 0);
    EXPECT_EQ(ui().ScrollBar1->value(), 0);
    EXPECT_EQ(form().model.XStauchung, 4);
    EXPECT_TRUE(platform::menu::isChecked(ui().N1001));
    EXPECT_FALSE(platform::menu::isChecked(ui().N251));
    EXPECT_EQ(form().model.Brennweite, 5.0f);
    EXPECT_EQ(form().model.PfeilX, -12.0f);
    // Neu gives the arrow height 2 and writes "12" and "2", whereas an arrow made by a change of
    // kind starts at 4 with texts such as "4,0".
    EXPECT_EQ(form().model.PfeilY, 2.0f);
    EXPECT_EQ(ui().EditBrennweite->text(), QStringLiteral("5,0"));
    EXPECT_EQ(ui().EditPX->text(), QStringLiteral("12"));
    EXPECT_EQ(ui().EditPY->text(), QStringLiteral("2"));
    recordBench();
    form().RedrawAll();
    EXPECT_EQ(recordedTickLabels(), QStringList({"20", "15", "10", "5", "0", "5", "10", "15", "20"}));
}

TEST_F(ThinLensWindow, RestoredWindowDisablesItsMenusAndPanelsAndDrawsNothing)
{
    open();
    form().showNormal();
    testing_support::settle();
    EXPECT_FALSE(form().IsMaximized());
    for (QMenu* menu : {ui().Datei1, ui().Optionen1, ui().Ansicht1})
        EXPECT_FALSE(menu->menuAction()->isEnabled()) << menu->objectName().toStdString();
    // These two menus stay usable in the restored window, in contrast to the three above.
    EXPECT_TRUE(ui().HMenuBlende1->menuAction()->isEnabled());
    EXPECT_TRUE(ui().Hilfe1->menuAction()->isEnabled());
    EXPECT_FALSE(ui().Panel1->isEnabled());
    EXPECT_FALSE(ui().PanelL->isEnabled());
    // Neither erasing nor redrawing may touch the bench while the window is not maximised; a call
    // that ignored this state would leave pixels behind.
    form().EraseAll();
    form().EraseAxis();
    form().RedrawAll();
    EXPECT_EQ(firstNonWhite(bench()), std::nullopt);

    form().showMaximized();
    testing_support::settle();
    EXPECT_TRUE(ui().Datei1->menuAction()->isEnabled());
    EXPECT_TRUE(ui().Panel1->isEnabled());
    // Maximising alone must bring the drawing back: this pixel lies on the axis, and no redraw was
    // asked for.
    EXPECT_EQ(colorAt(bench(), 400, bench().height() / 2), platform::clGray);
}

TEST_F(ThinLensWindow, ClosedModalBoxRepaintsAfterTheHandlerNotDuringIt)
{
    open();
    // The odd size serves as a marker. It is still there straight after the announcement and gives
    // way to the proper layout only when the events have been handled.
    ui().Image1->setBounds(0, 0, 10, 10);
    platform::announceModalClosed();
    EXPECT_EQ(ui().Image1->width(), 10);
    testing_support::settle();
    EXPECT_EQ(ui().Image1->geometry(), common::benchLayout(form().ClientHeight(), form().Width()).bench);
}

TEST_F(ThinLensWindow, MenuCarriesEveryItemWithItsCaptionAndStartState)
{
    open();
    // The local name hides the member function even within its own initializer, so this-> is
    // needed to reach the function.
    const auto& ui = this->ui();
    // The comparison covers the whole text: "&" marks the access key, a tab separates the
    // shortcut, and the blank after "stauchen" belongs to the caption.
    const std::vector<std::pair<QAction*, QString>> items = {
        {ui.Neu1, "&Neu"}, {ui.Drucken1, "&Drucken\tStrg+P"},
        {ui.Druckereinrichten1, "Drucker&einrichten..."}, {ui.Beenden1, "&Beenden\tAlt+F4"},
        {ui.MLicht1, "&Licht..."}, {ui.Abbildungsgegenstand1, "&Abbildungsgegenstand..."},
        {ui.MenuBlende1, "&Blende"}, {ui.Zoom1->menuAction(), "x-Achse stauchen "},
        {ui.Strahldicke1, "&Strahldicke..."}, {ui.Pfeile1->menuAction(), "&Bemaßung"},
        {ui.Gau1, "Gauß"}, {ui.Newton1, "Newton"}, {ui.MenuSchirm1, "&Schirm"},
        {ui.Fenster1, "neues &Fenster"}, {ui.ChrAb1, "&Chromatische Aberration"},
        {ui.Inhalt1, "&Inhalt"}, {ui.Info1, "In&fo..."}};
    for (const auto& [item, caption] : items)
        EXPECT_EQ(item->text(), caption);
    QStringList zoom;
    for (QAction* item : ui.Zoom1->actions())
        zoom << item->text();
    EXPECT_EQ(zoom, QStringList({"25%", "50%", "75%", "100%", "125%", "150%", "175%", "200%"}));
    EXPECT_TRUE(platform::menu::isChecked(ui.Pfeile1->menuAction()));
    EXPECT_TRUE(platform::menu::isChecked(ui.Gau1));
    EXPECT_FALSE(platform::menu::isChecked(ui.Newton1));
    EXPECT_FALSE(ui.Fenster1->isEnabled());
    QStringList menus;
    for (QAction* menu : ui.MainMenu1->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"&Datei", "&Optionen", "&Blende", "&Ansicht", "&Abbildungsfehler", "&Hilfe"}));
}

TEST_F(ThinLensWindow, CreationWritesTheApertureStartValues)
{
    open();
    // The aperture stands left of the lens, so the model's value is negative while the field shows
    // the plain distance.
    EXPECT_EQ(form().model.BlendeX, -7.0f);
    EXPECT_EQ(ui().EditBlendeX->text(), QStringLiteral("7,0"));
    EXPECT_EQ(form().model.BlendeBreite, 6.0f);
    EXPECT_EQ(ui().EditBlendeY->text(), QStringLiteral("6,0"));
    EXPECT_EQ(form().model.Strahldicke, 2);
    EXPECT_EQ(form().model.StrahldickeWahl, 2);
}

} // namespace

namespace {

// The window restored to another size, as a window manager may put it.
void restoreTo(thinlens::TForm1& form, QSize size)
{
    // The window leaves the maximised state first, as the size is meant for the restored window.
    // The offset is taken from its own screen's corner, which keeps its position on that screen.
    form.showNormal();
    form.setGeometry(QRect(form.screen()->geometry().topLeft() + QPoint(40, 30), size));
    testing_support::settle();
}

void maximise(thinlens::TForm1& form)
{
    form.showMaximized();
    testing_support::settle();
}

} // namespace

// Handlers that stay reachable in a restored window erase what was drawn at the maximised size;
// maximised again, the bench shows what a fresh window with the same values shows.
TEST_F(ThinLensWindow, ChangesInARestoredWindowOfAnotherSizeLeaveNoRemnantWhenMaximisedAgain)
{
    open();
    // The new size differs from the maximised one, so erasing by positions worked out from the
    // current size would miss what was drawn before.
    restoreTo(form(), QSize(681, 534));
    form().ButtonBlendeClick();
    form().SpinBlendeXUpClick();
    maximise(form());
    // copy() gives the image its own pixels, so later painting in this window cannot alter the
    // comparison.
    const QImage changed = bench().copy();

    thinlens::TForm1 fresh(form().screen());
    fresh.show();
    testing_support::settle();
    // The same two handlers in the same order, but in a window that has not been restored in
    // between.
    fresh.ButtonBlendeClick();
    fresh.SpinBlendeXUpClick();
    EXPECT_EQ(testing_support::firstDifference(changed, uiOf(fresh).Image1->bitmap()), std::nullopt);
}
