#include "CanvasFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

// A second flood fill from another seed in the region the last one filled repeats it, and
// changes no pixel, only while nothing has changed since and it fills by the same rule and
// brush.

namespace {

constexpr int kInside = 28 * 18;

// A black ring round an inside of 28 × 18 pixels (11..38 × 11..28), filled silver.
void fillRingSilver(CanvasFixture& f)
{
    f.canvas.brush = {clBlack, BrushStyle::Clear};
    f.canvas.Rectangle(10, 10, 40, 30);
    f.canvas.brush = {clSilver, BrushStyle::Solid};
    f.canvas.FloodFill(12, 12, clBlack, FillStyle::Border);
}

} // namespace

TEST(CanvasRepeatedFillTest, ASecondFillOfTheSameRegionLeavesItAsOneFillDoes)
{
    CanvasFixture f;
    fillRingSilver(f);
    const QImage once = f.image.copy();
    f.canvas.FloodFill(30, 25, clBlack, FillStyle::Border);
    EXPECT_EQ(testing_support::firstDifference(f.image, once), std::nullopt);
    EXPECT_EQ(f.count(clSilver), kInside);
}

TEST(CanvasRepeatedFillTest, AChangeOrAnotherRuleOrBrushMakesTheSecondFillPaintAgain)
{
    const struct {
        const char* what;
        std::function<void(CanvasFixture&)> between;
        Color brush;
        FillStyle style;
        Color color;
        Color expected; // all over the inside, (20, 20) among it
    } cases[] = {
        {"a pixel set on the image itself", [](CanvasFixture& f) { f.image.setPixel(20, 20, 0xFF808080u); }, clSilver,
         FillStyle::Border, clBlack, clSilver},
        {"a line drawn by the canvas",
         [](CanvasFixture& f) {
             f.canvas.pen.color = clGray;
             f.canvas.MoveTo(15, 20);
             f.canvas.LineTo(35, 20);
         },
         clSilver, FillStyle::Border, clBlack, clSilver},
        {"another brush colour", [](CanvasFixture&) {}, clRed, FillStyle::Border, clBlack, clRed},
        {"another rule", [](CanvasFixture&) {}, clRed, FillStyle::Surface, clSilver, clRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CanvasFixture f;
        fillRingSilver(f);
        c.between(f);
        f.canvas.pen.color = clBlack;
        f.canvas.brush = {c.brush, BrushStyle::Solid};
        f.canvas.FloodFill(30, 25, c.color, c.style);
        EXPECT_EQ(f.at(20, 20), c.expected);
        EXPECT_EQ(f.count(c.expected), kInside);
    }
}

TEST(CanvasRepeatedFillTest, AFillWhoseColorDependsOnThePixelIsMadeEveryTime)
{
    // Xor paints the hatch rows 16 and 24 of the inside once per fill: two fills leave them
    // as they were.
    CanvasFixture f;
    fillRingSilver(f);
    f.canvas.brush = {clWhite, BrushStyle::Horizontal};
    f.canvas.pen.mode = PenMode::Xor;
    f.canvas.FloodFill(12, 12, clBlack, FillStyle::Border);
    EXPECT_EQ(f.at(12, 16), clSilver ^ clWhite);
    f.canvas.FloodFill(30, 25, clBlack, FillStyle::Border);
    EXPECT_EQ(f.at(12, 16), clSilver);
    EXPECT_EQ(f.count(clSilver), kInside);
}
