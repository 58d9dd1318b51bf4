#include "ThickLensWindow.h"

// The options dialog and the info box are made when first reached, not at the start, and then
// show the choices in force.

namespace {

TEST_F(ThickLensWindow, StartMakesNeitherTheOptionsDialogNorTheInfoBox)
{
    open();
    EXPECT_FALSE(form().DOptionen.made());
    EXPECT_FALSE(form().Info.made());
}

TEST_F(ThickLensWindow, OptionsDialogFirstReachedShowsTheStartChoices)
{
    open();
    const Ui::TDOptionen& options = uiOf(*form().DOptionen);
    EXPECT_EQ(options.LabelStrDichte->text(), QString::number(form().model.StrahldichteWahl));
    EXPECT_EQ(options.LabelStrDicke->text(), QString::number(form().model.StrahldickeWahl));
}

// The coma scene sets its own ray count, which the dialog shows when it is first opened.
TEST_F(ThickLensWindow, PresetBeforeTheOptionsDialogWasReachedShowsItsRayCountThere)
{
    open();
    const std::int16_t start = form().model.StrahldichteWahl;
    ui().Koma1->trigger();
    ASSERT_NE(form().model.StrahldichteWahl, start);
    EXPECT_EQ(uiOf(*form().DOptionen).LabelStrDichte->text(), QString::number(form().model.StrahldichteWahl));
}

} // namespace
