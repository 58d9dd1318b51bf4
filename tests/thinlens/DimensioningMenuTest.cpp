/*
 * Triggers the two dimensioning menu items and follows the effect through the model's flags, the
 * check marks, the panel controls and the strip's pixels. The fixture opens the window before each
 * test, so each begins in Gauss style. Choosing the style in force switches dimensioning off, and
 * choosing the other one replaces it.
 */
#include "ThinLensWindow.h"

#include "platform/MenuItem.h"
#include "support/PixelProbe.h"

#include <QWidget>

#include <vector>

using platform::menu::isChecked;

namespace {

class DimensioningMenu : public ThinLensWindow {
protected:
    void SetUp() override { open(); }

    std::vector<QWidget*> newtonGroup()
    {
        const Ui::TForm1& ui = this->ui();
        return {ui.Label34, ui.LabelPx3, ui.Label39, ui.LabelPx4, ui.Label32, ui.Editfx3, ui.SpinFX3,
                ui.Label37, ui.LabelFx4, ui.Label8,  ui.LabelDx3, ui.Label10, ui.LabelDx4};
    }

    std::vector<QWidget*> gaussGroup()
    {
        const Ui::TForm1& ui = this->ui();
        return {ui.Label42, ui.EditFX, ui.SpinFX, ui.Label44, ui.LabelFx2};
    }

    // Whether every control of the group is shown (within its panel) or every one hidden.
    static void expectGroup(const std::vector<QWidget*>& group, bool shown)
    {
        // isHidden() reports a control's own state, so a hidden panel around it does not make the
        // control count as hidden.
        for (const QWidget* w : group)
            EXPECT_EQ(!w->isHidden(), shown) << w->objectName().toStdString();
    }
};

} // namespace

TEST_F(DimensioningMenu, ThreeStylesWithTheirChecksAndPanelGroups)
{
    enum Style { Gauss, Newton, None };
    struct Step {
        const char* item;
        Style after;
    };
    // The steps form one chain, each starting from the style the previous one left, with Gauss
    // before the first. Together they cover all six changes between the three styles.
    const Step steps[] = {
        {"Gauß", None},   {"Newton", Newton}, {"Newton", None}, {"Gauß", Gauss},
        {"Newton", Newton}, {"Gauß", Gauss},  {"Gauß", None},   {"Gauß", Gauss},
    };
    expectGroup(newtonGroup(), false);
    expectGroup(gaussGroup(), true);
    Style before = Gauss;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.item << " from style " << before);
        // The item's name is UTF-8 bytes, so it is decoded before the comparison with "Gauß".
        QAction* item = QString::fromUtf8(step.item) == QStringLiteral("Gauß") ? ui().Gau1 : ui().Newton1;
        item->trigger();
        const thinlens::Model& m = form().model;
        EXPECT_EQ(m.BemassungGauss, step.after == Gauss);
        EXPECT_EQ(m.BemassungNewton, step.after == Newton);
        EXPECT_EQ(isChecked(ui().Gau1), step.after == Gauss);
        EXPECT_EQ(isChecked(ui().Newton1), step.after == Newton);
        EXPECT_EQ(isChecked(ui().Pfeile1->menuAction()), step.after != None);
        // Leaving a style for none keeps the flag's Gauss field.
        expectGroup(newtonGroup(), step.after == Newton);
        expectGroup(gaussGroup(), step.after != Newton);
        before = step.after;
    }
}

TEST_F(DimensioningMenu, SwitchingStylesWritesTheFlagsDistanceInTheNewStyle)
{
    chooseFlag();
    change([](thinlens::Model& m) { m.Brennweite = 5; });
    ui().Newton1->trigger();
    // Newton counts from the focal point: the flag's near end is 8 from the lens, and 8 - 5 gives
    // 3,00.
    EXPECT_EQ(ui().Editfx3->text(), QStringLiteral("3,00"));
    // The placeholder shows that the field is written anew. Triggering Newton a second time
    // switches it off, and the distance from the lens, 8,00, returns.
    ui().EditFX->setText(QStringLiteral("x"));
    ui().Newton1->trigger();
    EXPECT_EQ(ui().EditFX->text(), QStringLiteral("8,00"));
}

TEST_F(DimensioningMenu, StyleSurvivesNeu)
{
    ui().Newton1->trigger();
    // Newton is not the style at the start, so a reset of the style would show here.
    form().Neu1Click();
    EXPECT_TRUE(form().model.BemassungNewton);
    EXPECT_TRUE(isChecked(ui().Newton1));
}

TEST_F(DimensioningMenu, SwitchingTheStyleOffLeavesTheStripBlankBelowItsSeparator)
{
    const QImage& strip = ui().Image2->bitmap();
    // The separator lies in the top three rows and stays when dimensioning is off, so counting
    // begins at row 3.
    const QRect belowSeparator(0, 3, strip.width(), strip.height() - 3);
    const auto blank = [&] {
        // Blank means that the white pixels number as many as the area has. strip is a reference,
        // so each call sees the current drawing.
        return testing_support::countColor(strip, platform::clWhite, belowSeparator)
            == belowSeparator.width() * belowSeparator.height();
    };
    // Something must be drawn first, or the blank strip after switching off would prove nothing;
    // the same holds for Newton below.
    ASSERT_FALSE(blank());
    ui().Gau1->trigger();
    EXPECT_TRUE(blank()) << "Gauss off";
    ui().Newton1->trigger();
    ASSERT_FALSE(blank());
    ui().Newton1->trigger();
    EXPECT_TRUE(blank()) << "Newton off";
}
