#include "common/FormFrame.h"

#include "platform/Canvas.h"
#include "support/PixelProbe.h"

#include <gtest/gtest.h>

#include <vector>

using testing_support::firstDifference;

namespace {

constexpr QSize kSize(120, 80);

// What the form's canvas showed when the frames were drawn on it: rectangles with a pen 2 pixels
// wide in black over a white brush.
QImage drawnOnCanvas(const std::vector<QRect>& boxes)
{
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::Canvas canvas(image);
    canvas.pen.width = 2;
    canvas.pen.color = platform::clBlack;
    canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
    for (const QRect& box : boxes)
        canvas.Rectangle(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    return image;
}

struct FrameCase {
    const char* name;
    std::vector<QRect> boxes;
};

class FormFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FormFrameTest, ShowsThePixelsTheCanvasDrew)
{
    common::FormFrame frame;
    frame.resize(kSize);
    for (const QRect& box : GetParam().boxes)
        frame.outline(box);
    const QImage shown = frame.bitmap();
    EXPECT_EQ(shown.size(), kSize);
    EXPECT_EQ(firstDifference(shown, drawnOnCanvas(GetParam().boxes)), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, FormFrameTest,
    ::testing::Values(FrameCase{"none", {}},
                      FrameCase{"inside", {QRect(10, 20, 90, 40)}},
                      // The bench's frame: as wide as the window, or wider where the window's
                      // outer width exceeds its client area.
                      FrameCase{"full_width", {QRect(0, 15, 120, 50)}},
                      FrameCase{"wider_than_the_widget", {QRect(0, 15, 130, 90)}},
                      FrameCase{"thinner_than_two_rings", {QRect(5, 5, 3, 3)}},
                      FrameCase{"narrower_after_wider", {QRect(0, 10, 120, 40), QRect(0, 10, 100, 40)}},
                      FrameCase{"lower_over_higher", {QRect(0, 10, 120, 40), QRect(0, 20, 120, 40)}},
                      FrameCase{"same_again", {QRect(0, 10, 120, 40), QRect(0, 10, 120, 40)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormFrame, AnotherSizeShowsWhiteUntilOutlinedAgain)
{
    common::FormFrame frame;
    frame.resize(kSize);
    frame.show();
    frame.outline(QRect(0, 10, 120, 40));
    frame.resize(100, 80);
    EXPECT_EQ(testing_support::firstNonWhite(frame.bitmap()), std::nullopt);
    frame.resize(kSize);
    EXPECT_EQ(testing_support::firstNonWhite(frame.bitmap()), std::nullopt);
    frame.outline(QRect(0, 20, 120, 40));
    EXPECT_EQ(firstDifference(frame.bitmap(), drawnOnCanvas({QRect(0, 20, 120, 40)})), std::nullopt);
}

// A hidden widget gets no resize event, and what it shows follows its size when it is shown.
TEST(FormFrame, HiddenAtAnotherSizeShowsWhite)
{
    common::FormFrame frame;
    frame.resize(kSize);
    frame.outline(QRect(0, 10, 120, 40));
    frame.resize(100, 80);
    EXPECT_EQ(testing_support::firstNonWhite(frame.bitmap()), std::nullopt);
}

} // namespace
