#include "CanvasFixture.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace platform;

namespace {

// A black ring with a gray blob inside it; the brush is silver.
class CanvasFloodFillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Canvas& canvas = f.canvas;
        canvas.brush = {clBlack, BrushStyle::Clear};
        canvas.Rectangle(10, 10, 40, 30); // black outline only
        canvas.pen.color = clGray;
        canvas.brush = {clGray, BrushStyle::Solid};
        canvas.Rectangle(20, 15, 25, 20);
        canvas.brush = {clSilver, BrushStyle::Solid};
    }

    CanvasFixture f;
};

} // namespace

TEST_F(CanvasFloodFillTest, BorderFillStopsAtTheBorderColourOnly)
{
    std::vector<QRect> damage;
    f.canvas.setDamageListener([&](const QRect& r) { damage.push_back(r); });
    f.canvas.FloodFill(12, 12, clBlack, FillStyle::Border);
    EXPECT_EQ(f.boundsOf(clSilver), QRect(11, 11, 28, 18));
    EXPECT_EQ(f.count(clSilver), 28 * 18) << "the gray blob is filled over as well";
    EXPECT_EQ(f.at(5, 5), clWhite);
    EXPECT_EQ(f.count(clBlack), 2 * 30 + 2 * 18);
    EXPECT_EQ(damage, std::vector<QRect>{QRect(11, 11, 28, 18)});
}

TEST_F(CanvasFloodFillTest, SurfaceFillCoversTheSeedsColourOnly)
{
    f.canvas.FloodFill(22, 17, clGray, FillStyle::Surface);
    EXPECT_EQ(f.boundsOf(clSilver), QRect(20, 15, 5, 5));
    EXPECT_EQ(f.count(clSilver), 25);
    f.canvas.FloodFill(0, 0, clWhite, FillStyle::Surface);
    EXPECT_EQ(f.at(12, 12), clWhite) << "the inside is not 4-connected to the outside";
    EXPECT_EQ(f.at(63, 47), clSilver);
}

TEST_F(CanvasFloodFillTest, SeedOutsideOrNotQualifyingFillsNothing)
{
    std::vector<QRect> damage;
    f.canvas.setDamageListener([&](const QRect& r) { damage.push_back(r); });
    f.canvas.FloodFill(10, 10, clBlack, FillStyle::Border);
    f.canvas.FloodFill(12, 12, clGray, FillStyle::Surface);
    f.canvas.FloodFill(-1, 5, clBlack, FillStyle::Border);
    f.canvas.FloodFill(5, 48, clBlack, FillStyle::Border);
    EXPECT_EQ(f.count(clSilver), 0);
    EXPECT_TRUE(damage.empty());
}

TEST_F(CanvasFloodFillTest, HatchedFillPaintsItsLinesInThePenMode)
{
    f.canvas.brush = {clWhite, BrushStyle::Horizontal};
    f.canvas.pen.mode = PenMode::Xor;
    f.canvas.FloodFill(12, 12, clBlack, FillStyle::Border);
    const struct {
        int x;
        int y;
        Color expected;
    } cases[] = {
        {12, 16, clWhite ^ clWhite},  // a hatch line over the white inside
        {22, 16, clGray ^ clWhite},   // a hatch line over the gray blob
        {12, 24, clBlack},
        {12, 17, clWhite},            // between the lines the ground stays
        {22, 17, clGray},
        {12, 8, clWhite},             // a hatch row outside the region
        {10, 16, clBlack},            // the border itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.at(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(CanvasFloodFillSpeedTest, FillOfAWholeLargeImageIsFast)
{
    CanvasFixture f(3840, 1440);
    f.canvas.brush.color = clSilver;
    const auto start = std::chrono::steady_clock::now();
    f.canvas.FloodFill(1000, 700, clBlack, FillStyle::Border);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(f.count(clSilver), 3840 * 1440);
    // Well under 50 ms on its own; the bound leaves room for a busy machine.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 150);
}

TEST(CanvasFindPixelTest, FindsTheFirstPixelOfAColourRowByRowWithinTheArea)
{
    CanvasFixture f;
    f.image.setPixel(30, 5, clSilver);
    f.image.setPixel(12, 9, clSilver);
    f.image.setPixel(50, 9, clSilver);
    const struct {
        const char* what;
        QRect area;
        std::optional<QPoint> from;
        std::optional<QPoint> expected;
    } cases[] = {
        {"whole image", f.image.rect(), {}, QPoint(30, 5)},
        {"area below the first", QRect(0, 6, 64, 10), {}, QPoint(12, 9)},
        {"area reaching beyond the image", QRect(40, -10, 100, 100), {}, QPoint(50, 9)},
        {"from just after a find", f.image.rect(), QPoint(31, 5), QPoint(12, 9)},
        {"from within the row", f.image.rect(), QPoint(13, 9), QPoint(50, 9)},
        {"none after the last", f.image.rect(), QPoint(51, 9), std::nullopt},
        {"area left of every one", QRect(0, 0, 10, 48), {}, std::nullopt},
        {"area outside the image", QRect(100, 100, 5, 5), {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.canvas.FindPixel(c.area, clSilver, c.from), c.expected) << c.what;
}
