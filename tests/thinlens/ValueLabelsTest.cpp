/*
 * Checks the texts a thin-lens form shows for its arrow, flag, triangle and three-color light.
 * Each test opens the form through the fixture, picks an object where needed, alters the model
 * through change() and reads the labels afterwards. Texts are compared literally, so the decimal
 * comma and the number of decimals count too. Object positions are negative in the model, while
 * the edit fields show positive distances. The expected numbers follow from 1/b = 1/f + 1/g with f
 * = 5.
 */
#include "ThinLensWindow.h"

#include <QLabel>

namespace {

const QString kUnendlich(QChar(0x221E));

struct Shown {
    QLabel* label;
    QString text;
};

// EXPECT rather than ASSERT lets one run report each wrong label by its object name.
void expectShown(std::initializer_list<Shown> expected)
{
    for (const Shown& s : expected)
        EXPECT_EQ(s.label->text(), s.text) << s.label->objectName().toStdString();
}

TEST_F(ThinLensWindow, ArrowPanelShowsImageDistanceSizeMagnificationAndNewtonDistances)
{
    open();
    // this-> is required: the local ui already hides the fixture's function inside its own
    // initializer.
    const Ui::TForm1& ui = this->ui();
    EXPECT_EQ(ui.EditPX->text(), QStringLiteral("12,0"));
    EXPECT_EQ(ui.EditPY->text(), QStringLiteral("4,0"));
    EXPECT_EQ(ui.EditBrennweite->text(), QStringLiteral("5,0"));
    // b = 60 / 7 = 8,57 and beta = b / g = -0,71; the last two are the distances from the focal
    // points, 12 - 5 = 7 and 8,57 - 5 = 3,57, whose product is f * f = 25.
    expectShown({{ui.Labelb, "8,57"}, {ui.LabelY, "-2,86"}, {ui.Labelbeta, "-0,71"}, {ui.LabelPx3, "7,00"},
                 {ui.LabelPx4, "3,57"}});
    change([](thinlens::Model& m) { m.PfeilX = -3; });
    expectShown({{ui.Labelb, "-7,50"}, {ui.LabelY, "10,00"}, {ui.Labelbeta, "2,50"}});
}

TEST_F(ThinLensWindow, ArrowAtTheFocalPointShowsInfinityInEveryLabelAndBackToNumbers)
{
    open();
    const Ui::TForm1& ui = this->ui();
    change([](thinlens::Model& m) { m.PfeilX = -5; });
    for (QLabel* label : {ui.Labelb, ui.LabelY, ui.Labelbeta, ui.LabelPx3, ui.LabelPx4})
        EXPECT_EQ(label->text(), kUnendlich) << label->objectName().toStdString();
    change([](thinlens::Model& m) { m.PfeilX = -12; });
    expectShown({{ui.Labelb, "8,57"}, {ui.LabelPx3, "7,00"}});
    EXPECT_EQ(ui.Labelb->font().family(), QStringLiteral("Arial"));
}

TEST_F(ThinLensWindow, FlagPanelShowsMagnificationHeightDepthAndDistances)
{
    open();
    chooseFlag();
    const Ui::TForm1& ui = this->ui();
    EXPECT_EQ(ui.EditFX->text(), QStringLiteral("8,0"));
    EXPECT_EQ(ui.editFX1->text(), QStringLiteral("4,0"));
    EXPECT_EQ(ui.EditFY->text(), QStringLiteral("3,0"));
    // The near end at -8 is imaged to 13,33 and the far end at -12 to 8,57. The image depth is
    // 8,57 - 13,33 = -4,76, and divided by the depth 4 it gives -1,19.
    expectShown({{ui.LabelbetaF, "-1,67"}, {ui.LabelFY, "-5,00"}, {ui.LabelFx, "-4,76"}, {ui.Labelbeta1F, "-1,19"},
                 {ui.LabelFx2, "13,33"}, {ui.LabelFx4, "8,33"}});
    // With depth 0 the ratio of the depths would be 0 / 0; the label must show 0,00 instead.
    change([](thinlens::Model& m) { m.FahneDX = 0; });
    expectShown({{ui.Labelbeta1F, "0,00"}, {ui.LabelFx, "0,00"}});
}

TEST_F(ThinLensWindow, FlagWithItsNearEndAtTheFocalPointShowsInfinityAndOnlyTheObject)
{
    open();
    chooseFlag();
    const Ui::TForm1& ui = this->ui();
    // The far end at -9 would still have an image at 11,25, yet the depth labels must show
    // infinity as well.
    change([](thinlens::Model& m) { m.FahneX = -5; });
    for (QLabel* label : {ui.LabelbetaF, ui.LabelFY, ui.LabelFx, ui.Labelbeta1F, ui.LabelFx2, ui.LabelFx4})
        EXPECT_EQ(label->text(), kUnendlich) << label->objectName().toStdString();
    EXPECT_FALSE(form().model.BildUnendlich) << "the drawing clears it once the object is drawn";
}

// The triangle, which the program carries but never offers: tip at g = -11 with height 1, left
// corner at -15 imaged to b2 = 7,5 with V2 = -0,5.
TEST_F(ThinLensWindow, TrianglePanelShowsMagnificationHeightDepthAndDistances)
{
    open();
    chooseTriangle();
    const Ui::TForm1& ui = this->ui();
    EXPECT_EQ(ui.EditDX->text(), QStringLiteral("4,0"));
    EXPECT_EQ(ui.EditDY->text(), QStringLiteral("3,0"));
    EXPECT_EQ(ui.EditBrennweite->text(), QStringLiteral("5,0"));
    expectShown({{ui.LabelbetaD, "-0,83"}, {ui.LabelDY, "-2,50"}, {ui.LabelDX, "-1,67"}, {ui.Labelbeta1D, "-0,42"},
                 {ui.LabelDx1, "11,00"}, {ui.LabelDx2, "9,17"}, {ui.LabelDx3, "6,00"}, {ui.LabelDx4, "4,17"}});
}

struct ColorTable {
    float g, G;
    QStringList b, Y; // yellow, red, blue
};

void PrintTo(const ColorTable& c, std::ostream* os)
{
    *os << "g=" << c.g << " G=" << c.G;
}

class ColorValuesTest : public ThinLensWindow, public ::testing::WithParamInterface<ColorTable> {};

TEST_P(ColorValuesTest, ThreeColorLightShowsFocalLengthsImageDistancesAndHeights)
{
    const ColorTable c = GetParam();
    open();
    change([&c](thinlens::Model& m) {
        m.LichtEinfarbig = false;
        m.PfeilX = c.g;
        m.PfeilY = c.G;
    });
    const Ui::TForm1& ui = this->ui();
    expectShown({{ui.LabelBgelb, "5,0000"}, {ui.LabelBRot, "5,0264"}, {ui.LabelBBlau, "4,9385"}});
    expectShown({{ui.LabelGb, c.b[0]}, {ui.LabelRb, c.b[1]}, {ui.LabelBb, c.b[2]}});
    expectShown({{ui.LabelGY, c.Y[0]}, {ui.LabelRY, c.Y[1]}, {ui.LabelBY, c.Y[2]}});
}

// In the last row the arrow stands at yellow's focal point. Red's focal length 5,0264 puts it
// inside, so b is negative; blue's 4,9385 leaves it outside, so b is positive.
INSTANTIATE_TEST_SUITE_P(Objects, ColorValuesTest, ::testing::Values(
    ColorTable{-12, 4, {"8,571", "8,649", "8,392"}, {"-2,857", "-2,883", "-2,797"}},
    ColorTable{-6, 1.5f, {"30,000", "30,975", "27,914"}, {"-7,500", "-7,744", "-6,978"}},
    ColorTable{-5, 4, {kUnendlich, "-953,440", "401,447"}, {kUnendlich, "762,752", "-321,158"}}));

} // namespace
