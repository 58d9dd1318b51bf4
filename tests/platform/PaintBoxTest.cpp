/*
 * Checks that a PaintBox runs its handler on Refresh, draws into a bitmap, and shows that bitmap
 * on later paints.
 */
#include "platform/PaintBox.h"

#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include <gtest/gtest.h>

using platform::clBlue;
using testing_support::colorAt;

TEST(PaintBoxTest, RefreshRunsThePaintHandlerAtOnceIntoTheBitmap)
{
    platform::PaintBox box;
    box.setBounds(0, 0, 50, 40);
    int paints = 0;
    box.setOnPaint([&] {
        ++paints;
        box.canvas().pen.color = clBlue;
        box.canvas().brush.color = clBlue;
        box.canvas().Rectangle(0, 0, 50, 20);
    });
    // Setting the handler doesn't run it.
    EXPECT_EQ(paints, 0);

    box.Refresh();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(colorAt(box.bitmap(), 25, 10), clBlue);
    // The rectangle ends above row 20, so row 30 still has the white background.
    EXPECT_EQ(colorAt(box.bitmap(), 25, 30), platform::clWhite);
}

TEST(PaintBoxTest, KeepsWhatWasDrawnOnScreen)
{
    platform::PaintBox box;
    box.setBounds(0, 0, 50, 40);
    box.setOnPaint([&] {
        box.canvas().pen.color = clBlue;
        box.canvas().brush.color = clBlue;
        box.canvas().Rectangle(10, 10, 20, 20);
    });
    box.Refresh();
    // With the handler gone, the blue seen at the end can only come from the bitmap.
    box.setOnPaint(nullptr);
    box.Refresh(); // without a handler nothing changes
    box.show();
    testing_support::settle();
    // Asks for another paint after the first has settled, to show that repainting keeps the
    // picture.
    box.update();
    testing_support::settle();
    EXPECT_EQ(colorAt(box.grab().toImage(), 15, 15), clBlue);
}
