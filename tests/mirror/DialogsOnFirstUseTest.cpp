#include "MirrorWindow.h"

// The options dialog and the info box are made when first reached, not at the start, and then
// show the choices in force.

namespace {

TEST_F(MirrorWindow, StartMakesNeitherTheOptionsDialogNorTheInfoBox)
{
    open();
    EXPECT_FALSE(form().DOptionen.made());
    EXPECT_FALSE(form().info.made());
}

TEST_F(MirrorWindow, OptionsDialogFirstReachedShowsTheStartChoices)
{
    open();
    const Ui::TDOptionen& options = uiOf(*form().DOptionen);
    EXPECT_EQ(options.LabelStrDichte->text(), QString::number(form().model.StrahldichteWahl));
    EXPECT_EQ(options.LabelStrDicke->text(), QString::number(form().model.StrahldickeWahl));
    EXPECT_EQ(options.LabelStrDicke2->text(), QString::number(form().model.Strahldicke2Wahl));
}

} // namespace
