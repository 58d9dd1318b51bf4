#include "ThinLensWindow.h"

#include "platform/MenuItem.h"

// The dialogs and the screen window are made when first reached, not at the start, and then
// show the choices in force.

namespace {

TEST_F(ThinLensWindow, StartMakesNoDialogAndNoScreenWindow)
{
    open();
    EXPECT_FALSE(form().DLicht.made());
    EXPECT_FALSE(form().DAbbildung.made());
    EXPECT_FALSE(form().DOptionen.made());
    EXPECT_FALSE(form().Form2.made());
    EXPECT_FALSE(form().Info.made());
}

TEST_F(ThinLensWindow, DialogsFirstReachedShowTheStartChoices)
{
    open();
    EXPECT_TRUE(uiOf(*form().DLicht).Lein->isChecked());
    EXPECT_TRUE(uiOf(*form().DAbbildung).APfeil->isChecked());
    EXPECT_FALSE(uiOf(*form().DAbbildung).AFahne->isChecked());
    EXPECT_EQ(uiOf(*form().DOptionen).LabelStrDicke->text(), QString::number(form().model.StrahldickeWahl));
    EXPECT_FALSE(form().Form2->isVisible());
    EXPECT_FALSE(form().Info->isVisible());
}

// The chromatic scene switches the light through the light dialog, which is made on the way.
TEST_F(ThinLensWindow, ChromaticSceneBeforeTheLightDialogWasReachedLeavesItOnThreeColours)
{
    open();
    ui().ChrAb1->trigger();
    EXPECT_FALSE(form().model.LichtEinfarbig);
    EXPECT_TRUE(uiOf(*form().DLicht).Ldrei->isChecked());
    ui().ChrAb1->trigger();
    EXPECT_TRUE(form().model.LichtEinfarbig);
    EXPECT_TRUE(uiOf(*form().DLicht).Lein->isChecked());
}

} // namespace
