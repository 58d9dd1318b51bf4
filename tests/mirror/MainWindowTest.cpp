/*
 * Drives the mirror's main window through its widgets and form handlers, then compares what has to
 * agree: the form's model, the texts and states of the widgets, and the pixels of the bench. Each
 * test calls open() itself before it touches form() or ui(). Tests that change the picture end
 * their steps with expectFullEraseLeavesWhite, so that remains of an earlier drawing are noticed.
 */
#include "MirrorWindow.h"

#include "common/BenchLayout.h"
#include "platform/MenuItem.h"
#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include <QFontInfo>
#include <QLabel>
#include <QScreen>

using platform::menu::isChecked;
using testing_support::colorAt;
using testing_support::countColor;
using testing_support::firstDifference;
using mirror::Model;

namespace {

TEST_F(MirrorWindow, OpensMaximisedWithItsPanelsMenusAndStartValues)
{
    open();
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Lumarin  (Daduzed)"));
    EXPECT_FALSE(form().windowIcon().isNull());
    EXPECT_TRUE(form().IsMaximized());
    // The expected place is computed from the window's actual size, so the check is not tied to
    // one screen.
    EXPECT_EQ(ui().Image1->geometry(), common::benchLayout(form().ClientHeight(), form().Width()).bench);
    EXPECT_TRUE(ui().Panel1->isVisible());
    EXPECT_TRUE(ui().PanelL->isVisible());
    EXPECT_FALSE(ui().Panel3->isVisible());
    EXPECT_FALSE(ui().PanelBlende->isVisible());
    EXPECT_FALSE(ui().Panel4->isVisible());
    EXPECT_EQ(ui().Label19->text(), QStringLiteral("Sphärischer Daduzed"));
    EXPECT_EQ(ui().Label4->text(), QStringLiteral("Parabolspiegel"));
    // The captions are compared as raw menu text: & marks the mnemonic, && stands for one visible
    // ampersand, and the part after the tab is the shortcut shown beside the item.
    const std::vector<std::pair<QAction*, QString>> items = {
        {ui().Neu1, "&Neu"}, {ui().Drucken1, "&Drucken\tStrg+P"}, {ui().Druckereinrichten1, "Drucker&einrichten..."},
        {ui().Beenden1, "&Beenden\tAlt+F4"}, {ui().ss1, "&Spärischer Daduzed"}, {ui().para1, "&Parabolspiegel"},
        {ui().MBlende1, "B&lende"}, {ui().Zoom1->menuAction(), "x-Achse stauchen "},
        {ui().Strahldicke1, "&Strahldicke && Strahldichte..."}, {ui().Pfeile1, "Be&maßung"}, {ui().Inhalt1, "&Inhalt"},
        {ui().Info1, "In&fo..."}};
    for (const auto& [item, caption] : items)
        EXPECT_EQ(item->text(), caption);
    QStringList menus;
    for (QAction* menu : ui().MainMenu1->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"&Datei", "&Daduzed", "&Blende", "&Ansicht", "&Hilfe"}));
    EXPECT_TRUE(isChecked(ui().ss1));
    EXPECT_FALSE(isChecked(ui().para1));
    EXPECT_FALSE(isChecked(ui().Pfeile1));
    for (QLineEdit* field : {ui().Edit1Rl, ui().EditP})
        EXPECT_EQ(field->text(), QStringLiteral("7,0"));
    EXPECT_EQ(ui().EditPX->text(), QStringLiteral("12,0"));
    EXPECT_EQ(ui().EditPY->text(), QStringLiteral("0,0"));
    EXPECT_EQ(ui().EditBlendeX->text(), QStringLiteral("6,0"));
    EXPECT_EQ(ui().EditBlendeY->text(), QStringLiteral("6,0"));
    EXPECT_FALSE(ui().EditPX->isEnabled());
    // A bar holds the negative of ScrollOffset, so -20 is an offset of 20, which puts the middle
    // of the view at x = -10.
    EXPECT_EQ(ui().ScrollBar1->value(), -20);
    EXPECT_EQ(ui().ScrollBar2->value(), -20);
}

// No shift of the view's centre: 800 wide, the start view shows -30 … 10.
TEST_F(MirrorWindow, MappingShowsMinusThirtyToTenAtTheStart)
{
    open();
    // The column is 400 + (x + 10) * 20, as 800 pixels show 40 units about x = -10; x = -7 gives
    // 460.
    EXPECT_EQ(form().ScreenX(0), 600);
    EXPECT_EQ(form().ScreenX(-7), 460);
    EXPECT_EQ(form().ScreenX(-12), 360);
    EXPECT_EQ(form().ScreenX(-30), 0);
}

// A small step of either bar moves the picture one unit; the other bar follows; nothing is
// left behind.
TEST_F(MirrorWindow, ScrollBarsFollowEachOther)
{
    open();
    for (const auto& [bar, other] : {std::pair{ui().ScrollBar1, ui().ScrollBar2},
                                     std::pair{ui().ScrollBar2, ui().ScrollBar1}}) {
        // Read anew for each bar, because the first pass has already moved the picture.
        const double before = form().ScreenXExact(0);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(other->value(), bar->value());
        EXPECT_EQ(form().model.ScrollOffset, -bar->value());
        // The view moves by half the offset, so one unit takes a step of 2 in the bar: from -20 to
        // -18 the middle goes from -10 to -9, and x = 0 from column 600 to 580.
        EXPECT_EQ(form().ScreenXExact(0), before - 20) << "one unit to the left";
        expectFullEraseLeavesWhite("scrolled");
    }
    for (const int end : {200, -200}) {
        ui().ScrollBar2->setValue(end);
        EXPECT_EQ(ui().ScrollBar1->value(), end);
        expectFullEraseLeavesWhite("at an end");
    }
}

// The kind switched to takes over the focal length of the kind left; the checked kind again
// changes no value and redraws the same picture; the parabola's panel stays in view after a
// repaint.
TEST_F(MirrorWindow, MirrorKindSwitchesAndCarriesTheFocalLength)
{
    open();
    ui().Edit1Rl->setText(QStringLiteral("-12"));
    char enter = 13;
    // The handler is called directly with 13, the code of Enter, so no key event or focus is
    // needed.
    form().Edit1RlKeyPress(enter);
    ui().para1->trigger();
    EXPECT_TRUE(form().model.ParabolOn);
    EXPECT_EQ(form().model.BrennweiteP, -12.0f);
    EXPECT_EQ(ui().EditP->text(), QStringLiteral("-12,0"));
    EXPECT_TRUE(isChecked(ui().para1));
    EXPECT_FALSE(isChecked(ui().ss1));
    EXPECT_TRUE(ui().Panel3->isVisible());
    expectFullEraseLeavesWhite("parabola");
    // A deep copy keeps the picture from before the second trigger, so that the two can be
    // compared pixel by pixel.
    const QImage once = bench().copy();
    ui().para1->trigger();
    EXPECT_EQ(firstDifference(once, bench()), std::nullopt);
    form().FormPaint();
    EXPECT_TRUE(ui().Panel3->isVisible());
    EXPECT_TRUE(ui().Panel1->isVisible()) << "the paint shows the sphere's panel";
    // Qt counts a covered widget as visible, so isVisible cannot tell which panel is in front.
    // Siblings are stacked in the order of the parent's child list, the later one on top.
    const QObjectList& order = ui().Panel3->parentWidget()->children();
    EXPECT_GT(order.indexOf(ui().Panel3), order.indexOf(ui().Panel1)) << "the parabola's panel lies in front";
    ui().ss1->trigger();
    EXPECT_EQ(form().model.Brennweite, -12.0f);
    EXPECT_FALSE(ui().Panel3->isVisible());
    expectFullEraseLeavesWhite("sphere again");
}

// The mirror's own info box: at its design size, not scaled, the icon stretched to 38 × 38.
TEST_F(MirrorWindow, InfoBoxIsTheMirrorsOwn)
{
    open("xga");
    // The box is made when first reached, so this line creates it without a menu item being
    // triggered.
    const auto& info = uiOf(*form().info);
    EXPECT_EQ(form().info->windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(form().info->size(), QSize(298, 213));
    EXPECT_EQ(info.ProgramIcon->size(), QSize(38, 38));
    EXPECT_EQ(info.ProductName->text(), QStringLiteral("Lumarin (Daduzed)"));
    // QFontInfo reports the font really used, where QFont would give only the one asked for.
    EXPECT_EQ(QFontInfo(info.ProductName->font()).pixelSize(), 16);
    EXPECT_EQ(info.Version->text(), QStringLiteral("Dezember 1996"));
}

} // namespace
