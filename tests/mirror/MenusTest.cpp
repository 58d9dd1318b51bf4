/*
 * Exercises the menu commands that change several parts of the window at once: the options dialog,
 * the reset and the aperture switch. The fixture opens the window before each test, and the tests
 * then act through clicks and form handlers and check model, labels and bench colours together.
 * The dialog works on choices (the Wahl fields) kept apart from the values in force, which change
 * only when it is closed with OK.
 */
#include "MirrorWindow.h"

#include "platform/MenuItem.h"
#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include <QPushButton>
#include <QScreen>

using mirror::Model;
using platform::menu::isChecked;
using testing_support::countColor;

namespace {

class Menus : public MirrorWindow {
protected:
    void SetUp() override { open(); }
    // Static, so that the lambdas given to optionen can call it without capturing the fixture.
    static void clickTimes(platform::SpinButton* spin, bool up, int times)
    {
        for (int i = 0; i < times; ++i)
            (up ? spin->upButton() : spin->downButton())->click();
    }
};

TEST_F(Menus, OptionsDialogSetsTheRayCountAndBothWidths)
{
    const Ui::TDOptionen& options = uiOf(*form().DOptionen);
    EXPECT_EQ(form().DOptionen->windowTitle(), QStringLiteral("Optionen"));
    EXPECT_EQ(options.Label9->text(), QStringLiteral("Strahldichte "));
    EXPECT_EQ(options.Label8->text(), QStringLiteral("Strahldicke (rot)"));
    EXPECT_EQ(options.Label2->text(), QStringLiteral("Strahldicke (grün)"));
    EXPECT_EQ(options.OKBtn->text(), QStringLiteral("OK"));
    EXPECT_EQ(options.CancelBtn->text(), QStringLiteral("Abbruch"));

    // The last argument closes the dialog with OK (true) or Abbruch (false). The click counts go
    // past the limits on purpose: the ray count has to stop at 50 and the widths at 4 and 0.
    optionen([](mirror::TDOptionen& d) {
        clickTimes(uiOf(d).SpinStrDichte, true, 45);
        clickTimes(uiOf(d).SpinStrDicke, true, 5);
        clickTimes(uiOf(d).SpinStrdicke2, false, 5);
    }, true);
    // A reference, so the checks after the later dialogs see the model's current values.
    const Model& m = form().model;
    EXPECT_EQ(m.Strahldichte, 50);
    EXPECT_EQ(m.Strahldicke, 4);
    EXPECT_EQ(m.Strahldicke2, 0);
    EXPECT_EQ(options.LabelStrDichte->text(), QStringLiteral("50"));
    EXPECT_EQ(options.LabelStrDicke->text(), QStringLiteral("4"));
    EXPECT_EQ(options.LabelStrDicke2->text(), QStringLiteral("0"));
    EXPECT_EQ(countColor(bench(), platform::clGreen), 0) << "green width 0";
    EXPECT_GT(countColor(bench(), platform::clRed), 0);
    expectFullEraseLeavesWhite("50 rays");

    optionen([](mirror::TDOptionen& d) {
        clickTimes(uiOf(d).SpinStrDichte, false, 60);
        clickTimes(uiOf(d).SpinStrDicke, false, 9);
        clickTimes(uiOf(d).SpinStrdicke2, true, 9);
    }, false);
    EXPECT_EQ(m.Strahldichte, 50) << "cancelled";
    // Abbruch keeps the values in force but does not take the choices back: 60 clicks down from 50
    // stop at 2, and 9 up from 0 stop at 4, and both remain chosen.
    EXPECT_EQ(m.StrahldichteWahl, 2);
    EXPECT_EQ(m.Strahldicke2Wahl, 4);
    // Nothing is clicked this time, so OK puts the choices left by the cancelled dialog in force;
    // the red width goes from 4 to 0.
    optionen([](mirror::TDOptionen&) {}, true);
    EXPECT_EQ(m.Strahldicke, 0);
    EXPECT_EQ(countColor(bench(), platform::clRed), 0) << "red width 0";
    // Green pixels are gone as well, although the green width chosen is 4: with red width 0
    // neither colour is on the bench.
    EXPECT_EQ(countColor(bench(), platform::clGreen), 0);
    expectFullEraseLeavesWhite("no rays");
}

// "&Neu" in either kind: the focal lengths 7, the source, the aperture's fields, all six
// written, the ray options and their labels, the aperture off; kind, view, light and
// dimensioning stay.
TEST_F(Menus, NeuWritesAllSixFieldsAndKeepsKindViewLightAndDimensioning)
{
    for (const bool parabola : {false, true}) {
        SCOPED_TRACE(parabola ? "parabola" : "sphere");
        // Opened again for each kind, since the reset keeps light, view and dimensioning and the
        // sphere's pass would otherwise hand them on to the parabola's.
        open();
        if (parabola)
            form().para1Click();
        ui().ButtonPunktquelle->click();
        form().Pfeile1Click();
        ui().ScrollBar1->setValue(10);
        form().ButtonBlendeClick();
        ui().EditPY->setText(QStringLiteral("5"));
        char enter = 13;
        form().EditPYKeyPress(enter);
        ui().EditBlendeY->setText(QStringLiteral("3"));
        form().EditBlendeYKeyPress(enter);
        // Typed in both passes, so in the sphere's pass too the field of the kind not in use has
        // to return to 7,0.
        ui().EditP->setText(QStringLiteral("4"));
        form().EditPKeyPress(enter);

        form().Neu1Click();
        const Model& m = form().model;
        EXPECT_EQ(m.ParabolOn, parabola);
        EXPECT_EQ(m.BrennweiteP, 7.0f);
        EXPECT_EQ(m.Brennweite, 7.0f);
        // All six are compared, including those not typed into above, so that a field the reset
        // empties or formats differently is noticed.
        const std::pair<QLineEdit*, const char*> fields[] = {
            {ui().Edit1Rl, "7,0"}, {ui().EditP, "7,0"},       {ui().EditPX, "12,0"},
            {ui().EditPY, "0,0"},  {ui().EditBlendeX, "6,0"}, {ui().EditBlendeY, "6,0"}};
        for (const auto& [field, text] : fields)
            EXPECT_EQ(field->text(), QString::fromUtf8(text)) << field->objectName().toStdString();
        EXPECT_EQ(m.PunktY, 0.0f);
        EXPECT_EQ(m.BlendeBreite, 6.0f);
        EXPECT_FALSE(m.BlendeOn);
        EXPECT_FALSE(isChecked(ui().MBlende1));
        EXPECT_FALSE(ui().PanelBlende->isVisible());
        const Ui::TDOptionen& o = uiOf(*form().DOptionen);
        EXPECT_EQ(o.LabelStrDichte->text(), QStringLiteral("12"));
        EXPECT_EQ(o.LabelStrDicke->text(), QStringLiteral("2"));
        EXPECT_EQ(o.LabelStrDicke2->text(), QStringLiteral("2"));
        EXPECT_TRUE(m.Punktquelle);
        EXPECT_TRUE(isChecked(ui().Pfeile1));
        // The bar was set to 10 and the offset is its negative; the reset must not move the view
        // back to the start offset of 20.
        EXPECT_EQ(m.ScrollOffset, -10);
        expectFullEraseLeavesWhite("Neu");
    }
}

// "B&lende" on shows its panel and plate, off takes them and the rays through it away; the
// aperture keeps its place and width.
TEST_F(Menus, ApertureSwitchKeepsPlaceAndWidth)
{
    // The same handler switches both ways: this call turns the aperture on, the second one turns
    // it off.
    form().ButtonBlendeClick();
    EXPECT_TRUE(form().model.BlendeOn);
    EXPECT_TRUE(ui().PanelBlende->isVisible());
    // Maroon serves as the sign of the plate: some pixels while the aperture is on, none once it
    // is off.
    EXPECT_GT(countColor(bench(), platform::clMaroon), 0);
    ui().EditBlendeX->setText(QStringLiteral("9"));
    char enter = 13;
    form().EditBlendeXKeyPress(enter);
    expectFullEraseLeavesWhite("aperture on");
    form().ButtonBlendeClick();
    EXPECT_FALSE(form().model.BlendeOn);
    EXPECT_FALSE(ui().PanelBlende->isVisible());
    EXPECT_EQ(countColor(bench(), platform::clMaroon), 0);
    // The field takes a distance to the left of zero, so the 9 typed is stored as -9, and
    // switching off leaves it there.
    EXPECT_EQ(form().model.BlendeX, -9.0f);
    EXPECT_EQ(form().model.BlendeBreite, 6.0f);
    expectFullEraseLeavesWhite("aperture off");
}

} // namespace
