/*
 * Draws on a platform::Image through its canvas and compares the window's backing store with the
 * image's bitmap, so a change that was drawn but not repainted shows up as a differing pixel. The
 * fixture shows one large image, its helpers draw on it, and expectScreenShowsBitmap settles
 * before it compares. PaintRecorder adds up the paint regions, which tells whether distant changes
 * were repainted apart or together. The order is always to draw, settle, then look.
 */
#include "platform/Image.h"

#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <gtest/gtest.h>

using platform::clBlue;
using platform::clRed;
using platform::clWhite;
using testing_support::firstDifference;

namespace {

// Collects the regions Qt repaints on a widget.
class PaintRecorder : public QObject {
public:
    // Regions count from here on only, so create the recorder after the first paint of the widget
    // has settled.
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }

    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false passes the event on to the widget. Returning true would swallow the
        // paint, and the screen would keep its old picture.
        return false;
    }
};

// What the window holds on screen: the offscreen platform's backing store, an image. Unlike
// a grab, which paints the whole control anew, it keeps what earlier paints left.
QImage shownOnScreen(const QWidget& window)
{
    const QPaintDevice* device = window.backingStore()->paintDevice();
    EXPECT_EQ(device->devType(), QInternal::Image);
    const auto* store = static_cast<const QImage*>(device);
    // The copy keeps its pixels when later paints write to the store.
    return store->copy(window.rect()).convertToFormat(QImage::Format_RGB32);
}

// An image as large as a bench on a 3840 × 2160 screen, shown.
class LargeImageTest : public ::testing::Test {
protected:
    LargeImageTest()
    {
        image.setBounds(0, 0, 3840, 1368);
        image.setScreen(testing_support::screenNamed("design"));
        // The design screen need not begin at (0, 0) of the desktop, so the window is moved to
        // that screen's corner before it is shown.
        image.move(image.screen()->geometry().topLeft());
        image.show();
        testing_support::settle();
    }

    void expectScreenShowsBitmap()
    {
        testing_support::settle();
        const std::optional<QPoint> differs = firstDifference(shownOnScreen(image), image.bitmap());
        // The stream after the macro is evaluated only when the check fails, which is when differs
        // holds a point.
        EXPECT_FALSE(differs.has_value()) << differs->x() << "," << differs->y();
    }

    platform::Canvas& canvas() { return image.canvas(); }

    void line(platform::Color color, QPoint from, QPoint to)
    {
        canvas().pen.color = color;
        canvas().MoveTo(from.x(), from.y());
        canvas().LineTo(to.x(), to.y());
    }

    // Right and bottom are exclusive, so (x, y, x + 1, y + 1) covers one pixel. Pen and brush both
    // get the colour, so it doesn't matter which of them paints it. Both keep it afterwards.
    void pixel(platform::Color color, int x, int y)
    {
        canvas().pen.color = color;
        canvas().brush.color = color;
        canvas().Rectangle(x, y, x + 1, y + 1);
    }

    platform::Image image;
};

} // namespace

TEST_F(LargeImageTest, ScreenShowsEveryFigureDrawnAndErasedAcrossTheBitmap)
{
    const std::vector<std::pair<QPoint, QPoint>> rays = {
        {{0, 0}, {3839, 1367}}, {{5, 1300}, {3000, 20}}, {{1900, 0}, {1910, 1367}}, {{100, 700}, {3800, 690}}};
    for (const auto& [from, to] : rays)
        line(clRed, from, to);
    canvas().brush.color = clBlue;
    canvas().Ellipse(2500, 900, 2700, 1100);
    canvas().TextOut(300, 1000, QStringLiteral("f' = 50 mm"));
    expectScreenShowsBitmap();

    // Two of the four rays and the ellipse are erased by drawing them again in white, over a
    // picture that is already on screen. Where they cross other figures they whiten those too,
    // which is fine, as only screen and bitmap are compared.
    line(clWhite, rays[0].first, rays[0].second);
    line(clWhite, rays[3].first, rays[3].second);
    canvas().brush.color = clWhite;
    canvas().pen.color = clWhite;
    canvas().Ellipse(2500, 900, 2700, 1100);
    line(clBlue, {3839, 0}, {0, 1367});
    expectScreenShowsBitmap();
}

TEST_F(LargeImageTest, ScreenShowsChangesAtTheEdgesOfTiles)
{
    // The last pixel of a tile, the first of the one diagonally after it, the bitmap's corner,
    // and a line along the bottom row of a row of tiles.
    pixel(clRed, 63, 15);
    pixel(clRed, 64, 16);
    pixel(clRed, 3839, 1367);
    line(clBlue, {0, 31}, {3839, 31});
    expectScreenShowsBitmap();

    pixel(clWhite, 63, 15);
    // 127 = 2 × 64 - 1 and 47 = 3 × 16 - 1, so this pixel again lies just before a tile edge in
    // both directions.
    pixel(clBlue, 127, 47);
    expectScreenShowsBitmap();
}

TEST_F(LargeImageTest, FarApartChangesRepaintTheirTilesOnly)
{
    PaintRecorder recorder(&image);
    pixel(clRed, 10, 10);
    pixel(clRed, 3800, 1300);
    testing_support::settle();
    EXPECT_TRUE(recorder.painted.contains(QPoint(10, 10)));
    EXPECT_TRUE(recorder.painted.contains(QPoint(3800, 1300)));
    // This point lies about midway between the two pixels, so one rectangle around both would have
    // covered it.
    EXPECT_FALSE(recorder.painted.contains(QPoint(1900, 680)));
    expectScreenShowsBitmap();
}

TEST(ImageTilesTest, ABenchOfAFullHdScreenRepaintsOneRectangle)
{
    platform::Image image;
    image.setBounds(0, 0, 1920, 684);
    image.setScreen(testing_support::screenNamed("design"));
    image.show();
    testing_support::settle();
    PaintRecorder recorder(&image);
    image.canvas().pen.color = clRed;
    image.canvas().Rectangle(10, 10, 11, 11);
    image.canvas().Rectangle(1900, 670, 1901, 671);
    testing_support::settle();
    // On this smaller image the same kind of distant changes are joined: the single rectangle also
    // covers the middle, where nothing was drawn.
    EXPECT_EQ(recorder.painted.rectCount(), 1);
    EXPECT_TRUE(recorder.painted.contains(QPoint(960, 340)));
}
