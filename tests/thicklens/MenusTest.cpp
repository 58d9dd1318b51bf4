/*
 * Works the lens window's dialogs, presets, toggles and buttons and compares the model, the
 * widgets and the drawn pixels with what they should then be. The fixture opens a window before
 * each test body, and its helpers answer the refraction dialog, click spin buttons and count
 * coloured pixels on the bench. Within a test the steps share that one window, so the state one
 * step leaves is often the starting point of the next, and reordering steps changes what is
 * tested. Scenes commonly end with expectFullEraseLeavesWhite, labelled with the scene so that a
 * failure names it.
 */
#include "ThickLensWindow.h"

#include "platform/MenuItem.h"
#include "platform/ModalEvents.h"
#include "support/ModalAnswer.h"
#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <string>
#include <vector>

using platform::menu::isChecked;
using testing_support::colorAt;
using testing_support::countColor;
using thicklens::Model;
using thicklens::TForm1;

namespace {

class Menus : public ThickLensWindow {
protected:
    // Test bodies can use form() and ui() at once; the dialog test opens again for each screen
    // size it measures.
    void SetUp() override { open(); }
    // The refraction dialog answered with the two check boxes as given, by OK or Cancel.
    void brechung(bool exakt, bool haupt, bool ok)
    {
        // The answer must exist before the item is triggered, because this callback is what
        // presses the button in the dialog. It captures by reference, which holds because it is
        // used only while this method runs.
        testing_support::ModalAnswer answer([&](QDialog& dialog) {
            // Both boxes are set before either button is pressed, so Cancel too is tried with
            // changed boxes.
            uiOf(*form().DBrechung).Bexakt->setChecked(exakt);
            uiOf(*form().DBrechung).BHaupt->setChecked(haupt);
            (ok ? uiOf(*form().DBrechung).OKBtn : uiOf(*form().DBrechung).CancelBtn)->click();
            // click() runs the connected slots before it returns, so the result read here already
            // reflects the button pressed.
            return dialog.result();
        });
        ui().Brechung1->trigger();
        testing_support::settle();
    }
    // Sends separate clicks, one after another, so a count larger than the range checks that
    // stepping stops at the limit.
    void clickTimes(platform::SpinButton* spin, bool up, int times)
    {
        for (int i = 0; i < times; ++i)
            (up ? spin->upButton() : spin->downButton())->click();
    }
    // The refraction dialog labels the exact rays red and the construction green, so these two
    // counts tell which kind of ray is on the bench. The strip is not counted.
    int redPixels() { return countColor(bench(), platform::clRed); }
    int greenPixels() { return countColor(bench(), platform::clGreen); }
};

TEST_F(Menus, DialogsStandCentredAtTheirScaledDesignSize)
{
    // The expected size is the design size times the ratio, rounded per side: at 1.28 the 286 by
    // 159 dialog becomes 366 by 204 (366.08 and 203.52), the 262 by 167 one 335 by 214.
    for (const auto& [screen, ratio] : {std::pair{"design", 1.0}, std::pair{"xga", 1.28}}) {
        // The dialog pointers in the inner list are taken after this call, so they belong to the
        // window opened for this screen.
        open(screen);
        const QRect area = form().screen()->geometry();
        for (const auto& [dialog, caption, design] :
             {std::tuple<QDialog*, const char*, QSize>{form().DBrechung.get(), "Brechung", {286, 159}},
              std::tuple<QDialog*, const char*, QSize>{form().DOptionen.get(), "Optionen", {262, 167}}}) {
            EXPECT_EQ(dialog->windowTitle(), caption);
            EXPECT_EQ(dialog->size(), QSize(qRound(design.width() * ratio), qRound(design.height() * ratio)))
                << caption << " on " << screen;
            // QRect::center() gives whole pixels, so the centres may differ by one in each
            // direction through rounding alone; the Manhattan length allows for both.
            EXPECT_LE((dialog->geometry().center() - area.center()).manhattanLength(), 2) << caption;
            // The loop knows the dialogs only as QDialog, so the buttons are looked up by object
            // name; both forms have to keep the names OKBtn and CancelBtn.
            EXPECT_EQ(dialog->findChild<QPushButton*>("OKBtn")->text(), QStringLiteral("OK"));
            EXPECT_EQ(dialog->findChild<QPushButton*>("CancelBtn")->text(), QStringLiteral("Abbruch"));
        }
    }
    // The remaining checks read the last window opened, with its boxes still as they are at the
    // start.
    EXPECT_EQ(uiOf(*form().DBrechung).Bexakt->text(), QStringLiteral("exakt  (rot)"));
    EXPECT_EQ(uiOf(*form().DBrechung).BHaupt->text(), QStringLiteral("an Hauptebenen  (grün)"));
    EXPECT_TRUE(uiOf(*form().DBrechung).Bexakt->isChecked());
    EXPECT_FALSE(uiOf(*form().DBrechung).BHaupt->isChecked());
}

// OK erases the rays drawn under the boxes as they were and draws those of the new choice;
// the construction checks the principal planes' item. Cancel puts the boxes back, so that no
// ray is left behind.
TEST_F(Menus, RefractionDialogChoosesTheRays)
{
    // Unchecked first, so that the check mark found after OK must come from the dialog.
    platform::menu::setChecked(ui().Hauptebenen1, false);
    brechung(false, true, true);
    EXPECT_EQ(redPixels(), 0);
    EXPECT_GT(greenPixels(), 0);
    EXPECT_TRUE(isChecked(ui().Hauptebenen1));
    expectFullEraseLeavesWhite("construction only");

    brechung(false, false, true);
    EXPECT_EQ(redPixels(), 0);
    EXPECT_TRUE(isChecked(ui().Hauptebenen1)) << "unchecking the construction keeps the planes";
    expectFullEraseLeavesWhite("no rays");

    // Puts the exact rays back alone, which gives Cancel a known choice to return to.
    brechung(true, false, true);
    // Both boxes are swapped before Cancel, so each of the two box checks below would fail if the
    // new choice were kept.
    brechung(false, true, false);
    EXPECT_TRUE(uiOf(*form().DBrechung).Bexakt->isChecked());
    EXPECT_FALSE(uiOf(*form().DBrechung).BHaupt->isChecked());
    EXPECT_GT(redPixels(), 0);
    expectFullEraseLeavesWhite("cancelled");
}

// With the aperture on, the white rays of OK cross the plate; the paint after the dialog draws
// it whole again.
TEST_F(Menus, PlateIsWholeAfterTheRefractionDialog)
{
    form().ButtonBlendeClick();
    // The plate's column at its start place, -6. The loop follows it from the top edge to just
    // above the opening, whose upper edge is at height 3, and stops at the first pixel that is not
    // maroon.
    const int x = form().ScreenX(-6);
    brechung(true, true, true);
    for (int y = 0; y < form().ScreenY(3) - 1; ++y)
        ASSERT_EQ(colorAt(bench(), x, y), platform::clMaroon) << y;
}

TEST_F(Menus, OptionsDialogSetsRayCountAndWidthWithinTheirLimits)
{
    // This local hides the fixture's ui() and names the options dialog's widgets, not the
    // window's.
    const Ui::TDOptionen& ui = uiOf(*form().DOptionen);
    optionen([&](thicklens::TDOptionen& d) {
        // More clicks than the range has room for: in steps of one, 12 rays would reach 32 and
        // width 2 would reach 7, but they stop at 25 and 4.
        clickTimes(uiOf(d).SpinStrDichte, true, 20);
        clickTimes(uiOf(d).SpinStrDicke, true, 5);
    }, true);
    EXPECT_EQ(form().model.Strahldichte, 25);
    EXPECT_EQ(form().model.Strahldicke, 4);
    EXPECT_EQ(ui.LabelStrDichte->text(), QStringLiteral("25"));
    EXPECT_EQ(ui.LabelStrDicke->text(), QStringLiteral("4"));
    expectFullEraseLeavesWhite("25 rays, width 4");

    optionen([&](thicklens::TDOptionen& d) {
        clickTimes(uiOf(d).SpinStrDichte, false, 30);
        clickTimes(uiOf(d).SpinStrDicke, false, 9);
    }, false);
    // The model keeps two sets of numbers: Strahldichte is in force for drawing, StrahldichteWahl
    // is the choice being stepped. Cancel leaves the first at 25 while the second has gone down to
    // 2.
    EXPECT_EQ(form().model.Strahldichte, 25) << "cancelled";
    EXPECT_EQ(form().model.StrahldichteWahl, 2) << "the stepped value is kept for the next opening";
    EXPECT_EQ(form().model.StrahldickeWahl, 0);
    EXPECT_EQ(ui.LabelStrDichte->text(), QStringLiteral("2"));
    // OK without a single click still changes the model, because it takes over the choice kept
    // from the cancelled opening: 25 rays become 2, and width 4 becomes 0.
    optionen([](thicklens::TDOptionen&) {}, true);
    EXPECT_EQ(form().model.Strahldichte, 2);
    EXPECT_EQ(redPixels(), 0) << "width 0";
    expectFullEraseLeavesWhite("width 0");
}

// One row of the preset table. The handler and the menu item are pointers to members, so the table
// names them without a window and the loop applies them to form() and ui().
struct PresetCase {
    const char* what;
    void (TForm1::*choose)();
    QAction* Ui::TForm1::*item;
    // Positions left of the lens are negative, so a source 12 away is -12 here although its field
    // shows 12.
    float Rl, Rr, Dicke, nL, PunktX, PunktY;
    int Strahldichte;
    bool Punktquelle, PlanRechts, BlendeOn;
    float BlendeX, BlendeBreite;
};

// Each preset sets its lens, source, ray count and aperture and checks only its own item;
// chosen again it gives the "&Neu" values; "&Koma" then "Bildfeld&wölbung" curves the right
// face again.
TEST_F(Menus, PresetsSetTheirScenesAndChosenAgainReturnToNeu)
{
    // The order of the rows matters, as they run on one window without a reset. Coma's right
    // radius of -10 is the one spherical aberration left, and field curvature has to undo coma's
    // flat right face.
    const std::vector<PresetCase> cases = {
        {"spherical aberration", &TForm1::ChrAb1Click, &Ui::TForm1::ChrAb1, 10, -10, 4, 1.5f, -12, 0, 25, false, false,
         false, -6, 6},
        {"coma, which keeps the right radius", &TForm1::Koma1Click, &Ui::TForm1::Koma1, 11, -10, 4, 2.0f, -16, 8.5f, 17, true, true, true, -6, 13},
        {"field curvature", &TForm1::BFW1Click, &Ui::TForm1::BFW1, 15, -8, 2, 1.7f, -14, 5, 7, true, false, true, -1, 3},
    };
    for (const PresetCase& c : cases) {
        (form().*c.choose)();
        const Model& m = form().model;
        EXPECT_EQ(std::vector<float>({m.Rl, m.Rr, m.Dicke, m.nL, m.PunktX, m.PunktY}),
                  std::vector<float>({c.Rl, c.Rr, c.Dicke, c.nL, c.PunktX, c.PunktY})) << c.what;
        EXPECT_EQ(m.Strahldichte, c.Strahldichte) << c.what;
        // The stepped choice follows the preset as well as the number in force, so that the
        // options dialog opens on the preset's ray count.
        EXPECT_EQ(m.StrahldichteWahl, c.Strahldichte) << c.what;
        EXPECT_EQ(uiOf(*form().DOptionen).LabelStrDichte->text(), QString::number(c.Strahldichte)) << c.what;
        EXPECT_EQ(m.Punktquelle, c.Punktquelle) << c.what;
        EXPECT_EQ(ui().ButtonPunktquelle->isDown(), c.Punktquelle) << c.what;
        EXPECT_EQ(ui().EditPX->isEnabled(), c.Punktquelle) << c.what;
        EXPECT_EQ(m.PlanRechts, c.PlanRechts) << c.what;
        EXPECT_EQ(ui().uebr->isDown(), c.PlanRechts) << c.what;
        EXPECT_EQ(ui().Edit1Rr->isEnabled(), !c.PlanRechts) << c.what << ": the radius field follows its face";
        EXPECT_EQ(m.BlendeOn, c.BlendeOn) << c.what;
        EXPECT_EQ(isChecked(ui().MBlende1), c.BlendeOn) << c.what;
        EXPECT_EQ(ui().PanelBlende->isVisible(), c.BlendeOn) << c.what;
        EXPECT_EQ(m.BlendeX, c.BlendeX) << c.what;
        EXPECT_EQ(m.BlendeBreite, c.BlendeBreite) << c.what;
        // Compares every preset item with the chosen one, so a mark left over from the row before
        // fails here.
        for (QAction* preset : {ui().ChrAb1, ui().Koma1, ui().BFW1})
            EXPECT_EQ(isChecked(preset), preset == ui().*c.item) << c.what;
        expectFullEraseLeavesWhite(c.what);
    }
    // "Bildfeld&wölbung" is in force; once more, and it ends with the "&Neu" values.
    form().BFW1Click();
    const Model& m = form().model;
    EXPECT_EQ(std::vector<float>({m.Rl, m.Rr, m.Dicke, m.nL, m.PunktX, m.PunktY}),
              std::vector<float>({7, -7, 5, 1.5f, -12, 2}));
    EXPECT_FALSE(isChecked(ui().BFW1));
    EXPECT_FALSE(m.BlendeOn);
    EXPECT_TRUE(m.Punktquelle) << "the light stays";
    EXPECT_EQ(m.BlendeX, -1.0f) << "the aperture's place stays";
    expectFullEraseLeavesWhite("field curvature ended");
}

// "&Neu" restores lens, source, ray options and vacuum with their fields and takes the aperture
// off; the light, the aperture's place and width, the view and the check marks stay.
TEST_F(Menus, NeuRestoresTheStartValuesAndKeepsTheRest)
{
    // The steps up to "&Neu" move values off their start: coma brings a flat right face, 17 rays
    // and an aperture 13 wide, nA2 the index 1.333, and the next lines a scrolled, rescaled view
    // with the values panel open.
    form().Koma1Click();
    form().nA1Click(ui().nA2);
    ui().ScrollBar1->setValue(30);
    ui().zoom1->actions().at(5)->trigger();
    form().Werte1Click();
    form().Button1Click();
    const Model& m = form().model;
    const Ui::TForm1& ui = this->ui();
    EXPECT_FALSE(m.PlanRechts);
    EXPECT_FALSE(ui.uebr->isDown());
    EXPECT_TRUE(ui.Edit1Rr->isEnabled());
    EXPECT_EQ(ui.Edit1Rl->text(), QStringLiteral("7"));
    EXPECT_EQ(ui.Edit1Rr->text(), QStringLiteral("-7"));
    EXPECT_EQ(ui.Edit1Dick->text(), QStringLiteral("5"));
    EXPECT_EQ(ui.Edit1nL->text(), QStringLiteral("1,5"));
    EXPECT_EQ(ui.EditPX->text(), QStringLiteral("12"));
    EXPECT_EQ(ui.EditPY->text(), QStringLiteral("2"));
    EXPECT_EQ(m.Strahldichte, 12);
    EXPECT_EQ(m.Strahldicke, 2);
    EXPECT_EQ(uiOf(*form().DOptionen).LabelStrDicke->text(), QStringLiteral("2"));
    EXPECT_EQ(m.nA, 1.0f);
    EXPECT_TRUE(isChecked(ui.nA1));
    EXPECT_FALSE(isChecked(ui.nA2));
    EXPECT_FALSE(m.BlendeOn);
    EXPECT_FALSE(ui.PanelBlende->isVisible());
    EXPECT_EQ(m.BlendeX, -6.0f);
    // The width tells that the aperture was kept, since 13 is coma's and the start value is 6; the
    // place, -6, is the same in both.
    EXPECT_EQ(m.BlendeBreite, 13.0f);
    EXPECT_TRUE(m.Punktquelle);
    EXPECT_TRUE(ui.EditPX->isEnabled());
    // The offset has the opposite sign to the scroll bar: 30 on the bar is -30 in the model.
    EXPECT_EQ(m.ScrollOffset, -30);
    EXPECT_EQ(m.XStauchung, 6);
    EXPECT_TRUE(isChecked(ui.Werte1));
    EXPECT_TRUE(ui.Panel4->isVisible());
    expectFullEraseLeavesWhite("Neu");
}

// Both faces flat: the items that show the cardinal points are unchecked and locked, the
// construction's box unchecked, the values panel hidden; one face curved again enables them,
// unchecked. "&Neu" after both flat curves both faces and brings back what they lock.
TEST_F(Menus, FlatFacesLockAndFreeTheCardinalPoints)
{
    // Values and dimensioning are switched on first, so that the lock has marks to clear and a
    // panel to hide.
    form().Werte1Click();
    form().Pfeile1Click();
    // A real mouse click, not a call of the handler, so that the button's own down state changes
    // along with the face.
    QTest::mouseClick(ui().uebl, Qt::LeftButton);
    EXPECT_TRUE(form().model.PlanLinks);
    EXPECT_FALSE(ui().Edit1Rl->isEnabled());
    EXPECT_FALSE(ui().SpinButton1Rl->isEnabled());
    expectFullEraseLeavesWhite("left flat");
    QTest::mouseClick(ui().uebr, Qt::LeftButton);
    const Ui::TForm1& ui = this->ui();
    for (QAction* item : {ui.Hauptebenen1, ui.Werte1, ui.Pfeile1}) {
        EXPECT_FALSE(isChecked(item)) << item->text().toStdString();
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    }
    EXPECT_FALSE(ui.Brechung1->isEnabled());
    EXPECT_FALSE(ui.Panel4->isVisible());
    EXPECT_FALSE(uiOf(*form().DBrechung).BHaupt->isChecked());
    expectFullEraseLeavesWhite("both flat");

    QTest::mouseClick(ui.uebr, Qt::LeftButton);
    for (QAction* item : {ui.Hauptebenen1, ui.Werte1, ui.Pfeile1, ui.Brechung1})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    // Freeing the items does not bring back the marks they had before the lock.
    EXPECT_FALSE(isChecked(ui.Hauptebenen1));
    // Flattens the right face again, so that "&Neu" starts from two flat faces.
    QTest::mouseClick(ui.uebr, Qt::LeftButton);
    form().Button1Click();
    EXPECT_FALSE(ui.uebl->isDown());
    EXPECT_TRUE(ui.Edit1Rl->isEnabled());
    EXPECT_TRUE(ui.Edit1Rr->isEnabled());
    for (QAction* item : {ui.Hauptebenen1, ui.Werte1, ui.Pfeile1, ui.Brechung1})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString() << " after Neu";
    expectFullEraseLeavesWhite("Neu after both flat");
}

// The toggles: the planes stay on while the construction is shown; the dimensioning brings
// the planes; "&Werte" before the first paint does nothing; "B&lende" off puts its fields at
// 6,0 and 6,0.
TEST_F(Menus, TogglesFollowTheirRules)
{
    const Ui::TForm1& ui = this->ui();
    brechung(true, true, true);
    form().Hauptebenen1Click();
    EXPECT_TRUE(isChecked(ui.Hauptebenen1));
    brechung(true, false, true);
    form().Hauptebenen1Click();
    EXPECT_FALSE(isChecked(ui.Hauptebenen1));
    EXPECT_EQ(greenPixels(), 0);
    expectFullEraseLeavesWhite("planes off");
    form().Pfeile1Click();
    EXPECT_TRUE(isChecked(ui.Hauptebenen1));
    EXPECT_TRUE(isChecked(ui.Pfeile1));
    form().Pfeile1Click();
    EXPECT_TRUE(isChecked(ui.Hauptebenen1)) << "the planes stay when the dimensioning goes";
    // The separator lies in the top two rows. If the whole strip has as many black pixels as those
    // rows, no arrow or letter is left below them.
    EXPECT_EQ(countColor(strip(), platform::clBlack), countColor(strip().copy(0, 0, strip().width(), 2), platform::clBlack))
        << "nothing but the separator is black on the strip";
    expectFullEraseLeavesWhite("dimensioning off");

    form().ButtonBlendeClick();
    ui.EditBlendeX->setText(QStringLiteral("3"));
    // 13 is the carriage return, the character of the Enter key, which makes the field take the
    // typed 3 before the aperture goes off.
    char enter = 13;
    form().EditBlendeXKeyPress(enter);
    form().ButtonBlendeClick();
    EXPECT_EQ(ui.EditBlendeX->text(), QStringLiteral("6,0"));
    EXPECT_EQ(ui.EditBlendeY->text(), QStringLiteral("6,0"));
    EXPECT_EQ(countColor(bench(), platform::clMaroon), 0);
    expectFullEraseLeavesWhite("aperture off");

    // A second window that is never shown, so no paint has reached it; form() has been painted and
    // could not show this case.
    thicklens::TForm1 unpainted(form().screen());
    unpainted.Werte1Click();
    EXPECT_FALSE(isChecked(uiOf(unpainted).Werte1));
}

// One surroundings item at a time; each changes only nA, and the lens follows on the redraw.
TEST_F(Menus, SurroundingsAreOneOfFour)
{
    const Ui::TForm1& ui = this->ui();
    // Vacuum is already checked at the start, so it comes last: each trigger then moves to a
    // different item, and the final one tests the way back to 1.0.
    const std::vector<std::pair<QAction*, float>> items = {{ui.nA4, 2.417f}, {ui.nA3, 1.458f}, {ui.nA2, 1.333f},
                                                           {ui.nA1, 1.0f}};
    for (const auto& [item, nA] : items) {
        item->trigger();
        EXPECT_EQ(form().model.nA, nA);
        for (const auto& [other, unused] : items)
            EXPECT_EQ(isChecked(other), other == item) << other->text().toStdString();
        expectFullEraseLeavesWhite(item->text().toStdString());
    }
}

} // namespace
