#include "platform/Image.h"

#include "support/PixelProbe.h"
#include "support/TestScreens.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <gtest/gtest.h>

using platform::clBlue;
using platform::clRed;
using platform::clWhite;
using testing_support::colorAt;
using testing_support::firstDifference;
using testing_support::firstNonWhite;

namespace {

// Fills the rectangle (left, top)-(right, bottom), right and bottom excluded, in red.
void fillRed(platform::Canvas& canvas, int left, int top, int right, int bottom)
{
    canvas.pen.color = clRed;
    canvas.brush.color = clRed;
    canvas.Rectangle(left, top, right, bottom);
}

// Collects the regions Qt repaints on a widget.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }

    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

class ImageTest : public ::testing::Test {
protected:
    ImageTest() { image.setBounds(10, 20, 100, 60); }

    void showOnDesignScreen()
    {
        image.setScreen(testing_support::screenNamed("design"));
        image.move(image.screen()->geometry().topLeft());
        image.show();
        testing_support::settle();
    }

    platform::Image image;
};

} // namespace

TEST_F(ImageTest, NewBitmapIsWhiteAndAsLargeAsTheControl)
{
    EXPECT_EQ(image.bitmap().size(), QSize(100, 60));
    EXPECT_EQ(image.bitmap().format(), QImage::Format_RGB32);
    EXPECT_FALSE(firstNonWhite(image.bitmap()).has_value());
    EXPECT_EQ(image.ClientHeight(), 60);
}

TEST_F(ImageTest, SetBoundsToANewSizeStartsAWhiteBitmapAndKeepsItOtherwise)
{
    fillRed(image.canvas(), 40, 20, 100, 60);
    image.setBounds(0, 0, 100, 60); // moved only
    EXPECT_EQ(colorAt(image.bitmap(), 40, 20), clRed);

    image.setBounds(5, 5, 80, 90);
    EXPECT_EQ(image.geometry(), QRect(5, 5, 80, 90));
    ASSERT_EQ(image.bitmap().size(), QSize(80, 90));
    EXPECT_FALSE(firstNonWhite(image.bitmap()).has_value());

    fillRed(image.canvas(), 0, 85, 80, 90); // the new bitmap takes drawing at once
    EXPECT_EQ(colorAt(image.bitmap(), 0, 89), clRed);
}

TEST_F(ImageTest, ResizeByQtResizesTheBitmapToo)
{
    image.resize(30, 200); // hidden: Qt holds the resize event back
    EXPECT_EQ(image.bitmap().size(), QSize(30, 200));
    showOnDesignScreen();
    fillRed(image.canvas(), 0, 0, 10, 4);
    image.resize(300, 5);
    EXPECT_EQ(image.bitmap().size(), QSize(300, 5));
    EXPECT_FALSE(firstNonWhite(image.bitmap()).has_value());
}

TEST_F(ImageTest, ScreenShowsTheBitmap)
{
    showOnDesignScreen();
    fillRed(image.canvas(), 20, 10, 30, 40);
    testing_support::settle();
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(colorAt(shown, 25, 25), clRed);
    EXPECT_EQ(shown, image.bitmap());
}

TEST_F(ImageTest, DrawingRepaintsOnlyWhatChanged)
{
    image.setBounds(0, 0, 3840, 1440);
    showOnDesignScreen();
    PaintRecorder recorder(&image);
    fillRed(image.canvas(), 1000, 700, 1010, 705);
    testing_support::settle();
    ASSERT_FALSE(recorder.painted.isEmpty());
    EXPECT_TRUE(QRect(998, 698, 14, 9).contains(recorder.painted.boundingRect()))
        << recorder.painted.boundingRect().x() << "," << recorder.painted.boundingRect().y() << " "
        << recorder.painted.boundingRect().width() << "x" << recorder.painted.boundingRect().height();
}

TEST_F(ImageTest, DrawingsBeforeTheScreenUpdatesAreShownTogetherInOneRectangle)
{
    image.setBounds(0, 0, 800, 500);
    showOnDesignScreen();
    PaintRecorder recorder(&image);
    fillRed(image.canvas(), 10, 10, 20, 20);
    fillRed(image.canvas(), 700, 400, 710, 410);
    testing_support::settle();
    // One rectangle lets Qt copy the bitmap row by row instead of clipping to many pieces.
    EXPECT_EQ(recorder.painted.rectCount(), 1);
    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(colorAt(shown, 15, 15), clRed);
    EXPECT_EQ(colorAt(shown, 705, 405), clRed);

    // Once shown, the next drawing repaints only its own part again.
    recorder.painted = {};
    fillRed(image.canvas(), 400, 200, 405, 205);
    testing_support::settle();
    EXPECT_TRUE(QRect(398, 198, 9, 9).contains(recorder.painted.boundingRect()));
}

namespace {

// What the window holds on screen: the offscreen platform's backing store, an image. Unlike
// a grab, which paints the whole control anew, it keeps what earlier paints left.
QImage shownOnScreen(const QWidget& window)
{
    const QPaintDevice* device = window.backingStore()->paintDevice();
    EXPECT_EQ(device->devType(), QInternal::Image);
    const auto* store = static_cast<const QImage*>(device);
    return store->copy(window.rect()).convertToFormat(QImage::Format_RGB32);
}

// An image as large as a bench on a 3840 × 2160 screen, shown.
class LargeImageTest : public ::testing::Test {
protected:
    LargeImageTest()
    {
        image.setBounds(0, 0, 3840, 1368);
        image.setScreen(testing_support::screenNamed("design"));
        image.move(image.screen()->geometry().topLeft());
        image.show();
        testing_support::settle();
    }

    void expectScreenShowsBitmap()
    {
        testing_support::settle();
        const std::optional<QPoint> differs = firstDifference(shownOnScreen(image), image.bitmap());
        EXPECT_FALSE(differs.has_value()) << differs->x() << "," << differs->y();
    }

    platform::Canvas& canvas() { return image.canvas(); }

    void line(platform::Color color, QPoint from, QPoint to)
    {
        canvas().pen.color = color;
        canvas().MoveTo(from.x(), from.y());
        canvas().LineTo(to.x(), to.y());
    }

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
    EXPECT_EQ(recorder.painted.rectCount(), 1);
    EXPECT_TRUE(recorder.painted.contains(QPoint(960, 340)));
}

// A slanted line marks the tiles its pixels touch, not its bounding rectangle: far from the
// line, inside that rectangle, nothing is repainted.
TEST_F(LargeImageTest, ASlantedLineRepaintsTheTilesOfItsPixelsOnly)
{
    PaintRecorder recorder(&image);
    line(clRed, {0, 0}, {3839, 1367});
    testing_support::settle();
    EXPECT_TRUE(recorder.painted.contains(QPoint(1920, 684)));
    EXPECT_FALSE(recorder.painted.contains(QPoint(3000, 200)));
    EXPECT_FALSE(recorder.painted.contains(QPoint(500, 1200)));
    expectScreenShowsBitmap();
}
