/*
 * Checks the form's drawing helpers on an opened window: how a number is written into a label, how
 * world coordinates become pixels, and what happens to points far outside the bench. Labels are
 * read back after each call, while line drawing is captured as a list of canvas operations and
 * compared point by point.
 */
#include "ThinLensWindow.h"

#include "thinlens/UHilfen.h"

using platform::CanvasOp;

namespace {

TEST_F(ThinLensWindow, ShowValueWritesTheInfinitySignWhileTheImageIsAtInfinity)
{
    open();
    QLabel* label = ui().Labelb;
    form().model.BildUnendlich = true;
    thinlens::ShowValue(form(), label, 8.571428f, 2);
    EXPECT_EQ(label->text(), QString(QChar(0x221E)));
    EXPECT_EQ(label->font().family(), QStringLiteral("Symbol"));
    EXPECT_EQ(label->font().pixelSize(), 16); // 12 points

    form().model.BildUnendlich = false;
    thinlens::ShowValue(form(), label, 8.571428f, 2);
    EXPECT_EQ(label->text(), QStringLiteral("8,57"));
    EXPECT_EQ(label->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(label->font().pixelSize(), 17); // 13 points
    EXPECT_TRUE(label->font().bold()) << "the form's style stays";
    thinlens::ShowValue(form(), label, -2.857142f, 3);
    EXPECT_EQ(label->text(), QStringLiteral("-2,857"));
}

TEST_F(ThinLensWindow, ShowValueUsesTheSmallerSizeOnASmallScreen)
{
    open("small");
    thinlens::ShowValue(form(), ui().LabelY, 5.0264f, 4);
    EXPECT_EQ(ui().LabelY->text(), QStringLiteral("5,0264"));
    EXPECT_EQ(ui().LabelY->font().pixelSize(), 13); // 10 points
}

TEST_F(ThinLensWindow, WorldLinesGoThroughTheMappingAndKeepFarPoints)
{
    open();
    std::vector<CanvasOp> ops;
    ui().Image1->canvas().setRecorder(&ops);
    const int h = ui().Image1->ClientHeight();
    form().WorldMoveTo(-12, 4);
    form().WorldLineTo(1e9f, -10);
    // The canvas holds a pointer to the local vector, so it is detached before the vector goes out
    // of scope.
    ui().Image1->canvas().setRecorder(nullptr);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, CanvasOp::Kind::MoveTo);
    // One world unit is 20 pixels wide here and x = 0 lies at 400, so -12 gives 400 - 240 = 160.
    // Vertically, 20 units fill the height h.
    EXPECT_EQ(ops[0].points.at(0), QPointF(160, std::nearbyint(h * 0.5 - h * 4 / 20.0)));
    EXPECT_EQ(ops[1].kind, CanvasOp::Kind::LineTo);
    EXPECT_DOUBLE_EQ(ops[1].points.at(0).x(), 400 + 1e9 * 20);
    EXPECT_EQ(ops[1].points.at(0).y(), h);
}

TEST_F(ThinLensWindow, ScreenXOfAFarPointSaturatesInsteadOfOverflowing)
{
    open();
    EXPECT_EQ(form().ScreenX(0), 400);
    // The limit is 2^30, about half of what an int can hold.
    EXPECT_EQ(form().ScreenX(1e30f), 1 << 30);
    EXPECT_EQ(form().ScreenX(-1e30f), -(1 << 30));
}

} // namespace
