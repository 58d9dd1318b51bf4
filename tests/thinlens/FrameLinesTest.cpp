#include "ThinLensWindow.h"

#include "support/PixelProbe.h"

using testing_support::colorAt;

namespace {

class FrameLinesTest : public ThinLensWindow, public ::testing::WithParamInterface<const char*> {};

// The window shows a black line 1 pixel high right above the bench and one 2 pixels high right
// below it, across the whole width; the form's canvas is white above and below them.
TEST_P(FrameLinesTest, WindowShowsTheBenchFrameLinesAboveAndBelowTheBench)
{
    open(GetParam());
    const QImage shown = ui().FormCanvas->grab().toImage();
    const QImage canvas = ui().FormCanvas->bitmap();
    const QRect bench = ui().Image1->geometry();
    for (int x : {0, bench.width() / 2, shown.width() - 1}) {
        for (int y : {bench.top() - 1, bench.bottom() + 1, bench.bottom() + 2})
            EXPECT_EQ(colorAt(shown, x, y), platform::clBlack) << x << "," << y;
        for (int y : {bench.top() - 2, bench.bottom() + 3})
            EXPECT_EQ(colorAt(canvas, x, y), platform::clWhite) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FrameLinesTest, ::testing::Values("design", "small", "hd"));

} // namespace
