/*
 * Opens the main window and checks its start state, captions and buttons, then that scrolling,
 * compression and resizing keep the model, the widgets and the picture in step. Each test calls
 * open() first and then reaches the window through the fixture's form(), ui(), bench() and
 * strip(). Pictures are judged by the colour of chosen pixels, by comparison with an earlier copy,
 * or by a full erase that must leave the bench white.
 */
#include "ThickLensWindow.h"

#include "common/BenchLayout.h"
#include "platform/MenuItem.h"
#include "platform/SpeedButton.h"
#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include <QScreen>

using testing_support::colorAt;
using testing_support::firstDifference;

namespace {

class MainWindowTest : public ThickLensWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(MainWindowTest, OpensMaximisedWithItsPanelsAndTheBenchLaidOutFromTheClientHeight)
{
    open(GetParam());
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Lumarin  (Zaviv Ivozez)"));
    EXPECT_FALSE(form().windowIcon().isNull());
    EXPECT_TRUE(form().IsMaximized());
    EXPECT_EQ(form().Width(), testing_support::screenNamed(GetParam())->geometry().width());
    EXPECT_TRUE(form().model.MainPainted);
    // The expected layout is computed from the window's own client height and width, so one check
    // serves screens of different sizes.
    const common::BenchLayout layout = common::benchLayout(form().ClientHeight(), form().Width());
    EXPECT_EQ(ui().Image1->geometry(), layout.bench);
    EXPECT_EQ(ui().Image2->geometry(), layout.strip);
    EXPECT_TRUE(ui().Panel1->isVisible());
    EXPECT_TRUE(ui().PanelL->isVisible());
    EXPECT_FALSE(ui().PanelBlende->isVisible());
    EXPECT_FALSE(ui().Panel4->isVisible());
    const int c = bench().height() / 2;
    // The area is two rows high, so it holds twice the bench's width in pixels. Rays painted over
    // the axis take some of its gray, and more than one row's worth is enough.
    EXPECT_GT(testing_support::countColor(bench(), platform::clGray, QRect(0, c - 1, bench().width(), 2)),
              bench().width()) << "the axis, crossed by rays";
    // These are the four rows from c - 6 to c - 3, just above the axis, where ticks would show.
    EXPECT_EQ(testing_support::countColor(bench(), platform::clGray, QRect(0, c - 6, bench().width(), 4)), 0)
        << "no ticks";
    EXPECT_EQ(colorAt(strip(), 20, 1), platform::clBlack) << "the strip's separator";
}

// The names must be ones that screenNamed finds, as it throws for others.
INSTANTIATE_TEST_SUITE_P(Screens, MainWindowTest, ::testing::Values("design", "small", "tall", "uhd"));

TEST_F(ThickLensWindow, StartValuesStandInTheirFields)
{
    open();
    // The local reference hides the member function of the same name, so the call needs this->.
    const Ui::TForm1& ui = this->ui();
    // The texts use the German decimal comma. EditPX shows the source distance without a sign:
    // "12,0" belongs to a source at x = -12.
    const std::pair<QLineEdit*, const char*> fields[] = {
        {ui.Edit1Rl, "7,0"}, {ui.Edit1Rr, "-7,0"}, {ui.Edit1Dick, "5,0"}, {ui.Edit1nL, "1,5"},
        {ui.EditPX, "12,0"}, {ui.EditPY, "2,0"}, {ui.EditBlendeX, "6,0"}, {ui.EditBlendeY, "6,0"}};
    for (const auto& [field, text] : fields)
        EXPECT_EQ(field->text(), QString::fromUtf8(text)) << field->objectName().toStdString();
    const thicklens::Model& m = form().model;
    EXPECT_EQ(m.nA, 1.0f);
    EXPECT_EQ(m.ScrollOffset, 0);
    EXPECT_EQ(m.XStauchung, 4);
    EXPECT_FALSE(m.Punktquelle);
    EXPECT_EQ(m.Strahldicke, 2);
    EXPECT_EQ(m.Strahldichte, 12);
    // The light starts as a parallel beam, which has no source distance to set.
    EXPECT_FALSE(ui.EditPX->isEnabled());
    EXPECT_FALSE(ui.SpinButtonPX->isEnabled());
    EXPECT_TRUE(platform::menu::isChecked(ui.Hauptebenen1));
    EXPECT_TRUE(platform::menu::isChecked(ui.nA1));
    EXPECT_TRUE(platform::menu::isChecked(ui.N1001));
    EXPECT_FALSE(platform::menu::isChecked(ui.Werte1));
    EXPECT_FALSE(platform::menu::isChecked(ui.Pfeile1));
}

TEST_F(ThickLensWindow, MenusCarryTheirItemsWithTheirCaptions)
{
    open();
    const Ui::TForm1& ui = this->ui();
    // These are raw action texts: & marks the accelerator letter, && shows a single ampersand, and
    // a tab parts the caption from the shortcut. Spaces count too, such as the one that ends
    // "x-Achse stauchen ".
    const std::vector<std::pair<QAction*, QString>> items = {
        {ui.Neu1, "&Neu"}, {ui.Drucken1, "&Drucken\tStrg+P"}, {ui.Druckereinrichten1, "Drucker&einrichten..."},
        {ui.Beenden1, "&Beenden\tAlt+F4"}, {ui.Hauptebenen1, "&Hauptebenen && Brennweiten"}, {ui.Werte1, "&Werte"},
        {ui.Brechung1, "&Brechung..."}, {ui.MnA->menuAction(), "Brech&zahl der Umgebung"},
        {ui.nA1, "Vakuum     n=1,000"}, {ui.nA2, "Wasser     n=1,333 "}, {ui.nA3, "Quarzglas n=1,458"},
        {ui.nA4, "Diamant    n=2,417"}, {ui.MBlende1, "B&lende"}, {ui.zoom1->menuAction(), "x-Achse stauchen "},
        {ui.Strahldicke1, "&Strahldicke && Strahldichte..."}, {ui.Pfeile1, "Be&maßung"},
        {ui.ChrAb1, "&sphärische Aberration"}, {ui.Koma1, "&Koma"}, {ui.BFW1, "Bildfeld&wölbung"},
        {ui.Inhalt1, "&Inhalt"}, {ui.Info1, "In&fo..."}};
    for (const auto& [item, caption] : items)
        EXPECT_EQ(item->text(), caption);
    QStringList menus;
    for (QAction* menu : ui.MainMenu1->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"&Datei", "&Optionen", "&Blende", "&Ansicht", "Abbildungs&fehler", "&Hilfe"}));
}

// The flat-face buttons show the infinity sign, each a group of its own that may be up; the
// source buttons are one group, the parallel beam down, with their hints and pictures.
TEST_F(ThickLensWindow, SpeedButtonsStartAsTheFormSetsThem)
{
    open();
    const Ui::TForm1& ui = this->ui();
    for (platform::SpeedButton* face : {ui.uebl, ui.uebr}) {
        EXPECT_EQ(face->shownCaption(), QString(QChar(0x221E)));
        EXPECT_TRUE(face->allowAllUp());
        EXPECT_FALSE(face->isDown());
    }
    // Buttons in one group release each other, so separate groups let both faces be flat at once.
    EXPECT_NE(ui.uebl->groupIndex(), ui.uebr->groupIndex());
    EXPECT_EQ(ui.ButtonPunktquelle->groupIndex(), ui.buttonParallel->groupIndex());
    EXPECT_TRUE(ui.buttonParallel->isDown());
    EXPECT_FALSE(ui.ButtonPunktquelle->isDown());
    EXPECT_EQ(ui.ButtonPunktquelle->toolTip(), QStringLiteral("Punktquelle"));
    EXPECT_EQ(ui.buttonParallel->toolTip(), QStringLiteral("Parallelstrahlen"));
    EXPECT_FALSE(ui.ButtonPunktquelle->icon().isNull());
    EXPECT_FALSE(ui.buttonParallel->icon().isNull());
}

TEST_F(ThickLensWindow, ScrollingMovesTheLensAndLeavesNothingBehind)
{
    open();
    const QImage start = bench().copy();
    // Both ends of the range come first, then an odd position, and 0 last, because the comparison
    // after the loop needs the start view again.
    for (const int position : {200, -200, 37, 0}) {
        ui().ScrollBar1->setValue(position);
        EXPECT_EQ(form().model.ScrollOffset, -position);
        // The offset counts half units. With the bar at 200 it is -200, so the centre is x = 5 +
        // 100 = 105, which must still fall on pixel 400 of the 800 wide bench. Dividing by 2.0
        // keeps the half at 37, where the centre is 23.5.
        EXPECT_EQ(form().ScreenX(5 - form().model.ScrollOffset / 2.0), 400) << "the view's centre";
        expectFullEraseLeavesWhite("scroll bar at " + std::to_string(position));
    }
    EXPECT_EQ(firstDifference(start, bench()), std::nullopt) << "back at the start view";
}

TEST_F(ThickLensWindow, CompressionItemsRescaleTheBenchAndLeaveNothingBehind)
{
    open();
    const QList<QAction*> items = ui().zoom1->actions();
    // The window starts at step 4, so even the first trigger, which sets step 1, changes the
    // scale.
    for (int i = 0; i < 8; ++i) {
        items[i]->trigger();
        EXPECT_EQ(form().model.XStauchung, i + 1);
        expectFullEraseLeavesWhite("compression step " + std::to_string(i + 1));
    }
}

// The paint runs in every window state and lays the bench out for the window's new size; over
// an unchanged picture it changes nothing.
TEST_F(ThickLensWindow, PaintsInEveryWindowStateOverThePictureWithoutErasing)
{
    open();
    const QImage before = bench().copy();
    // A direct call paints over the picture already there, so anything drawn differently the
    // second time shows up as a difference.
    form().FormPaint();
    EXPECT_EQ(firstDifference(before, bench()), std::nullopt);

    form().showNormal();
    // The position is relative to the window's own screen, whose corner need not be the desktop's
    // origin.
    form().setGeometry(QRect(form().screen()->geometry().topLeft() + QPoint(20, 20), QSize(500, 420)));
    // The new size and the paint arrive as events, which must be handled before the layout is
    // read.
    testing_support::settle();
    EXPECT_EQ(form().LayoutWidth(), form().Width());
    EXPECT_EQ(ui().Image1->geometry(), common::benchLayout(form().ClientHeight(), form().Width()).bench);
    // The start lens is 5 thick from x = 0, so 2.5 is its middle; two pixels above the centre row
    // avoids the gray axis.
    EXPECT_EQ(colorAt(bench(), form().ScreenX(2.5), bench().height() / 2 - 2), platform::clSilver)
        << "the lens drawn at the restored size";
    expectFullEraseLeavesWhite("restored");

    form().showMaximized();
    testing_support::settle();
    // The copy from before the resize still serves, since maximising must bring back the same
    // bench size and picture.
    EXPECT_EQ(firstDifference(before, bench()), std::nullopt) << "maximised again";
}

} // namespace
