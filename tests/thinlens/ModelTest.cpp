/*
 * Checks the values a default-constructed Model starts with, without opening a window.
 */
#include "thinlens/Model.h"

#include <gtest/gtest.h>

TEST(ModelTest, UnitInitialisationGivesTheStartValues)
{
    const thinlens::Model m;
    EXPECT_EQ(m.XStauchung, 4);
    EXPECT_EQ(m.ScrollOffset, 0);
    EXPECT_TRUE(m.LichtEinfarbig);
    EXPECT_TRUE(m.ObjPfeil);
    // Five switches share one check, so a failure tells that one of them is on but not which.
    EXPECT_FALSE(m.ObjDreieck || m.ObjFahne || m.BlendeOn || m.SchirmOn || m.SchirmFensterOn);
    EXPECT_TRUE(m.BemassungGauss);
    EXPECT_FALSE(m.BemassungNewton);
    EXPECT_EQ(m.BuendelFarbe1, platform::clGreen);
    EXPECT_EQ(m.BuendelFarbe2, platform::clRed);
    EXPECT_EQ(m.PupillenFall, 0);
    // Fschirm2 runs last: its values stand until the window's creation sets its own.
    EXPECT_EQ(m.IntensMax, 5.0);
    EXPECT_EQ(m.Massstab, 1.0f);
    EXPECT_EQ(m.PfeilY, 2.0f);
}
