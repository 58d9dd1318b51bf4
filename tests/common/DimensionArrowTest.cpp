#include "common/DimensionArrow.h"

#include "platform/Canvas.h"
#include "support/PixelProbe.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

using platform::clBlack;

constexpr int kRow = 12;

// A white strip with the black 2-pixel pen and black brush the dimensioning draws with.
class DimensionArrowTest : public ::testing::Test {
protected:
    DimensionArrowTest() : image(80, 24, QImage::Format_RGB32), canvas(image)
    {
        image.fill(Qt::white);
        canvas.pen = {clBlack, 2, platform::PenStyle::Solid, platform::PenMode::Copy};
        canvas.brush = {clBlack, platform::BrushStyle::Solid};
    }

    // How many pixels of column x are black.
    int columnHeight(int x) const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += testing_support::colorAt(image, x, y) == clBlack;
        return n;
    }

    QImage image;
    platform::Canvas canvas;
};

struct Ends {
    int x1, x2;
};

void PrintTo(const Ends& e, std::ostream* os)
{
    *os << e.x1 << " to " << e.x2;
}

class DimensionArrowEnds : public DimensionArrowTest, public ::testing::WithParamInterface<Ends> {};

// The head at x1 widens to the right and the one at x2 to the left, whichever end is first:
// 6 pixels wide plus the pen at their bases, 7 pixels from tip to base; between them the
// line, as thick as the pen.
TEST_P(DimensionArrowEnds, HeadsPointAwayFromTheirBasesWhateverTheOrder)
{
    const auto [x1, x2] = GetParam();
    common::PaintDimensionArrow(canvas, x1, kRow, x2);

    EXPECT_GE(columnHeight(x1 + 7), 7) << "base of the head at x1";
    EXPECT_LE(columnHeight(x1 - 6), 2) << "beyond the tip at x1 at most the line";
    EXPECT_LE(columnHeight(x1), 3) << "tip at x1";
    EXPECT_GE(columnHeight(x2 - 7), 7) << "base of the head at x2";
    EXPECT_LE(columnHeight(x2 + 6), 2) << "beyond the tip at x2 at most the line";
    EXPECT_LE(columnHeight(x2), 3) << "tip at x2";
    EXPECT_EQ(columnHeight((x1 + x2) / 2), 2) << "the line between the ends";

    const QRect black = testing_support::boundsOf(image, clBlack);
    const int left = std::min(x1, x2 - 7);
    const int right = std::max(x2, x1 + 7);
    EXPECT_NEAR(black.left(), left, 1);
    EXPECT_NEAR(black.right(), right, 1);
    EXPECT_GE(black.top(), kRow - 4);
    EXPECT_LE(black.bottom(), kRow + 4);
    EXPECT_GE(black.height(), 7);
}

INSTANTIATE_TEST_SUITE_P(Orders, DimensionArrowEnds,
    ::testing::Values(Ends{20, 60},   // heads outward at the ends of the line
                      Ends{60, 20})); // heads inward, their bases beyond the line's ends

TEST_F(DimensionArrowTest, FarEndDrawsTheLineToTheEdge)
{
    common::PaintDimensionArrow(canvas, 30, kRow, 1 << 30);
    EXPECT_GE(columnHeight(37), 7) << "the near head";
    EXPECT_EQ(columnHeight(image.width() - 1), 2) << "the line runs off the strip, its head with it";
}

} // namespace
